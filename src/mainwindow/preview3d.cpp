#include "preview3d.h"

#include "dialogs/frmrender.h"
#include "geometry/render.h"
#include "platform/scopedflag.h"
#include "widgets/formdialog.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace uvo {

frmRender* PreviewWindow(AppState& st, QWidget* mainWindow)
{
    return &FirstUse<frmRender>::of(st, mainWindow, [&] { return new frmRender(st, mainWindow); });
}

namespace {

// Fills the polygon list, renders it, places the window over the main
// window and shows it until it is hidden.
void ShowPreview(AppState& st, QWidget* mainWindow, const std::function<void()>& redraw)
{
    UiServices& ui = st.uiRef();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui.setStatusText(QStringLiteral("3d preview: Preparation..."));
    redraw();

    RenderData(st);
    ui.setStatusText(QStringLiteral("3d preview: Calculating..."));
    frmRender* w = PreviewWindow(st, mainWindow);
    w->Render();
    ui.setStatusText(QStringLiteral("..."));

    w->setWindowTitle(st.text(2546) + st.text(673));
    QApplication::restoreOverrideCursor();

    // Over the main window, inset by 8 pixels on every side, frame and all,
    // within the screen (also at the first opening, before its frame is known).
    if (mainWindow) {
        const double x = 8 * Twips::perPixelX(), y = 8 * Twips::perPixelY();
        Twips::setWindowRect(w, QRectF(Twips::windowLeft(mainWindow), Twips::windowTop(mainWindow),
                                       Twips::windowWidth(mainWindow), Twips::windowHeight(mainWindow))
                                    .adjusted(x, y, -x, -y));
    }

    w->exec();
}

}  // namespace

void Preview3D(AppState& st, QWidget* mainWindow, const std::function<void()>& redraw)
{
    {
        // Every redraw while the flag is up lists its polygons for the preview.
        ScopedFlag collect(st.view.poly.Collect3D);
        ShowPreview(st, mainWindow, redraw);
    }
    redraw();
}

}  // namespace uvo
