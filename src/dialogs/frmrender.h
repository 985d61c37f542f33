// The 3D preview window: shows the shaded preview of the polygon list and
// turns it in 15-degree steps, zooms, shifts the image and switches between
// solid and transparent drawing. Its controls, its settings and its count of
// renders are its own; a GUI test reaches them through the tests' view of the
// window (tests/support/render_test_view.h).
#pragma once

#include "geometry/render.h"
#include "model/appstate.h"
#include "widgets/formdialog.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace uvo {

namespace test {
class PreviewWindowView;
}

class OptionGroup;

// The picture the preview is drawn into; keeps its image between paints.
class PreviewPicture : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPicture(QWidget* parent = nullptr);
    QImage& image() { return image_; }
    // Makes the image match the widget's size (contents kept where they fit).
    void fitImage();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QImage image_;
    bool pressed_ = false;
};

// Kept for the whole run: "Back", Esc and the close box only hide it, and it
// keeps its zoom, shift and drawing mode for the next opening.
class frmRender : public FormDialog {
    Q_OBJECT
public:
    frmRender(AppState& st, QWidget* parent = nullptr);

    // Renders the list with the window's zoom, shift and drawing mode.
    void Render();
    AppState& state() const { return st_; }

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    friend class test::PreviewWindowView;

    PreviewPicture* V = nullptr;
    QScrollBar* scrViewH = nullptr;
    QScrollBar* scrViewV = nullptr;
    QFrame* conControl = nullptr;
    QPushButton* butExit = nullptr;
    QPushButton* butScrCenter = nullptr;
    QGroupBox* fraView = nullptr;
    QLabel* labZoom = nullptr;
    QScrollBar* scrZoom = nullptr;
    QPushButton* optDrawMode[2] = {nullptr, nullptr};
    OptionGroup* drawModes = nullptr;  // optDrawMode(0..1) as option buttons
    QGroupBox* fraRotate = nullptr;
    QScrollBar* scrRotZ = nullptr;
    QScrollBar* scrRotY = nullptr;
    QScrollBar* scrRotX = nullptr;
    QLabel* labAxis[3] = {nullptr, nullptr, nullptr};
    QLabel* labNote = nullptr;

    void Form_KeyDown(int key);
    void scrRot_Change(QScrollBar* bar, std::int16_t RenderSettings::*step);
    void scrZoom_Change();
    void butScrCenter_Click();
    void optDrawMode_Click(int index);
    void conControl_Resize();
    void layoutControls();

    AppState& st_;
    RenderSettings rs_;
    bool rotating_ = false;   // a rotation bar is being set back: its change returns at once
    int renderCount_ = 0;  // how often Render ran
};

}  // namespace uvo
