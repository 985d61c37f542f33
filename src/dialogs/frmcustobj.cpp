/*
 * Edits one custom shape in a modal window, on the working copy st_.CustEditBuffer; the scene gets
 * the copy only after OK. Pt holds two rings of kRingPoints corners, the base ring first and the
 * top ring after it, and the scroll bars hold the ring being edited. Typed numbers, the move
 * buttons and a dropped corner all go through the bars, whose handlers update the text box and
 * write the buffer. While loading_ is set they do not write, so filling the controls leaves the
 * buffer alone. SelPoint, the selected corner, is shared by the rows, the mouse and the drawing.
 */
#include "frmcustobj.h"

#include "dialoglayout.h"

#include "geometry/custshape.h"
#include "platform/convert.h"
#include "platform/scopedflag.h"
#include "platform/shellhelpers.h"
#include "widgets/accessible.h"
#include "widgets/fitting.h"
#include "widgets/changeonset.h"
#include "widgets/optiongroup.h"
#include "widgets/twips.h"
#include "widgets/viewbox.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

// Q_INIT_RESOURCE must not be used inside a namespace, so this wrapper stands in the global one
// for the constructor to call.
static void initDialogResources() { Q_INIT_RESOURCE(dialogs_resources); }

namespace uvo {

namespace {

// The order top, left, height, width is shared by the setters in the constructor and by the values
// EditCustomShape stores; a change here must be made in all three places.
const char* const kWindowKeys[] = {"CustWindowTop", "CustWindowLeft", "CustWindowHeight", "CustWindowWidth"};
// The window is kept at least 470 x 410 pixels.
const QSize kMinimumWindow(470, 410);

const QString kLineColour = QStringLiteral("rgb(224, 224, 224)");

ChangeOnSetScrollBar* Bar(QWidget* parent, int min, int max, int small, int large)
{
    auto* b = new ChangeOnSetScrollBar(Qt::Horizontal, parent);
    b->setMinMax(min, max);
    b->setSmallChange(small);
    b->setLargeChange(large);
    return b;
}

QLineEdit* NumberBox(QWidget* parent)
{
    auto* t = new QLineEdit(parent);
    t->setAlignment(Qt::AlignRight);
    return t;
}

}  // namespace

// ---- the opener ---------------------------------------------------------------------

void EditCustomShape(AppState& st, QWidget* owner)
{
    const int slot = st.doc.selection().SelectedObject;
    if (slot < 0 || slot >= kShapeSlots) return;
    // The buffer is filled before the window is fetched, because a first use builds the window and
    // its constructor already draws from the buffer.
    st.CustEditBuffer = st.doc.scene().CustomShapes[slot];
    frmCustObj& w = frmCustObj::of(st, owner);
    w.LoadFromBuffer();
    // A count beyond 3..10 (a damaged or foreign file) opens clamped; the
    // clamp reaches the object only with OK.
    w.SetAnzahlPunkte(std::clamp(int(st.CustEditBuffer.PointCount), kMinShapeCorners, int(kRingPoints)));
    // The window can be deleted while showModal runs, so it is reached through a guarded pointer
    // afterwards and tested before its geometry is read.
    QPointer<frmCustObj> dialog(&w);
    const QString tag = w.showModal();
    // OK without a difference leaves the document unedited. A stored count of 12 opens as 10 and
    // so does differ: OK alone then writes the shape back.
    if (tag == QLatin1String("OK") && !(st.doc.scene().CustomShapes[slot] == st.CustEditBuffer))
        st.doc.edit(Change::Geometry).scene().CustomShapes[slot] = st.CustEditBuffer;
    // A dialog discarded by its close box leaves the stored rectangle as it was.
    if (!dialog || dialog->discarded()) return;
    const double rect[] = {Twips::windowTop(dialog), Twips::windowLeft(dialog), Twips::windowHeight(dialog),
                           Twips::windowWidth(dialog)};
    for (int i = 0; i < 4; ++i)
        st.writeSetting(QString::fromLatin1(kWindowKeys[i]), PlainNumber(rect[i]));
}

frmCustObj& frmCustObj::of(AppState& st, QWidget* owner)
{
    return FirstUse<frmCustObj>::of(st, owner, [&] { return new frmCustObj(st, owner); });
}

// ---- the load -----------------------------------------------------------------------

frmCustObj::frmCustObj(AppState& st, QWidget* owner)
    : FormDialog(owner, kToolDialog),
      st_(st)
{
    // Comes before buildControls, which loads the arrow pictures from these resources.
    initDialogResources();
    setObjectName(QStringLiteral("frmCustObj"));
    useDesignFont();
    Twips::setWindowSize(this, 9480, 5670);
    setMinimumSize(kMinimumWindow);
    buildControls();
    captions_.tag(this, 642);
    Language();

    // The ring option: "Edit base" loads the base ring into the rows.
    ring_->select(1);
    // The window rectangle from the settings, each value only when it is a number.
    const QSizeF minimum(Twips::fromPxX(kMinimumWindow.width()), Twips::fromPxY(kMinimumWindow.height()));
    using Setter = void (*)(QWidget*, double, const QSizeF&);
    const Setter setters[] = {Twips::setWindowTop, Twips::setWindowLeft, Twips::setWindowHeight,
                              Twips::setWindowWidth};
    for (int i = 0; i < 4; ++i) {
        const Checked<double> v = TextToNumber(st_.setting(QString::fromLatin1(kWindowKeys[i])));
        if (v.ok()) setters[i](this, v.value, minimum);
    }
    // The zoom bar got its value 20 before its onChange was attached, so this call is what carries
    // it into CustZoom, as 2.0.
    scrZoom_Change();
    // A hidden widget gets its resize event only when it is shown, so the first layout is made
    // here by hand.
    FormResize();
}

frmCustObj::~frmCustObj() = default;

void frmCustObj::buildControls()
{
    V = new ViewBox(0, this);
    SetAccessibleRole(V, QAccessible::Canvas);  // a drawing, as the main window's views
    V->setBackColor(QColor(244, 248, 255));
    V->onMouseDown = [this](int, QMouseEvent* e) { V_MouseDown(e->position().x(), e->position().y()); };
    V->onMouseMove = [this](int, QMouseEvent* e) { V_MouseMove(e->position().x(), e->position().y()); };
    V->onMouseUp = [this](int, QMouseEvent* e) { V_MouseUp(e->position().x(), e->position().y()); };
    Twips::place(V, 0, 0, 5895, 4635);

    fraControls = new QWidget(this);
    Twips::place(fraControls, 0, 4860, 5895, 315);
    labZoom = new QLabel(fraControls);
    labZoom->setIndent(fit::kLabelGap);  // off the window's edge
    Twips::move(labZoom, 0, 60);
    captions_.tag(labZoom, 652);
    scrZoom = Bar(fraControls, 5, 100, 5, 10);
    scrZoom->setValue(20);
    Twips::place(scrZoom, 540, 0, 1935, 255);
    scrZoom->onChange = [this] { scrZoom_Change(); };
    LabelFor(labZoom, scrZoom);
    labMousePos = new QLabel(QStringLiteral("-"), fraControls);
    captions_.tagName(labMousePos, 2621);
    Twips::move(labMousePos, 2520, 0);
    labMousePos->adjustSize();

    // The panel "Dimensions".
    fraPoints = new QGroupBox(this);
    Twips::place(fraPoints, 5940, 0, 3495, 4815);
    captions_.tag(fraPoints, 643);
    labPNumberDesc = new QLabel(fraPoints);
    Twips::move(labPNumberDesc, 60, 240);
    captions_.tag(labPNumberDesc, 645);
    labPNumber = new QLabel(fraPoints);
    QFont bold = labPNumber->font();
    bold.setBold(true);
    labPNumber->setFont(bold);
    Twips::place(labPNumber, 1560, 240, 270, 195);
    labPNumber->resize(labPNumber->width(), labPNumber->sizeHint().height());
    sldPoints = new QSlider(Qt::Horizontal, fraPoints);
    // The range is set before valueChanged is connected. Raising the minimum above 0 moves the
    // slider, and sldPoints_Change would then reach for the corner rows, which are made further
    // down.
    sldPoints->setRange(kMinShapeCorners, kRingPoints);
    sldPoints->setSingleStep(1);
    sldPoints->setPageStep(2);
    sldPoints->setTickInterval(1);
    sldPoints->setTickPosition(QSlider::TicksBelow);
    Twips::place(sldPoints, 60, 420, 1695, 495);
    connect(sldPoints, &QSlider::valueChanged, this, [this] { sldPoints_Change(); });
    LabelFor(labPNumberDesc, sldPoints);
    labHeight = new QLabel(fraPoints);
    Twips::move(labHeight, 1860, 240);
    captions_.tag(labHeight, 646);
    txtHeight = NumberBox(fraPoints);
    Twips::place(txtHeight, 1920, 540, 555, 285);
    connect(txtHeight, &QLineEdit::textChanged, this, [this] { txtHeight_Change(); });
    LabelFor(labHeight, txtHeight);
    scrHeight = Bar(fraPoints, 0, kShapeHeightMax, 1, 10);
    Twips::place(scrHeight, 2505, 540, 930, 255);
    scrHeight->onChange = [this] { scrHeight_Change(); };

    // Option 0 is the top ring, stored in Pt from kRingPoints on, and option 1 is the base ring,
    // stored from 0. The argument of loadRows counts the other way round: 1 for the top, 0 for the
    // base.
    ring_ = new OptionGroup(this);
    for (int i = 0; i < 2; ++i) {
        optTopBase[i] = new QRadioButton(fraPoints);
        Twips::move(optTopBase[i], 60, i == 0 ? 1020 : 1260);
        optTopBase[i]->adjustSize();
        captions_.tag(optTopBase[i], 647 + i);
        ring_->add(optTopBase[i]);
    }
    ring_->onClick = [this](int i) { optTopBase_Click(i); };
    labXaxis = new QLabel(fraPoints);
    Twips::move(labXaxis, 720, 1500);
    captions_.tag(labXaxis, 649);
    labYaxis = new QLabel(fraPoints);
    Twips::move(labYaxis, 2340, 1500);
    captions_.tag(labYaxis, 650);

    // The ten rows, one after the other without a gap.
    for (int k = 0; k < kRingPoints; ++k) {
        // The last row, k = 9, starts at 1740 + 2565 = 4305 and ends at 4590, still inside the
        // panel's height of 4815.
        const double top = 1740 + k * 285.0;
        labPoint[k] = new QLabel(QString::number(k + 1) + QLatin1Char(':'), fraPoints);
        Twips::move(labPoint[k], 60, top + 60);
        labPoint[k]->adjustSize();
        // The boxes a little wider than designed, so that "-600" fits; the
        // bars end where they were designed to.
        txtPx[k] = NumberBox(fraPoints);
        Twips::place(txtPx[k], 300, top, 555, 285);
        scrPx[k] = Bar(fraPoints, -kCornerRange, kCornerRange, 1, 10);
        Twips::place(scrPx[k], 885, top, 930, 255);
        txtPy[k] = NumberBox(fraPoints);
        Twips::place(txtPy[k], 1920, top, 555, 285);
        scrPy[k] = Bar(fraPoints, -kCornerRange, kCornerRange, 1, 10);
        Twips::place(scrPy[k], 2505, top, 930, 255);
        scrPx[k]->onChange = [this, k] { scrPx_Change(k); };
        scrPy[k]->onChange = [this, k] { scrPy_Change(k); };
        connect(txtPx[k], &QLineEdit::textChanged, this, [this, k] { txtPx_Change(k); });
        connect(txtPy[k], &QLineEdit::textChanged, this, [this, k] { txtPy_Change(k); });
        for (QWidget* w : {static_cast<QWidget*>(txtPx[k]), static_cast<QWidget*>(scrPx[k]),
                           static_cast<QWidget*>(txtPy[k]), static_cast<QWidget*>(scrPy[k])}) {
            // The row number travels with each control, so that eventFilter can tell which corner
            // to select when one of the four gets the focus.
            w->setProperty("uvoRow", k);
            w->installEventFilter(this);
        }
    }
    Trennlinie[0] = layout::MakeLine(fraPoints, 1860, 1500, 15, 3120, kLineColour);
    Trennlinie[1] = layout::MakeLine(fraPoints, 1860, 180, 15, 720, kLineColour);
    Trennlinie[2] = layout::MakeLine(fraPoints, 120, 960, 3180, 15, kLineColour);

    // The panel "More", on the same place.
    fraMore = new QGroupBox(this);
    Twips::place(fraMore, 5940, 0, 3495, 4815);
    captions_.tag(fraMore, 644);
    labCopy = new QLabel(fraMore);
    Twips::move(labCopy, 120, 1260);
    captions_.tag(labCopy, 653);
    // Button 0, the upper one, copies the base ring to the top ring, and button 1 copies the other
    // way; butCopyBT_Click relies on these indexes.
    for (int i = 0; i < 2; ++i) {
        butCopyBT[i] = layout::Captioned(captions_, i == 0 ? 655 : 654, new QPushButton(fraMore), 120,
                                         i == 0 ? 1500 : 1860, 3255, 315);
        butCopyBT[i]->setAutoDefault(false);
        connect(butCopyBT[i], &QPushButton::clicked, this, [this, i] { butCopyBT_Click(i); });
    }
    labMoveAll = new QLabel(fraMore);
    Twips::move(labMoveAll, 120, 2700);
    captions_.tag(labMoveAll, 703);
    // The order left, up, right, down is shared by the places, the pictures, the tool tips 2803 to
    // 2806 and the index handed to MoveAllStep. The places form a cross around 1500, 3420.
    const double movePlaces[4][2] = {{1140, 3420}, {1500, 3060}, {1860, 3420}, {1500, 3780}};
    const char* const pictures[4] = {"move_left", "move_up", "move_right", "move_down"};
    for (int i = 0; i < 4; ++i) {
        butMoveAll[i] = new QToolButton(fraMore);
        butMoveAll[i]->setIcon(QIcon(QStringLiteral(":/dialogs/%1.png").arg(QLatin1String(pictures[i]))));
        Twips::place(butMoveAll[i], movePlaces[i][0], movePlaces[i][1], 315, 315);
        connect(butMoveAll[i], &QToolButton::clicked, this, [this, i] { butMoveAll_Click(i); });
    }
    // This matches the tab strip, whose first tab becomes current as soon as it is added. The
    // signal is connected only after that, so TabStrip1_Click does not run for it.
    fraMore->hide();

    TabStrip1 = new QTabBar(this);
    TabStrip1->addTab(QString());
    TabStrip1->addTab(QString());
    TabStrip1->setTabData(0, QStringLiteral("dimensions"));
    TabStrip1->setTabData(1, QStringLiteral("more"));
    TabStrip1->setDrawBase(false);
    Twips::place(TabStrip1, 5940, 4800, 3495, 375);
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });

    Line1 = layout::MakeLine(this, 0, 5220, 9420, 15, kLineColour);
    butHelp = layout::Captioned(captions_, 576, new QPushButton(this), 0, 5280, 1275, 315);
    butOK = layout::Captioned(captions_, 544, new QPushButton(this), 7320, 5280, 975, 315);
    butCancel = layout::Captioned(captions_, 545, new QPushButton(this), 8400, 5280, 975, 315);
    // An auto-default button of a dialog is pressed by Enter in a text box; without it, Enter
    // after a typed number does not close the window.
    for (QPushButton* b : {butHelp, butOK, butCancel}) b->setAutoDefault(false);
    connect(butHelp, &QPushButton::clicked, this, [this] { butHelp_Click(); });
    connect(butOK, &QPushButton::clicked, this, [this] { butOK_Click(); });
    connect(butCancel, &QPushButton::clicked, this, [this] { butCancel_Click(); });
}

void frmCustObj::Language()
{
    captions_.apply(st_.LanguageOffset);
    setWindowTitle(st_.text(642));
    TabStrip1->setTabText(0, st_.text(643));
    TabStrip1->setTabText(1, st_.text(644));
    SetToolTipName(V, st_.text(2800));
    SetToolTipName(scrHeight, st_.text(646));
    for (int i = 0; i < 4; ++i) SetToolTipName(butMoveAll[i], st_.text(2803 + i));
    for (int k = 0; k < kRingPoints; ++k) {
        // For row 0 this gives text 658, then "1: ", to which the name of the axis is added.
        const QString point = st_.text(658) + QLatin1Char(' ') + QString::number(k + 1) + QStringLiteral(": ");
        SetToolTipName(txtPx[k], point + st_.text(649));
        SetToolTipName(scrPx[k], point + st_.text(649));
        SetToolTipName(txtPy[k], point + st_.text(650));
        SetToolTipName(scrPy[k], point + st_.text(650));
    }
    // The order matters from here on: the labels take the width of their new texts first, then the
    // fields are moved clear of them, and the rows are placed last.
    for (QWidget* w : std::initializer_list<QWidget*>{labZoom, labPNumberDesc, labHeight, labXaxis, labYaxis,
                                                       labCopy, labMoveAll, optTopBase[0], optTopBase[1]})
        w->adjustSize();
    fit::FieldAfterLabel(labZoom, scrZoom);
    labMousePos->move(std::max(labMousePos->x(), scrZoom->x() + scrZoom->width() + 6), labMousePos->y());
    fit::FieldAfterLabel(labPNumberDesc, labPNumber);
    placePointRows();
    fit::WideFromRight({butCancel, butOK});
}

// The panel's controls one below the other where the desktop's controls are
// taller than the design's, each row moving as one; the line beside the
// point count begins below the panel's title.
void frmCustObj::placePointRows()
{
    QFrame* beside = Trennlinie[1];
    const int top = std::max(beside->y(), fit::BelowTitle(fraPoints));
    // The lower end of the line stays where it was. A line from 12 to 60 under a title that ends
    // at 20 gets the top 20 and the height 40.
    beside->setGeometry(beside->x(), top, beside->width(), beside->y() + beside->height() - top);
    fit::Rows rows{{labPNumberDesc, labPNumber, labHeight, beside},
                   {sldPoints},
                   {txtHeight, scrHeight},
                   {Trennlinie[2]},
                   {optTopBase[0]},
                   {optTopBase[1]},
                   {labXaxis, labYaxis, Trennlinie[0]}};
    // All ten rows get their place, whatever the point count, so showing more rows later needs no
    // new layout.
    for (int k = 0; k < kRingPoints; ++k) rows.append({labPoint[k], txtPx[k], scrPx[k], txtPy[k], scrPy[k]});
    fit::KeepBelow(rows);
}

void frmCustObj::LoadFromBuffer()
{
    const CustomShape& b = st_.CustEditBuffer;
    {
        // The flag keeps the clamped height out of the buffer. A stored height of -5 is shown as
        // 0, but the buffer holds -5 until the user moves the bar or types a height.
        ScopedFlag loading(loading_);
        scrHeight->setValue(std::clamp(int(b.ShapeHeight), 0, kShapeHeightMax));
        txtHeight->setText(PlainInt(scrHeight->value()));
    }
    // The window is reused and may still stand on the top ring. If it already stands on the base,
    // optTopBase_Click returns at once, so the rows are loaded by the next line in either case.
    ring_->select(1);
    loadRows(0);
}

// ---- layout -------------------------------------------------------------------------

void frmCustObj::resizeEvent(QResizeEvent* e)
{
    FormDialog::resizeEvent(e);
    FormResize();
}

void frmCustObj::FormResize()
{
    // The outer size is kept at least 470 x 410 pixels.
    const QSize frame = frameGeometry().size() - size();
    // The limit is meant for the window with its frame, while Qt's minimum size leaves the frame
    // out. A frame that adds 16 by 39 pixels gives 454 by 371.
    const QSize minimum = kMinimumWindow - frame;
    // Setting a new minimum can resize the window and so bring control back here through
    // resizeEvent; the comparison ends that circle.
    if (minimumSize() != minimum) setMinimumSize(minimum);

    const int W = width(), H = height();
    fraPoints->move(W - fraPoints->width(), 0);
    fraMore->move(fraPoints->pos());
    TabStrip1->move(fraPoints->x(), fraPoints->height());
    // The lowest 60 pixels are kept for the zoom strip, the line and the buttons. A window 800
    // wide with a panel of 233 leaves a view of 562; the limit of 0 prevents a negative size. The
    // strip and the line below are placed from the view's height, so the view comes first.
    V->setGeometry(0, 0, std::max(0, W - fraPoints->width() - 5), std::max(0, H - 60));
    fraControls->setGeometry(0, V->height(), V->width(), fraControls->height());
    Line1->setGeometry(0, fraControls->y() + fraControls->height() + 3, W, 1);
    const int buttonsTop = H - butHelp->height() - 2;
    butHelp->move(5, buttonsTop);
    butCancel->move(W - butCancel->width() - 5, buttonsTop);
    butOK->move(butCancel->x() - butOK->width() - 5, buttonsTop);
    // The picture is made for the view's size and must be drawn again whenever that changes.
    CustObjDraw();
}

// ---- drawing ------------------------------------------------------------------------

bool frmCustObj::editTop() const { return ring_ && ring_->selected() == 0; }

// Read from the bars, not the buffer, so the picture and the mouse work with the clamped values
// the user sees. The ring not being edited has no bars, and CustObjDraw takes it from the buffer
// as stored.
std::array<Point2D, kRingPoints> frmCustObj::shownRing() const
{
    std::array<Point2D, kRingPoints> r{};
    for (int k = 0; k < kRingPoints; ++k) r[k] = {Int16(scrPx[k]->value()), Int16(scrPy[k]->value())};
    return r;
}

void frmCustObj::showBox(const QImage& picture) { V->setPicture(picture); }

void frmCustObj::CustObjRefresh()
{
    ClearShapePicture(picture_, {V->width(), V->height(), CustZoom});
    showBox(picture_);
}

void frmCustObj::CustObjDraw()
{
    const CustomShape& b = st_.CustEditBuffer;
    ShapeDrawing d;
    d.box = {V->width(), V->height(), CustZoom};
    d.edited = shownRing();
    // The other ring is the one not on the bars: the base from Pt[0] while the top is edited,
    // otherwise the top from Pt[kRingPoints].
    const int other = editTop() ? 0 : kRingPoints;
    for (int k = 0; k < kRingPoints; ++k) d.other[k] = b.Pt[other + k];
    d.count = b.PointCount;
    d.top = editTop();
    d.selected = SelPoint;
    d.languageOffset = st_.LanguageOffset;
    // The drawing returns the selection that is to hold from now on, so a redraw can change
    // SelPoint.
    SelPoint = DrawShapePicture(picture_, d);
    showBox(picture_);
}

// ---- the count, the ring and the rows ---------------------------------------------

void frmCustObj::SetAnzahlPunkte(int n)
{
    // A count out of range changes nothing; callers with foreign data clamp it first, as
    // EditCustomShape does.
    if (n > kRingPoints || n < kMinShapeCorners) {
        st_.uiRef().messageBox(
            QStringLiteral("Internal Error, UVO ApCount: unvalid value in Sub AnzahlPunkte frmCustObj"));
        return;
    }
    // With a count of 4, rows 1 to 4 are shown and the rest hidden. The hidden corners stay in the
    // buffer and come back when the count is raised.
    for (int k = 0; k < kRingPoints; ++k)
        for (QWidget* w : {static_cast<QWidget*>(labPoint[k]), static_cast<QWidget*>(txtPx[k]),
                           static_cast<QWidget*>(scrPx[k]), static_cast<QWidget*>(txtPy[k]),
                           static_cast<QWidget*>(scrPy[k])})
            w->setVisible(k < n);
    labPNumber->setText(QString::number(n));
    st_.CustEditBuffer.PointCount = Int16(n);
    // Moving the slider calls this method again through sldPoints_Change. That second run finds
    // the slider already at n, so it goes no deeper, and the redraw follows it.
    if (sldPoints->value() != n) sldPoints->setValue(n);
}

void frmCustObj::sldPoints_Change()
{
    SetAnzahlPunkte(sldPoints->value());
    CustObjDraw();
}

void frmCustObj::loadRows(int ring)
{
    // Each bar moved below runs its change handler, which would otherwise write the clamped number
    // into the buffer. A corner beyond kCornerRange is thus shown at the limit but stays stored as
    // it was until it is edited.
    ScopedFlag loading(loading_);
    const int first = ring == 1 ? kRingPoints : 0;
    for (int k = 0; k < kRingPoints; ++k) {
        const Point2D p = st_.CustEditBuffer.Pt[first + k];
        scrPx[k]->setValue(std::clamp(int(p.X), -kCornerRange, kCornerRange));
        scrPy[k]->setValue(std::clamp(int(p.Y), -kCornerRange, kCornerRange));
        // The boxes show the bars' values, also where a bar did not move.
        txtPx[k]->setText(PlainInt(scrPx[k]->value()));
        txtPy[k]->setText(PlainInt(scrPy[k]->value()));
    }
}

void frmCustObj::optTopBase_Click(int index)
{
    // A second click on the current ring must not reload the rows.
    if (index == lastRing_) return;
    loadRows(index == 0 ? 1 : 0);
    lastRing_ = index;
    CustObjDraw();
}

void frmCustObj::scrPx_Change(int k)
{
    // Writing the text raises textChanged, which sets the bar to the value it already has. A text
    // equal to the one in the box raises nothing, and so the round trip between box and bar ends.
    txtPx[k]->setText(PlainInt(scrPx[k]->value()));
    // While the top ring is edited, row k = 2 writes Pt[12]; for the base ring it writes Pt[2].
    // The buffer is written before the redraw, which also reads it.
    if (!loading_) st_.CustEditBuffer.Pt[editTop() ? k + kRingPoints : k].X = Int16(scrPx[k]->value());
    CustObjDraw();
}

void frmCustObj::scrPy_Change(int k)
{
    // As for X, the box is brought in line first, then the buffer, then the picture.
    txtPy[k]->setText(PlainInt(scrPy[k]->value()));
    if (!loading_) st_.CustEditBuffer.Pt[editTop() ? k + kRingPoints : k].Y = Int16(scrPy[k]->value());
    CustObjDraw();
}

bool frmCustObj::trySet(ChangeOnSetScrollBar* bar, double value)
{
    const Checked<Int16> v = FitHalfEven<Int16>(value);
    // A value outside the range is refused, not clamped: 99999 does not fit an Int16 and leaves
    // the bar where it was. Taking the smaller and larger limit keeps the test right for a bar
    // whose ends are swapped.
    if (!v.ok() || v.value < std::min(bar->min(), bar->max()) || v.value > std::max(bar->min(), bar->max()))
        return false;
    bar->setValue(v.value);
    return true;
}

// Every change of a box's text, keystroke by keystroke: a number within the
// bar's range moves the bar (which writes the number back in its plain form);
// anything else is ignored and stays in the box.
void frmCustObj::txtPx_Change(int k)
{
    const Checked<double> v = TextToNumber(txtPx[k]->text());
    if (v.ok()) trySet(scrPx[k], v.value);
}

void frmCustObj::txtPy_Change(int k)
{
    const Checked<double> v = TextToNumber(txtPy[k]->text());
    if (v.ok()) trySet(scrPy[k], v.value);
}

void frmCustObj::txtHeight_Change()
{
    const Checked<double> v = TextToNumber(txtHeight->text());
    if (v.ok()) trySet(scrHeight, v.value);
}

void frmCustObj::scrHeight_Change()
{
    txtHeight->setText(PlainInt(scrHeight->value()));
    // No redraw follows, since the drawing is given no height.
    if (!loading_) st_.CustEditBuffer.ShapeHeight = Int16(scrHeight->value());
}

// ---- the panel "More" -------------------------------------------------------------

void frmCustObj::butCopyBT_Click(int index)
{
    CustomShape& b = st_.CustEditBuffer;
    const MsgResult answer = st_.uiRef().messageBox(st_.text(index == 0 ? 639 : 640), MsgButtons::YesNo,
                                                    MsgIcon::Question);
    // All ten corners are copied, not just those within the point count, so a count raised later
    // shows matching corners too.
    if (answer == MsgResult::Yes)
        for (int k = 0; k < kRingPoints; ++k) {
            if (index == 0) b.Pt[k + kRingPoints] = b.Pt[k];
            else b.Pt[k] = b.Pt[k + kRingPoints];
        }
    // The bars must follow the buffer when the copy went into the ring being edited, as the
    // drawing and the mouse read the bars. After No, the same corners are loaded again.
    loadRows(editTop() ? 1 : 0);
    CustObjDraw();
}

void frmCustObj::butMoveAll_Click(int index)
{
    const QPoint step = MoveAllStep(index);
    // Only the corners in use move. Each coordinate is tried on its own, so one at the end of its
    // bar stays there while the others go on; the bars' handlers store and draw every step taken.
    for (int k = 0; k < st_.CustEditBuffer.PointCount && k < kRingPoints; ++k) {
        trySet(scrPx[k], scrPx[k]->value() + step.x());
        trySet(scrPy[k], scrPy[k]->value() + step.y());
    }
}

void frmCustObj::TabStrip1_Click()
{
    // The tab is known by its data, not its caption, which changes with the language.
    const bool more = TabStrip1->tabData(TabStrip1->currentIndex()).toString().toLower() == QLatin1String("more");
    // The panel of the tab comes to the front; the other one is hidden
    // behind it, out of the keyboard's reach.
    fraMore->setVisible(more);
    fraPoints->setVisible(!more);
    (more ? fraMore : fraPoints)->raise();
}

// ---- the buttons and the close box ----------------------------------------------------

void frmCustObj::butOK_Click() { hideWithTag(QStringLiteral("OK")); }
void frmCustObj::butCancel_Click() { hideWithTag(QStringLiteral("Cancel")); }
// Leaving through reject carries the Cancel tag, so EditCustomShape does not copy the buffer to
// the scene. The edits stay in the buffer until the next opening overwrites it.
void frmCustObj::reject() { butCancel_Click(); }
void frmCustObj::butHelp_Click() { ShowHelpPage(st_, QStringLiteral("objcust.htm")); }

// ---- the zoom, the focus and the mouse ------------------------------------------------

void frmCustObj::scrZoom_Change()
{
    // The bar counts in tenths: its range of 5 to 100 gives zooms from 0.5 to 10.
    CustZoom = scrZoom->value() / 10.0;
    CustObjDraw();
}

void frmCustObj::row_GotFocus(int k)
{
    // Focus in any control of a row selects that corner, so the picture marks the one whose
    // numbers are being edited.
    SelPoint = k;
    CustObjDraw();
}

bool frmCustObj::eventFilter(QObject* obj, QEvent* ev)
{
    if (ev->type() == QEvent::FocusIn) {
        const QVariant row = obj->property("uvoRow");
        if (row.isValid()) row_GotFocus(row.toInt());
    }
    // The event is passed on in every case; the filter only takes note of the focus and never
    // consumes it.
    return FormDialog::eventFilter(obj, ev);
}

void frmCustObj::V_MouseDown(double x, double y)
{
    const ShapeBox box{V->width(), V->height(), CustZoom};
    const int hit = HitCorner(box, shownRing(), st_.CustEditBuffer.PointCount, QPointF(x, y));
    if (hit < 0) return;
    // The first press on a corner only selects it. A drag starts with a press on the corner that
    // is already selected, so choosing a corner cannot move it.
    if (hit != SelPoint) {
        SelPoint = hit;
        CustObjDraw();
        return;
    }
    PointDragging = true;
    dragMouse_ = QPointF(x, y);
    dragLines_ = false;
    // The drag marks go onto a copy. picture_ stays without them, and each mouse move can start
    // again from it without a full redraw.
    QImage shown = picture_;
    DrawShapeDrag(shown, {dragMouse_, false, {}, {}});
    showBox(shown);
}

void frmCustObj::V_MouseMove(double x, double y)
{
    const ShapeBox box{V->width(), V->height(), CustZoom};
    const int rx = ReadoutValue(UnitsX(box, x)), ry = ReadoutValue(UnitsY(box, y));
    const std::array<Point2D, kRingPoints> ring = shownRing();
    const int n = st_.CustEditBuffer.PointCount;
    if (PointDragging) {
        // The two neighbours are the ends of the lines drawn to the mouse. The corner itself stays
        // in the bars and the buffer until the button is released.
        const auto [previous, next] = DragNeighbours(SelPoint, n);
        labMousePos->setText(MousePositionText(st_.LanguageOffset, rx, ry, true, -1));
        dragMouse_ = QPointF(x, y);
        dragLines_ = true;
        QImage shown = picture_;
        // The clamp keeps both indexes inside the ring's ten entries, whatever DragNeighbours
        // returns.
        DrawShapeDrag(shown, {dragMouse_, true, FoundCornerPixel(box, ring[std::clamp(previous, 0, 9)]),
                              FoundCornerPixel(box, ring[std::clamp(next, 0, 9)])});
        showBox(shown);
    } else {
        labMousePos->setText(
            MousePositionText(st_.LanguageOffset, rx, ry, false, HitCorner(box, ring, n, QPointF(x, y))));
    }
    // The text's length changes with the position, so the label is fitted again after each move.
    labMousePos->adjustSize();
}

void frmCustObj::V_MouseUp(double x, double y)
{
    // Takes the drag marks off the view, also when neither coordinate of the drop is accepted.
    showBox(picture_);
    if (PointDragging && SelPoint >= 0 && SelPoint < kRingPoints) {
        const ShapeBox box{V->width(), V->height(), CustZoom};
        // The bars take what lies within their range; the X is stored and
        // drawn before the Y is set.
        if (const auto vx = DropValue(UnitsX(box, x))) scrPx[SelPoint]->setValue(*vx);
        // X and Y are accepted separately: a drop whose Y gives no value still moves the corner in
        // X. Setting a bar stores the value and redraws through its handler.
        if (const auto vy = DropValue(UnitsY(box, y))) scrPy[SelPoint]->setValue(*vy);
    }
    // Every release ends the drag, whether or not the corner moved.
    PointDragging = false;
}

}  // namespace uvo
