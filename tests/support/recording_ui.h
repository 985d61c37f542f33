// The window stand-in of the tests: it records what the core asked of the
// windows, answers the modal dialogs itself (message boxes from `answer` or
// their default answer, input boxes with their default, file dialogs with
// "") and opens no document. Given a real window (`window`, the main window
// of the GUI tests), it hands every other service on to it, so that the core
// and the window meet as in the program while the test sees what passed.
// Watching a document (watch), it also records its notifications as the main
// window sees them: the redraws, the list fills and the caption. Watching
// the program state (watch(AppState&)), it also records what changed beside
// the document (model/statechanges.h).
#pragma once

#include "doc_setup.h"
#include "model/appstate.h"
#include "model/document.h"
#include "platform/services.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace uvo::test {

class RecordingUi : public UiServices {
public:
    explicit RecordingUi(UiServices* window = nullptr) : window(window) {}
    RecordingUi(const RecordingUi&) = delete;
    RecordingUi& operator=(const RecordingUi&) = delete;
    UiServices* window = nullptr;

    // Records the notifications of `doc` from now on (until this stand-in ends).
    void watch(Document& doc);
    virtual void record(const Document& doc, Changes what);
    // Every notification, in order; and those that draw the views again
    // (draws), fill the object list again (listFills), arrange the tabs (tabs)
    // or load the selection's controls (loads).
    QList<Changes> changes;
    int listFills = 0;
    int tabs = 0;
    int loads = 0;

    // Records the notifications of `st.doc` and of the state beside it.
    void watch(AppState& st);
    virtual void recordState(const AppState& st, StateChanges what);
    // Every notification of the state beside the document, in order.
    QList<StateChanges> stateChanges;

    // What passed.
    QString lastStatus;
    QStringList statuses;
    QString lastCaption;
    QString lastHint;
    QString lastTip;
    QString lastTopViewText;
    QStringList messages;
    // The files the text editor was asked to open, and the message it fails
    // with ("": it opens).
    QStringList opened;
    QString editorMessage;
    // The addresses handed to the desktop, and whether it takes them.
    QList<QUrl> urls;
    bool urlAnswer = true;
    // The folder chooser's answer ("": cancelled) and the titles it was shown with.
    QString folderAnswer;
    QStringList folderTitles;
    int draws = 0;
    // The flashes of the assistant button the state asked for (watch(AppState&)).
    int assistantFlashes = 0;
    int quits = 0;
    // Answers the message boxes (the text shown and its buttons); without it
    // a box gives its default answer.
    std::function<MsgResult(const QString&, MsgButtons)> answer;

    void setStatusText(const QString& text) override;
    MsgResult messageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& def) override { return def; }
    void beep() override;
    void processEvents() override;
    // One turn of the window's loop, without sleeping: the stand-ins' clocks
    // run on their own.
    void waitForEvents(int maxMs) override;
    void setHintText(const QString& text) override;
    void setProgress(bool visible, int value) override;
    QString saveFileDialog(FileDialogKind, const QString&, const QString&, const QString&) override { return QString(); }
    QString openFileDialog(FileDialogKind, const QString&, const QString&) override { return QString(); }
    bool openTextEditor(const QString& file, QString& message) override;
    bool openUrl(const QUrl& url) override;
    QString chooseFolder(const QString& title) override;
    void appendCaption(const QString& text) override;
    void printTopView(const QString& text) override;
    void printInView(int view, const QString& text) override;
    void printKeptInView(int view, const QString& text) override;
    void setTipOfDay(const QString& caption) override;
    void setConversionProgress(const QString& text) override;
    void showFileProperties(int tab) override;
    void showAssistant() override;
    void languageChosen(int languageOffset) override;
    void showSplash(bool ownedByEditor) override;
    void hideSplash() override;
    void loadEditor(int widthPx, int heightPx) override;
    void showEditor() override;
    bool editorShown() const override;
    int mainWindowState() const override;
    double mainWindowTop() const override;
    double mainWindowLeft() const override;
    double mainWindowHeight() const override;
    double mainWindowWidth() const override;
    void setMainWindowState(int state) override;
    void setMainWindowTop(double twips) override;
    void setMainWindowLeft(double twips) override;
    void setMainWindowHeight(double twips) override;
    void setMainWindowWidth(double twips) override;
    void fadeStep(int blue) override;
    void endFade() override;
    void unloadWindows() override;
    void quit() override;

protected:
    // The answer of `answer`, or the box's default answer.
    MsgResult defaultAnswer(MsgButtons b);

private:
    // The listener stays with the document, which may end before or after
    // this stand-in; it records only while this stand-in lives.
    std::shared_ptr<RecordingUi*> self_ = std::make_shared<RecordingUi*>(this);
};

}  // namespace uvo::test
