/*
 * Shows a rendered preview and turns the zoom, rotation and drawing mode controls into changes of
 * rs_, each followed by Render. Render fits the picture's image to its widget, reads both shift
 * bars and has the renderer draw into that image. A rotation is a step of 15 from an arrow key or
 * from a bar that springs back to 0. Sizes flow one way: the control bar's height follows its note
 * and the picture takes the room left below, so a resize lays out first and renders after.
 */
#include "frmrender.h"

#include "platform/scopedflag.h"
#include "platform/texts.h"
#include "widgets/accessible.h"
#include "widgets/captions.h"
#include "widgets/fitting.h"
#include "widgets/optiongroup.h"
#include "widgets/twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

namespace uvo {

// ---------------------------------------------------------------- picture

PreviewPicture::PreviewPicture(QWidget* parent) : QWidget(parent)
{
    // Tells Qt not to clear the widget before a paint; paintEvent keeps that bargain by filling
    // the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(false);
}

void PreviewPicture::fitImage()
{
    // At least 1 x 1, because a QImage without an area is null and cannot be painted on.
    const QSize sz = size().expandedTo(QSize(1, 1));
    if (image_.size() == sz) return;
    QImage img(sz, QImage::Format_RGB32);
    img.fill(Qt::black);
    // The old picture is copied to the top left corner: a larger widget gets black at the right
    // and bottom, a smaller one cuts it off. The painter ends with this block, before img is
    // handed to image_.
    if (!image_.isNull()) {
        QPainter p(&img);
        p.drawImage(0, 0, image_);
    }
    image_ = img;
}

void PreviewPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!image_.isNull()) p.drawImage(0, 0, image_);
}

void PreviewPicture::mousePressEvent(QMouseEvent* e)
{
    // Another button pressed while the left one is held sets this to false, so that press no
    // longer ends in a click. The focus is taken for any button.
    pressed_ = e->button() == Qt::LeftButton;
    setFocus(Qt::MouseFocusReason);
}

void PreviewPicture::mouseReleaseEvent(QMouseEvent* e)
{
    // A click needs press and release of the left button, with the release inside the widget;
    // dragging out before letting go cancels it.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

// ---------------------------------------------------------------- window

namespace {

// The control bar's height, and the narrowest the note may be beside the
// frames.
constexpr int kBarHeight = 84;
constexpr int kNoteNarrowest = 160;

QScrollBar* MakeBar(Qt::Orientation o, int min, int max, int value, int large, QWidget* parent)
{
    auto* b = new QScrollBar(o, parent);
    // The range goes first, since setValue clamps to the range in force at that moment.
    b->setRange(min, max);
    b->setPageStep(large);
    b->setSingleStep(1);
    b->setValue(value);
    return b;
}

QPushButton* MakeButton(const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QIcon CentreIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(1, 1, 13, 13);
    p.drawLine(8, 3, 8, 12);
    p.drawLine(3, 8, 12, 8);
    p.setBrush(Qt::black);
    p.drawEllipse(QPoint(8, 8), 2, 2);
    return QIcon(pm);
}

}  // namespace

frmRender::frmRender(AppState& st, QWidget* parent)
    : FormDialog(parent, kToolDialog,
                 CloseBox::Hides),
      st_(st)
{
    setWindowTitle(st_.text(2536));
    setSizeGripEnabled(false);
    Twips::setWindowSize(this, 7050, 5250);

    conControl = new QFrame(this);
    conControl->setFrameShape(QFrame::NoFrame);
    conControl->resize(470, kBarHeight);

    butScrCenter = MakeButton(QString(), conControl);
    butScrCenter->setIcon(CentreIcon());
    SetToolTipName(butScrCenter, QStringLiteral("Center scrollbars"));
    butScrCenter->setGeometry(4, 8, 26, 26);

    fraView = new QGroupBox(st_.text(2537), conControl);
    fraView->setGeometry(34, 0, 156, 80);
    labZoom = new QLabel(st_.text(2538), fraView);
    labZoom->setGeometry(8, 20, 40, 17);
    // The bar counts in tenths: 1 to 80 stands for a zoom of 0.1 to 8.0, and it starts at 4.0.
    scrZoom = MakeBar(Qt::Horizontal, 1, 80, 40, 10, fraView);
    scrZoom->setGeometry(50, 20, 98, 17);
    LabelFor(labZoom, scrZoom);
    optDrawMode[0] = MakeButton(st_.text(2539), fraView);
    optDrawMode[1] = MakeButton(st_.text(2540), fraView);
    optDrawMode[0]->setGeometry(8, 46, 66, 26);
    optDrawMode[1]->setGeometry(76, 46, 72, 26);
    drawModes = new OptionGroup(this);
    for (QPushButton* b : optDrawMode) drawModes->add(b);
    optDrawMode[0]->setChecked(true);

    fraRotate = new QGroupBox(st_.text(2541), conControl);
    fraRotate->setGeometry(194, 0, 136, 80);
    labAxis[0] = new QLabel(st_.text(2542), fraRotate);
    labAxis[0]->setGeometry(8, 16, 70, 14);
    // With a range of -1 to 1 and a rest position of 0, a rotation bar works as a pair of step
    // buttons; scrRot_Change puts it back after each step.
    scrRotZ = MakeBar(Qt::Horizontal, -1, 1, 0, 1, fraRotate);
    scrRotZ->setGeometry(8, 30, 70, 16);
    labAxis[1] = new QLabel(st_.text(2543), fraRotate);
    labAxis[1]->setGeometry(8, 46, 70, 14);
    scrRotY = MakeBar(Qt::Horizontal, -1, 1, 0, 1, fraRotate);
    scrRotY->setGeometry(8, 60, 70, 16);
    labAxis[2] = new QLabel(st_.text(2544), fraRotate);
    labAxis[2]->setGeometry(86, 16, 46, 14);
    scrRotX = MakeBar(Qt::Vertical, -1, 1, 0, 1, fraRotate);
    scrRotX->setGeometry(98, 30, 17, 46);
    LabelFor(labAxis[0], scrRotZ);
    LabelFor(labAxis[1], scrRotY);
    LabelFor(labAxis[2], scrRotX);

    // Captions wider than their design room: the control grows, and the
    // frames after it move right.
    for (QPushButton* b : optDrawMode) fit::WideEnough(b);
    fit::KeepRight({{optDrawMode[0]}, {optDrawMode[1]}});
    for (QLabel* l : labAxis) fit::WideEnough(l);
    // The fitting runs from the inside out: controls first, then the frames that hold them, then
    // the row of frames. A frame fitted earlier would be measured with the old widths.
    for (QGroupBox* g : {fraView, fraRotate}) {
        fit::ClearTitle(g);
        fit::HoldContents(g);
    }
    fit::KeepRight({{butScrCenter}, {fraView}, {fraRotate}});

    labNote = new QLabel(QStringLiteral("***"), conControl);
    labNote->setWordWrap(true);
    labNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only a starting place; conControl_Resize gives the note its real width and height, and moves
    // the Back button to the right edge.
    labNote->setGeometry(fraRotate->x() + fraRotate->width() + 6, 4, 60, kBarHeight - 8);

    butExit = MakeButton(st_.text(2545), conControl);
    QFont bold = butExit->font();
    bold.setBold(true);
    butExit->setFont(bold);
    butExit->setGeometry(400, 8, 64, 28);

    V = new PreviewPicture(this);
    scrViewH = MakeBar(Qt::Horizontal, -400, 400, 0, 25, this);
    scrViewV = MakeBar(Qt::Vertical, -400, 400, 0, 25, this);
    SetAccessibleRole(V, QAccessible::Canvas);
    SetAccessibleName(V, st_.text(2626));
    SetAccessibleName(scrViewH, st_.text(2627));
    SetAccessibleName(scrViewV, st_.text(2628));

    connect(butExit, &QPushButton::clicked, this, [this] { hide(); });
    connect(butScrCenter, &QPushButton::clicked, this, [this] { butScrCenter_Click(); });
    // The bars got their values before these connections were made, so no Render runs while the
    // window is still being built.
    connect(scrZoom, &QScrollBar::valueChanged, this, [this] { scrZoom_Change(); });
    connect(scrViewH, &QScrollBar::valueChanged, this, [this] { Render(); });
    connect(scrViewV, &QScrollBar::valueChanged, this, [this] { Render(); });
    connect(scrRotX, &QScrollBar::valueChanged, this,
            [this] { scrRot_Change(scrRotX, &RenderSettings::RotStepX); });
    connect(scrRotY, &QScrollBar::valueChanged, this,
            [this] { scrRot_Change(scrRotY, &RenderSettings::RotStepY); });
    connect(scrRotZ, &QScrollBar::valueChanged, this,
            [this] { scrRot_Change(scrRotZ, &RenderSettings::RotStepZ); });
    drawModes->onClick = [this](int i) { optDrawMode_Click(i); };
    connect(V, &PreviewPicture::clicked, this, [this] { Render(); });

    // The form sees the keys before its controls.
    installEventFilter(this);
    // findChildren goes down through all levels and so includes the controls inside the frames. A
    // child made after this point would need the filter installed on it separately.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    conControl->installEventFilter(this);

    // Load: the note from the string table, then the zoom from its bar and a first render.
    CaptionTags captions;
    captions.tag(labNote, 702);
    captions.apply(st_.LanguageOffset);
    // The layout waits for the note's text, because the height of the control bar depends on it.
    layoutControls();
    conControl_Resize();
    scrZoom_Change();
}

void frmRender::Render()
{
    // The image must have the widget's size before the renderer draws into it. The shifts are read
    // afresh from the bars here, while zoom and drawing mode are already in rs_.
    V->fitImage();
    rs_.ShiftH = scrViewH->value();
    rs_.ShiftV = scrViewV->value();
    // Stays empty while the window is hidden. When visible it uses repaint, which paints at once,
    // whereas update at the end only queues a paint for the event loop.
    std::function<void()> refresh;
    if (isVisible()) refresh = [this] { V->repaint(); };
    ::uvo::Render(st_, rs_, V->image(), refresh);
    ++renderCount_;
    V->update();
}

void frmRender::layoutControls()
{
    const int w = width(), h = height();
    conControl->setGeometry(0, 0, w, conControl->height());
    // The width is already set, so the note can wrap to it; only after this call is the bar's
    // height right to be read as the picture's top.
    conControl_Resize();  // the bar as tall as its note needs
    const int top = conControl->height();
    const int vbw = scrViewV->sizeHint().width();
    const int hbh = scrViewH->sizeHint().height();
    // With h = 350, top = 84 and a horizontal bar 17 high, the picture is 249 high. The lower
    // limit of 1 keeps the size positive in a very small window.
    V->setGeometry(0, top, std::max(1, w - vbw), std::max(1, h - top - hbh));
    scrViewV->setGeometry(w - vbw, V->y(), vbw, V->height());
    scrViewH->setGeometry(V->x(), h - hbh, V->width(), hbh);
}

void frmRender::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    layoutControls();
    Render();
}

bool frmRender::eventFilter(QObject* obj, QEvent* ev)
{
    if (ev->type() == QEvent::KeyPress) {
        // Only where the key arrives first, not again while it travels up to the parents.
        QWidget* focus = focusWidget();
        // An ignored key goes on to the parent widgets, which carry this filter too. Acting only
        // at the focus widget, or at the window when nothing has the focus, keeps one key press to
        // one step.
        if (obj == focus || (!focus && obj == this))
            Form_KeyDown(static_cast<QKeyEvent*>(ev)->key());
        return false;  // the control gets the key unchanged
    }
    if (obj == conControl && ev->type() == QEvent::Resize) conControl_Resize();
    return QDialog::eventFilter(obj, ev);
}

void frmRender::Form_KeyDown(int key)
{
    switch (key) {
    case Qt::Key_Left: rs_.RotStepZ = 15; break;
    case Qt::Key_Right: rs_.RotStepZ = -15; break;
    case Qt::Key_Up: rs_.RotStepX = 15; break;
    case Qt::Key_Down: rs_.RotStepX = -15; break;
    default: break;
    }
    // Any key leads to a render, also one that sets no step. The steps are cleared afterwards, so
    // that a later render for a zoom or a shift does not carry this key's turn.
    Render();
    rs_.RotStepZ = 0;
    rs_.RotStepX = 0;
}

void frmRender::scrRot_Change(QScrollBar* bar, std::int16_t RenderSettings::*step)
{
    // Setting the bar back to 0 below emits valueChanged and enters this method again; the flag
    // ends that inner call at once.
    if (rotating_) return;
    ScopedFlag busy(rotating_);
    const int v = bar->value();
    if (v == -1) rs_.*step = -15;
    else if (v == 1) rs_.*step = 15;
    bar->setValue(0);
    // With the focus on the picture, the next arrow key turns the model without also moving this
    // bar.
    V->setFocus(Qt::OtherFocusReason);
    Render();
}

void frmRender::scrZoom_Change()
{
    rs_.RenderZoom = static_cast<float>(scrZoom->value()) / 10.0f;
    Render();
}

void frmRender::butScrCenter_Click()
{
    // There is no Render call here because each bar that really moves triggers one: two when both
    // were shifted, none when both already stand at 0.
    scrViewH->setValue(0);
    scrViewV->setValue(0);
}

void frmRender::optDrawMode_Click(int index)
{
    rs_.Transparent = index == 1;
    V->setFocus(Qt::OtherFocusReason);
    Render();
}

void frmRender::conControl_Resize()
{
    const int inner = conControl->contentsRect().width();
    butExit->move(inner - butExit->width() - 5, butExit->y());
    // The note beside the frames, as tall as its text; where that column is
    // too narrow to read, the note takes a row of its own below the frames.
    // The bar grows to hold it, and the picture below it moves down.
    const int besideFrames = fraRotate->x() + fraRotate->width() + 6;
    const int beside = inner - besideFrames - butExit->width() - 5;
    // With the Back button 64 wide and the frames ending at 330, besideFrames is 336. An inner
    // width of 800 leaves 395, so the note stands beside them; 470 leaves only 65, so it goes
    // below.
    if (beside >= kNoteNarrowest) labNote->setGeometry(besideFrames, 4, beside, kBarHeight - 8);
    else labNote->setGeometry(4, fraRotate->y() + fraRotate->height() + 2, std::max(1, inner - 8), 1);
    fit::WrapTall(labNote);
    const int bar = std::max(kBarHeight, labNote->y() + labNote->height() + 4);
    // A new height sends a Resize event that comes back here through eventFilter. The second pass
    // finds the same height and stops, which the comparison ensures.
    if (conControl->height() != bar) conControl->resize(conControl->width(), bar);
}

}  // namespace uvo
