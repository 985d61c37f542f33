// The macro assistant window: the target simulator, the list of tips, hints
// and warnings, the text of the chosen entry and its two fix buttons.
// A modeless tool window owned by the main window; closing only hides it.
// The list itself is built by RunAssistantChecks (export/assistant.h).
// Its controls are its own; a GUI test reaches them through the tests' view
// of the window (tests/support/assist_test_view.h).
#pragma once

#include "model/appstate.h"

#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace uvo {

namespace test {
class AssistantView;
}

class frmAssist : public QWidget {
    Q_OBJECT
public:
    frmAssist(AppState& st, QWidget* owner);

    // The assistant's list was checked again (the main window passes on the
    // state's notice): the version box shows the version checked for, a
    // rebuilt list is filled again, and the chosen entry (the first after a
    // rebuild) is selected with its text and fix buttons.
    void showList(bool rebuilt);
    // The window appears in front (UiServices::showAssistant).
    void showWindow();

    // The one window of an owner, made at its first use.
    static frmAssist& of(AppState& st, QWidget* owner);

    // Handlers.
    void cmbVersion_Click(int index);
    void lstMessages_ItemClick(int row);
    void optDoIt_Click(int index);
    void butClose_Click();

private:
    friend class test::AssistantView;

    QComboBox* cmbVersion = nullptr;
    QTreeWidget* lstMessages = nullptr;
    std::array<QLabel*, 3> labMacro{};
    std::array<QPushButton*, 2> optDoIt{};
    QPushButton* butClose = nullptr;

    void fillList();
    void showChosenEntry();  // the chosen entry's text and fix buttons
    bool filling_ = false;  // the list is being filled or set from code

    AppState& st_;
};

}  // namespace uvo
