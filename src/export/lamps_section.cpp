// The ":Lamps" subroutine (lamps and lines) and the macro symbol.
#include "scasm.h"

#include "platform/convert.h"

#include <algorithm>

namespace uvo {

// Writes the subroutine that draws lamps and lines, and the text that describes the macro's
// symbol. ScasmLamps writes the lamps first, then the lines, and hands both ends of each line to
// SymbolBoxAddPoint, which widens c.box. ScasmSymbol turns that box into the form the macro kind
// wants, so it has to run after everything that adds points.
QString ScasmLamps(MacroContext& c)
{
    AppState& st = c.st;
    const int n = ObjectCount(st.doc.scene());
    QString t;
    t.reserve(1024);
    t += u":Lamps\r\n";
    // Three numbers: in the spaced form, or plain and apart.
    const auto spaced3 = [&t](int a, int b, int c3) {
        AppendSpacedNumber(t, a);
        AppendSpacedNumber(t, b);
        AppendSpacedNumber(t, c3);
    };
    const auto plain3 = [&t](int a, int b, int c3) {
        AppendInt(t, a);
        t += u' ';
        AppendInt(t, b);
        t += u' ';
        AppendInt(t, c3);
    };
    for (int i = 0; i < n; ++i) {
        if (c.typeKey(i) != QLatin1String("lamp")) continue;
        const ObjectRecord& o = c.obj(i);
        // Both conditions below name this label, which is written after Dot even when neither
        // condition is. Its number counts from 0, the one in the text's comment from 1.
        QString end = QStringLiteral(":EndofLamp");
        AppendInt(end, i);
        t += u";Lamp: Object ";
        AppendInt(t, i + 1);
        t += kCrLf;
        if (o.Dims[4] > 0) {
            t += u"  IfVarAnd( ";
            t += end;
            t += u" 28c 6 )\r\n";
        }
        const int anim = o.Dims[5];
        // Animations count from 1. A number outside the list or the table drops the condition, and
        // the lamp is written without it.
        if (anim > 0 && anim <= st.lamps.LampAnimCount && anim <= kMaxLampAnims) {
            t += u"IfVarAnd( ";
            t += end;
            t += u" 282 ";
            t += st.lamps.LampAnims[anim];
            t += u" )\r\n";
        }
        t += u"  RGBLcolor( BF ";
        spaced3(o.Dims[1], o.Dims[2], o.Dims[3]);
        t += u" ) \r\n  Dot( ";
        plain3(o.X, o.Z, o.Y);
        t += u" )\r\n";
        t += end;
        t += kCrLf;
    }
    for (int i = 0; i < n; ++i) {
        if (c.typeKey(i) != QLatin1String("line")) continue;
        const ObjectRecord& o = c.obj(i);
        t += u"  RGBLcolor( EF ";
        spaced3(o.Dims[4], o.Dims[5], o.Dims[6]);
        t += u" ) ;Line: Object ";
        AppendInt(t, i + 1);
        t += kCrLf;
        const Point3D a{o.X, o.Y, o.Z};
        // The end is held as an offset: X 100 with Dims[1] = -30 ends at 70. This takes Dims 1 to
        // 3, so a line has its colour in 4 to 6.
        const Point3D b{Int16(o.X + o.Dims[1]), Int16(o.Y + o.Dims[2]), Int16(o.Z + o.Dims[3])};
        t += u"  MoveTo( ";
        plain3(a.X, a.Z, a.Y);
        t += u" )\r\n  DrawTo( ";
        plain3(b.X, b.Z, b.Y);
        t += u" )\r\n";
        SymbolBoxAddPoint(c, a);
        SymbolBoxAddPoint(c, b);
    }
    t += u" Return";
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
    // A side still at 9999 or -9999 got no point; a box without points becomes -1 to 1.
    if (b.MinX == 9999) b.MinX = -1;
    if (b.MinY == 9999) b.MinY = -1;
    if (b.MaxX == -9999) b.MaxX = 1;
    if (b.MaxY == -9999) b.MaxY = 1;
    const float m = c.st.doc.project().MetresPerUnit;
    auto I = [m](int v) { return int(IntFloor(double(float(v) * m))); };
    auto Iu = [m](int v) { return int(IntFloor(double(float(v) * m) + 0.9)); };
    const int x0 = I(b.MinX), y0 = I(b.MinY), x1 = I(b.MaxX), y1 = I(b.MaxY);
    // Scaled from the difference, not taken from the scaled corners: 1 to 4 at 0.5 gives I(3) = 1,
    // where x1 - x0 would be 2.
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
    // %1, %2 and %5 are parameters of the finished macro, so these lines must not go through
    // QString::arg.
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
