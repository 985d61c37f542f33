// The SCASM text generators of the macro export. One MacroContext lives for
// one export and holds its scratch state and its own copy of the scene, made
// after the export's corrections (PrepareExport): the generators turn
// objects, fill point caches and mark sides in the copy, never in the
// document. The point counter that carries over between exports is
// AppState::exp.PointCounter.
#pragma once

#include "macro.h"
#include "model/appstate.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <array>

namespace uvo {

// Bounding box of the macro symbol, editor units.
struct SymbolBox {
    Int16 MinX = 9999, MinY = 9999, MaxX = -9999, MaxY = -9999;
};

struct MacroContext {
    explicit MacroContext(AppState& s, MacroKind k = MacroKind::Api) : st(s), kind(k), copy(s.doc.scene())
    {
        SameAs.fill(-1);
    }
    AppState& st;  // the document (read only), the catalogue, the options, the export state
    MacroKind kind = MacroKind::Api;
    Scene copy;
    SymbolBox box;
    std::array<Int16, kShapeSlots> SameAs{};
    QString LandingBaseText;
    QString LastBitmapLine;
    QHash<QString, bool> VariantFound;  // night and season bitmaps asked of the disk in this export
    std::array<Point3D, kMaxPoints> MacroPts{};
    Point3D TexExtent;

    const Scene& scene() const { return copy; }
    ObjectRecord& obj(int i) { return copy.Objects[i]; }
    QString typeKey(int i) { return st.cat.typeKeyOf(copy.Objects[i]); }
};

inline const QString kCrLf = QStringLiteral("\r\n");

// A catalogue point list read in place: the vertex count in its first two
// characters, then two characters per vertex, each read as toInt reads it
// (two digits, the list's usual form, directly).
struct PointListView {
    explicit PointListView(const QString& l) : list(l) {}
    int count(bool* ok = nullptr) const { return number(list.left(2), ok); }
    int at(int k, bool* ok = nullptr) const { return number(list.mid(2 + 2 * k, 2), ok); }
    QStringView list;

private:
    static int number(QStringView two, bool* ok)
    {
        const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
        if (two.size() == 2 && digit(two[0]) && digit(two[1])) {
            if (ok) *ok = true;
            return (two[0].unicode() - u'0') * 10 + (two[1].unicode() - u'0');
        }
        return two.toInt(ok);
    }
};

// Number forms of the macro text.
QString Spaced(double v);             // " 7", "-7", " .5"
QString Plain(int v);                 // "12"
QString Plain(double v);              // locale form, single precision

// Call lines, crash control and the quadrant blocks.
QString ScasmCrashControl(MacroContext& c);
QString ScasmCallLine(MacroContext& c, int index);
QString ScasmVectorJump(MacroContext& c, int count);

// The ":Lamps" subroutine.
QString ScasmLamps(MacroContext& c);

// Macro symbol.
void SymbolBoxAddPoint(MacroContext& c, const Point3D& p);
QString ScasmSymbol(MacroContext& c, MacroKind kind);

// Shared modules and the CityBuilder layout.
void FindIdenticalObjects(MacroContext& c);
bool ObjectsIdentical(MacroContext& c, int a, int b);
QString MacroToSectionLayout(const QString& text);

// Modules and polygons.
QString ScasmModule(MacroContext& c, int index);
QString ScasmRoundModule(MacroContext& c, int index);
void CalcMacroPoints(MacroContext& c, int index);
QString TexCoordText(MacroContext& c, int index, int p, const QString& plane,
                     const CatalogPolygon& poly);
void AppendTexCoord(MacroContext& c, int index, int p, const QString& plane, const CatalogPolygon& poly,
                    QString& out);
QString ScasmTexPoly(MacroContext& c, int index, const CatalogPolygon& poly, QString corner,
                     const QString& pointList);
QString ScasmColorPoly(MacroContext& c, int index, const CatalogPolygon& poly, QString corner,
                       const QString& pointList);
// Splits "a/xnyn" into "a" and "xnyn"; a code without "/" at its fifth
// character from the end stays whole with an empty plane code.
QString SplitPlaneCode(QString& corner);

// Header and frame of a kind.

QString MacroHeader(MacroContext& c, const QString& fileName, MacroKind kind, const MacroStamp& stamp);

}  // namespace uvo
