// The readers of the project file: OpenProjectFile for the formats 14 to 17
// and ImportProjectFile for the formats 1 to 13. Both share one parser that
// knows which lines each format carries. The file is parsed into a copy of
// the scene and the header; only a file read to its last object replaces the
// current project, so a damaged file never leaves a partly read scene.
#include "projectfile.h"

#include "catalog_reader.h"
#include "objects.h"
#include "recent.h"

#include "platform/convert.h"
#include "platform/failure.h"
#include "platform/fileio.h"
#include "platform/scopedflag.h"
#include "platform/texts.h"

#include <QFileInfo>
#include <cmath>
#include <optional>

namespace uvo {

// projectfile.cpp: the empty project of New in place of the current one, and
// its parts made from the current ones.
void ResetProjectNow(AppState& st);
Scene EmptiedScene(Scene scene);
ProjectHeader NewProjectHeader(const AppState& st, ProjectHeader h);

namespace {

// Where and why a file cannot be read.
struct DamagedFile {
    int line;       // 1-based
    int reasonText;
};

constexpr int kEndsEarly = 2962;
constexpr int kBadNumber = 2963;
constexpr int kBadCount = 2964;
constexpr int kTooShort = 2965;

class Lines {
public:
    Lines(const QStringList& l, UiServices& ui) : lines_(l), ui_(ui) {}
    bool atEnd() const { return pos_ >= lines_.size(); }
    int current() const { return int(pos_); }  // 1-based number of the line last read
    const QString& raw()
    {
        if (atEnd()) throw DamagedFile{int(pos_) + 1, kEndsEarly};
        return lines_[pos_++];
    }
    // The next line without its key of keyLen characters.
    QString value(int keyLen) { return view(keyLen).toString(); }
    // The same in place, for the numbers.
    QStringView view(int keyLen)
    {
        const QString& l = raw();
        if (l.size() < keyLen) throw DamagedFile{current(), kTooShort};
        return QStringView(l).mid(keyLen);
    }
    // A scan: lets the message loop run before every line.
    QString scanRaw()
    {
        ui_.processEvents();
        return raw();
    }
    double number(int keyLen) { return toNumber(view(keyLen)); }
    double toNumber(QStringView t) const
    {
        double v = 0;
        if (!ParseProjectNumber(t, v)) throw DamagedFile{current(), kBadNumber};
        return v;
    }
    // A 16-bit integer (fractions rounded to even).
    Int16 int16(int keyLen) { return checked(view(keyLen)); }
    Int16 checked(QStringView t) const
    {
        const auto v = ToInt16(toNumber(t));
        if (!v) throw DamagedFile{current(), kBadNumber};
        return *v;
    }
    // The integer part of a number, within lo..hi.
    int intPart(int keyLen, int lo, int hi) { return intPartOf(view(keyLen), lo, hi); }
    int intPartOf(QStringView t, int lo, int hi) const
    {
        const double v = std::floor(toNumber(t));
        if (v < lo || v > hi) throw DamagedFile{current(), kBadNumber};
        return int(v);
    }
    int count(int keyLen, int lo, int hi)
    {
        const Int16 v = int16(keyLen);
        if (v < lo || v > hi) throw DamagedFile{current(), kBadCount};
        return v;
    }

private:
    const QStringList& lines_;
    UiServices& ui_;
    qsizetype pos_ = 0;
};

// What a read gives when it gets to the end.
struct Parsed {
    Scene scene;
    ProjectHeader header;
    double zoom = 1;
    QString texturePath1;
    int leftOut = 0;
    FileStamp stamp;  // the file as it was read
};

QDate FileCreationDate(const QString& fileName)
{
    const QFileInfo fi(fileName);
    QDateTime t = fi.birthTime();
    if (!t.isValid()) t = fi.lastModified();
    return t.date();
}

QString TypeKeyOf(const AppState& st, int typeNo)
{
    const CatalogEntry* e = st.cat.entry(typeNo - 1);
    return e ? e->TypeKey.toLower() : QString();
}

// Reads the header and the objects of a file of the given format, the lines
// up to the format line already consumed.
void ParseBody(AppState& st, Lines& in, int format, const QString& fileName, Parsed& out)
{
    UiServices& ui = st.uiRef();
    ProjectHeader& h = out.header;
    const bool import = format <= 13;

    // Header
    {
        const double s = in.number(1);
        if (s < -2147483648.0 || s > 2147483647.0) throw DamagedFile{in.current(), kBadNumber};
        const double z = double(RoundHalfEven(s)) / 1000.0;
        if (z > 0) out.zoom = z;  // a zoom of 0 or less would break the views
    }
    ui.setStatusText(QStringLiteral("Credits of this file: ") + in.value(1));
    h.MacroDescription = in.value(1);
    if (format >= 16) {
        // A date the reader cannot make out stays unset; the next save sets today.
        h.CreationDate = ParseProjectDate(in.value(4));
        h.ProjectName = in.value(7);
        h.DesignerName = in.value(8);
    } else {
        h.DesignerName.clear();
        h.ProjectName.clear();
        h.CreationDate = FileCreationDate(fileName);
    }
    if (format >= 5) {
        h.BgVisible = in.number(16) != 0;
        h.BgFile = in.value(3);
        h.BgX = in.int16(3);
        h.BgY = in.int16(3);
        h.BgWidth = in.int16(3);
        if (format >= 13) h.BgViewIndex = Int16(in.count(8, 0, 2));
        else h.BgViewIndex = 2;
        if (!Fso::FileExists(h.BgFile)) h.BgVisible = false;
    } else {
        h.BgVisible = false;
    }
    if (format >= 8) {
        h.FixedScale = in.number(10) != 0;
        h.ScaleExponent = in.int16(6);
    } else {
        h.FixedScale = false;
        h.ScaleExponent = 16;
    }
    h.MetresPerUnit = float(std::pow(2.0, h.ScaleExponent) / 65536.0);
    if (format >= 15) {
        // A value beyond single precision is no scale either.
        double v = 1;
        h.DefScale = ParseProjectNumber(in.view(8), v) ? FitSingle(v).valueOr(1.0f) : 1.0f;
    } else {
        h.DefScale = 1.0f;
    }
    if (format >= 11) h.NoShadows = in.number(9) != 0;
    else h.NoShadows = false;
    if (format >= 14) {
        h.UseLoadBitmap = in.number(10) != 0;
        h.NoShadowCorrection = in.number(18) != 0;
        h.NoVectorJump = in.number(12) != 0;
        h.ScmType = in.value(7);
    }
    if (format >= 17) out.texturePath1 = in.value(13);
    ui.setProgress(true, 25);

    // Groups
    if (format >= 12) {
        const QString l = in.raw();
        if (l.left(6).toLower() == QLatin1String("groups")) {
            const int m = in.intPartOf(QStringView(l).mid(6), -32768, 32767);
            for (int g = 0; g <= m; ++g) {
                const QString name = in.raw();
                if (!name.startsWith(QLatin1String("Groupname"))) break;
                if (g >= kGroupCount) throw DamagedFile{in.current(), kBadCount};
                out.scene.Groups[g].GroupName = name.mid(10);
            }
        } else {
            ui.messageBox(QStringLiteral("Group data expected!!!"));
        }
    }

    // Object count and the objects
    QString l;
    do l = in.scanRaw(); while (!l.startsWith(QLatin1Char('O')));
    const Int16 n = in.checked(QStringView(l).mid(1));
    if (n < 0 || n > kMaxObjects) throw DamagedFile{in.current(), kBadCount};
    while (!in.atEnd()) {
        if (in.scanRaw().toLower() == QLatin1String("[objects]")) break;
    }

    const int cylinder = import ? FindTypeNumber(st.cat, QStringLiteral("cylinder")) : 0;
    int slot = 0;
    for (int i = 0; i < n; ++i) {
        QString start;
        do start = in.scanRaw(); while (!start.startsWith(QLatin1Char('>')));

        ObjectRecord o = out.scene.Objects[slot];
        CustomShape shape = out.scene.CustomShapes[slot];
        int typeNo = 0;
        if (format <= 5) {
            double v = 0;
            if (ParseProjectNumber(start.mid(1), v) && v >= 1 && v <= st.cat.ObjTypeCount
                && v == std::floor(v) && st.cat.entry(int(v) - 1))
                typeNo = int(v);
        } else {
            typeNo = FindTypeNumber(st.cat, start.mid(1));
        }
        const QString key = TypeKeyOf(st, typeNo);
        if (typeNo == 0)
            ui.messageBox(QStringLiteral("Object ") + start + QStringLiteral(" not found!"));
        o.TypeNo = QString::number(typeNo);

        o.X = in.int16(1);
        o.Y = in.int16(1);
        o.Z = in.int16(1);
        o.ObjectName = in.value(1);
        o.Group = in.int16(1);
        if (o.Group < -1 || o.Group >= kGroupCount) throw DamagedFile{in.current(), kBadCount};
        o.RZ = in.int16(2);
        if (format >= 14) {
            o.RX = in.int16(2);
            o.RY = in.int16(2);
        } else {
            o.RX = 0;
            o.RY = 0;
        }
        o.RotateToAircraft = format >= 3 ? in.intPart(1, -32768, 32767) != 0 : false;
        o.Crash = format >= 4 ? in.intPart(5, -32768, 32767) != 0 : false;
        if (format >= 7) {
            const int s = in.intPart(6, -1, 255);
            o.Shading = Byte(s == -1 ? 1 : s);
        } else {
            o.Shading = 0;
        }
        o.Spin = format >= 9 ? in.intPart(4, -32768, 32767) != 0 : false;
        o.ZBias = format >= 10 ? Byte(in.intPart(5, 0, 255)) : Byte(0);
        o.InUse = true;
        o.PointsDirty = true;

        if (key == QLatin1String("custom")) {
            if (in.raw() != QLatin1String("CUSTOM")) ui.messageBox(QStringLiteral("Custom Object Error."));
            shape.ShapeHeight = Int16(in.intPart(2, -32768, 32767));
            in.raw();
            in.raw();
            const int p = in.count(3, 0, kRingPoints);
            shape.PointCount = Int16(p);
            for (int ring = 0; ring < 2; ++ring)
                for (int k = 0; k < p; ++k) {
                    shape.Pt[ring * kRingPoints + k].X = in.int16(2);
                    shape.Pt[ring * kRingPoints + k].Y = in.int16(2);
                }
        } else {
            const int d = in.count(2, 0, kMaxDims);
            for (int k = 1; k <= d; ++k) o.Dims[k] = in.int16(1);
            o.DimCount = Int16(d);
        }

        if (import) {
            // Round objects were stored with their base at Z; the editor keeps their middle there.
            const auto lift = [&](int height) {
                const auto z = ToInt16(double(o.Z) + std::floor(height / 2.0));
                if (!z) throw DamagedFile{in.current(), kBadNumber};
                o.Z = *z;
            };
            if (key == QLatin1String("cylinder") || key == QLatin1String("cone")) lift(o.Dims[5]);
            else if (key == QLatin1String("custom")) lift(shape.ShapeHeight);
            if (key == QLatin1String("hcylinder")) {
                // The half cylinder is a cylinder turned on its side.
                if (cylinder == 0) {
                    ui.messageBox(QStringLiteral("Object ") + start + QStringLiteral(" not found!"));
                    typeNo = 0;
                }
                o.TypeNo = QString::number(cylinder);
                o.RX = 270;
            }
        }

        const QString tc = in.raw();
        if (!tc.startsWith(QLatin1String("TC")))
            ui.messageBox(QStringLiteral("Error: Please send this file to uvo-feedback@tarnwick.example"));
        if (tc.size() < 2) throw DamagedFile{in.current(), kTooShort};
        const Int16 sides = in.checked(QStringView(tc).mid(2));
        if (sides < 0 || sides > kMaxSides) throw DamagedFile{in.current(), kBadCount};
        o.SideCount = sides;
        for (int k = 0; k < sides; ++k) {
            SideRecord& s = o.Sides[k];
            const QStringView t = in.view(1);
            const int need = format >= 14 ? 31 : format >= 2 ? 30 : 14;
            if (t.size() < need) throw DamagedFile{in.current(), kTooShort};
            // Three characters: what the writer puts there, -99 to 999.
            const auto field = [&](int from) {
                const Int16 v = in.checked(t.mid(from - 1, 3));
                if (v < -99 || v > 999) throw DamagedFile{in.current(), kBadNumber};
                return v;
            };
            const auto byte = [&](int from) {
                const Int16 v = field(from);
                if (v < 0 || v > 255) throw DamagedFile{in.current(), kBadNumber};
                return Byte(v);
            };
            const auto flag = [&](int at) { return t[at - 1] != QLatin1Char('0'); };
            s.X1 = field(1);
            s.Y1 = field(4);
            s.X2 = field(7);
            s.Y2 = field(10);
            if (format >= 14) {
                s.FlipH = flag(13);
                s.FlipV = flag(14);
                s.Transparent = flag(15);
                s.WinterTex = flag(16);
                s.SpringTex = flag(17);
                s.FallTex = flag(18);
                s.NightTex = flag(19);
                s.Red = byte(20);
                s.Green = byte(23);
                s.Blue = byte(26);
                s.Alpha = byte(29);
            } else {
                // The older side lines have no FlipH digit; what a format does
                // not carry gets the values of a new side.
                s.FlipH = false;
                s.FlipV = flag(13);
                s.Transparent = flag(14);
                if (format >= 2) {
                    s.WinterTex = flag(15);
                    s.SpringTex = flag(16);
                    s.FallTex = flag(17);
                    s.NightTex = flag(18);
                    s.Red = byte(19);
                    s.Green = byte(22);
                    s.Blue = byte(25);
                    s.Alpha = byte(28);
                } else {
                    s.WinterTex = s.SpringTex = s.FallTex = s.NightTex = false;
                    s.Red = s.Green = s.Blue = s.Alpha = 0;
                    s.TextureFile = BareTextureName(t.mid(14).toString());
                }
            }
            if (format >= 2) s.TextureFile = BareTextureName(in.value(4));
        }
        ui.setProgress(true, 25 + int(50 * (i + 1) / n));

        // An object of a type the catalogue lacks is left out: the drawing and
        // the export need a valid type for every object in use.
        if (typeNo == 0) {
            ++out.leftOut;
            continue;
        }
        out.scene.Objects[slot] = o;
        out.scene.CustomShapes[slot] = shape;
        ++slot;
    }
}

enum class Outcome { Read, Import, Refused, Damaged, NotProject };

struct ReadResult {
    Outcome outcome = Outcome::Refused;
    Parsed parsed;
};

void Finish(AppState& st)
{
    st.uiRef().setProgress(true, 90);
    st.uiRef().setProgress(false, 90);
}

// The common part of both readers. forImport: the file came back from
// OpenProjectFile as "import".
Outcome ReadProject(AppState& st, const QString& fileName, bool forImport, Parsed& parsed)
{
    UiServices& ui = st.uiRef();
    QStringList lines;
    QString error;
    if (!ReadTextLines(fileName, lines, &error, &parsed.stamp)) {
        ui.messageBox(st.text(2966).arg(fileName, error));
        return Outcome::NotProject;
    }
    Lines in(lines, ui);
    if (in.atEnd() || in.raw() != QLatin1String("UV")) {
        ui.messageBox(QStringLiteral("This is not a Kestrova File"));
        return Outcome::NotProject;
    }
    try {
        while (in.scanRaw().toLower() != QLatin1String("[header]")) {}
        in.raw();  // program version
        const QString f = in.raw().mid(1);
        int format = 0;
        // Format 1 carried the product's old name in place of a number.
        if (f.toLower() == QLatin1String("kestrova")) {
            ui.setStatusText(QStringLiteral("I M P O R T"));
            ui.messageBox(st.text(526));
            if (!forImport) return Outcome::Import;
            format = 1;
        } else {
            double v = 0;
            if (!ParseProjectNumber(f, v)) {
                ui.messageBox(st.text(528));
                return Outcome::Refused;
            }
            // The format number is taken rounded, halves to even: 17.5 is 18.
            if (v >= kProjectFormat + 0.5) {
                ui.messageBox(st.text(527));
                return Outcome::Refused;
            }
            const auto a = ToInt16(v);
            if (!a || *a < 1) {
                // Formats below 1 were never written.
                ui.messageBox(st.text(528));
                return Outcome::Refused;
            }
            format = *a;
            if (format <= 13 && !forImport) {
                ui.setStatusText(QStringLiteral("I M P O R T"));
                ui.messageBox(st.text(526));
                return Outcome::Import;
            }
        }
        // The body is read into the empty project of New.
        parsed.scene = EmptiedScene(st.doc.scene());
        parsed.header = NewProjectHeader(st, st.doc.project());
        parsed.zoom = st.view.ZoomFactor;
        parsed.texturePath1 = st.opts.TexturePaths[1];  // kept by the formats without the line
        ParseBody(st, in, format, fileName, parsed);
        return Outcome::Read;
    } catch (const DamagedFile& d) {
        ui.messageBox(st.text(2961).arg(Fso::GetFileName(fileName)).arg(d.line).arg(st.text(d.reasonText)),
                      MsgButtons::Ok, MsgIcon::Critical);
        return Outcome::Damaged;
    }
}

// Puts a completely read file in place of the current project: the window
// shows the new scene with its first object selected, under the file's name.
void TakeOver(AppState& st, const QString& fileName, Parsed& p)
{
    UiServices& ui = st.uiRef();
    ui.setProgress(true, 85);
    {
        auto e = st.doc.edit(Change::Geometry | Change::ObjectList | Change::Project | Change::Replaced);
        e.scene() = std::move(p.scene);
        for (auto& o : e.scene().Objects) o.Visibility = 0;
        e.project() = p.header;
        e.project().Zoom = p.zoom;
        st.view.ZoomFactor = p.zoom;
        st.opts.TexturePaths[1] = p.texturePath1;
        RefreshGroups(st);
        SelectSceneObject(st, 0);
        e.setFile(fileName, ProjectFileOnDisk(fileName, &p.stamp));
        e.setUnmodified();
    }
    RecentFiles(st, QStringLiteral("del"), fileName);
    RecentFiles(st, QStringLiteral("add"), fileName);
    if (p.leftOut > 0)
        ui.messageBox(st.text(2960).arg(p.leftOut), MsgButtons::Ok, MsgIcon::Warning);
}

// The one read protocol of Open and Import. A file read to its end replaces
// the project; a damaged one leaves the empty project of New; a file refused
// before its body (no project file, a format this reader does not take)
// leaves the project, its file, its mark and its selection as they were.
Outcome ReadAndTakeOver(AppState& st, const QString& fileName, bool forImport)
{
    ScopedFlag busy(st.ProjectReadBusy);
    st.uiRef().setProgress(true, 1);
    Parsed parsed;
    const Outcome r = ReadProject(st, fileName, forImport, parsed);
    if (r == Outcome::Read) {
        TakeOver(st, fileName, parsed);
    } else if (r == Outcome::Damaged) {
        auto e = st.doc.edit(Change::Replaced);  // the views scroll home
        ResetProjectNow(st);
    }
    Finish(st);
    return r;
}

}  // namespace

OpenResult OpenProjectFile(AppState& st, const QString& fileName)
{
    if (ProjectBusy(st)) return OpenResult::Error;
    st.exp.UsedLandingBase = st.exp.UsedCrashControl = st.exp.UsedColorPolygon = false;
    st.exp.CompilerLog.clear();
    switch (ReadAndTakeOver(st, fileName, false)) {
    case Outcome::Read:
        // Only an absolute path to an existing folder is used.
        if (!Fso::UsableFolder(st.opts.TexturePaths[1])) {
            st.uiRef().messageBox(
                QStringLiteral("Project texture path %1 not found").arg(st.opts.TexturePaths[1]),
                MsgButtons::Ok, MsgIcon::Warning, QStringLiteral("UVO Open"));
            st.uiRef().showFileProperties(4);
        }
        return OpenResult::Read;
    case Outcome::Import: return OpenResult::Import;
    case Outcome::Damaged:
    case Outcome::Refused:
    case Outcome::NotProject: break;
    }
    return OpenResult::Error;
}

bool ImportProjectFile(AppState& st, const QString& fileName)
{
    if (ProjectBusy(st)) return false;
    return ReadAndTakeOver(st, fileName, true) == Outcome::Read;
}

}  // namespace uvo
