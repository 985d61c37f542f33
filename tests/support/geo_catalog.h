// A small catalogue and scene for the geometry tests and benchmarks, filled
// straight into the state (no catalogue file).
#pragma once

#include "geometry/views.h"
#include "model/appstate.h"
#include "doc_setup.h"

#include <initializer_list>

namespace uvo::geotest {

// Type numbers of the fixture catalogue (1-based, as TypeNo holds them).
enum FixtureType { kCube = 1, kCylinder, kCone, kCustom, kLamp, kLine, kHCylinder, kTypeCount = 7 };

inline void SetFormula(CatalogEntry& e, int p, int axis, int dimIndex, int percent, bool negate)
{
    e.DimIndex[axis][p] = Int16(dimIndex);
    e.Percent[axis][p] = Int16(percent);
    e.Negate[p][axis] = negate;
}

inline CatalogPolygon Poly(int side, const char* list, bool show = true)
{
    CatalogPolygon p;
    p.SideIndex = Int16(side);
    p.PointList = QString::fromLatin1(list);
    p.ShowInViews = show;
    p.Orientation = true;
    return p;
}

// A cube of Dims 1..3 (length east, width north, height): points 0..3 the
// bottom, 4..7 the top, six polygons shown in the views.
inline CatalogEntry CubeEntry()
{
    CatalogEntry e;
    e.TypeKey = QStringLiteral("cube");
    e.NumPoints = 8;
    const int sx[4] = {-1, 1, 1, -1}, sy[4] = {-1, -1, 1, 1};
    for (int p = 0; p < 8; ++p) {
        SetFormula(e, p, 0, 0, 50, sx[p % 4] < 0);
        SetFormula(e, p, 1, 1, 50, sy[p % 4] < 0);
        SetFormula(e, p, 2, 2, p < 4 ? 0 : 100, false);
    }
    e.Polygons[0] = Poly(0, "0400010203");
    e.Polygons[1] = Poly(1, "0404050607");
    e.Polygons[2] = Poly(2, "0400010504");
    e.Polygons[3] = Poly(3, "0401020605");
    e.Polygons[4] = Poly(4, "0402030706");
    e.Polygons[5] = Poly(5, "0403000407");
    return e;
}

inline void FillCatalog(CatalogState& cat)
{
    cat.Catalog.assign(kTypeCount + 1, CatalogEntry{});
    cat.ObjTypeCount = kTypeCount;
    cat.Catalog[kCube - 1] = CubeEntry();
    const char* keys[] = {"cube", "cylinder", "cone", "custom", "lamp", "line", "hcylinder"};
    for (int i = 1; i < kTypeCount; ++i) cat.Catalog[i].TypeKey = QString::fromLatin1(keys[i]);
    // The caps of the round types are shown in the views.
    for (int t : {kCylinder, kCone, kCustom, kHCylinder}) {
        cat.Catalog[t - 1].Polygons[0].ShowInViews = true;
        cat.Catalog[t - 1].Polygons[1].ShowInViews = t != kCone;
    }
}

inline int AddObject(AppState& st, int type, Int16 x = 0, Int16 y = 0, Int16 z = 0)
{
    const int slot = ObjectCount(st.doc.scene());
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[slot];
    o = ObjectRecord{};
    o.InUse = true;
    o.TypeNo = QString::number(type);
    o.X = x;
    o.Y = y;
    o.Z = z;
    o.PointsDirty = true;
    o.ObjectName = QStringLiteral("Obj%1").arg(slot);
    return slot;
}

inline int AddCube(AppState& st, Int16 x, Int16 y, Int16 z, Int16 l, Int16 w, Int16 h)
{
    const int s = AddObject(st, kCube, x, y, z);
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[s];
    o.DimCount = 3;
    o.Dims[1] = l;
    o.Dims[2] = w;
    o.Dims[3] = h;
    return s;
}

inline int AddCylinder(AppState& st, Int16 x, Int16 y, Int16 z, Int16 d, Int16 h, Int16 seg)
{
    const int s = AddObject(st, kCylinder, x, y, z);
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[s];
    o.DimCount = 6;
    o.Dims[1] = o.Dims[2] = o.Dims[3] = o.Dims[4] = d;
    o.Dims[5] = h;
    o.Dims[6] = seg;
    return s;
}

// The outline of the custom prism in `slot`: the corners of the base ring,
// those of the top ring (as many) and the height.
inline CustomShape& SetOutline(AppState& st, int slot, Int16 height, std::initializer_list<Point2D> base,
                               std::initializer_list<Point2D> top)
{
    CustomShape& cs = uvo::test::Setup(st).scene().CustomShapes[slot];
    cs.PointCount = Int16(base.size());
    cs.ShapeHeight = height;
    int i = 0;
    for (const Point2D& p : base) cs.Pt[i++] = p;
    i = kRingPoints;
    for (const Point2D& p : top) cs.Pt[i++] = p;
    return cs;
}

// Three views of w x h with the world origin at the middle of each view
// (top view) or the middle of the bottom line (side views).
inline void CentreViews(AppState& st, ViewCanvas& c, double zoom, int w = 200, int h = 150)
{
    st.view.ZoomFactor = zoom;
    for (int i = 0; i < 3; ++i) {
        c.size[i] = QSize(w, h);
        st.view.ViewOffsetH[i] = Int16(w / 2.0 / zoom);
        st.view.ViewOffsetV[i] = 0;
    }
    st.view.ViewOffsetV[2] = Int16(h / 2.0 / zoom);
}

}  // namespace uvo::geotest
