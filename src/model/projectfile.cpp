// New project, the writer of the project file and the text forms of its
// dates and numbers.
#include "projectfile.h"

#include "convert.h"
#include "failure.h"
#include "fileio.h"
#include "objects.h"
#include "recent.h"
#include "texts.h"

#include <QLocale>
#include <cmath>

namespace uvo {

namespace {

QString Setting(const AppState& st, const char* key)
{
    return st.settings ? st.settings->read(QString::fromLatin1(key)) : QString();
}

// A Boolean option from a setting; unchanged when the setting is empty.
void OptionFromSetting(const AppState& st, const char* key, bool& option)
{
    const QString v = Setting(st, key);
    if (v.isEmpty()) return;
    if (const auto b = TextToBool(v)) option = *b;
}

// The user's short date format with a four-digit year, so that the century
// survives the trip through the file.
QString ShortDateFormat(const QLocale& loc)
{
    QString f = loc.dateFormat(QLocale::ShortFormat);
    if (!f.contains(QLatin1String("yyyy"))) f.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return f;
}

}  // namespace

Scene EmptiedScene(Scene scene)
{
    for (auto& o : scene.Objects) {
        o.InUse = false;
        o.Visibility = 0;
    }
    return scene;
}

ProjectHeader NewProjectHeader(const AppState& st, ProjectHeader h)
{
    h.FixedScale = true;
    h.ScaleExponent = 14;
    h.MetresPerUnit = float(std::pow(2.0, h.ScaleExponent) / 65536.0);
    h.NoShadows = false;
    h.ScmType = QStringLiteral("UVO");
    h.CreationDate = QDate();
    h.ProjectName = Setting(st, "DefaultProjectName");
    h.DesignerName = Setting(st, "DefaultDesignerName");
    h.DefScale = 1.0f;
    OptionFromSetting(st, "OptFs2kLoadBitmap", h.UseLoadBitmap);
    OptionFromSetting(st, "OptNoVectorJump", h.NoVectorJump);
    OptionFromSetting(st, "OptFs2kNoShadowCorrection", h.NoShadowCorrection);
    h.MacroDescription.clear();
    return h;
}

void ResetProjectNow(AppState& st)
{
    st.exp.UsedLandingBase = st.exp.UsedCrashControl = st.exp.UsedColorPolygon = false;
    st.exp.CompilerLog.clear();
    // No object is left, so neither are the tabs and panels of the one that was selected.
    auto e = st.doc.edit(Change::Geometry | Change::ObjectList | Change::Tabs | Change::Project);
    e.scene() = EmptiedScene(st.doc.scene());
    e.project() = NewProjectHeader(st, st.doc.project());
    e.setFile(QString());
    e.setUnmodified();
}

QString WindowCaption(const Document& doc)
{
    const QString& file = doc.currentFile();
    if (file.isEmpty()) return ProductName() + QLatin1Char(' ') + VersionText();
    return ProductName() + QStringLiteral(" [") + Fso::GetFileName(file) + QLatin1Char(']');
}

void ResetProject(AppState& st)
{
    if (ProjectBusy(st)) return;
    ResetProjectNow(st);
}

void NewProject(AppState& st)
{
    if (ProjectBusy(st)) return;
    auto e = st.doc.edit(Change::Replaced);  // the views scroll home
    ResetProjectNow(st);
}

QString ProjectDateText(const QDate& d) { return QLocale().toString(d, ShortDateFormat(QLocale())); }

QDate ParseProjectDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return QDate();
    // The user's own forms first, then the common ones of other regions.
    const QLocale loc;
    QStringList formats{ShortDateFormat(loc), loc.dateFormat(QLocale::ShortFormat),
                        QStringLiteral("yyyy-MM-dd"), QStringLiteral("d.M.yyyy"),
                        QStringLiteral("d.M.yy"), QStringLiteral("M/d/yyyy"),
                        QStringLiteral("M/d/yy"), QStringLiteral("d/M/yyyy"),
                        QStringLiteral("d/M/yy"), QStringLiteral("d-M-yyyy"),
                        QStringLiteral("yyyy/M/d"), QStringLiteral("yyyy.M.d")};
    for (const QString& f : formats) {
        QDate d = QDate::fromString(t, f);
        if (!d.isValid()) continue;
        // Two-digit years: this century up to 29 years ahead, else the last one.
        if (!f.contains(QLatin1String("yyyy")) && f.contains(QLatin1String("yy"))) {
            const int yy = d.year() % 100;
            const int thisYear = QDate::currentDate().year();
            int year = thisYear - thisYear % 100 + yy;
            if (year > thisYear + 29) year -= 100;
            d = QDate(year, d.month(), d.day());
        }
        return d;
    }
    return QDate();
}

bool ParseProjectNumber(QStringView text, double& value)
{
    if (const std::optional<double> v = PlainIntegerValue(text)) {  // what the writer wrote
        value = *v;
        return true;
    }
    QString t = text.trimmed().toString();
    if (t.isEmpty()) return false;
    // No thousands separators are ever written: one "." or "," is the decimal point.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.count(QLatin1Char('.')) > 1) return false;
    // Single-precision values are written with an exponent when very small or large ("1E-05").
    for (QChar c : t)
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+')
              || c == QLatin1Char('E') || c == QLatin1Char('e')))
            return false;
    const Checked<double> v = TextToNumber(t, NumberForm::Plain);
    if (!v.ok()) return false;
    value = v.value;
    return true;
}

QString BareTextureName(const QString& name)
{
    QString n = name;
    const int cut = int(std::max(n.lastIndexOf(QLatin1Char('/')), n.lastIndexOf(QLatin1Char('\\'))));
    if (cut >= 0) n = n.mid(cut + 1);
    if (n == QLatin1String("..") || n == QLatin1String(".")) n.clear();
    return n;
}

namespace {

// The text of a project file, built line by line into one buffer.
class ProjectText {
public:
    explicit ProjectText(qsizetype reserve) { t_.reserve(reserve); }
    // A line that is its key alone.
    void line(QStringView key) { t_ += key % u"\r\n"; }
    void line(QStringView key, const QString& value) { t_ += key % value % u"\r\n"; }
    void line(QStringView key, std::int64_t value) { t_ += key % NumberText::Int(value) % u"\r\n"; }
    // The flags written "1" or "0".
    void flag(QStringView key, bool value) { line(key, value ? 1 : 0); }
    // The flags written as their stored value, -1 or 0.
    void raw(QStringView key, bool value) { line(key, BoolValue(value)); }
    QString& text() { return t_; }

private:
    QString t_;
};

// A field of the side line: three characters, or the save fails (the reader
// takes the columns by position). "000" puts a minus sign in front of three
// digits, so no negative value fits.
NumberText Column3(int v, const AppState& st)
{
    if (v < 0 || v > 999) throw RuntimeFailure(st.text(2967));
    return NumberText::Zeros(v, 3);
}

// The text of one object's block.
void ObjectBlock(ProjectText& out, const AppState& st, int i)
{
    const ObjectRecord& o = st.doc.scene().Objects[i];
    const CatalogEntry* e = &st.cat.requireEntryOf(o);
    out.line(u">", e->TypeKey);
    out.line(u"X", o.X);
    out.line(u"Y", o.Y);
    out.line(u"Z", o.Z);
    out.line(u"N", o.ObjectName);
    out.line(u"G", o.Group);
    out.line(u"RZ", o.RZ);
    out.line(u"RX", o.RX);
    out.line(u"RY", o.RY);
    out.raw(u"A", o.RotateToAircraft);
    out.raw(u"Crash", o.Crash);
    out.line(u"Shaded", o.Shading);
    out.raw(u"Spin", o.Spin);
    out.line(u"ZBias", o.ZBias);
    if (e->lowerKey() == QLatin1String("custom")) {
        if (i >= kShapeSlots) FailSubscript();
        const CustomShape& c = st.doc.scene().CustomShapes[i];
        if (c.PointCount < 0 || c.PointCount > kRingPoints)
            FailSubscript();
        out.line(u"CUSTOM");
        out.line(u"cH", c.ShapeHeight);
        out.line(u"Reserved");
        out.line(u"Reserved");
        out.line(u"cPC", c.PointCount);
        for (int ring = 0; ring < 2; ++ring)
            for (int k = 0; k < c.PointCount; ++k) {
                const Point2D& p = c.Pt[ring * kRingPoints + k];
                out.text() += u"Px" % NumberText::Zeros(p.X, 4) % u"\r\nPy" % NumberText::Zeros(p.Y, 4) % u"\r\n";
            }
    } else {
        if (o.DimCount < 0 || o.DimCount > kMaxDims)
            FailSubscript();
        out.line(u"VC", o.DimCount);
        for (int k = 1; k <= o.DimCount; ++k) out.line(u"V", o.Dims[k]);
    }
    if (o.SideCount < 0 || o.SideCount > kMaxSides)
        FailSubscript();
    out.line(u"TC", o.SideCount);
    for (int k = 0; k < o.SideCount; ++k) {
        const SideRecord& s = o.Sides[k];
        const auto flag = [](bool f) { return f ? u'1' : u'0'; };
        out.text() += u'T' % Column3(s.X1, st) % Column3(s.Y1, st) % Column3(s.X2, st) % Column3(s.Y2, st)
                      % flag(s.FlipH) % flag(s.FlipV) % flag(s.Transparent) % flag(s.WinterTex)
                      % flag(s.SpringTex) % flag(s.FallTex) % flag(s.NightTex) % Column3(s.Red, st)
                      % Column3(s.Green, st) % Column3(s.Blue, st) % Column3(s.Alpha, st) % u",0000\r\nFile"
                      % s.TextureFile % u"\r\n";
    }
}

}  // namespace

QString ProjectFileText(AppState& st)
{
    if (!st.doc.project().CreationDate.isValid())
        st.doc.edit(Change::Project).project().CreationDate = QDate::currentDate();
    const ProjectHeader& h = st.doc.project();
    int n = 0;
    while (n < kObjectSlots && st.doc.scene().Objects[n].InUse) ++n;
    // About 40 characters per group line and 1.2 KB per object.
    ProjectText out(4096 + 40 * kGroupCount + 1200 * qsizetype(n));
    out.line(u"UV");
    out.line(u"[Header]");
    QString& t = out.text();
    t += u'V';
    AppendZeros(t, UVO_VERSION_MAJOR, 3);
    AppendZeros(t, UVO_VERSION_MINOR, 3);
    AppendZeros(t, UVO_VERSION_PATCH, 3);
    t += u"\r\n ";
    AppendZeros(t, kProjectFormat, 3);
    t += u"\r\n";
    // Int(1000 * zoom); the small guard keeps a zoom read from a file
    // (n / 1000) at n instead of n - 1.
    out.line(u"S", IntFloor(1000.0 * st.view.ZoomFactor + 1e-7));
    out.line(u"C", Setting(st, "Credits"));
    out.line(u"D", h.MacroDescription);
    out.line(u"Date", ProjectDateText(h.CreationDate));
    out.line(u"Project", h.ProjectName);
    out.line(u"Designer", h.DesignerName);
    out.flag(u"Background Image", h.BgVisible);
    out.line(u"BGF", h.BgFile);
    out.line(u"BGX", h.BgX);
    out.line(u"BGY", h.BgY);
    out.line(u"BGW", h.BgWidth);
    out.line(u"BGvIndex", h.BgViewIndex);
    out.flag(u"FixedScale", h.FixedScale);
    out.line(u" scale", h.ScaleExponent);
    out.line(u"DefScale", PlainNumber(h.DefScale, true));
    out.flag(u"NoShadows", h.NoShadows);
    out.flag(u"LoadBitmap", h.UseLoadBitmap);
    out.flag(u"NoShadowCorrection", h.NoShadowCorrection);
    out.flag(u"NoVectorJump", h.NoVectorJump);
    out.line(u"ScmType", h.ScmType);
    out.line(u"TexturePath1:", st.opts.TexturePaths[1]);
    out.line(u"Groups80");
    for (const GroupRecord& g : st.doc.scene().Groups) out.line(u"Groupname:", g.GroupName);
    out.line(u"GroupEND");
    out.line(u"O", n);
    out.line(u"[Objects]");
    for (int i = 0; i < n; ++i) ObjectBlock(out, st, i);
    for (const char16_t* l : {u"[FileEnd]", u"Kestrova:", u"  FREEWARE", u"  UVO - an editor of scenery objects",
                              u"  Project file format 017", u"Please don't edit this file! Thanks... :-)",
                              u"Have a nice day"})
        out.line(l);
    return std::move(out.text());
}

QStringList ProjectFileLines(AppState& st)
{
    QStringList lines = ProjectFileText(st).split(QStringLiteral("\r\n"));
    lines.removeLast();  // after the last line's end
    return lines;
}

bool SaveProjectFile(AppState& st, QString& fileName)
{
    if (ProjectBusy(st)) return false;
    UiServices& ui = st.uiRef();
    if (!Fso::FileExists(fileName)) {
        const QString chosen =
            ui.saveFileDialog(QStringLiteral("UVO files|*.uvo"), Setting(st, "UVO"), fileName);
        fileName = chosen;
        if (!chosen.isEmpty() && Fso::FileExists(chosen)) {
            const MsgResult r = ui.messageBox(chosen + st.text(641), MsgButtons::YesNo, MsgIcon::Warning);
            if (r != MsgResult::Yes) {
                if (chosen == st.doc.currentFile()) st.doc.edit().setFile(QString());
                return false;
            }
        }
        if (chosen.isEmpty()) return false;
    }
    const QString target = fileName;
    // An existing file whose name differs only in case is the one replaced.
    const QString existing = ResolveNoCase(target);
    const QString writePath = existing.isEmpty() ? target : existing;

    RefreshGroups(st);
    ui.setStatusText(QStringLiteral("Saving... [") + target + QLatin1Char(']'));
    if (!st.doc.scene().Objects[0].InUse) {
        ui.messageBox(QStringLiteral("Nothing to save :-("), MsgButtons::Ok, MsgIcon::Information,
                      QStringLiteral("UVO Save"));
        return false;
    }

    // The whole file is made in memory and then replaces the old one in one
    // step, so a failure never leaves a half-written project behind.
    QString error;
    int errorNumber = 0;
    try {
        const QByteArray bytes = Cp1252Encode(ProjectFileText(st));
        if (!WriteFileAtomic(writePath, bytes, &error)) errorNumber = 75;
    } catch (const RuntimeFailure& f) {
        error = f.text;
        errorNumber = 9;
    }
    if (errorNumber) {
        ui.messageBox(error + QStringLiteral("\r\n\r\n") + st.text(638), MsgButtons::Ok, MsgIcon::Critical,
                      QStringLiteral("UVO - Error %1").arg(errorNumber));
        return false;
    }

    {
        auto e = st.doc.edit();
        e.setFile(target);
        e.setUnmodified();
    }
    RecentFiles(st, QStringLiteral("del"), target);
    RecentFiles(st, QStringLiteral("add"), target);
    ui.setStatusText(QStringLiteral("Saved: ") + target);
    return true;
}

}  // namespace uvo
