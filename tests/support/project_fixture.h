// A small catalogue and a sample scene for the project file tests and the
// benchmark (header only, so the benchmarks can use it without GoogleTest).
#pragma once

#include "model/appstate.h"
#include "platform/fileio.h"
#include "platform/services.h"
#include "support/recording_ui.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace uvo::fixture {

// The folder of the project file test data in the source tree.
inline QString ProjectGoldenDir()
{
#ifdef UVO_SOURCE_DIR
    // UVO_SOURCE_DIR has to be a string literal, since it is joined to the path by literal
    // concatenation.
    return QStringLiteral(UVO_SOURCE_DIR "/tests/model/golden");
#else
    return QString();
#endif
}

// Ten types with their keys; everything else of an entry is left empty.
inline void FillCatalog(CatalogState& cat)
{
    const QStringList keys{"cube", "roof1", "wall", "custom", "cylinder",
                           "hcylinder", "cone", "lamp", "line", "base"};
    // One entry more than there are keys: 11 entries for 10 types. Type number n sits at index n -
    // 1, and the last entry stays blank and outside ObjTypeCount.
    cat.Catalog.assign(keys.size() + 1, CatalogEntry{});
    for (int i = 0; i < keys.size(); ++i) cat.Catalog[i].TypeKey = keys[i];
    cat.ObjTypeCount = Int16(keys.size());
}

// 1-based type number of a key of the fixture catalogue.
inline QString TypeNo(const char* key)
{
    // Has to keep the order of the list in FillCatalog, or the numbers point at other entries.
    // "custom" is at index 3 and gives "4"; a key not in the list gives "0", because indexOf
    // returns -1.
    const QStringList keys{"cube", "roof1", "wall", "custom", "cylinder",
                           "hcylinder", "cone", "lamp", "line", "base"};
    return QString::number(keys.indexOf(QString::fromLatin1(key)) + 1);
}

// A window stand-in: the save dialog answers with a preset name and keeps
// the names it proposed and the folders it started in.
class TestUi : public test::RecordingUi {
public:
    QString saveName;
    int dialogs = 0;
    int processed = 0;
    int fileProperties = 0;
    QStringList proposals, startFolders;
    QString saveFileDialog(FileDialogKind, const QString&, const QString& initDir, const QString& proposal) override
    {
        ++dialogs;
        proposals << proposal;
        startFolders << initDir;
        return saveName;
    }
    void processEvents() override { ++processed; }
    void showFileProperties(int) override { ++fileProperties; }
};

inline ObjectRecord& AddObject(AppState& st, int slot, const char* key, const QString& name)
{
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[slot];
    o = ObjectRecord{};
    o.TypeNo = TypeNo(key);
    o.ObjectName = name;
    o.InUse = true;
    return o;
}

// Dims counts from 1, so {100, 80, 50} gives DimCount 3 with Dims[1] = 100 and Dims[3] = 50.
// Dims[0] is not touched, and the length of the list is not checked against the array.
inline void SetDims(ObjectRecord& o, std::initializer_list<int> v)
{
    o.DimCount = Int16(v.size());
    int k = 1;
    for (int d : v) o.Dims[k++] = Int16(d);
}

// One object of each kind: cube, custom prism of 4 corners, cylinder, lamp,
// line and landing base, two groups, a background picture. bgFile and texPath
// must exist for the scene to read back unchanged.
inline void BuildSampleScene(AppState& st, const QString& bgFile, const QString& texPath)
{
    FillCatalog(st.cat);
    ProjectHeader& h = uvo::test::Setup(st).project();
    h.MacroDescription = QStringLiteral("Sample scene");
    h.CreationDate = QDate(2026, 1, 5);
    h.ProjectName = QStringLiteral("Testprojekt");
    h.DesignerName = QStringLiteral("A. Designer");
    h.BgVisible = true;
    h.BgFile = bgFile;
    h.BgX = -200;
    h.BgY = 150;
    h.BgWidth = 400;
    h.BgViewIndex = 2;
    h.FixedScale = false;
    h.ScaleExponent = 15;
    h.DefScale = 1.5f;
    h.NoShadows = true;
    h.UseLoadBitmap = true;
    h.NoShadowCorrection = false;
    h.NoVectorJump = true;
    h.ScmType = QStringLiteral("UVO");
    st.view.ZoomFactor = 1.5;
    st.opts.TexturePaths[1] = texPath;
    uvo::test::Setup(st).scene().Groups[0].GroupName = QStringLiteral("Gebäude");
    uvo::test::Setup(st).scene().Groups[4].GroupName = QStringLiteral("Lights");

    ObjectRecord& cube = AddObject(st, 0, "cube", QStringLiteral("Haus"));
    cube.X = 10; cube.Y = -20; cube.Z = 0; cube.RZ = 45; cube.Group = 0;
    cube.Crash = true; cube.Shading = 1; cube.ZBias = 2;
    SetDims(cube, {100, 80, 50});
    cube.SideCount = 6;
    for (int k = 0; k < 6; ++k) {
        SideRecord& s = cube.Sides[k];
        s.X1 = 0; s.Y1 = 0; s.X2 = 255; s.Y2 = 255;
        s.TextureFile = QStringLiteral("wall.bmp");
    }
    cube.Sides[1].FlipH = true;
    cube.Sides[2].FlipV = true; cube.Sides[2].Transparent = true;
    cube.Sides[3].NightTex = true; cube.Sides[3].WinterTex = true;
    cube.Sides[4].TextureFile = QStringLiteral("*");
    cube.Sides[4].Red = 255; cube.Sides[4].Green = 0; cube.Sides[4].Blue = 0;
    cube.Sides[5].TextureFile.clear();
    cube.Sides[5].X1 = 12; cube.Sides[5].Y1 = 34; cube.Sides[5].X2 = 128; cube.Sides[5].Y2 = 200;
    cube.Sides[5].Alpha = 7;

    ObjectRecord& custom = AddObject(st, 1, "custom", QStringLiteral("Türmchen"));
    custom.X = -100; custom.Y = 50; custom.Z = 20; custom.Group = 0;
    custom.SideCount = 6;
    CustomShape& c = uvo::test::Setup(st).scene().CustomShapes[1];
    c.PointCount = 4;
    c.ShapeHeight = 40;
    const int pts[4][2] = {{-6, -6}, {50, -6}, {50, 50}, {-6, 50}};
    for (int k = 0; k < 4; ++k) {
        c.Pt[k] = Point2D{Int16(pts[k][0]), Int16(pts[k][1])};
        c.Pt[10 + k] = Point2D{Int16(pts[k][0] / 2), Int16(pts[k][1] / 2)};
    }
    for (int k = 0; k < 6; ++k) custom.Sides[k].TextureFile = QStringLiteral("*");

    ObjectRecord& cyl = AddObject(st, 2, "cylinder", QStringLiteral("Tank"));
    cyl.X = 300; cyl.Y = 300; cyl.Z = 50; cyl.RX = 90; cyl.RY = 15;
    SetDims(cyl, {40, 40, 40, 40, 100, 8});
    cyl.SideCount = 10;

    ObjectRecord& lamp = AddObject(st, 3, "lamp", QStringLiteral("Lamp"));
    lamp.X = 0; lamp.Y = 0; lamp.Z = 120; lamp.Group = 4; lamp.RotateToAircraft = true;
    SetDims(lamp, {255, 255, 0, 1, 3, 1});

    ObjectRecord& line = AddObject(st, 4, "line", QStringLiteral("Line"));
    line.X = -1500; line.Y = 1500; line.Z = 0; line.Group = 4;
    SetDims(line, {0, 100, 50, 255, 0, 0});

    ObjectRecord& base = AddObject(st, 5, "base", QStringLiteral("Landing base"));
    base.X = 0; base.Y = -300; base.Z = 0; base.RZ = 359; base.Spin = true; base.Shading = 2;
    SetDims(base, {200, 100});
    base.SideCount = 1;
    base.Sides[0].TextureFile = QStringLiteral("pad.bmp");
    base.Sides[0].X2 = 63; base.Sides[0].Y2 = 63;
    base.Sides[0].SpringTex = true; base.Sides[0].FallTex = true;
}

// A full scene of 80 cubes and custom prisms, for the benchmark.
inline void BuildFullScene(AppState& st)
{
    FillCatalog(st.cat);
    for (int i = 0; i < kMaxObjects; ++i) {
        const bool custom = i % 5 == 4;
        ObjectRecord& o = AddObject(st, i, custom ? "custom" : "cube", QStringLiteral("Object %1").arg(i));
        o.X = Int16(i * 10 - 400); o.Y = Int16(i * 7); o.Z = Int16(i); o.RZ = Int16(i * 4 % 360);
        o.Group = Int16(i % 10 == 0 ? i / 10 : -1);
        if (custom) {
            CustomShape& c = uvo::test::Setup(st).scene().CustomShapes[i];
            c.PointCount = 10;
            c.ShapeHeight = 30;
            for (int k = 0; k < 20; ++k) c.Pt[k] = Point2D{Int16(k * 3 - 30), Int16(30 - k * 2)};
            o.SideCount = 12;
        } else {
            SetDims(o, {100, 80, 50});
            o.SideCount = 6;
        }
        for (int k = 0; k < o.SideCount; ++k) {
            SideRecord& s = o.Sides[k];
            s.X2 = 255; s.Y2 = 255; s.Red = Byte(k * 20);
            s.TextureFile = k % 2 ? QStringLiteral("*") : QStringLiteral("brick%1.bmp").arg(k);
        }
    }
}

// Writes lines as a project file (Windows-1252, CR LF).
inline bool WriteProject(const QString& path, const QStringList& lines)
{
    return WriteFileAtomic(path, JoinCrLf(lines).value());
}

}  // namespace uvo::fixture
