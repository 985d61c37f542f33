// The ":Lamps" subroutine (lamps and lines) and the macro symbol.
#include "scasm.h"

#include "model/convert.h"

#include <algorithm>

namespace uvo {

QString ScasmLamps(MacroContext& c)
{
    AppState& st = c.st;
    const int n = ObjectCount(st.scene);
    QString t = QStringLiteral(":Lamps") + kCrLf;
    for (int i = 0; i < n; ++i) {
        if (c.typeKey(i) != QLatin1String("lamp")) continue;
        const ObjectRecord& o = c.obj(i);
        const QString end = QStringLiteral(":EndofLamp") + Plain(i);
        t += QStringLiteral(";Lamp: Object ") + Plain(i + 1) + kCrLf;
        if (o.Dims[4] > 0) t += QStringLiteral("  IfVarAnd( ") + end + QStringLiteral(" 28c 6 )") + kCrLf;
        const int anim = o.Dims[5];
        if (anim > 0 && anim <= st.lamps.LampAnimCount && anim <= kMaxLampAnims)
            t += QStringLiteral("IfVarAnd( ") + end + QStringLiteral(" 282 ") + st.lamps.LampAnims[anim]
                 + QStringLiteral(" )") + kCrLf;
        t += QStringLiteral("  RGBLcolor( BF ") + Spaced(o.Dims[1]) + Spaced(o.Dims[2]) + Spaced(o.Dims[3])
             + QStringLiteral(" ) ") + kCrLf;
        t += QStringLiteral("  Dot( ") + Plain(o.X) + QLatin1Char(' ') + Plain(o.Z) + QLatin1Char(' ')
             + Plain(o.Y) + QStringLiteral(" )") + kCrLf;
        t += end + kCrLf;
    }
    for (int i = 0; i < n; ++i) {
        if (c.typeKey(i) != QLatin1String("line")) continue;
        const ObjectRecord& o = c.obj(i);
        t += QStringLiteral("  RGBLcolor( EF ") + Spaced(o.Dims[4]) + Spaced(o.Dims[5]) + Spaced(o.Dims[6])
             + QStringLiteral(" ) ;Line: Object ") + Plain(i + 1) + kCrLf;
        const Point3D a{o.X, o.Y, o.Z};
        const Point3D b{Int16(o.X + o.Dims[1]), Int16(o.Y + o.Dims[2]), Int16(o.Z + o.Dims[3])};
        t += QStringLiteral("  MoveTo( ") + Plain(a.X) + QLatin1Char(' ') + Plain(a.Z) + QLatin1Char(' ')
             + Plain(a.Y) + QStringLiteral(" )") + kCrLf;
        t += QStringLiteral("  DrawTo( ") + Plain(b.X) + QLatin1Char(' ') + Plain(b.Z) + QLatin1Char(' ')
             + Plain(b.Y) + QStringLiteral(" )") + kCrLf;
        SymbolBoxAddPoint(c, a);
        SymbolBoxAddPoint(c, b);
    }
    t += QStringLiteral(" Return");
    return t;
}

void SymbolBoxAddPoint(MacroContext& c, const Point3D& p)
{
    if (!c.st.opts.MacroSymbolAllPoints && p.Z != 0) return;
    SymbolBox& b = c.box;
    b.MinX = std::min(b.MinX, p.X);
    b.MinY = std::min(b.MinY, p.Y);
    b.MaxX = std::max(b.MaxX, p.X);
    b.MaxY = std::max(b.MaxY, p.Y);
}

QString ScasmSymbol(MacroContext& c, MacroKind kind)
{
    SymbolBox& b = c.box;
    if (b.MinX == 9999) b.MinX = -1;
    if (b.MinY == 9999) b.MinY = -1;
    if (b.MaxX == -9999) b.MaxX = 1;
    if (b.MaxY == -9999) b.MaxY = 1;
    const float m = c.st.project.MetresPerUnit;
    auto I = [m](int v) { return int(IntFloor(double(float(v) * m))); };
    auto Iu = [m](int v) { return int(IntFloor(double(float(v) * m) + 0.9)); };
    const int x0 = I(b.MinX), y0 = I(b.MinY), x1 = I(b.MaxX), y1 = I(b.MaxY);
    const int L = I(int(b.MaxX) - int(b.MinX)), W = I(int(b.MaxY) - int(b.MinY));
    const int x1u = Iu(b.MaxX), y1u = Iu(b.MaxY);
    if (kind == MacroKind::Asd)
        return QStringLiteral("FixedLength=") + Plain(L) + QStringLiteral(", FixedWidth=") + Plain(W);
    if (kind == MacroKind::CityBuilder) return QStringLiteral("Len=") + Plain(L) + kCrLf + QStringLiteral("Wid=") + Plain(W);
    if (c.st.opts.MacroSymbolType != 1) {
        const QString s = QStringLiteral(",");
        return Plain(x0) + s + Plain(y0) + s + Plain(x0) + s + Plain(y1) + s + Plain(x1) + s + Plain(y1) + s
               + Plain(x1) + s + Plain(y0);
    }
    auto pt = [](int x, int y) { return QStringLiteral("   ") + Plain(x) + QStringLiteral("  0  ") + Plain(y); };
    const QStringList lines{
        QStringLiteral("mif( 0 ) "),
        QStringLiteral("; symbol for airport 2.6, SCC..."),
        QStringLiteral("Area( 5 %1 %2 1 ) "),
        QStringLiteral(" RefPoint( 2 : 1 %1 %2 E= 0 ) "),
        QStringLiteral(" RotatedCall( :S 0 0 %5 ) "),
        QStringLiteral(" Jump( : ) "),
        QStringLiteral(":S "),
        QStringLiteral("   Points( 0 "),
        pt(x0, y0),
        pt(x0, y1u),
        pt(x1u, y1u),
        pt(x1u, y0),
        QStringLiteral("   ) "),
        QStringLiteral("   Poly( a 0 1 2 3 ) "),
        QStringLiteral("   Return "),
        QStringLiteral("EndA "),
        QStringLiteral("mifend "),
    };
    QString t;
    for (const QString& l : lines) t += l + kCrLf;
    return t;
}

}  // namespace uvo
