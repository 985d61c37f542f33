// The macro writer: header and frame of the kind, body, modules, landing
// bases and symbol, written into the file in one piece.
#include "macro.h"

#include "scasm.h"

#include "model/catalog_reader.h"
#include "model/texvariants.h"
#include "platform/convert.h"
#include "platform/fileio.h"
#include "platform/scopedflag.h"
#include "platform/texts.h"

#include <QStringList>

namespace uvo {

// Produces the whole text of a macro and, for SaveMacro, writes it to disk. SaveMacro and
// BuildMacroText lead to Run, which keeps a second export out through st.exp.Busy, has BuildText
// make the text and then saves it or hands it back. BuildText first checks whether it must refuse,
// then corrects the document, then appends header, body, modules and landing bases to one string.
// The symbol goes in afterwards, in place of a marker that MacroHeader leaves, because its size is
// known only once the points have been added.
QString DefaultWebComment()
{
    return QStringLiteral("; More about UVO on the web: https://uvo.example.org/");
}

namespace {

// Each line gets its CR LF, the last one too, so the caller can append directly. An empty entry
// gives a blank line.
QString Lines(const QStringList& lines)
{
    QString t;
    for (const QString& l : lines) t += l + kCrLf;
    return t;
}

struct Stamp {
    QString web;
    QString version;
    QDateTime now;
};

// Each field falls back by itself. The clock is read once here, so the dates and the time in one
// header belong to the same moment.
Stamp Resolve(const MacroStamp& s)
{
    Stamp r;
    r.web = s.webComment.isEmpty() ? DefaultWebComment() : s.webComment;
    r.version = s.version.isEmpty() ? VersionText() : s.version;
    r.now = s.now.isValid() ? s.now : QDateTime::currentDateTime();
    return r;
}

QString Credits(AppState& st) { return st.settings ? st.settings->read(QStringLiteral("Credits")) : QString(); }

}  // namespace

// Relies on PrepareExport, which has set the default scale to 1 for a fixed scale and filled an
// empty description. %1 to %12 are parameters of the finished macro, so the lines are joined with
// + and must not pass through QString::arg. The marker %%%AIRPORT-SYMBOL%%% is left for BuildText
// to replace.
QString MacroHeader(MacroContext& c, const QString& fileName, MacroKind kind, const MacroStamp& stampIn)
{
    AppState& st = c.st;
    const ProjectHeader& pr = st.doc.project();
    const Stamp stamp = Resolve(stampIn);
    const bool fixed = pr.FixedScale;
    const QString scaleExp = Plain(int(pr.ScaleExponent));
    const QString mpu = Plain(double(pr.MetresPerUnit));
    QStringList l;
    if (kind == MacroKind::Api) {
        l << QStringLiteral(";macrodesc ") + pr.MacroDescription
          << QStringLiteral(";defaultscale ") + Spaced(double(pr.DefScale))
          << QStringLiteral(";textures ") + UsedTexturesList(st, QStringLiteral(","));
        // Symbol type 0 needs the marker inside this line, where ScasmSymbol puts eight numbers.
        // Type 1 gets it further down on a line of its own, for a block of several lines. Other
        // types write no marker in an Api macro.
        if (st.opts.MacroSymbolType == 0) l << QStringLiteral(";designshape %%%AIRPORT-SYMBOL%%%");
        const QString rule = QStringLiteral(";") + QString(44, QLatin1Char('-'));
        l << rule
          << QStringLiteral("; Filename: ") + Fso::GetFileName(fileName)
          << QStringLiteral("; Project:  ") + pr.ProjectName
          << QStringLiteral("; Designer: ") + pr.DesignerName
          // A project never saved has no date yet: today's, as its first save will write.
          << QStringLiteral("; Date:     ") +
                 FormatDateYYMMDD(pr.CreationDate.isValid() ? pr.CreationDate : stamp.now.date())
          << QStringLiteral("; Update:   ") + FormatDateYYMMDD(stamp.now.date())
          << QStringLiteral("; Credits:  ") + Credits(st)
          << QStringLiteral("; Macro generated using UVO ") + stamp.version
          << stamp.web
          << rule
          << QStringLiteral("; %1 = Latitude")
          << QStringLiteral("; %2 = Longtitude")
          << QStringLiteral("; %3 = Not used");
        if (fixed) l << QStringLiteral("; %4 = Not used [RefpointScale=1, ObjectScale=") + mpu + QStringLiteral("]");
        else l << QStringLiteral("; %4 = Scale");
        l << QStringLiteral("; %5 = Rotation")
          << QStringLiteral("; %6 = Not Used") << QStringLiteral("; %7 = Not Used")
          << QStringLiteral("; %8 = Not Used") << QStringLiteral("; %9 = Not Used")
          << QStringLiteral("; %10 = Visibility range")
          << QStringLiteral("; %11 = Altitude")
          << QStringLiteral("; %12 = Detail level");
        if (st.opts.MacroSymbolType == 1) l << QStringLiteral("%%%AIRPORT-SYMBOL%%%");
        l << QString()
          << QStringLiteral("Area( 5 %1 %2 22 )")
          << QStringLiteral("  mif( %12  )")
          << QStringLiteral("    IfVarRange(  :  0346  %12  4  )")
          << QStringLiteral("  mifend")
          << QStringLiteral("  PerspectiveCall( :Pos )");
        // NoShadows leaves out the call alone. The code behind the :Shadows label is still needed,
        // as it holds the RefPoint and the call of :Begin.
        if (!pr.NoShadows) l << QStringLiteral("  ShadowCall( :Shadows )");
        l << QStringLiteral("  Jump( : )") << QStringLiteral(":Pos") << QStringLiteral("Perspective")
          << QStringLiteral(":Shadows") << QStringLiteral("mif( %11  )");
        // A fixed scale writes 1 here and hands the range %10 to SetScaleX below; a free one takes
        // %4 and gives the range as v1. The branch after melse does without the altitude %11.
        l << (fixed ? QStringLiteral("  RefPoint(  2  :SubEnd  1 %1 %2 E=  %11 )")
                    : QStringLiteral("  RefPoint(  2  :SubEnd  %4 %1 %2 v1=  %10 E=  %11 )"));
        l << QStringLiteral("melse");
        l << (fixed ? QStringLiteral("  RefPoint(  7  :SubEnd  1 %1 %2 )")
                    : QStringLiteral("  RefPoint(  7  :SubEnd  %4 %1 %2 v1=  %10 )"));
        l << QStringLiteral("mifend");
        if (fixed)
            l << QStringLiteral("SetScaleX( :SubEnd %10 0 ") + scaleExp + QStringLiteral(" ) ; Scale=") + mpu;
        l << QStringLiteral("RotatedCall( :Begin 0 0 %5 )");
    } else if (kind == MacroKind::Asd) {
        // A single backslash in the text. The Name, symbol and Latitude lines end with it, the
        // Visibility line after them does not.
        const QString bs = QStringLiteral("\\");
        l << QStringLiteral(";ASDesign Compatible Macro")
          << QStringLiteral(";Name=") + pr.MacroDescription + QStringLiteral(", Type=") + pr.ScmType
                 + QStringLiteral(" , Bitmap=") + Fso::GetBaseName(fileName) + QStringLiteral(".bmp, ") + bs
          << QStringLiteral(";%%%AIRPORT-SYMBOL%%%, autoscale,  ") + bs
          << QStringLiteral(";Latitude, Longitude, Rotation, Scale=1, Density=0, ") + bs
          << QStringLiteral(";Visibility=0, Range=10, Elevation=0, Shadow=1, ")
          << QStringLiteral("; ")
          << QStringLiteral("; Credits: ") + Credits(st)
          << QStringLiteral("; Macro generated using UVO ") + stamp.version
          << stamp.web
          << QStringLiteral("; ASD Macro (*.scm). Date: ") + stamp.now.toString(QStringLiteral("MM-dd-yyyy"))
                 + QStringLiteral("   Time: ") + stamp.now.toString(QStringLiteral("HH:mm:ss"))
          << QStringLiteral("Area( 5 %1 %2 %7 )")
          << QStringLiteral("  PerspectiveCall( :Pos )");
        if (!pr.NoShadows)
            l << QStringLiteral("mif( %9 )") << QStringLiteral("  ShadowCall( :Shadows )") << QStringLiteral("mifend");
        l << QStringLiteral("  Jump( : )") << QStringLiteral(":Pos") << QStringLiteral("Perspective")
          << QStringLiteral(":Shadows") << QStringLiteral("mif( %8  )");
        // ASD parameters follow the order of the list in the header: rotation is %3, visibility
        // %6, range %7, elevation %8 and shadow %9. The Api numbers therefore cannot be reused
        // here.
        l << (fixed ? QStringLiteral("  RefPoint(  2  :SubEnd  1 %1 %2 E=  %8 )")
                    : QStringLiteral("  RefPoint(  2  :SubEnd  %4 %1 %2 v1=  %6 E=  %8 )"));
        l << QStringLiteral("melse");
        l << (fixed ? QStringLiteral("  RefPoint(  7  :SubEnd  1 %1 %2 )")
                    : QStringLiteral("  RefPoint(  7  :SubEnd  %4 %1 %2 v1=  %6 )"));
        l << QStringLiteral("mifend");
        if (fixed)
            l << QStringLiteral("SetScaleX( :SubEnd %6 0 ") + scaleExp + QStringLiteral(" ) ; Scale=") + mpu;
        l << QStringLiteral("RotatedCall( :Begin 0 0 %3 )");
    } else {
        // CityBuilder gets data lines in place of the Area and RefPoint frame. DefScale is 1 for a
        // fixed scale, so Scale takes MetresPerUnit there.
        const RGBBytes& col = pr.CityBuilderColor;
        l << QStringLiteral("SEC1 ;Programm-Data  (Created with UVO)")
          << QStringLiteral("ObjName = ") + pr.MacroDescription
          << QStringLiteral("Scale=") + (fixed ? mpu : Plain(double(pr.DefScale)))
          << QStringLiteral("%%%AIRPORT-SYMBOL%%%")
          << QStringLiteral("DispForm=1 ;1=Rectangle, 2=Circle") + Plain(double(pr.DefScale))
          << QStringLiteral("Red=") + Plain(int(col.Red))
          << QStringLiteral("Green=") + Plain(int(col.Green))
          << QStringLiteral("Blue=") + Plain(int(col.Blue));
    }
    return Lines(l);
}

namespace {

// Holds a reference, so it must not outlive the UiServices. Each call of set overwrites the status
// text with the percentage.
struct Progress {
    UiServices& ui;
    void set(int k)
    {
        ui.setStatusText(QString::number(k) + QStringLiteral("%"));
        ui.setProgress(true, k);
    }
};

// The corrections of an export, made through the document in one step
// before any text is written, so that the header, the minimising and the
// modules all see the same sides: a fixed scale has the default scale 1, an
// empty description becomes the file's name, every object has the sides of
// its catalogue type, and with LoadBitmap a night or season texture whose
// file is missing is switched off.
void PrepareExport(AppState& st, const QString& fileName)
{
    auto corrections = st.doc.edit();  // one change, told once
    // A copy is changed and compared below, so a project that needs no correction is not opened
    // for editing.
    ProjectHeader h = st.doc.project();
    if (h.FixedScale) h.DefScale = 1.0f;
    if (h.MacroDescription.isEmpty()) h.MacroDescription = Fso::GetBaseName(fileName) + QStringLiteral(" (UVO)");
    if (!(h == st.doc.project())) st.doc.edit(Change::Project).project() = h;

    const int n = ObjectCount(st.doc.scene());
    for (int i = 0; i < n; ++i) LoadSideNames(st, i);
    if (!h.UseLoadBitmap) return;
    QHash<QString, bool> found;  // each variant file asked of the disk once
    auto exists = [&](const QString& file, const QString& suffix) {
        // Lower-cased, so Wall.bmp and WALL.BMP share the entry wall.bmp_WI and cost one disk
        // lookup.
        const QString key = file.toLower() + suffix;
        auto it = found.constFind(key);
        if (it == found.constEnd()) it = found.insert(key, TexVariantExists(st, file, suffix));
        return it.value();
    };
    for (int i = 0; i < n; ++i) {
        const ObjectRecord& o = st.doc.scene().Objects[i];
        // Keeps a SideCount outside the range from leading past the Sides array.
        const int sides = std::clamp<int>(o.SideCount, 0, kMaxSides);
        for (int k = 0; k < sides; ++k) {
            // The season and night flags are switched off here, not on. As with the project, the
            // side is edited through the document just when the copy differs.
            SideRecord s = o.Sides[k];
            if (s.TextureFile.isEmpty() || s.TextureFile == QLatin1String("*")) continue;
            if (s.WinterTex && !exists(s.TextureFile, QStringLiteral("_WI"))) s.WinterTex = false;
            if (s.SpringTex && !exists(s.TextureFile, QStringLiteral("_SP"))) s.SpringTex = false;
            if (s.FallTex && !exists(s.TextureFile, QStringLiteral("_FA"))) s.FallTex = false;
            if (s.NightTex && !exists(s.TextureFile, QStringLiteral("_LM"))) s.NightTex = false;
            if (!(s == o.Sides[k])) st.doc.edit(Change::Values).scene().Objects[i].Sides[k] = s;
        }
    }
}

// Steps of the export up to the finished text. Returns false when the
// export stops before a text is made (the reason has been shown).
bool BuildText(AppState& st, const QString& fileName, MacroKind kind, const MacroStamp& stamp, QString& out)
{
    UiServices& ui = st.uiRef();
    ExportState& ex = st.exp;
    const ProjectHeader& pr = st.doc.project();
    ex.Kind = kind;
    // Cleared before the first possible refusal, so nothing from an earlier export remains.
    // ScasmCrashControl sets its flag again when it writes a box.
    ex.UsedLandingBase = ex.UsedCrashControl = ex.UsedColorPolygon = ex.UsedTransparency = false;
    ex.CompilerLog.clear();

    // Cuts off the file name and keeps the separator: C:\maps\town.api leaves C:\maps\.
    const QString folder = fileName.left(fileName.size() - Fso::GetFileName(fileName).size());
    // Only an absolute path to an existing folder is written into.
    if (!Fso::UsableFolder(folder)) {
        ui.messageBox(QStringLiteral("Path ") + fileName + QStringLiteral(" not found"), MsgButtons::Ok,
                      MsgIcon::Critical, QStringLiteral("UVO - Error"));
        return false;
    }
    const CatalogTextsBatch texts;
    QString t;
    const int n = ObjectCount(st.doc.scene());
    if (n <= 0) {
        ui.messageBox(QStringLiteral("Nothing to save :-("), MsgButtons::Ok, MsgIcon::Information,
                      QStringLiteral("Save as Api-/Macro (UVO)"));
        return false;
    }
    // Checked before PrepareExport, so an export refused here leaves the document's objects and
    // project as they were.
    for (int i = 0; i < n; ++i) {
        if (!st.cat.entryOf(st.doc.scene().Objects[i])) {
            ui.messageBox(QStringLiteral("The object ") + st.doc.scene().Objects[i].ObjectName
                              + QStringLiteral(" has a type that the object catalogue does not hold. "
                                               "Change its type or delete it, then export again."),
                          MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("UVO - Error"));
            return false;
        }
    }
    ui.setStatusText(QStringLiteral("Save API/SCM..."));
    PrepareExport(st, fileName);
    MacroContext c(st, kind);
    // One answer decides both the call of :Lamps and the subroutine itself, so neither is written
    // without the other.
    bool lampsOrLines = false;
    for (int i = 0; i < n && !lampsOrLines; ++i) {
        const QString key = c.typeKey(i);
        lampsOrLines = key == QLatin1String("lamp") || key == QLatin1String("line");
    }
    Progress prog{ui};
    ui.setProgress(true, 1);
    // Must come before the call lines, which read c.SameAs. processEvents can let the user start
    // another export meanwhile; Run turns that one away.
    if (st.opts.MinimizeMacroCode) {
        ui.setStatusText(QStringLiteral("Save API/SCM... - Optimize code"));
        ui.processEvents();
        FindIdenticalObjects(c);
    }
    // The whole text in one buffer, reserved for about the size a scene of
    // this many objects gives.
    t.reserve(4096 + 1024 * qsizetype(n));
    t += MacroHeader(c, fileName, kind, stamp);
    // The Api and ASD headers refer to both labels. For a CityBuilder object MacroToSectionLayout
    // looks for them and replaces the piece from :SubEnd to :Begin.
    t += u":SubEnd\r\n  Return\r\n:Begin\r\n";
    if (kind != MacroKind::CityBuilder) {
        t += ScasmCrashControl(c);
        t += kCrLf;
    }
    if (lampsOrLines) t += u"  Call( :Lamps )\r\n";
    if (pr.NoVectorJump) {
        for (int i = 0; i < n; ++i) {
            const QString line = ScasmCallLine(c, i);
            t += line;
            // The call ends in a semicolon, so the name becomes a comment. Lamps and lines give an
            // empty call line, and a name there would stand as code.
            if (line.endsWith(QLatin1Char(';'))) t += c.scene().Objects[i].ObjectName;
            t += kCrLf;
            // 50.0 keeps the division in floating point: the first of 4 objects gives 12.5, shown
            // as 12, and the last gives 50.
            prog.set(int(IntFloor(50.0 * (i + 1) / n)));
            ui.processEvents();
        }
        t += u"Return\r\n";
    } else {
        t += u"  VectorJump( :West 32767 0    0  0 )\r\n";
        t += u"  VectorJump( :SouthEast 0   0   32767  0 )\r\n";
        prog.set(25);
        t += ScasmVectorJump(c, n);
        t += u"\r\n\r\n";
        ui.processEvents();
        prog.set(75);
    }
    if (lampsOrLines) {
        t += ScasmLamps(c);
        t += kCrLf;
    }
    for (int i = 0; i < n; ++i) {
        ObjectRecord& o = c.obj(i);
        const bool turn = o.RotateToAircraft;
        if (turn) {
            // The half turn lasts for this one module: 90 becomes 270 and goes back to 90, also
            // when ScasmModule throws.
            o.RZ = Int16(o.RZ + 180);
            o.PointsRotation = 0;
        }
        QString module;
        try {
            module = ScasmModule(c, i);
        } catch (...) {
            if (turn) o.RZ = Int16(o.RZ - 180);
            throw;
        }
        t += module;
        t += kCrLf;
        if (turn) o.RZ = Int16(o.RZ - 180);
        prog.set(50 + int(IntFloor(50.0 * (i + 1) / n)));
    }
    t += u"EndA\r\n";
    // The landing base text uses the Api numbers for altitude and visibility range; ASD has these
    // in %8 and %6.
    if (!c.LandingBaseText.isEmpty() && kind == MacroKind::Asd) {
        c.LandingBaseText.replace(QStringLiteral("%11"), QStringLiteral("%8"));
        c.LandingBaseText.replace(QStringLiteral("%10"), QStringLiteral("%6"));
    }
    if (kind != MacroKind::CityBuilder) {
        t += c.LandingBaseText;
        t += kCrLf;
    }
    // Comes after the lamps and modules, because the lines have widened c.box by then and
    // ScasmSymbol reads it.
    t.replace(QStringLiteral("%%%AIRPORT-SYMBOL%%%"), ScasmSymbol(c, kind));
    // Needs the finished text, as it searches for the frame labels, the first Return line, the
    // module labels and EndA.
    if (kind == MacroKind::CityBuilder) t = MacroToSectionLayout(t);
    // The views go on from the points the export left (a cache, not the document's state).
    for (int i = 0; i < n; ++i) {
        const ObjectRecord& from = c.scene().Objects[i];
        const ObjectRecord& to = st.doc.scene().Objects[i];
        // Assigned through a const record, so these fields are mutable and need no edit of the
        // document. RZ is not copied.
        to.PointCache = from.PointCache;
        to.PointsDirty = from.PointsDirty;
        to.PointsRotation = from.PointsRotation;
    }
    out = std::move(t);
    return true;
}

// With write false the work ends once the text is handed over: no file, no new LastMacroFile, no
// hint. BuildText has still checked the folder by then, and PrepareExport may have changed the
// document.
bool Run(AppState& st, const QString& fileName, MacroKind kind, const MacroStamp& stamp, bool write, QString* text)
{
    UiServices& ui = st.uiRef();
    if (st.exp.Busy) {  // a second export from the message loop of the first
        ui.beep();
        return false;
    }
    ScopedFlag busy(st.exp.Busy);
    QString t;
    bool ok = false;
    try {
        ok = BuildText(st, fileName, kind, stamp, t);
    } catch (const std::exception& e) {
        ui.setProgress(false, 0);
        ui.messageBox(QStringLiteral("The macro could not be made: ") + QString::fromLocal8Bit(e.what()),
                      MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("UVO - Error"));
        return false;
    }
    // BuildText has already shown the reason, so only the progress bar is put back.
    if (!ok) {
        ui.setProgress(false, 0);
        return false;
    }
    if (text) *text = t;
    if (!write) {
        ui.setProgress(false, 100);
        return true;
    }
    QString error;
    t += kCrLf;
    if (!WriteTextFileAtomic(fileName, t, st.LanguageOffset, &error)) {
        ui.setProgress(false, 0);
        ui.setStatusText(QString());
        ui.messageBox(QStringLiteral("The file ") + fileName + QStringLiteral(" could not be written: ") + error,
                      MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("UVO - Error"));
        return false;
    }
    // Set after a successful write, so a failure keeps the earlier name. notify follows the
    // assignment, so listeners find the new one.
    st.exp.LastMacroFile = fileName;
    st.stateChanges.notify(StateChange::LastMacro);
    ui.setStatusText(QStringLiteral("..."));
    ui.setProgress(true, 100);
    ui.setProgress(false, 100);
    ui.setHintText(st.text(517) + QStringLiteral("\n") + fileName);
    return true;
}

}  // namespace

bool SaveMacro(AppState& st, const QString& fileName, MacroKind kind, const MacroStamp& stamp)
{
    return Run(st, fileName, kind, stamp, true, nullptr);
}

// The empty stamp makes Resolve fill in every default.
bool SaveMacro(AppState& st, const QString& fileName, MacroKind kind)
{
    return SaveMacro(st, fileName, kind, MacroStamp());
}

// t stays empty when Run fails, since it is filled only after BuildText succeeds. fileName must
// still lie in a usable folder, although nothing is written there.
QString BuildMacroText(AppState& st, const QString& fileName, MacroKind kind, const MacroStamp& stamp)
{
    QString t;
    Run(st, fileName, kind, stamp, false, &t);
    return t;
}

}  // namespace uvo
