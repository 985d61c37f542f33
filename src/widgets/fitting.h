// The one rule for controls placed at their design places (in twips) where
// the desktop's font needs more room than the design gave: a text grows, and
// what follows it moves by as much, so that the places of the design hold
// wherever the text fits. Every window lays its grown texts out through the
// functions here: a control grows (TallEnough, WideEnough, WrapTall,
// LabelBeforeField, ColumnExtra), then what follows it moves (KeepBelow,
// KeepRight, FieldAfterLabel, ClearTitle), and the container holds what it
// contains (HoldContents).
#pragma once

#include <QList>
#include <QRect>
#include <QStyle>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QTabBar;
class QWidget;

namespace uvo::fit {

// Pixels between a label's text and the field after it, and between a
// control that grew and the one it pushed aside.
inline constexpr int kLabelGap = 4;

// ---- a control grows ----

// A control made as tall as its size hint (its text) where its design gives
// it less height.
void TallEnough(QWidget* w);

// The width a button's, check box's or option button's caption needs in the
// style: its text (and picture), the indicator and the style's margins, but
// none of the style's minimum widths.
int CaptionWidth(const QAbstractButton* b);

// A button, check box or option button made as wide as its caption needs
// where its design gives it less; it grows to the right, or with
// `keepRight` to the left. Returns how many pixels it grew.
int WideEnough(QAbstractButton* b, bool keepRight = false);
// Buttons that stand in a row at a right edge, from the edge inwards (Cancel,
// then OK): each grows to the left as far as its caption needs, and the ones
// further in move left to keep clear of it.
void WideFromRight(const QList<QAbstractButton*>& buttons);
// The same for a label of one line: as wide as its text.
int WideEnough(QLabel* label, bool keepRight = false);

// A word-wrapped label made as tall as its text needs at its width where
// its design gives it less. Returns how many pixels it grew.
int WrapTall(QLabel* label);

// A right-aligned label that ends where its field begins: as wide as its
// text, growing to the left, but not beyond `leftLimit` (pixels of its
// parent); a text wider still reaches past the field's left edge
// (FieldAfterLabel then makes room).
void LabelBeforeField(QLabel* label, int leftLimit);

// A column of labels before their fields: how many pixels the widest text
// (with the gap) needs beyond the column's design width; 0 when all fit.
// The labels then grow by as much, and the fields after them move right by
// as much, so that the column stays one column.
int ColumnExtra(const QList<QLabel*>& labels, int designWidth);

// The captions of a tab strip in its width: the strip's font is made
// smaller (down to 7 points) until every tab fits.
void FitTabs(QTabBar* tabs);

// ---- what follows moves ----

// A field to the right of its label: where the label's text reaches past
// the field's left edge, the field starts after it (its right edge stays).
void FieldAfterLabel(QLabel* label, QWidget* field);

// Rows of sibling controls at their design places, from top to bottom:
// where a control reaches down into one of a later row (one that shares some
// of its columns of pixels), that row moves down by as much, and every row
// after it moves at least as far, so that the gaps of the design stay and a
// row moves as one. Returns how far the last row moved.
using Rows = QList<QList<QWidget*>>;
int KeepBelow(const Rows& rows);

// The same across, for columns of controls from left to right: where one
// reaches into one of a later column (that shares some of its rows of
// pixels), that column moves right to `gap` pixels beyond it, and every
// column after it at least as far. Returns how far the last column moved.
int KeepRight(const Rows& columns, int gap = kLabelGap);
// And from right to left, for controls that stand at the right edge (a
// dialog's OK and Cancel): columns move left.
int KeepLeft(const Rows& columns, int gap = kLabelGap);

// Moves the widgets down by `px` pixels (none for 0 or less).
void MoveDown(const QList<QWidget*>& widgets, int px);

// The first pixel row inside a group box below its title (and its border
// line): where its topmost control may begin.
int BelowTitle(const QGroupBox* box);

// A group box whose title needs more room than its design gave: where its
// topmost contents begin above BelowTitle, all its contents move down by as
// much. Returns how far they moved.
int ClearTitle(QGroupBox* box);
// Where the style draws a part of a group box (its border line, its title),
// in the box's own coordinates.
QRect GroupBoxPart(const QGroupBox* box, QStyle::SubControl part);

// A container made as large as its showing contents need: where one of them
// reaches past its bottom (inside a group box's border line) or its right
// edge, it grows by as much (a top-level window through its fixed size, if
// it has one). Returns how many pixels it grew in height.
int HoldContents(QWidget* container);

}  // namespace uvo::fit
