// Crash boxes, call lines and the four quadrant blocks of the macro body.
#include "scasm.h"

#include "model/convert.h"

#include <climits>
#include <vector>

namespace uvo {

QString Field3(int v) { return FormatAt(QString::number(v), 3); }
QString Spaced(double v) { return SpacedNumber(v); }
QString Plain(int v) { return QString::number(v); }
QString Plain(double v) { return PlainNumber(v); }

QString ScasmCrashControl(MacroContext& c)
{
    AppState& st = c.st;
    const float f = st.project.FixedScale ? st.project.MetresPerUnit : 1.0f;
    auto scaled = [f](int v, float add) { return double(IntFloor(double(f * float(v) + add))); };
    QString t;
    const int n = ObjectCount(st.scene);
    for (int i = 0; i < n; ++i) {
        const ObjectRecord& o = c.obj(i);
        if (!o.Crash) continue;
        st.exp.UsedCrashControl = true;
        t += QStringLiteral("MonitorTr( :notcrashed") + Plain(i) + QStringLiteral(" ") + kCrLf;
        t += QStringLiteral("   ") + Spaced(scaled(o.X, 0)) + QStringLiteral(" ") + Spaced(scaled(o.Z, 0))
             + QStringLiteral(" ") + Spaced(scaled(o.Y, 0)) + QStringLiteral("  ;Crash control - ")
             + o.ObjectName + kCrLf;
        t += QStringLiteral("   ") + Spaced(scaled(o.Dims[1], 2)) + QStringLiteral(" ")
             + Spaced(scaled(o.Dims[3], 0)) + QStringLiteral(" ") + Spaced(scaled(o.Dims[2], 2))
             + QStringLiteral(" ") + kCrLf;
        t += QStringLiteral("    0 0 ") + Spaced(o.RZ) + QStringLiteral("  )") + kCrLf;
        t += QStringLiteral("Setvar( 284 14 ) ;Crash :-(") + kCrLf;
        t += QStringLiteral(":notcrashed") + Plain(i) + kCrLf;
    }
    return t;
}

QString ScasmCallLine(MacroContext& c, int index)
{
    AppState& st = c.st;
    const ObjectRecord& o = c.obj(index);
    st.cat.CurCatIndex = Int16(st.cat.indexOf(o));
    const QString key = c.typeKey(index);
    if (key == QLatin1String("lamp") || key == QLatin1String("line")) return QString();
    int m = index;
    if (st.opts.MinimizeMacroCode && c.SameAs[index] != -1) m = c.SameAs[index];
    const int z = st.project.NoShadowCorrection ? o.Z : 0;
    const QString mod = QStringLiteral(":Module") + FormatZeros(m, 2);
    auto at = [](int v, int w) { return FormatAt(QString::number(v), w); };
    if (o.Spin)
        return QStringLiteral("  TransformCall( ") + mod + QLatin1Char(' ') + at(o.X, 3) + QLatin1Char(' ')
               + at(z, 4) + QLatin1Char(' ') + at(o.Y, 4) + QStringLiteral(" 0 0 0 0 0 30A ) ;");
    if (o.RotateToAircraft)
        return QStringLiteral("  RotateToAircraft( ") + mod + QLatin1Char(' ') + at(o.X, 4) + QLatin1Char(' ')
               + at(z, 4) + QLatin1Char(' ') + at(o.Y, 4) + QStringLiteral(" 0 0 1 0 0 0 ) ;");
    if (o.X != 0 || o.Y != 0 || z != 0)
        return QStringLiteral("  TransformCall( ") + mod + QLatin1Char(' ') + at(o.X, 4) + QLatin1Char(' ')
               + at(z, 4) + QLatin1Char(' ') + at(o.Y, 4) + QStringLiteral(" 0 0 0 0 0 0 ) ;");
    return QStringLiteral("  Call( ") + mod + QStringLiteral(" ) ;");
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
        a[k] = long(o.X) + long(o.Y);
        b[k] = long(o.Y) - long(o.X) + 1000;
    }
    const std::vector<int> orderA = DescendingOrder(a);
    const std::vector<int> orderB = DescendingOrder(b);
    QString t;
    t += QStringLiteral(":NorthEast") + kCrLf;
    for (int j = n - 1; j >= 0; --j) t += ScasmCallLine(c, orderA[j]) + kCrLf;
    t += QStringLiteral("  Return") + kCrLf;
    t += QStringLiteral(":SouthEast") + kCrLf;
    for (int j = 0; j < n; ++j) t += ScasmCallLine(c, orderB[j]) + kCrLf;
    t += QStringLiteral("  Return") + kCrLf;
    t += QStringLiteral(":West") + kCrLf;
    t += QStringLiteral("  VectorJump( :SouthWest 0  0  32767 0 )") + kCrLf;
    t += QStringLiteral(":NorthWest") + kCrLf;
    for (int j = n - 1; j >= 0; --j) t += ScasmCallLine(c, orderB[j]) + kCrLf;
    t += QStringLiteral("  Return") + kCrLf;
    t += QStringLiteral(":SouthWest") + kCrLf;
    for (int j = 0; j < n; ++j) t += ScasmCallLine(c, orderA[j]) + kCrLf;
    t += QStringLiteral("  Return");
    return t;
}

}  // namespace uvo
