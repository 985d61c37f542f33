#include "mainwindow/preview3d.h"

#include "dialogs/frmrender.h"
#include "geometry/render.h"
#include "model/scopedflag.h"
#include "widgets/formdialog.h"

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
void ShowPreview(AppState& st, QWidget* mainWindow)
{
    UiServices& ui = st.uiRef();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui.setStatusText(QStringLiteral("3d preview: Preparation..."));
    ui.drawViews();

    RenderData(st);
    ui.setStatusText(QStringLiteral("3d preview: Calculating..."));
    frmRender* w = PreviewWindow(st, mainWindow);
    w->Render();
    ui.setStatusText(QStringLiteral("..."));

    w->setWindowTitle(QStringLiteral("UVO - Object preview: ") + st.text(673));
    QApplication::restoreOverrideCursor();

    // Over the main window, inset by 8 pixels on every side.
    if (mainWindow) {
        const QRect outer = mainWindow->frameGeometry().adjusted(8, 8, -8, -8);
        const QSize frame = w->frameGeometry().size() - w->geometry().size();
        if (outer.width() > frame.width() && outer.height() > frame.height()) {
            w->move(outer.topLeft());
            w->resize(outer.size() - frame);
        }
    }

    w->exec();
}

}  // namespace

void Preview3D(AppState& st, QWidget* mainWindow)
{
    {
        // Every redraw while the flag is up lists its polygons for the preview.
        ScopedFlag collect(st.view.poly.Collect3D);
        ShowPreview(st, mainWindow);
    }
    st.uiRef().drawViews();
}

}  // namespace uvo
