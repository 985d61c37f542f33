// The one rule for controls placed at their design places (in twips) where
// the desktop's font needs more room than the design gave: a text grows, and
// what follows it moves by as much, so that the places of the design hold
// wherever the text fits.
#pragma once

#include <QList>

class QGroupBox;
class QLabel;
class QWidget;

namespace uvo::fit {

// Pixels between a label's text and the field after it.
inline constexpr int kLabelGap = 4;

// A column of labels before their fields: how many pixels the widest text
// (with the gap) needs beyond the column's design width; 0 when all fit.
// The labels then grow by as much, and the fields after them move right by
// as much, so that the column stays one column.
int ColumnExtra(const QList<QLabel*>& labels, int designWidth);

// The first pixel row inside a group box below its title (and its border
// line): where its topmost control may begin.
int BelowTitle(const QGroupBox* box);

// A column of controls from top to bottom, each at its design place: where
// one has grown into the next, that one and every one after it move down by
// as much. Returns how far the last one moved.
int KeepBelow(const QList<QWidget*>& column);

// Moves the widgets down by `px` pixels (none for 0 or less).
void MoveDown(const QList<QWidget*>& widgets, int px);

}  // namespace uvo::fit
