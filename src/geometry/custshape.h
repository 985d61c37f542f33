// The shape editor's drawing box: the outline of a custom prism seen from
// above, with the ring being edited in black over the other ring in grey.
// Where a corner lies in the box, which corner the mouse finds, the read-out
// of the mouse position, the values a dropped corner gets, and the pictures
// of the box and of a drag. The dialog (dialogs/frmcustobj.h) shows them.
//
// A corner (X, Y) lies at W / 2 + zoom * X, H / 2 - zoom * Y (X to the
// right, Y upward). The drawing turns the centre into whole pixels first and
// then the corner; the mouse uses the exact centre and takes the floor.
#pragma once

#include "model/records.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>
#include <utility>

namespace uvo {

constexpr int kMinShapeCorners = 3;   // corners per ring the editor offers
constexpr int kCornerRange = 600;     // the corner bars run -600..600
constexpr int kShapeHeightMax = 300;  // the height bar runs 0..300

// The box: its inner size in pixels and the zoom in pixels per unit.
struct ShapeBox {
    int width = 0;
    int height = 0;
    double zoom = 2;
};

using ShapeRing = std::array<Point2D, kRingPoints>;

// Where the drawing puts a corner.
QPoint DrawnCornerPixel(const ShapeBox& box, Point2D corner);
// Where the mouse finds a corner (also the ends of the rubber lines).
QPoint FoundCornerPixel(const ShapeBox& box, Point2D corner);
// The first of the `count` corners whose found pixel lies less than 8 pixels
// from the mouse in both directions; -1 when none.
int HitCorner(const ShapeBox& box, const ShapeRing& ring, int count, QPointF mouse);

// The mouse position in outline units (exact).
double UnitsX(const ShapeBox& box, double x);
double UnitsY(const ShapeBox& box, double y);
// The read-out of a position: units + 0.5, floored (2.5 reads 3, -1.5 reads -1).
int ReadoutValue(double units);
// The value a dropped corner gets: the nearest whole unit, halves to the even
// neighbour (2.5 gives 2, -1.5 gives -2); none when it lies outside the
// corner bars' range.
std::optional<Int16> DropValue(double units);

// The text of the read-out under the box: while a corner is dragged
// "--> X:12  Y:-4"; otherwise "X:12  Y:-4", over a corner followed by
// " | Point 3" (text 658 and the corner's number; `hit` -1: no corner).
QString MousePositionText(int languageOffset, int x, int y, bool dragging, int hit);

// The corners before and after `selected` in a ring of `count` (wrapping).
std::pair<int, int> DragNeighbours(int selected, int count);

// The step of a "Move all points" button: 0 left, 1 up (north), 2 right, 3 down.
QPoint MoveAllStep(int button);

// Everything the box shows.
struct ShapeDrawing {
    ShapeBox box;
    ShapeRing edited{};   // the ring being edited, as the rows show it
    ShapeRing other{};    // the other ring
    int count = 0;        // corners per ring
    bool top = false;     // the top ring is edited
    int selected = 0;     // the selected corner (row)
    int languageOffset = 1000;
};

constexpr QRgb kShapeBack = 0xfff4f8ffu;  // RGB(244, 248, 255)

// The cleared box with its two axes.
void ClearShapePicture(QImage& picture, const ShapeBox& box);
// The whole box: axes; with corners, the header (the ring and the selected
// point), the other ring in grey, the edited ring's numbers and small
// circles, its outline in black, and a large circle on the selected corner.
// Returns the selected corner after the drawing: 0 when it was not below the
// count (the header, drawn before, still names the old point).
int DrawShapePicture(QImage& picture, const ShapeDrawing& d);

// What a drag shows over the drawn box: the marker at the mouse (a 9-pixel
// circle that inverts what lies under it) and, once the mouse moved, the two
// rubber lines from the mouse to the neighbours of the dragged corner.
struct ShapeDrag {
    QPointF mouse;
    bool lines = false;
    QPoint previous;
    QPoint next;
};
void DrawShapeDrag(QImage& picture, const ShapeDrag& drag);

}  // namespace uvo
