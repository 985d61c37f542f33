// The about box: the product picture, the program's version, a few words,
// the acknowledgements, a credit line and two links (the product's home page
// and its mail address), opened with the desktop's default programs. Its
// controls are its own; a GUI test reaches them through the tests' view of the
// box (tests/support/about_test_view.h).
#pragma once

#include "model/appstate.h"
#include "widgets/captions.h"
#include "widgets/formdialog.h"

#include <array>

class QLabel;
class QPushButton;

namespace uvo {

namespace test {
class AboutBoxView;
}

// Shows the about box modally (Help > About); every opening loads it afresh.
void ShowAbout(AppState& st, QWidget* owner);

// The targets of the two links: the home page and the mail address.
QString AboutHomePage();
QString AboutMailAddress();

class frmAbout : public FormDialog {
    Q_OBJECT
public:
    frmAbout(AppState& st, QWidget* owner);
    AppState& state() const { return st_; }

    void Command1_Click();
    void labLink_Click(int index);

private:
    friend class test::AboutBoxView;

    QLabel* Image1 = nullptr;
    std::array<QLabel*, 4> labText{};
    QLabel* labVersion = nullptr;
    // The link labels 0 (home page) and 3 (mail); 1 and 2 are not used.
    std::array<QPushButton*, 4> labLink{};
    QPushButton* Command1 = nullptr;

    AppState& st_;
    CaptionTags captions_;
};

}  // namespace uvo
