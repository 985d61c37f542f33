// Placing the dialogs' controls at their design places (in twips) where the
// desktop's font is wider or taller than the design's: a control as tall as
// its text, labels as wide as their text, fields that give way to their
// labels, tab captions that fit their strip.
#pragma once

#include "widgets/captions.h"

#include <QString>

class QFrame;
class QLabel;
class QTabBar;
class QWidget;

namespace uvo::layout {

// A control at its design place, made as tall as its text where the design
// gives it less height.
QWidget* PlaceControl(QWidget* w, double left, double top, double width, double height);
template <typename W>
W* Placed(W* w, double left, double top, double width, double height)
{
    PlaceControl(w, left, top, width, height);
    return w;
}

// A control at its design place whose caption is the text `text` (its tag).
template <typename W>
W* Captioned(CaptionTags& tags, int text, W* w, double left, double top, double width, double height)
{
    PlaceControl(w, left, top, width, height);
    tags.tag(w, text);
    return w;
}

// A label at its design place: as wide as its text (width 0), or of the
// given width; with a height, its text wraps within that box.
QLabel* MakeLabel(QWidget* parent, double left, double top, double width = 0, double height = 0);

// A thin line (a separator or grouping mark) in a colour given as a style
// colour ("rgb(224, 224, 224)", "palette(light)").
QFrame* MakeLine(QWidget* parent, double left, double top, double width, double height, const QString& colour);

// A field to the right of its label: where the label's text reaches past
// the field's left edge, the field starts after it (its right edge stays).
void FieldAfterLabel(QLabel* label, QWidget* field);
// A right-aligned label that ends where its field begins: as wide as its
// text, growing to the left, but not beyond `leftLimit` (twips); a text wider
// still reaches past the field's left edge (FieldAfterLabel makes room).
void LabelBeforeField(QLabel* label, double leftLimit);

// The captions of a tab strip in its width: the strip's font is made
// smaller (down to 7 points) until every tab fits.
void FitTabs(QTabBar* tabs);

}  // namespace uvo::layout
