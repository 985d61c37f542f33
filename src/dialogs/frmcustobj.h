// The shape editor: the modal dialog in which the designer edits the outline
// of a custom prism, its corners per ring (3 to 10), its height and the X and
// Y of every corner of the base or the top ring, with the mouse in the
// drawing box or in the rows of values; two buttons copy one ring onto the
// other, four move all corners of the edited ring by one unit. It works on
// the work copy AppState::CustEditBuffer; EditCustomShape fills that copy
// from the selected object and takes it back on OK. The box's rules are in
// geometry/custshape.h. Its controls and its zoom, chosen corner and drag are
// its own; a GUI test reaches them through the tests' view of the dialog
// (tests/support/custobj_test_view.h).
#pragma once

#include "model/appstate.h"
#include "widgets/captions.h"
#include "widgets/formdialog.h"

#include <QImage>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabBar;
class QToolButton;
class QRadioButton;

namespace uvo {

namespace test {
class ShapeEditorView;
}

class ChangeOnSetScrollBar;
class OptionGroup;
class ViewBox;
struct ShapeDrawing;

// Edits the outline of the selected object (a custom prism): the dialog is
// filled from a copy of the outline, shown modally, and on OK the copy
// becomes the object's outline. Its window rectangle is stored after every
// close.
void EditCustomShape(AppState& st, QWidget* owner);

class frmCustObj : public FormDialog {
    Q_OBJECT
public:
    frmCustObj(AppState& st, QWidget* owner);
    ~frmCustObj() override;
    AppState& state() const { return st_; }

    // The one dialog of a run, made at its first use (which runs its load).
    static frmCustObj& of(AppState& st, QWidget* owner);

    // ---- public methods ----
    // The number of corners per ring (3..10); any other count is refused with
    // the internal-error message. Does not redraw.
    void SetAnzahlPunkte(int n);
    void Language();
    // The box cleared with its axes, and the whole box redrawn.
    void CustObjRefresh();
    void CustObjDraw();
    // The opener's filling: the height and the base ring into the controls
    // ("Edit base" selected). A value beyond its bar's range is shown at the
    // range's end and stored only when the designer changes that control.
    void LoadFromBuffer();

    // ---- handlers ----
    void sldPoints_Change();
    void optTopBase_Click(int index);
    void scrPx_Change(int k);
    void scrPy_Change(int k);
    void txtPx_Change(int k);
    void txtPy_Change(int k);
    void scrHeight_Change();
    void txtHeight_Change();
    void butCopyBT_Click(int index);
    void butMoveAll_Click(int index);
    void TabStrip1_Click();
    void butOK_Click();
    void butCancel_Click();
    void butHelp_Click();
    void scrZoom_Change();
    void row_GotFocus(int k);
    void V_MouseDown(double x, double y);
    void V_MouseMove(double x, double y);
    void V_MouseUp(double x, double y);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void reject() override;  // Esc: Cancel
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    friend class test::ShapeEditorView;

    // ---- form state ----
    double CustZoom = 2;
    int SelPoint = 0;
    bool PointDragging = false;

    // ---- controls ----
    ViewBox* V = nullptr;
    QWidget* fraControls = nullptr;
    QLabel* labZoom = nullptr;
    ChangeOnSetScrollBar* scrZoom = nullptr;
    QLabel* labMousePos = nullptr;
    QGroupBox* fraPoints = nullptr;
    QGroupBox* fraMore = nullptr;
    QTabBar* TabStrip1 = nullptr;
    QFrame* Line1 = nullptr;
    // The separator lines of the panel "Dimensions": beside the rows, beside
    // the point count, below the point count.
    std::array<QFrame*, 3> Trennlinie{};
    QPushButton* butHelp = nullptr;
    QPushButton* butOK = nullptr;
    QPushButton* butCancel = nullptr;
    QLabel* labPNumberDesc = nullptr;
    QLabel* labPNumber = nullptr;
    QSlider* sldPoints = nullptr;
    QLabel* labHeight = nullptr;
    QLineEdit* txtHeight = nullptr;
    ChangeOnSetScrollBar* scrHeight = nullptr;
    std::array<QRadioButton*, 2> optTopBase{};
    QLabel* labXaxis = nullptr;
    QLabel* labYaxis = nullptr;
    std::array<QLabel*, kRingPoints> labPoint{};
    std::array<QLineEdit*, kRingPoints> txtPx{};
    std::array<QLineEdit*, kRingPoints> txtPy{};
    std::array<ChangeOnSetScrollBar*, kRingPoints> scrPx{};
    std::array<ChangeOnSetScrollBar*, kRingPoints> scrPy{};
    QLabel* labCopy = nullptr;
    std::array<QPushButton*, 2> butCopyBT{};
    QLabel* labMoveAll = nullptr;
    std::array<QToolButton*, 4> butMoveAll{};

    void buildControls();
    void placePointRows();
    void FormResize();
    bool editTop() const;
    // The rows of the edited ring as the bars show them.
    std::array<Point2D, kRingPoints> shownRing() const;
    // The rows from a ring of the buffer (0 base, 1 top), storing nothing.
    void loadRows(int ring);
    // A bar set from code to a value it may refuse: false when refused.
    static bool trySet(ChangeOnSetScrollBar* bar, double value);
    void showBox(const QImage& picture);

    AppState& st_;
    CaptionTags captions_;
    OptionGroup* ring_ = nullptr;
    int lastRing_ = 0;         // the ring option handled last
    bool loading_ = false;     // rows filled from the buffer: the bars store nothing
    QImage picture_;           // the box as CustObjDraw left it
    QPointF dragMouse_;
    bool dragLines_ = false;
};

}  // namespace uvo
