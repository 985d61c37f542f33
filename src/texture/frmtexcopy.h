// The copy-texture dialog: the designer picks any side of any object of the
// scene, sees what it holds (its texture file and area, or its colour) and
// confirms; the texture dialog then puts that side's texture or colour into
// its controls for the side being edited.
//
// The dialog is made at its first use and kept hidden after OK and Cancel;
// its lists are rebuilt at every opening. Its result is its Tag: "True" for
// OK, "False" for Cancel, Esc and the close box (which also unloads it).
// Its controls are its own; a GUI test reaches them through the tests' view
// of the dialog (tests/support/texcopy_test_view.h).
#pragma once

#include "model/appstate.h"
#include "widgets/captions.h"
#include "widgets/formdialog.h"

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace uvo {

namespace test {
class TextureCopyView;
}

// The side chosen in the copy dialog.
struct TexCopySource {
    int object = 0;
    int side = 0;
};

class frmTexCopy : public FormDialog {
    Q_OBJECT
public:
    // The dialog's load (Form_Load).
    frmTexCopy(AppState& st, QWidget* owner);
    AppState& state() const { return st_; }

    // The opening: the objects of the scene listed (their side names read
    // again) with the selected object chosen, and the side being edited
    // remembered (TexDialogSide), whose own texture OK does not take.
    void listScene(int editedSide);
    // The object and the side chosen in the lists (a side of -1 when none).
    TexCopySource chosen() const;

    // An object chosen: its sides are listed and the first is chosen.
    void cmbObject_Click();
    // A side chosen: what it holds, and whether OK may take it.
    void lstTextur_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    friend class test::TextureCopyView;

    std::array<QLabel*, 3> Label{};
    QComboBox* cmbObject = nullptr;
    QListWidget* lstTextur = nullptr;
    QPlainTextEdit* txtTextur = nullptr;
    QPushButton* butCancel = nullptr;
    QPushButton* butOK = nullptr;

    void Form_Load();
    void butOK_Click();
    void butCancel_Click();

    AppState& st_;
    CaptionTags captions_;
};

// The texture dialog's copy command up to the choice: lists the objects of
// the scene (their side names read again) with the selected object chosen,
// remembers the side being edited (TexDialogSide), shows the dialog modally
// and returns the side chosen with OK, nothing after Cancel, Esc or the
// close box.
std::optional<TexCopySource> ChooseTextureToCopy(AppState& st, QWidget* owner, int editedSide);

}  // namespace uvo
