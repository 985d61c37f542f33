// What the controls of the property panels store into the selected object:
// its position (in group mode the whole group's), its rotations, its
// dimension values, a line's vector and colour, a lamp's colour and
// settings, the options and the points of a custom prism; and the read-outs
// beside the controls. Every stored change is a change of the document
// (which marks the project), named Geometry where the views show it. The main window's handlers call these
// once a control's value changed by the user (mainwindow/editor_panels.cpp);
// while code fills the controls (UpdatingControls, SuppressEditEvents) they
// call none of them.
#pragma once

#include "model/appstate.h"
#include "platform/convert.h"

#include <QString>

namespace uvo {

// ---- position and rotation --------------------------------------------------------

enum class Axis { X, Y, Z };
// The range of a position: -1500..1500 east and north, 0..1500 up.
struct PositionRange {
    int min;
    int max;
    bool contains(int v) const { return v >= min && v <= max; }
};
PositionRange RangeOf(Axis axis);
// The caption of an axis (texts 556..558).
QString AxisCaption(const AppState& st, Axis axis);

// The value label of a position bar or a line bar: the value, in fixed-scale
// mode followed by " = ", the value in metres (single precision, the user's
// locale) and " m".
QString UnitsReadout(const AppState& st, int v);
// The value label of a rotation bar: the value and "°".
QString RotationReadout(int v);

enum class MoveResult { Stored, Refused, NoObject };
// A position bar was moved to `v`: the selected object's coordinate becomes
// v. In group mode, with the object in a group, every member moves by the
// same amount; a move that would take any member outside the range of the
// axis (or further outside than it stands) is refused as a whole, nothing
// changes and the status line shows the range message. Otherwise the status
// line shows the name (the group's, or the object's), the axis, the value
// and text 569, except for a group's move east, which leaves it as it is.
MoveResult MoveSelection(AppState& st, Axis axis, int v);

enum class Rotation { RZ, RX, RY };
// A rotation bar was moved to `v`: RZ, RX or RY of the selected object
// becomes v and its points are recomputed. In group mode nothing is turned
// (Refused: the label then reads "x"). The heading also shows the name,
// text 559 and the angle in the status line.
MoveResult TurnSelection(AppState& st, Rotation which, int v);

// ---- typed numbers -------------------------------------------------------------------

// The status text after a typed number too large for 16 bits, with the value
// that stays stored.
QString OverflowStatus(int stored);

// ---- the Dim. panel -------------------------------------------------------------------

// The text of dimension row `row` changed: a number (the user's locale,
// halves to even) becomes Dims(row + 1), also outside the slider's range,
// and the object is redrawn (the same number again changes nothing). Text
// that is no number does nothing; a number beyond 16 bits shows
// OverflowStatus and keeps the stored value. Returns the number as read, for
// the slider beside the box: the text is read once, here.
Checked<Int16> StoreDimensionText(AppState& st, int row, const QString& text);

// ---- the Edit panel ------------------------------------------------------------------

// The length label of a line vector: text 718, ": " and the length
// (single precision) with two decimals, in fixed-scale mode in metres.
QString LineLengthReadout(const AppState& st, int x, int y, int z);
// A line bar moved: Dims(index + 1) of the selected line becomes v; redraw.
void StoreLineComponent(AppState& st, int index, int v);
// The colour bars moved: a lamp keeps its colour in Dims(1..3) (redraw), a
// line in Dims(4..6); any other type gets the colour message.
void StoreColour(AppState& st, int red, int green, int blue);
// A lamp setting changed: Dims(4) invisible by day (0/1), Dims(5) the
// animation, Dims(6) strong lamp (0/1).
void StoreLampSetting(AppState& st, int dim, int value);

// ---- the Options panel -----------------------------------------------------------------

enum class ObjectOption { Crash, RotateToAircraft, Spin, Shading, ZBias };
// An option control changed: a check box's value (not 0: true) or a list's
// position (Shading 0..2, ZBias 0..15).
void StoreOption(AppState& st, ObjectOption option, int value);

// ---- the Points panel -------------------------------------------------------------------

// A point bar moved: X (coord 0) or Y (coord 1) of point PointIndex of the
// selected object's outline becomes v; redraw.
void StorePoint(AppState& st, int coord, int v);

}  // namespace uvo
