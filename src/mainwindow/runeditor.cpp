#include "runeditor.h"

#include "editor.h"

#include "platform/settings.h"
#include "windowrules/startup.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace uvo {

// The loaded dialogs, shown or hidden, in this order (the texture dialog's
// unload stores the recent textures); the palette and the assistant window
// stay. Then any other window still shown, and last the main window.
void UnloadWindows(QWidget* mainWindow)
{
    static const char* const order[] = {"frmAbout",   "frmCustObj", "frmFileProp",
                                        "frmObjList", "frmOptions", "frmRender",
                                        "frmTexCopy", "frmReport",  "frmTexture"};
    const auto formName = [](QWidget* w) {
        const QString n = QString::fromLatin1(w->metaObject()->className());
        return n.mid(n.lastIndexOf(QLatin1Char(':')) + 1);
    };
    QList<QPointer<QWidget>> tops;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != mainWindow) tops << w;
    for (const char* name : order)
        for (const QPointer<QWidget>& w : tops)
            if (w && formName(w) == QLatin1String(name)) w->close();
    for (const QPointer<QWidget>& w : tops) {
        if (!w || !w->isVisible()) continue;
        const QString n = formName(w);
        if (n == QLatin1String("frmPalette") || n == QLatin1String("frmAssist")) continue;
        w->close();
    }
    if (mainWindow) mainWindow->close();
}

int RunEditor(QApplication& app, const EditorRunOptions& options)
{
    std::unique_ptr<SettingsStore> store = options.settingsFile.isEmpty()
                                               ? std::make_unique<SettingsStore>()
                                               : std::make_unique<SettingsStore>(options.settingsFile);
    AppState st;
    st.settings = store.get();
    st.AppPath = options.programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : options.programFolder;
    // The main window is made before the start-up, which loads it at its
    // first use (after the splash) and shows it.
    auto editor = std::make_unique<Editor>(st);
    editor->setAttribute(Qt::WA_DeleteOnClose, false);
    if (options.timeOfDay) editor->setTimeOfDay(options.timeOfDay);
    st.ui = &editor->services();
    QStringList args;
    if (options.arguments) {
        args = *options.arguments;
    } else {
        args = QCoreApplication::arguments();
        args.removeFirst();
    }
    // A start-up that ended the program (No before the main window showed,
    // or the main window closed while the splash was up) leaves no window
    // for the message loop.
    const StartResult r = RunMain(st, args);
    int code = 0;
    if (r == StartResult::Done || r == StartResult::StoppedShown) code = app.exec();
    editor.reset();
    st.ui = nullptr;
    return code;
}

}  // namespace uvo
