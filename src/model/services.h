// What the core asks of the user interface. The editor window implements it;
// tests use the recording stand-in below or their own.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace uvo {

enum class MsgIcon { None, Information, Question, Warning, Critical };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

class UiServices {
public:
    virtual ~UiServices() = default;

    // Main window status line (StatusBar1).
    virtual void setStatusText(const QString& text) { lastStatus = text; }
    // A message box; an empty title stands for the program's title "UVO".
    virtual MsgResult messageBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                                 MsgIcon icon = MsgIcon::None, const QString& title = QString())
    {
        messages << text;
        return defaultAnswer(buttons);
    }
    // An input box; returns "" when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& def)
    {
        return def;
    }
    // Lets the message loop run once.
    virtual void processEvents() {}
    // A bitmap conversion is under way: the texture dialog's format line shows `text`.
    virtual void setConversionProgress(const QString& text) {}
    virtual void beep() {}

    // Main window services that the core calls.
    virtual void objectListFill() {}
    virtual void drawViews() {}
    virtual void arrangeBoxTabs() {}
    virtual void setWindowCaption(const QString& caption) { lastCaption = caption; }
    virtual void setProgress(bool visible, int value) {}
    virtual void setHintText(const QString& text) { lastHint = text; }
    // Loads the selected object's position and rotations into the bars (SelectSceneObject).
    virtual void loadSelectionControls() {}
    // The "open last macro" File menu item.
    virtual void showViewMacroItem(bool visible) {}
    // Recent files changed (the menu shows the tags again).
    virtual void recentFilesChanged() {}
    // Save dialog; returns "" when cancelled. Filter as "Description|*.ext|...".
    virtual QString saveFileDialog(const QString& filter, const QString& initDir,
                                   const QString& defaultName)
    {
        return QString();
    }
    virtual QString openFileDialog(const QString& filter, const QString& initDir)
    {
        return QString();
    }
    // The project settings dialog on one of its tabs (1 Scale .. 4 File information).
    virtual void showFileProperties(int tab) {}

    // The macro assistant window (frmAssist): the list in AppState::assist was
    // rebuilt (rebuilt) and/or the window is to be shown (show).
    virtual void assistantUpdate(bool rebuilt, bool show) {}
    // Starts the flash of the assistant button (timMacroAssist).
    virtual void startAssistantFlash() { ++assistantFlashes; }
    // Clears the top view and prints text into it from the top left corner.
    virtual void printTopView(const QString& text) { lastTopViewText = text; }
    // The lamp combo box of the edit panel (cmbEditLamp) gets these entries.
    virtual void fillLampCombo(const QStringList& entries) {}
    // The caption of the tip-of-the-day label over the views (labTipOfDay).
    virtual void setTipOfDay(const QString& caption) { lastTip = caption; }
    QString lastTip;
    int assistantFlashes = 0;
    QString lastTopViewText;

    // Recording for tests.
    QString lastStatus;
    QString lastCaption;
    QString lastHint;
    QStringList messages;
    std::function<MsgResult(const QString&, MsgButtons)> answer;

protected:
    MsgResult defaultAnswer(MsgButtons b)
    {
        if (answer) return answer(messages.isEmpty() ? QString() : messages.last(), b);
        switch (b) {
        case MsgButtons::Ok: return MsgResult::Ok;
        case MsgButtons::OkCancel: return MsgResult::Ok;
        case MsgButtons::YesNo: return MsgResult::Yes;
        case MsgButtons::YesNoCancel: return MsgResult::No;
        }
        return MsgResult::Ok;
    }
};

}  // namespace uvo
