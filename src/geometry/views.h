// The three orthographic views (0 south, 1 east, 2 top): the view transform
// and its inverse, the one redraw DrawViews, the grid and the centring.
//
// The drawing goes into a ViewCanvas: per view an opaque picture (the drawn
// layer composed over the view's back colour and its grid picture) and the
// persistent grid picture. The main window sets the sizes and back colours,
// calls DrawViews and shows the pictures; tests read them back.
#pragma once

#include "model/appstate.h"
#include "pixels.h"
#include "round.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace uvo {

// Colours as 32-bit RGB values, red in the lowest byte.
constexpr std::uint32_t RgbValue(int r, int g, int b)
{
    return std::uint32_t(r & 255) | (std::uint32_t(g & 255) << 8) | (std::uint32_t(b & 255) << 16);
}
inline QColor ToQColor(std::uint32_t rgb)
{
    return QColor(int(rgb & 255), int((rgb >> 8) & 255), int((rgb >> 16) & 255));
}

constexpr std::uint32_t kColorObject = RgbValue(224, 224, 224);
constexpr std::uint32_t kColorSelected = RgbValue(255, 255, 0);
constexpr std::uint32_t kColorGroupMember = RgbValue(0, 230, 0);
constexpr std::uint32_t kColorGrey = RgbValue(150, 150, 150);      // Visibility 1
constexpr std::uint32_t kColorFaint = RgbValue(50, 50, 255);       // Visibility 2 (25 %)
constexpr std::uint32_t kColorOrigin = RgbValue(255, 255, 255);
constexpr std::uint32_t kColorGroundLine = RgbValue(255, 0, 180);
constexpr std::uint32_t kColorOriginCross = RgbValue(180, 180, 180);
constexpr std::uint32_t kColorGridDot = RgbValue(200, 200, 255);
constexpr std::uint32_t kColorMarker = RgbValue(0, 255, 0);
constexpr std::uint32_t kColorName = RgbValue(255, 180, 0);
constexpr std::uint32_t kColorPointMark = RgbValue(255, 255, 120);
constexpr std::uint32_t kColorViewBack = RgbValue(0, 0, 128);     // dark blue

// What the views are drawn into.
struct ViewCanvas {
    std::array<QSize, 3> size{QSize(400, 300), QSize(400, 300), QSize(400, 300)};
    std::array<QColor, 3> back{ToQColor(kColorViewBack), ToQColor(kColorViewBack),
                               ToQColor(kColorViewBack)};
    // The drawn layer of each view as DrawViews left it (opaque, view size).
    std::array<QImage, 3> picture;
    // The persistent grid picture of each view (transparent where no dot;
    // null when no grid was drawn). It survives every DrawViews.
    std::array<QImage, 3> grid;
    // The loaded background picture and the file it came from (imgBackGround
    // and its Tag).
    QImage bgImage;
    QString bgTag;
    // Pixel size of the background picture as measured by the last redraw.
    Int16 BgPixelWidth = 0;
    Int16 BgPixelHeight = 0;
    // The objects the last redraw showed (all but the totally invisible
    // ones outside the selection and its group).
    int shownObjects = 0;
    // labTipOfDay is shown exactly when the scene has no object.
    bool tipVisible = true;
    // The cleared drawn layer of each view is the back colour with the grid
    // dots set into it: the dots as composed over the back colour (pixel
    // index and value, tile by tile), kept while size, colour and grid stay
    // the same; each new layer has a new generation.
    struct ClearedLayer {
        bool valid = false;
        std::uint64_t generation = 0;
        QSize size;
        QColor back;
        qint64 gridKey = 0;
        QRgb plain = 0;   // the back colour as stored in the picture
        std::vector<std::pair<qsizetype, QRgb>> dots;
        std::vector<std::uint32_t> tileDots;   // first dot of each tile, and the end
    };
    std::array<ClearedLayer, 3> cleared;
    // What a picture holds besides its cleared layer: the tiles the last
    // redraw drew into it, on the layer of that generation, as long as its
    // cache key shows that nothing else has written to it since.
    struct PictureState {
        bool valid = false;
        std::uint64_t layer = 0;
        qint64 key = 0;
        TileMarks marks;
    };
    std::array<PictureState, 3> pictureState;
    // The picture of each view that the last redraw but one drew into. The
    // window shows the last one, so the next redraw draws into this one
    // once the window has let go of it, instead of copying a shared picture.
    std::array<QImage, 3> spare;
    std::array<PictureState, 3> spareState;
    // Object names drawn once into small pictures (0 normal, 1 bold), by
    // name, in the font namesFont (bold for 1).
    std::array<QHash<QString, PixelStamp>, 2> names;
    QFont namesFont;
    // The circles of lamps, markers and point marks as stamps.
    CircleStamps circles;
    // The points of the round objects as their last build left them.
    RoundBuildMemo roundMemo;
};

// ---- view transform -------------------------------------------------------------

// The pixel position (not rounded) of a world point in a view, with the zoom,
// offsets, ground line and 3D look of st.view.
QPointF WorldToView(const ViewState& vw, int view, double x, double y, double z);
// The inverse for the top view: world x and y of a pixel, each rounded to the
// nearest integer (halves to even). False when the zoom is 0 or below or a
// value does not fit 16 bits.
bool TopViewToWorld(const ViewState& vw, double px, double py, Int16& x, Int16& y);
// The inverse for any view at a given depth (world y for the south view, world
// x for the east view, ignored for the top view): the two world coordinates of
// the view's plane (south: x, z; east: y, z; top: x, y), not rounded. False
// when the zoom is 0 or below.
bool ViewToWorld(const ViewState& vw, int view, double px, double py, double depth, double& a,
                 double& b);

// ---- redraw --------------------------------------------------------------------

// The one redraw: clears and draws the three views, refills the polygon list,
// sets ObjScreenPos of every drawn object and canvas.tipVisible.
void DrawViews(AppState& st, ViewCanvas& canvas);

// Makes the grid dots of `view` its persistent grid picture (canvas.grid);
// below a zoom of 0.1 nothing changes. Status texts 571 and 572.
void DrawGrid(AppState& st, ViewCanvas& canvas, int view);

// A scroll bar of the main window as CenterViewOnObject sees it: its value and
// its two end values (min is the left or top end, max the right or bottom end;
// the side views' vertical bars have min 600 above max).
struct ScrollBarValues {
    int value = 0;
    int min = 0;
    int max = 0;
};

// The new values of the view's horizontal and vertical bars that bring the
// object's marker of the last redraw into the middle of the view, clamped to
// the bars' ranges. False (nothing to change) when the zoom is 0 or below.
bool CenterViewValues(const AppState& st, int obj, int view, QSize viewSize,
                      const ScrollBarValues& h, const ScrollBarValues& v, int& newH, int& newV);

// Centres the view on the object: raises UpdatingControls, gives the
// horizontal bar its value through setBar(0, value), shows the zoom in the
// status line, gives the vertical bar its value through setBar(1, value),
// lowers UpdatingControls. True when the bars were given values: the window
// then draws the views again.
bool CenterViewOnObject(AppState& st, int obj, int view, QSize viewSize,
                        const ScrollBarValues& h, const ScrollBarValues& v,
                        const std::function<void(int bar, int value)>& setBar);

}  // namespace uvo
