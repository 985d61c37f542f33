#include "pixels.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace uvo {

void TileMarks::reset(int w, int h)
{
    width = std::max(0, w);
    height = std::max(0, h);
    columns = (width + kTileWidth - 1) / kTileWidth;
    rows = (height + kTileHeight - 1) / kTileHeight;
    marked.assign(std::size_t(columns) * std::size_t(rows), 0);
}

PixelTarget PixelsOf(QImage& img)
{
    const QImage::Format f = img.format();
    if (img.isNull() || (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 &&
                         f != QImage::Format_ARGB32_Premultiplied))
        return {};
    PixelTarget t;
    t.bits = reinterpret_cast<QRgb*>(img.bits());
    t.stride = img.bytesPerLine() / qsizetype(sizeof(QRgb));
    t.width = img.width();
    t.height = img.height();
    return t;
}

namespace {

// The ends of a line along its longer axis ("major", x where both are
// equal), the end with the smaller major coordinate first; the other
// coordinate ("minor") follows the line.
template <class T>
struct Axes {
    bool xMajor;
    T M0, m0, M1, m1;
};

template <class T>
Axes<T> AlongLongerAxis(T ax, T ay, T bx, T by)
{
    const bool xMajor = (bx > ax ? bx - ax : ax - bx) >= (by > ay ? by - ay : ay - by);
    Axes<T> a{xMajor, xMajor ? ax : ay, xMajor ? ay : ax, xMajor ? bx : by, xMajor ? by : bx};
    if (a.M0 > a.M1) {
        std::swap(a.M0, a.M1);
        std::swap(a.m0, a.m1);
    }
    return a;
}

// Writes `count` pixels from index i on, one step along the major axis apart
// and one more along the minor axis (jump) where the error f, dropping by inc
// per step, falls below 0 (and is raised by D).
template <class T>
void WriteRun(const PixelTarget& t, qsizetype i, T count, qsizetype stepMajor, qsizetype jump, T f, T inc, T D,
              QRgb value)
{
    for (T k = 0; k < count; ++k) {
        t.bits[i] = value;
        i += stepMajor;
        f -= inc;
        if (f < 0) {
            f += D;
            i += jump;
        }
    }
}

// A line whose two ends lie inside the picture: no clipping.
void InsideLine(const PixelTarget& t, int ax, int ay, int bx, int by, QRgb value)
{
    const auto [xMajor, M0, m0, M1, m1] = AlongLongerAxis(ax, ay, bx, by);
    const int dM = M1 - M0, dm = m1 - m0;
    const qsizetype stepMajor = xMajor ? 1 : t.stride;
    const qsizetype stepMinor = xMajor ? t.stride : 1;
    const qsizetype jump = dm >= 0 ? stepMinor : -stepMinor;
    const int D = 2 * dM, inc = 2 * std::abs(dm);
    const int f = dm >= 0 ? dM : dM - 1;   // the error at the first pixel, as in PixelLine
    WriteRun(t, qsizetype(m0) * stepMinor + qsizetype(M0) * stepMajor, dM + 1, stepMajor, jump, f, inc, D, value);
}


// A line that may run outside the picture; marks nothing.
void ClippedLine(const PixelTarget& t, QPoint a, QPoint b, QRgb value)
{
    using ll = long long;
    const ll ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
    if (std::max(ax, bx) < 0 || std::min(ax, bx) >= t.width || std::max(ay, by) < 0 ||
        std::min(ay, by) >= t.height)
        return;
    const auto [xMajor, M0, m0, M1, m1] = AlongLongerAxis(ax, ay, bx, by);
    const ll dM = M1 - M0, dm = m1 - m0;
    if (dM == 0) {   // both ends on one pixel, inside by the test above
        t.bits[ay * t.stride + ax] = value;
        return;
    }
    const ll limMajor = xMajor ? t.width : t.height;
    const ll limMinor = xMajor ? t.height : t.width;
    const qsizetype stepMajor = xMajor ? 1 : t.stride;
    const qsizetype stepMinor = xMajor ? t.stride : 1;

    // At step s the minor offset is dm * s / dM rounded to the nearest
    // integer, halves down: q = ceil((2 dm s - dM) / D) with D = 2 dM, and
    // the error e = q D - (2 dm s - dM) lies in 0 .. D - 1.
    const ll D = 2 * dM;
    auto minorAt = [&](ll s, ll& err) -> ll {
        if (s == 0 || s == dM) {
            err = dM;
            return s == 0 ? 0 : dm;
        }
        // Far outside the picture the products no longer fit 64 bits.
        constexpr ll kSmall = ll(1) << 30;
        if (std::llabs(dm) < kSmall && s < kSmall) {
            const ll n = 2 * dm * s - dM;
            ll q = n / D;
            if (n % D != 0 && n > 0) ++q;
            err = q * D - n;
            return q;
        }
        const __int128 n = __int128(2) * dm * s - dM;
        __int128 q = n / D;
        if (n % D != 0 && n > 0) ++q;
        err = ll(q * D - n);
        return ll(q);
    };
    const ll s0 = std::max<ll>(0, -M0);
    const ll s1 = std::min<ll>(dM, limMajor - 1 - M0);
    if (s0 > s1) return;
    ll e0 = 0, e1 = 0;
    const ll first = m0 + minorAt(s0, e0);
    const ll last = m0 + minorAt(s1, e1);
    // One error counter for both slopes: f drops by inc per step, and below 0
    // the minor coordinate moves one pixel in its direction.
    const ll inc = 2 * std::llabs(dm);
    ll f = dm >= 0 ? e0 : D - 1 - e0;
    const ll count = s1 - s0 + 1;
    if (first >= 0 && first < limMinor && last >= 0 && last < limMinor) {
        WriteRun(t, qsizetype(first) * stepMinor + qsizetype(M0 + s0) * stepMajor, count, stepMajor,
                 dm >= 0 ? stepMinor : -stepMinor, f, inc, D, value);
        return;
    }
    const ll dir = dm >= 0 ? 1 : -1;
    ll minor = first, major = M0 + s0;
    for (ll k = 0; k < count; ++k, ++major) {
        if (minor >= 0 && minor < limMinor)
            t.bits[xMajor ? minor * t.stride + major : major * t.stride + minor] = value;
        f -= inc;
        if (f < 0) {
            f += D;
            minor += dir;
        }
    }
}

}  // namespace

void PixelLine(const PixelTarget& t, QPoint a, QPoint b, QRgb value)
{
    if (!t.bits) return;
    if (unsigned(a.x()) < unsigned(t.width) && unsigned(b.x()) < unsigned(t.width) &&
        unsigned(a.y()) < unsigned(t.height) && unsigned(b.y()) < unsigned(t.height))
        InsideLine(t, a.x(), a.y(), b.x(), b.y(), value);
    else
        ClippedLine(t, a, b, value);
    MarkPixels(t, std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
               std::max(a.y(), b.y()));
}

void PixelOutline(const PixelTarget& t, const QPoint* corners, int n, QRgb value)
{
    if (!t.bits || n <= 0) return;
    int x0 = corners[0].x(), x1 = x0, y0 = corners[0].y(), y1 = y0;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, corners[i].x());
        x1 = std::max(x1, corners[i].x());
        y0 = std::min(y0, corners[i].y());
        y1 = std::max(y1, corners[i].y());
    }
    const bool inside = x0 >= 0 && y0 >= 0 && x1 < t.width && y1 < t.height;
    for (int i = 0; i < n; ++i) {
        const QPoint a = corners[i], b = corners[i + 1 < n ? i + 1 : 0];
        if (inside || (unsigned(a.x()) < unsigned(t.width) && unsigned(b.x()) < unsigned(t.width) &&
                       unsigned(a.y()) < unsigned(t.height) && unsigned(b.y()) < unsigned(t.height)))
            InsideLine(t, a.x(), a.y(), b.x(), b.y(), value);
        else
            ClippedLine(t, a, b, value);
    }
    MarkPixels(t, x0, y0, x1, y1);
}

void PixelRect(const PixelTarget& t, int x, int y, int w, int h, QRgb value)
{
    using ll = long long;
    if (!t.bits) return;
    const ll x0 = std::max<ll>(x, 0), x1 = std::min<ll>(ll(x) + w, t.width);
    const ll y0 = std::max<ll>(y, 0), y1 = std::min<ll>(ll(y) + h, t.height);
    if (x0 >= x1 || y0 >= y1) return;
    MarkPixels(t, x0, y0, x1 - 1, y1 - 1);
    for (ll r = y0; r < y1; ++r) std::fill(t.bits + r * t.stride + x0, t.bits + r * t.stride + x1, value);
}

namespace {

// The painter's product of the channels of x with an alpha a, each rounded
// as (c a + (c a >> 8) + 128) >> 8.
inline QRgb ByteMul(QRgb x, std::uint32_t a)
{
    std::uint64_t t = ((std::uint64_t(x) | (std::uint64_t(x) << 24)) & 0x00ff00ff00ff00ffull) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffull) + 0x0080008000800080ull) >> 8;
    t &= 0x00ff00ff00ff00ffull;
    return QRgb(t) | QRgb(t >> 24);
}

// Source over: for a source of full alpha the product is 0, so that the
// source replaces the pixel below.
inline QRgb Over(QRgb src, QRgb dst) { return src + ByteMul(dst, 255 - (src >> 24)); }

}  // namespace

PixelStamp StampOf(const QImage& premultiplied)
{
    PixelStamp s;
    if (premultiplied.format() != QImage::Format_ARGB32_Premultiplied) return s;
    s.width = premultiplied.width();
    s.height = premultiplied.height();
    for (int y = 0; y < s.height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        for (int x = 0; x < s.width; ++x)
            if (line[x]) s.pixels.push_back({std::int16_t(x), std::int16_t(y), line[x]});
    }
    // Those of full alpha first: they only replace what is below.
    std::stable_partition(s.pixels.begin(), s.pixels.end(),
                          [](const PixelStamp::Pixel& p) { return p.value >= 0xff000000u; });
    s.opaque = std::size_t(std::count_if(s.pixels.begin(), s.pixels.end(),
                                         [](const PixelStamp::Pixel& p) { return p.value >= 0xff000000u; }));
    return s;
}

void PixelStampAt(const PixelTarget& t, PixelStamp& stamp, int x, int y, QRgb ground)
{
    if (!t.bits) return;
    const std::size_t n = stamp.pixels.size();
    const bool inside = x >= 0 && y >= 0 && qint64(x) + stamp.width <= t.width &&
                        qint64(y) + stamp.height <= t.height;
    MarkPixels(t, x, y, qint64(x) + stamp.width - 1, qint64(y) + stamp.height - 1);
    if (!inside) {
        for (std::size_t k = 0; k < n; ++k) {
            const PixelStamp::Pixel& p = stamp.pixels[k];
            const qint64 px = qint64(x) + p.x, py = qint64(y) + p.y;
            if (px < 0 || py < 0 || px >= t.width || py >= t.height) continue;
            QRgb& d = t.bits[py * t.stride + px];
            d = Over(p.value, d);
        }
        return;
    }
    if (stamp.stride != t.stride || stamp.ground != ground || stamp.placed.size() != n) {
        stamp.stride = t.stride;
        stamp.ground = ground;
        stamp.placed.resize(n);
        for (std::size_t k = 0; k < n; ++k) {
            const PixelStamp::Pixel& p = stamp.pixels[k];
            stamp.placed[k] = {p.y * t.stride + p.x, p.value, Over(p.value, ground)};
        }
    }
    QRgb* const corner = t.bits + qsizetype(y) * t.stride + x;
    const PixelStamp::Placed* p = stamp.placed.data();
    for (std::size_t k = 0; k < stamp.opaque; ++k) corner[p[k].offset] = p[k].value;
    for (std::size_t k = stamp.opaque; k < n; ++k) {
        QRgb& d = corner[p[k].offset];
        d = d == ground ? p[k].onGround : Over(p[k].value, d);
    }
}

bool StampCircle(const PixelTarget& t, CircleStamps& stamps, QPointF centre, double radius, QRgb pen,
                 bool filled, QRgb brush)
{
    constexpr double kLargest = 32;
    const double cx = centre.x(), cy = centre.y();
    if (!t.bits || !(radius >= 0 && radius <= kLargest) || !(std::fabs(cx) < 1e6 && std::fabs(cy) < 1e6))
        return false;
    // The centre's pixel in the stamp, with room for the circle and its pen
    // around it.
    const double mid = std::ceil(radius) + 4;
    const double px = std::floor(cx), py = std::floor(cy);
    const CircleStamps::Key key{cx - px, cy - py, radius, pen, filled ? brush : 0, filled};
    // The painter's sums give the same outcome moved by whole pixels only
    // while they are exact: for a centre and radius in 256ths of a pixel.
    // (At other places, an edge of the circle computed as 6.9999999999999991
    // at one place and as 5 at the other falls on different pixels.)
    auto fine = [](double v) { return std::floor(v * 256) == v * 256; };
    if (!fine(key.fx) || !fine(key.fy) || !fine(radius)) return false;
    // At the picture's edges the painter cuts the circle before it fills it.
    if (cx - radius - 2 < 0 || cy - radius - 2 < 0 || cx + radius + 2 >= t.width || cy + radius + 2 >= t.height)
        return false;
    PixelStamp* stamp = nullptr;
    for (auto& [k, s] : stamps.kept)
        if (k == key) stamp = &s;
    if (!stamp) {
        const int size = int(2 * mid) + 2;
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.setPen(QColor::fromRgba(pen));
            if (filled) p.setBrush(QColor::fromRgba(brush));
            p.drawEllipse(QPointF(mid + key.fx, mid + key.fy), radius, radius);
        }
        if (stamps.kept.size() >= 256) stamps.kept.clear();
        stamps.kept.emplace_back(key, StampOf(img));
        stamp = &stamps.kept.back().second;
    }
    PixelStampAt(t, *stamp, int(px - mid), int(py - mid), 0);
    return true;
}

}  // namespace uvo
