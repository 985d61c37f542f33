// The colour palette dialog: three bars for red, green and blue with number
// boxes beside them, a swatch of the mixed colour and 64 cells that the
// designer fills by dragging the swatch onto a cell and takes back by
// clicking a cell. Lamps and lines get their colour through it.
//
// The dialog is made at its first use in a run and kept: OK and Cancel only
// hide it, the close box unloads it. The cells are stored in the user's
// palette file whenever one changes, at the close box and at the program's
// exit, so a colour added is never lost. Its result is its Tag ("ok" after
// OK) and the colour in AppState::PaletteResult. Its controls are its own; a
// GUI test reaches them through the tests' view of the dialog
// (tests/support/palette_test_view.h).
#pragma once

#include "model/appstate.h"
#include "model/palette.h"
#include "widgets/captions.h"
#include "widgets/formdialog.h"

#include <QCursor>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace uvo {

namespace test {
class PaletteDialogView;
}

class ChangeOnSetScrollBar;
class ChangeOnSetTextBox;
class DragLayer;
class LineShape;
class PictureBox;

class frmPalette : public FormDialog {
    Q_OBJECT
public:
    // The dialog's load (Form_Load): the cells from the palette file.
    frmPalette(AppState& st, QWidget* owner);
    ~frmPalette() override;
    AppState& state() const { return st_; }

    // The cells as the dialog holds them.
    const PaletteCells& cells() const { return cells_; }
    // The bars set to `colour`; their numbers, read-outs and the mixed colour
    // follow.
    void setMixedColour(const RGBBytes& colour);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class test::PaletteDialogView;

    QGroupBox* fraColor = nullptr;
    std::array<ChangeOnSetScrollBar*, 3> scrColor{};
    std::array<ChangeOnSetTextBox*, 3> txtColor{};
    std::array<QLabel*, 3> labColor{};
    std::array<PictureBox*, 3> shpColor{};
    PictureBox* swatch = nullptr;  // labColor(3): the mixed colour, dragged onto a cell
    std::array<LineShape*, 6> LineColor{};
    QGroupBox* fraPalette = nullptr;
    std::array<PictureBox*, kPaletteCells> labPal{};
    QLabel* labHinweis = nullptr;
    QPushButton* butOK = nullptr;
    QPushButton* butCancel = nullptr;
    DragLayer* drag = nullptr;

    void build();
    void Form_Load();
    void Form_Unload();
    void scrColor_Change(int index);
    void txtColor_Change(int index);
    void labPal_Click(int index);
    void labPal_DragOver(int index, QWidget* source, int state);
    void labPal_DragDrop(int index);
    void butOK_Click();
    void butCancel_Click();
    void showCell(int index);
    // Stores the cells in the user's palette file; a failure is reported.
    void savePalette();

    AppState& st_;
    CaptionTags captions_;
    PaletteCells cells_{};
    QCursor dragCopy_, dragNo_;
};

// The palette dialog as its callers use it: the Tag emptied, the bars preset
// to `start`, the dialog shown modally. True when it was confirmed with OK;
// the colour is then in st.PaletteResult.
bool ShowPalette(AppState& st, QWidget* owner, const RGBBytes& start);

}  // namespace uvo
