// The project settings dialog: the scale, the background picture of the
// views, the options of API and SCM macros (with the configuration
// assistant) and the file information of the project header, on four tabs.
// ShowFileProperties fills it from the project header and shows it modally;
// OK writes it back. Its rules are in windowrules/projectsettings.h. Its
// controls and the background picture of the opening are its own; a GUI test
// reaches them through the tests' view of the dialog
// (tests/support/fileprop_test_view.h).
#pragma once

#include "model/appstate.h"
#include "widgets/captions.h"
#include "widgets/formdialog.h"
#include "windowrules/projectsettings.h"

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabBar;

namespace uvo {

namespace test {
class ProjectSettingsView;
}

class OptionGroup;

// Fills the project settings dialog from the project header, opens it on tab
// 1 Scale, 2 Background image, 3 API/SCM macro settings or 4 File
// information and shows it modally; afterwards lets pending window events
// run and redraws the views. The project is not marked modified.
void ShowFileProperties(AppState& st, QWidget* owner, int tab);

class frmFileProp : public FormDialog {
    Q_OBJECT
public:
    frmFileProp(AppState& st, QWidget* owner);
    AppState& state() const { return st_; }
    static frmFileProp& of(AppState& st, QWidget* owner);

    // The controls from the form (the opening) and the form from the controls.
    void fill(const ProjectSettingsForm& f);
    ProjectSettingsForm form() const;
    // Brings the tab (1..4) and its frame to the front.
    void selectTab(int tab);

    // ---- handlers ----
    void butOK_Click();
    void butCancel_Click();
    void butHelp_Click();
    void TabStrip1_Click();
    void optScale_Click(int index);
    void sldScale_Change();
    void sldScale_Click();
    void optBgVindex_Click(int index);
    void butBackGroundLoad_Click();
    void txtBGX_LostFocus();
    void txtBGY_LostFocus();
    void txtBGWidth_LostFocus();
    void butPath_Click(int index);
    void butFileInfo_Click();
    void butAssistant_Click();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    friend class test::ProjectSettingsView;

    // The background picture of this opening.
    QString tmpBackGroundImageFileName;

    // ---- controls ----
    QTabBar* TabStrip1 = nullptr;
    QPushButton* butHelp = nullptr;
    QPushButton* butOK = nullptr;
    QPushButton* butCancel = nullptr;
    QGroupBox* fraOptions = nullptr;
    QGroupBox* fraBgImage = nullptr;
    QGroupBox* fraSCM = nullptr;
    QGroupBox* fraFileInfo = nullptr;
    // Scale
    std::array<QRadioButton*, 2> optScale{};
    QGroupBox* fraFixedScale = nullptr;
    std::array<QLabel*, 3> labScale{};
    QLabel* imgScale = nullptr;
    QSlider* sldScale = nullptr;
    QGroupBox* fraNormalScale = nullptr;
    QLabel* labNormalScale = nullptr;
    QLineEdit* txtNormalScale = nullptr;
    QLabel* labScaleHint = nullptr;
    QLabel* Image1 = nullptr;
    // Background image
    QCheckBox* chkBackGroundShow = nullptr;
    QPushButton* butBackGroundLoad = nullptr;
    QLabel* labBGX = nullptr;
    QLineEdit* txtBGX = nullptr;
    QLabel* labBGY = nullptr;
    QLineEdit* txtBGY = nullptr;
    QLabel* labBGWidth = nullptr;
    QLineEdit* txtBGWidth = nullptr;
    QLabel* labBGView = nullptr;
    std::array<QRadioButton*, 3> optBgVindex{};
    QLabel* labBGFileName = nullptr;
    QLabel* ImgPreview = nullptr;
    // API/SCM macro settings
    QPushButton* butAssistant = nullptr;
    std::array<QCheckBox*, 3> chkfs2k{};
    QCheckBox* chkNoShadows = nullptr;
    QLabel* labFS2kInfo = nullptr;
    QLabel* labSCM0 = nullptr;
    QLabel* labType = nullptr;
    QLineEdit* txtscmType = nullptr;
    // File information
    std::array<QLabel*, 5> labFileInfo{};
    std::array<QLineEdit*, 4> txtFileInfo{};
    QPushButton* butPath3 = nullptr;
    QPushButton* butFileInfo = nullptr;

    void buildScaleTab();
    void buildBackgroundTab();
    void buildMacroTab();
    void buildFileInfoTab();
    void placeBackgroundRows();
    void placeRows();
    void Language();
    void showPreview(const QImage& picture);
    // A box whose text the project file stores (KeepStorableText).
    void keepStorable(QLineEdit* box);

    AppState& st_;
    CaptionTags captions_;
    OptionGroup* scaleGroup_ = nullptr;
    OptionGroup* viewGroup_ = nullptr;
    std::array<QGroupBox*, 4> frames_{};
    // The form as it was filled: the values no control holds.
    ProjectSettingsForm filled_;
    bool filling_ = false;     // the opening sets the slider: no move of the designer
    bool scaleMoved_ = false;
};

}  // namespace uvo
