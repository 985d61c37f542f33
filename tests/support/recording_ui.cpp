/*
 * Notes what the core asks for in plain members that a test can read afterwards, and then, for
 * most services, passes the call to the window if one was given. Without a window the passed-on
 * calls do nothing and the queries answer false or 0. Message boxes, addresses, folder choice, the
 * text editor and quitting end here even when a window is set. Document and state notifications
 * come in by a second path, through the listeners that the watch methods register.
 */
#include "recording_ui.h"

#include "model/projectfile.h"

namespace uvo::test {

// Reads the box's text from the end of `messages`, so a caller must append the text first, as
// messageBox does. With nothing recorded yet, `answer` gets an empty text.
MsgResult RecordingUi::defaultAnswer(MsgButtons b)
{
    if (answer) return answer(messages.isEmpty() ? QString() : messages.last(), b);
    return DefaultAnswer(b);
}

void RecordingUi::setStatusText(const QString& text)
{
    lastStatus = text;
    statuses << text;
    if (window) window->setStatusText(text);
}

MsgResult RecordingUi::messageBox(const QString& text, MsgButtons buttons, MsgIcon, const QString&)
{
    messages << text;
    return defaultAnswer(buttons);
}

// The address is kept even when `urlAnswer` is false, so a test can check a refused one too.
bool RecordingUi::openUrl(const QUrl& url)
{
    urls << url;
    return urlAnswer;
}

QString RecordingUi::chooseFolder(const QString& title)
{
    folderTitles << title;
    return folderAnswer;
}

// `message` is overwritten on success as well, with the empty text. With `editorMessage` set to
// "no editor" the file is still listed in `opened`, `message` becomes "no editor" and the result
// is false.
bool RecordingUi::openTextEditor(const QString& file, QString& message)
{
    opened << file;
    message = editorMessage;
    return editorMessage.isEmpty();
}

void RecordingUi::setHintText(const QString& text)
{
    lastHint = text;
    if (window) window->setHintText(text);
}

void RecordingUi::watch(Document& doc)
{
    // The listener holds a weak pointer instead of `this`: `self_` ends with this object, so
    // lock() then gives null and a late notification is dropped.
    std::weak_ptr<RecordingUi*> alive = self_;
    doc.addListener([alive, &doc](Changes what) {
        const auto self = alive.lock();
        if (!self) return;
        RecordingUi& ui = **self;
        ui.record(doc, what);
    });
}

void RecordingUi::watch(AppState& st)
{
    // Registers the document's listener too, so a separate watch(st.doc) would add a second one.
    watch(st.doc);
    std::weak_ptr<RecordingUi*> alive = self_;
    st.stateChanges.addListener([alive, &st](StateChanges what) {
        const auto self = alive.lock();
        if (!self) return;
        (**self).recordState(st, what);
    });
}

void RecordingUi::recordState(const AppState&, StateChanges what)
{
    stateChanges << what;
    if (what & StateChange::AssistantFindings) ++assistantFlashes;
}

// One notification can raise several counters, but each by one at most: ObjectList together with
// Selection adds one to `listFills`, `loads` and `draws`.
void RecordingUi::record(const Document& doc, Changes what)
{
    {
        changes << what;
        // As the main window answers them.
        if (what & (Change::ObjectList | Change::Selection)) ++listFills;
        if (what & Change::Selection) ++loads;
        if (what & Change::Tabs) ++tabs;
        if (what & Change::File) lastCaption = WindowCaption(doc);
        if (what & (Change::Replaced | Change::Geometry | Change::Selection | Change::Project | Change::Visibility))
            ++draws;
    }
}

void RecordingUi::printTopView(const QString& text)
{
    lastTopViewText = text;
    if (window) window->printTopView(text);
}

void RecordingUi::setTipOfDay(const QString& caption)
{
    lastTip = caption;
    if (window) window->setTipOfDay(caption);
}


// Counted only: the test program's application goes on to the next test.
void RecordingUi::quit() { ++quits; }

// The rest is handed on as it is.
void RecordingUi::beep() { if (window) window->beep(); }
void RecordingUi::processEvents() { if (window) window->processEvents(); }
void RecordingUi::waitForEvents(int) { if (window) window->processEvents(); }
void RecordingUi::setProgress(bool visible, int value) { if (window) window->setProgress(visible, value); }
void RecordingUi::appendCaption(const QString& text) { if (window) window->appendCaption(text); }
void RecordingUi::printInView(int view, const QString& text) { if (window) window->printInView(view, text); }
// Without a window this goes through the virtual printInView, so a subclass that overrides that
// one receives the kept texts too.
void RecordingUi::printKeptInView(int view, const QString& text)
{
    if (window) window->printKeptInView(view, text);
    else printInView(view, text);
}
void RecordingUi::languageChosen(int offset) { if (window) window->languageChosen(offset); }
void RecordingUi::setConversionProgress(const QString& text) { if (window) window->setConversionProgress(text); }
void RecordingUi::showFileProperties(int tab) { if (window) window->showFileProperties(tab); }
void RecordingUi::showAssistant() { if (window) window->showAssistant(); }
void RecordingUi::showSplash(bool ownedByEditor) { if (window) window->showSplash(ownedByEditor); }
void RecordingUi::hideSplash() { if (window) window->hideSplash(); }
void RecordingUi::loadEditor(int w, int h) { if (window) window->loadEditor(w, h); }
void RecordingUi::showEditor() { if (window) window->showEditor(); }
bool RecordingUi::editorShown() const { return window && window->editorShown(); }
int RecordingUi::mainWindowState() const { return window ? window->mainWindowState() : 0; }
// The setters store nothing here: without a window, setMainWindowTop(300) still reads back as 0.
double RecordingUi::mainWindowTop() const { return window ? window->mainWindowTop() : 0; }
double RecordingUi::mainWindowLeft() const { return window ? window->mainWindowLeft() : 0; }
double RecordingUi::mainWindowHeight() const { return window ? window->mainWindowHeight() : 0; }
double RecordingUi::mainWindowWidth() const { return window ? window->mainWindowWidth() : 0; }
void RecordingUi::setMainWindowState(int state) { if (window) window->setMainWindowState(state); }
void RecordingUi::setMainWindowTop(double t) { if (window) window->setMainWindowTop(t); }
void RecordingUi::setMainWindowLeft(double t) { if (window) window->setMainWindowLeft(t); }
void RecordingUi::setMainWindowHeight(double t) { if (window) window->setMainWindowHeight(t); }
void RecordingUi::setMainWindowWidth(double t) { if (window) window->setMainWindowWidth(t); }
void RecordingUi::fadeStep(int blue) { if (window) window->fadeStep(blue); }
void RecordingUi::endFade() { if (window) window->endFade(); }
// Unlike quit, this does reach the window.
void RecordingUi::unloadWindows() { if (window) window->unloadWindows(); }

}  // namespace uvo::test
