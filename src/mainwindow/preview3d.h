// The 3D preview command of the View menu, F3 and the preview tool button.
#pragma once

#include "model/appstate.h"

#include <functional>

class QWidget;

namespace uvo {

class frmRender;

// Fills the polygon list by a preview redraw (`redraw`, the main window's
// drawing of its views), renders it and shows the preview window modally over
// `mainWindow`; afterwards redraws the views for the editor again. The caller
// gives the focus back to the first view.
void Preview3D(AppState& st, QWidget* mainWindow, const std::function<void()>& redraw);

// The preview window, created at its first use and kept (with its zoom,
// shift and drawing mode) for the next opening.
frmRender* PreviewWindow(AppState& st, QWidget* mainWindow);

}  // namespace uvo
