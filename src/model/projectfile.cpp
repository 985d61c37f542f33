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

QString Flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
// The flags the file keeps as the raw Boolean value.
QString RawBool(bool b) { return QString::number(BoolValue(b)); }

// A field of the side line: three characters, or the save fails (the reader
// takes the columns by position). "000" puts a minus sign in front of three
// digits, so no negative value fits.
QString Column3(int v, const AppState& st)
{
    if (v < 0 || v > 999) throw RuntimeFailure(st.text(2967));
    return FormatZeros(v, 3);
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

void ResetProjectNow(AppState& st)
{
    st.exp.UsedLandingBase = st.exp.UsedCrashControl = st.exp.UsedColorPolygon = false;
    st.exp.CompilerLog.clear();
    for (auto& o : st.scene.Objects) o.InUse = false;

    ProjectHeader& h = st.project;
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

    st.uiRef().drawViews();
    st.uiRef().objectListFill();

    h.MacroDescription.clear();
    st.uiRef().setWindowCaption(ProductName() + QLatin1Char(' ') + VersionText());
    for (auto& o : st.scene.Objects) o.Visibility = 0;
}

void ResetProject(AppState& st)
{
    if (ProjectBusy(st)) return;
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

bool ParseProjectNumber(const QString& text, double& value)
{
    QString t = text.trimmed();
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

QStringList ProjectFileLines(AppState& st)
{
    ProjectHeader& h = st.project;
    QStringList out;
    out.reserve(120 + 80 * 40);
    out << QStringLiteral("UV") << QStringLiteral("[Header]");
    out << QStringLiteral("V") + FormatZeros(UVO_VERSION_MAJOR, 3) + FormatZeros(UVO_VERSION_MINOR, 3)
               + FormatZeros(UVO_VERSION_PATCH, 3);
    out << QStringLiteral(" ") + FormatZeros(kProjectFormat, 3);
    // Int(1000 * zoom); the small guard keeps a zoom read from a file
    // (n / 1000) at n instead of n - 1.
    out << QStringLiteral("S") + QString::number(IntFloor(1000.0 * st.view.ZoomFactor + 1e-7));
    out << QStringLiteral("C") + Setting(st, "Credits");
    out << QStringLiteral("D") + h.MacroDescription;
    if (!h.CreationDate.isValid()) h.CreationDate = QDate::currentDate();
    out << QStringLiteral("Date") + ProjectDateText(h.CreationDate);
    out << QStringLiteral("Project") + h.ProjectName;
    out << QStringLiteral("Designer") + h.DesignerName;
    out << QStringLiteral("Background Image") + Flag(h.BgVisible);
    out << QStringLiteral("BGF") + h.BgFile;
    out << QStringLiteral("BGX") + QString::number(h.BgX);
    out << QStringLiteral("BGY") + QString::number(h.BgY);
    out << QStringLiteral("BGW") + QString::number(h.BgWidth);
    out << QStringLiteral("BGvIndex") + QString::number(h.BgViewIndex);
    out << QStringLiteral("FixedScale") + Flag(h.FixedScale);
    out << QStringLiteral(" scale") + QString::number(h.ScaleExponent);
    out << QStringLiteral("DefScale") + PlainNumber(h.DefScale, true);
    out << QStringLiteral("NoShadows") + Flag(h.NoShadows);
    out << QStringLiteral("LoadBitmap") + Flag(h.UseLoadBitmap);
    out << QStringLiteral("NoShadowCorrection") + Flag(h.NoShadowCorrection);
    out << QStringLiteral("NoVectorJump") + Flag(h.NoVectorJump);
    out << QStringLiteral("ScmType") + h.ScmType;
    out << QStringLiteral("TexturePath1:") + st.opts.TexturePaths[1];
    out << QStringLiteral("Groups80");
    for (const GroupRecord& g : st.scene.Groups) out << QStringLiteral("Groupname:") + g.GroupName;
    out << QStringLiteral("GroupEND");

    int n = 0;
    while (n < kObjectSlots && st.scene.Objects[n].InUse) ++n;
    out << QStringLiteral("O") + QString::number(n);
    out << QStringLiteral("[Objects]");
    for (int i = 0; i < n; ++i) {
        const ObjectRecord& o = st.scene.Objects[i];
        const CatalogEntry* e = &st.cat.requireEntryOf(o);
        out << QStringLiteral(">") + e->TypeKey;
        out << QStringLiteral("X") + QString::number(o.X);
        out << QStringLiteral("Y") + QString::number(o.Y);
        out << QStringLiteral("Z") + QString::number(o.Z);
        out << QStringLiteral("N") + o.ObjectName;
        out << QStringLiteral("G") + QString::number(o.Group);
        out << QStringLiteral("RZ") + QString::number(o.RZ);
        out << QStringLiteral("RX") + QString::number(o.RX);
        out << QStringLiteral("RY") + QString::number(o.RY);
        out << QStringLiteral("A") + RawBool(o.RotateToAircraft);
        out << QStringLiteral("Crash") + RawBool(o.Crash);
        out << QStringLiteral("Shaded") + QString::number(o.Shading);
        out << QStringLiteral("Spin") + RawBool(o.Spin);
        out << QStringLiteral("ZBias") + QString::number(o.ZBias);
        if (e->TypeKey.toLower() == QLatin1String("custom")) {
            if (i >= kShapeSlots) FailSubscript();
            const CustomShape& c = st.scene.CustomShapes[i];
            if (c.PointCount < 0 || c.PointCount > kRingPoints)
                FailSubscript();
            out << QStringLiteral("CUSTOM");
            out << QStringLiteral("cH") + QString::number(c.ShapeHeight);
            out << QStringLiteral("Reserved") << QStringLiteral("Reserved");
            out << QStringLiteral("cPC") + QString::number(c.PointCount);
            for (int ring = 0; ring < 2; ++ring)
                for (int k = 0; k < c.PointCount; ++k) {
                    const Point2D& p = c.Pt[ring * kRingPoints + k];
                    out << QStringLiteral("Px") + FormatZeros(p.X, 4);
                    out << QStringLiteral("Py") + FormatZeros(p.Y, 4);
                }
        } else {
            if (o.DimCount < 0 || o.DimCount > kMaxDims)
                FailSubscript();
            out << QStringLiteral("VC") + QString::number(o.DimCount);
            for (int k = 1; k <= o.DimCount; ++k) out << QStringLiteral("V") + QString::number(o.Dims[k]);
        }
        if (o.SideCount < 0 || o.SideCount > kMaxSides)
            FailSubscript();
        out << QStringLiteral("TC") + QString::number(o.SideCount);
        for (int k = 0; k < o.SideCount; ++k) {
            const SideRecord& s = o.Sides[k];
            out << QStringLiteral("T") + Column3(s.X1, st) + Column3(s.Y1, st) + Column3(s.X2, st)
                       + Column3(s.Y2, st) + Flag(s.FlipH) + Flag(s.FlipV) + Flag(s.Transparent)
                       + Flag(s.WinterTex) + Flag(s.SpringTex) + Flag(s.FallTex) + Flag(s.NightTex)
                       + Column3(s.Red, st) + Column3(s.Green, st) + Column3(s.Blue, st)
                       + Column3(s.Alpha, st) + QStringLiteral(",0000");
            out << QStringLiteral("File") + s.TextureFile;
        }
    }
    out << QStringLiteral("[FileEnd]") << QStringLiteral("Kestrova:") << QStringLiteral("  FREEWARE")
        << QStringLiteral("  UVO - an editor of scenery objects")
        << QStringLiteral("  Project file format 017")
        << QStringLiteral("Please don't edit this file! Thanks... :-)") << QStringLiteral("Have a nice day");
    return out;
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
                if (chosen == st.CurrentFile) st.CurrentFile.clear();
                return false;
            }
        }
        if (chosen.isEmpty()) return false;
        st.CurrentFile = chosen;
    }
    const QString target = fileName;
    // An existing file whose name differs only in case is the one replaced.
    const QString existing = ResolveNoCase(target);
    const QString writePath = existing.isEmpty() ? target : existing;

    RefreshGroups(st);
    ui.setStatusText(QStringLiteral("Saving... [") + target + QLatin1Char(']'));
    if (!st.scene.Objects[0].InUse) {
        ui.messageBox(QStringLiteral("Nothing to save :-("), MsgButtons::Ok, MsgIcon::Information,
                      QStringLiteral("UVO Save"));
        return false;
    }

    // The whole file is made in memory and then replaces the old one in one
    // step, so a failure never leaves a half-written project behind.
    QString error;
    int errorNumber = 0;
    try {
        const QByteArray bytes = JoinCrLf(ProjectFileLines(st));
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

    ui.setWindowCaption(ProductName() + QStringLiteral(" [") + Fso::GetFileName(st.CurrentFile)
                        + QLatin1Char(']'));
    RecentFiles(st, QStringLiteral("del"), target);
    RecentFiles(st, QStringLiteral("add"), target);
    st.Modified = false;
    ui.setStatusText(QStringLiteral("Saved: ") + target);
    return true;
}

}  // namespace uvo
