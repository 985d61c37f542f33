// Crash boxes, call lines and the four quadrant blocks of the macro body.
#include "scasm.h"

#include "platform/convert.h"

#include <climits>
#include <vector>

namespace uvo {

// Turns the objects of a MacroContext into SCASM text for the macro body: crash boxes, call lines,
// and four blocks that hold the same call lines in different orders. ScasmCallLine and
// ScasmVectorJump share AppendCallLine, so an object is called the same way with or without the
// vector jump. When the code is minimised, c.SameAs must be filled before either of them runs.
QString Spaced(double v) { return SpacedNumber(v); }
QString Plain(int v) { return QString::number(v); }
QString Plain(double v) { return PlainNumber(v); }

QString ScasmCrashControl(MacroContext& c)
{
    AppState& st = c.st;
    const float f = st.doc.project().FixedScale ? st.doc.project().MetresPerUnit : 1.0f;
    // The addition comes after the scaling: with f = 0.5 and v = 7, adding 2 hands 5.5 to
    // IntFloor, not 4.5.
    auto scaled = [f](int v, float add) { return double(IntFloor(double(f * float(v) + add))); };
    QString t;
    const int n = ObjectCount(st.doc.scene());
    for (int i = 0; i < n; ++i) {
        const ObjectRecord& o = c.obj(i);
        if (!o.Crash) continue;
        st.exp.UsedCrashControl = true;
        // The object index makes the label unique. The same label is written again behind Setvar,
        // so a jump to it skips the Setvar.
        t += u"MonitorTr( :notcrashed";
        AppendInt(t, i);
        t += u" \r\n   ";
        AppendSpacedNumber(t, scaled(o.X, 0));
        t += u' ';
        AppendSpacedNumber(t, scaled(o.Z, 0));
        t += u' ';
        AppendSpacedNumber(t, scaled(o.Y, 0));
        t += u"  ;Crash control - ";
        t += o.ObjectName;
        t += u"\r\n   ";
        AppendSpacedNumber(t, scaled(o.Dims[1], 2));
        t += u' ';
        AppendSpacedNumber(t, scaled(o.Dims[3], 0));
        t += u' ';
        AppendSpacedNumber(t, scaled(o.Dims[2], 2));
        t += u" \r\n    0 0 ";
        AppendSpacedNumber(t, o.RZ);
        t += u"  )\r\nSetvar( 284 14 ) ;Crash :-(\r\n:notcrashed";
        AppendInt(t, i);
        t += kCrLf;
    }
    return t;
}

namespace {

void AppendCallLine(MacroContext& c, int index, QString& t)
{
    AppState& st = c.st;
    const ObjectRecord& o = c.obj(index);
    st.cat.CurCatIndex = Int16(st.cat.indexOf(o));
    const QString key = c.typeKey(index);
    if (key == QLatin1String("lamp") || key == QLatin1String("line")) return;
    int m = index;
    if (st.opts.MinimizeMacroCode && c.SameAs[index] != -1) m = c.SameAs[index];
    // With NoShadowCorrection the height goes into the call. Otherwise the call has 0, and
    // SameModule then refuses to share a module between objects of different Z.
    const int z = st.doc.project().NoShadowCorrection ? o.Z : 0;
    const auto call = [&](QStringView head, int xWidth, QStringView tail) {
        if (xWidth == 0)
            t += head % u":Module" % NumberText::Zeros(m, 2) % tail;
        else
            t += head % u":Module" % NumberText::Zeros(m, 2) % u' ' % NumberText::At(o.X, xWidth) % u' '
                 % NumberText::At(z, 4) % u' ' % NumberText::At(o.Y, 4) % tail;
    };
    // Spin wins over RotateToAircraft, and both come before the position test, so such an object
    // at 0 0 0 still gets its own kind of call.
    if (o.Spin) call(u"  TransformCall( ", 3, u" 0 0 0 0 0 30A ) ;");
    else if (o.RotateToAircraft) call(u"  RotateToAircraft( ", 4, u" 0 0 1 0 0 0 ) ;");
    else if (o.X != 0 || o.Y != 0 || z != 0) call(u"  TransformCall( ", 4, u" 0 0 0 0 0 0 ) ;");
    else call(u"  Call( ", 0, u" ) ;");
}

}  // namespace

QString ScasmCallLine(MacroContext& c, int index)
{
    QString t;
    AppendCallLine(c, index, t);
    return t;
}

namespace {

// The slots in descending order of their keys; among equal keys the lower
// slot comes first. Taken slots are marked in a table of their own, so every
// object is listed exactly once whatever its key.
std::vector<int> DescendingOrder(const std::vector<long>& keys)
{
    const int n = int(keys.size());
    std::vector<int> order(n);
    std::vector<bool> taken(n, false);
    for (int j = 0; j < n; ++j) {
        // The strict comparison keeps the first of equal keys: 5 9 5 gives the order 1 0 2. Pass j
        // still has n - j free slots, so pick does not stay at -1.
        int pick = -1;
        for (int i = 0; i < n; ++i)
            if (!taken[i] && (pick < 0 || keys[i] > keys[pick])) pick = i;
        order[j] = pick;
        taken[pick] = true;
    }
    return order;
}

}  // namespace

QString ScasmVectorJump(MacroContext& c, int count)
{
    const int n = count;
    std::vector<long> a(n), b(n);
    for (int k = 0; k < n; ++k) {
        const ObjectRecord& o = c.obj(k);
        // An object at X 100, Y 50 gets a = 150 and b = 950. The 1000 is added to every b and
        // leaves their order as it is.
        a[k] = long(o.X) + long(o.Y);
        b[k] = long(o.Y) - long(o.X) + 1000;
    }
    const std::vector<int> orderA = DescendingOrder(a);
    const std::vector<int> orderB = DescendingOrder(b);
    QString t;
    t.reserve(4 * n * 56 + 256);
    const auto block = [&](const std::vector<int>& order, bool backwards) {
        for (int k = 0; k < n; ++k) {
            AppendCallLine(c, order[backwards ? n - 1 - k : k], t);
            t += u"\r\n";
        }
    };
    // Must stay the first block: BuildText writes two VectorJumps right before it, and a view that
    // takes neither runs on into it.
    t += u":NorthEast\r\n";
    block(orderA, true);
    t += u"  Return\r\n:SouthEast\r\n";
    block(orderB, false);
    t += u"  Return\r\n:West\r\n  VectorJump( :SouthWest 0  0  32767 0 )\r\n:NorthWest\r\n";
    block(orderB, true);
    t += u"  Return\r\n:SouthWest\r\n";
    block(orderA, false);
    t += u"  Return";
    return t;
}

}  // namespace uvo
