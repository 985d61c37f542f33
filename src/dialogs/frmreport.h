// The report window: a text report (the Project menu's texture list) in an
// editable box, which its Save button writes as a text file into the project
// folder, headed by the project's details when the box below asks for them.
// Every report loads it afresh. Its file is made by windowrules/report.h.
// Its controls are its own; a GUI test reaches them through the tests' view
// of the window (tests/support/report_test_view.h).
#pragma once

#include "model/appstate.h"
#include "widgets/captions.h"
#include "widgets/formdialog.h"

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace uvo {

namespace test {
class ReportWindowView;
}

// Shows `text` in the report window, modally, until it is closed.
void ShowReport(AppState& st, QWidget* owner, const QString& text);

class frmReport : public FormDialog {
    Q_OBJECT
public:
    frmReport(AppState& st, QWidget* owner);
    AppState& state() const { return st_; }

    // The report shown in the box; its CR LF line ends become line breaks.
    void setReport(const QString& text);

    void butSave_Click();
    void butClose_Click();

private:
    friend class test::ReportWindowView;

    QGroupBox* fraReport = nullptr;
    QPlainTextEdit* txtReport = nullptr;
    QPushButton* butSave = nullptr;
    QCheckBox* chkFileInfos = nullptr;
    QPushButton* butClose = nullptr;

    AppState& st_;
    CaptionTags captions_;
};

}  // namespace uvo
