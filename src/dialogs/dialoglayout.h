// Making the dialogs' controls at their design places (in twips): a control
// as tall as its text, labels as wide as their text or wrapping in their
// box, thin lines. Where a text needs more room than its design gave, the
// dialogs follow the one rule of widgets/fitting.h.
#pragma once

#include "widgets/captions.h"

#include <QString>

class QFrame;
class QLabel;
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

}  // namespace uvo::layout
