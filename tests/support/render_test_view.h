// The tests' view of the 3D preview window: its controls by the names the
// window's design gives them, its render settings and how often it rendered,
// all of which the window keeps private. A test reaches them only here, as
// test::View(w).scrZoom; each member refers to the window's own. Header only:
// only the GUI tests link the windows.
#pragma once

#include "dialogs/frmrender.h"

namespace uvo::test {

class PreviewWindowView {
    frmRender& w_;

public:
    explicit PreviewWindowView(frmRender& w) : w_(w) {}

    decltype(frmRender::V)& V = w_.V;
    decltype(frmRender::scrViewH)& scrViewH = w_.scrViewH;
    decltype(frmRender::scrViewV)& scrViewV = w_.scrViewV;
    decltype(frmRender::butExit)& butExit = w_.butExit;
    decltype(frmRender::butScrCenter)& butScrCenter = w_.butScrCenter;
    decltype(frmRender::scrZoom)& scrZoom = w_.scrZoom;
    decltype(frmRender::optDrawMode)& optDrawMode = w_.optDrawMode;
    decltype(frmRender::scrRotZ)& scrRotZ = w_.scrRotZ;
    decltype(frmRender::scrRotY)& scrRotY = w_.scrRotY;
    decltype(frmRender::scrRotX)& scrRotX = w_.scrRotX;
    decltype(frmRender::labNote)& labNote = w_.labNote;

    // The zoom, shift, turn and drawing mode the window renders with.
    RenderSettings& settings() const { return w_.rs_; }
    // How often the window rendered since it was made.
    int renderCount() const { return w_.renderCount_; }
};

inline PreviewWindowView View(frmRender& w) { return PreviewWindowView(w); }
inline PreviewWindowView View(frmRender* w) { return PreviewWindowView(*w); }

}  // namespace uvo::test
