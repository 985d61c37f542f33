// The options dialog: the program's seven folders, the credits line written
// into macros and project files, the language of the next start, and the
// special options (which change the moment they are clicked, whatever the
// dialog's end). Every opening starts from the stored settings (a folder
// never set shows as not set), OK stores only what the user changed, and OK,
// Cancel and the close box unload it. Its rules are in windowrules/programoptions.h.
// Its controls are its own; a GUI test reaches them through the tests' view of
// the dialog (tests/support/options_test_view.h).
#pragma once

#include "model/appstate.h"
#include "widgets/captions.h"
#include "widgets/formdialog.h"
#include "windowrules/programoptions.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace uvo {

namespace test {
class OptionsDialogView;
}

class ChangeOnSetCheckBox;
class OptionGroup;

// Shows the options dialog modally (the Project menu's Options item).
void ShowOptions(AppState& st, QWidget* owner);

class frmOptions : public FormDialog {
    Q_OBJECT
public:
    frmOptions(AppState& st, QWidget* owner);
    AppState& state() const { return st_; }
    void Language();

    // The form from the controls.
    OptionsForm form() const;

    // ---- handlers ----
    void butOK_Click();
    void butCancel_Click();
    void butHelp_Click();
    void butPath_Click(int index);
    void tbsOptions_Click();
    void optGenLang_Click(int index);
    void butSpecialOptions_Click();
    void butSpecialOptionsBack_Click();
    void chkSpecialOptions_Click(int index);
    void cmbSpecialOptions_Click(int index);

protected:
    void reject() override;  // Esc: back from the special options, else Cancel

private:
    friend class test::OptionsDialogView;

    // ---- controls ----
    QTabBar* tbsOptions = nullptr;
    QPushButton* butHelp = nullptr;
    QPushButton* butOK = nullptr;
    QPushButton* butCancel = nullptr;
    QGroupBox* fraGeneral = nullptr;
    QGroupBox* fraPaths = nullptr;
    QGroupBox* fraCredits = nullptr;
    std::array<QLabel*, kFolderCount> labPath{};
    std::array<QLineEdit*, kFolderCount> txtPath{};
    std::array<QPushButton*, kFolderCount> butPath{};
    QLabel* Label1 = nullptr;
    QLabel* labGenLang = nullptr;
    std::array<QRadioButton*, 2> optGenLang{};
    std::array<QLabel*, 2> labLangDesc{};
    ChangeOnSetCheckBox* chkBigToolbar = nullptr;
    QPushButton* butSpecialOptions = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtCredits = nullptr;
    QLabel* labCredits = nullptr;
    QGroupBox* fraSpecialOptions = nullptr;
    QLabel* imgSpecialOptions = nullptr;
    std::array<QLabel*, 3> labSpecialOptions{};
    QComboBox* cmbSpecialOptions1 = nullptr;
    std::array<ChangeOnSetCheckBox*, kSpecialOptionBoxes> chkSpecialOptions{};
    QPushButton* butSpecialOptionsBack = nullptr;

    void buildGeneral();
    void buildPaths();
    void placePathRows();
    void buildCredits();
    void buildSpecialOptions();
    void coverWithSpecialOptions(bool cover);

    AppState& st_;
    CaptionTags captions_;
    OptionGroup* language_ = nullptr;
    OptionsForm loaded_;  // the form as the load showed it
    std::array<QGroupBox*, 3> frames_{};
};

}  // namespace uvo
