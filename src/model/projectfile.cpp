// New project, the writer of the project file and the text forms of its
// dates and numbers.
#include "projectfile.h"

#include "objects.h"
#include "recent.h"

#include "platform/convert.h"
#include "platform/failure.h"
#include "platform/fileio.h"
#include "platform/texts.h"
#include "platform/userfiles.h"

#include <QLocale>
#include <charconv>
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

constexpr int kTextChangedOnDisk = 2937;

// The default scale as the file holds it: the plain form of a single, with
// the user's decimal separator; when seven digits do not give the value
// back, the shortest form that does. A separator the file cannot hold is
// written as ".".
QString ProjectScaleText(float v)
{
    QString t = PlainNumber(v, true);
    double back = 0;
    if (!(ParseProjectNumber(t, back) && float(back) == v)) {
        char buf[64];
        const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
        t = QString::fromLatin1(buf, int(r.ptr - buf)).replace(QLatin1Char('.'), QLocale().decimalPoint());
    }
    if (!Cp1252Unencodable(t).isEmpty()) t.replace(QLocale().decimalPoint(), QStringLiteral("."));
    return t;
}

}  // namespace

FileOnDisk ProjectFileOnDisk(const QString& path, const FileStamp* stamp)
{
    const QString found = ResolveNoCase(path);
    FileOnDisk d;
    d.path = found.isEmpty() ? path : found;
    d.stamp = stamp ? *stamp : FileStampOf(d.path);
    return d;
}

bool ChangedOnDisk(const Document& doc, const QString& path)
{
    const FileOnDisk& noted = doc.fileOnDisk();
    const QString found = ResolveNoCase(path);
    if (found.isEmpty() || found != noted.path || !noted.stamp.valid()) return false;
    return FileStampOf(found) != noted.stamp;
}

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

// Texts of the refusals of a save.
constexpr int kTextWhereObject = 2922;
constexpr int kTextWhereSide = 2923;
constexpr int kTextWhereField = 2924;
constexpr int kTextCannotStoreCharacters = 2925;
constexpr int kTextValueDoesNotFit = 2926;

// The names of the fields that hold text.
enum class Field { Description = 2927, ProjectName, Designer, Background, ScmType, TextureFolder, Credits,
                   GroupName, ObjectName, TextureFile };

// The text of a project file, built line by line into one buffer. A value
// the file cannot hold stops the save with a message that names the object,
// the side and the field it belongs to, and why.
class ProjectText {
public:
    ProjectText(const AppState& st, qsizetype reserve) : st_(st) { t_.reserve(reserve); }
    // A line that is its key alone.
    void line(QStringView key) { t_ += key % u"\r\n"; }
    // A line of text.
    void line(QStringView key, const QString& value, Field field) { t_ += key % storable(value, field) % u"\r\n"; }
    void line(QStringView key, std::int64_t value) { t_ += key % NumberText::Int(value) % u"\r\n"; }
    // The flags written "1" or "0".
    void flag(QStringView key, bool value) { line(key, value ? 1 : 0); }
    // The flags written as their stored value, -1 or 0.
    void raw(QStringView key, bool value) { line(key, BoolValue(value)); }
    QString& text() { return t_; }

    // Where the values that follow belong: an object (-1: the header), a side (-1: none).
    void at(int object, int side = -1)
    {
        object_ = object;
        side_ = side;
    }
    const QString& storable(const QString& value, Field field) const
    {
        const QString bad = Cp1252Unencodable(value);
        if (!bad.isEmpty())
            refuse(st_.text(int(field)), value, st_.text(kTextCannotStoreCharacters).arg(CharacterList(bad)));
        return value;
    }
    // A field of the side line: three characters, as the reader takes the
    // columns by position: 0 to 999 as "000", -1 to -99 as "-01" to "-99".
    QString column3(int v, const char* field) const
    {
        if (v < -99 || v > 999) {
            const QString value = PlainInt(v);
            refuse(QString::fromLatin1(field), value, st_.text(kTextValueDoesNotFit).arg(value));
        }
        return v >= 0 ? FormatZeros(v, 3) : QLatin1Char('-') + FormatZeros(-v, 2);
    }

private:
    [[noreturn]] void refuse(const QString& field, const QString& value, const QString& why) const
    {
        QStringList where;
        if (object_ >= 0) {
            where << st_.text(kTextWhereObject).arg(object_ + 1).arg(st_.doc.scene().Objects[size_t(object_)].ObjectName);
            if (side_ >= 0) where << st_.text(kTextWhereSide).arg(side_ + 1);
        }
        where << st_.text(kTextWhereField).arg(field) + QStringLiteral(": ") + value;
        throw RuntimeFailure(where.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n") + why);
    }

    const AppState& st_;
    QString t_;
    int object_ = -1;
    int side_ = -1;
};

// The text of one object's block.
void ObjectBlock(ProjectText& out, const AppState& st, int i)
{
    const ObjectRecord& o = st.doc.scene().Objects[i];
    const CatalogEntry* e = &st.cat.requireEntryOf(o);
    out.at(i);
    out.text() += u">" % e->TypeKey % u"\r\n";
    out.line(u"X", o.X);
    out.line(u"Y", o.Y);
    out.line(u"Z", o.Z);
    out.line(u"N", o.ObjectName, Field::ObjectName);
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
        out.at(i, k);
        const auto flag = [](bool f) { return f ? u'1' : u'0'; };
        const auto byte = [](Byte b) { return NumberText::Zeros(b, 3); };
        out.text() += u'T' % out.column3(s.X1, "X1") % out.column3(s.Y1, "Y1") % out.column3(s.X2, "X2")
                      % out.column3(s.Y2, "Y2") % flag(s.FlipH) % flag(s.FlipV) % flag(s.Transparent)
                      % flag(s.WinterTex) % flag(s.SpringTex) % flag(s.FallTex) % flag(s.NightTex) % byte(s.Red)
                      % byte(s.Green) % byte(s.Blue) % byte(s.Alpha) % u",0000\r\nFile"
                      % out.storable(s.TextureFile, Field::TextureFile) % u"\r\n";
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
    ProjectText out(st, 4096 + 40 * kGroupCount + 1200 * qsizetype(n));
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
    out.line(u"C", Setting(st, "Credits"), Field::Credits);
    out.line(u"D", h.MacroDescription, Field::Description);
    // The user's own forms of a date and a number, unless the file cannot
    // hold their characters: then the forms the reader knows from everywhere.
    QString date = ProjectDateText(h.CreationDate);
    if (!Cp1252Unencodable(date).isEmpty()) date = h.CreationDate.toString(Qt::ISODate);
    out.text() += u"Date" % date % u"\r\n";
    out.line(u"Project", h.ProjectName, Field::ProjectName);
    out.line(u"Designer", h.DesignerName, Field::Designer);
    out.flag(u"Background Image", h.BgVisible);
    out.line(u"BGF", h.BgFile, Field::Background);
    out.line(u"BGX", h.BgX);
    out.line(u"BGY", h.BgY);
    out.line(u"BGW", h.BgWidth);
    out.line(u"BGvIndex", h.BgViewIndex);
    out.flag(u"FixedScale", h.FixedScale);
    out.line(u" scale", h.ScaleExponent);
    out.text() += u"DefScale" % ProjectScaleText(h.DefScale) % u"\r\n";
    out.flag(u"NoShadows", h.NoShadows);
    out.flag(u"LoadBitmap", h.UseLoadBitmap);
    out.flag(u"NoShadowCorrection", h.NoShadowCorrection);
    out.flag(u"NoVectorJump", h.NoVectorJump);
    out.line(u"ScmType", h.ScmType, Field::ScmType);
    out.line(u"TexturePath1:", st.opts.TexturePaths[1], Field::TextureFolder);
    out.line(u"Groups80");
    for (const GroupRecord& g : st.doc.scene().Groups) out.line(u"Groupname:", g.GroupName, Field::GroupName);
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
        // The dialog proposes this project's own name (Save As passes none),
        // else the name it was given last; never a file of another dialog.
        const QString proposal = fileName.isEmpty() ? st.doc.currentFile() : fileName;
        QString chosen = ui.saveFileDialog(FileDialogKind::Project, QStringLiteral("UVO files|*.uvo"),
                                           ProjectFolderSetting(st), proposal);
        if (!chosen.isEmpty() && Fso::GetExtensionName(chosen).isEmpty()) chosen += QStringLiteral(".uvo");
        fileName = chosen;
        if (!chosen.isEmpty() && Fso::FileExists(chosen)) {
            // No is the default: Enter twice never replaces a file.
            const MsgResult r =
                ui.messageBoxWithDefault(chosen + st.text(641), MsgButtons::YesNo, MsgIcon::Warning, QString(), MsgResult::No);
            if (r != MsgResult::Yes) {
                if (chosen == st.doc.currentFile()) st.doc.edit().setFile(QString());
                return false;
            }
        }
        if (chosen.isEmpty()) return false;
    } else if (ChangedOnDisk(st.doc, fileName)) {
        // Another program, or another window of UVO, wrote the file since.
        if (ui.messageBoxWithDefault(st.text(kTextChangedOnDisk).arg(fileName), MsgButtons::YesNo, MsgIcon::Warning,
                                     QString(), MsgResult::No)
            != MsgResult::Yes)
            return false;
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
        // Every value was checked on its way into the text, so it encodes whole.
        const QString text = ProjectFileText(st);
        const std::optional<QByteArray> bytes = Cp1252Encode(text);
        if (!bytes) throw RuntimeFailure(st.text(kTextCannotStoreCharacters).arg(CharacterList(Cp1252Unencodable(text))));
        if (!WriteFileAtomic(writePath, *bytes, &error)) errorNumber = 75;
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
        e.setFile(target, ProjectFileOnDisk(writePath));
        e.setUnmodified();
    }
    RecentFiles(st, QStringLiteral("del"), target);
    RecentFiles(st, QStringLiteral("add"), target);
    ui.setStatusText(QStringLiteral("Saved: ") + target);
    return true;
}

}  // namespace uvo
