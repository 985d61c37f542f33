// The look of a window as a person sees it: the faults of the controls it
// shows, for the walk of every window and for tests of single windows.
#pragma once

#include <QStringList>

class QWidget;

namespace uvo::test {

// The faults of the showing controls of `window`, one line each with the
// path to the control:
// - two showing sibling controls that overlap (a page that covers a
//   sibling whole, opaque and above it, hides it and is no fault);
// - a caption that does not fit its control: a label's text, a button's,
//   check box's or option button's caption, a frame's title or a tab's,
//   measured with the control's font; a push button's caption keeps the
//   style's button margin from its frame, so that it does not fill the
//   button from edge to edge;
// - a control that reaches out of its parent (past a frame's border line)
//   or out of its window;
// - a label's, check box's or option button's text that touches its
//   window's edge (closer than 2 pixels).
// The parts Qt makes of its own controls (a combo box's field, a list's
// scroll bars, a tool bar's handle) are Qt's to lay out; the contents of a
// scrolling area may lie beyond what it shows.
QStringList LookFaults(QWidget* window);

}  // namespace uvo::test
