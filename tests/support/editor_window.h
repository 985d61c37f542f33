// The real main window for a GUI test, as the start-up leaves it: made on
// the test's state, loaded with the shipped catalogue, its first tab chosen,
// shown and active, with the test's stand-in between the core and the
// window (header only: only the GUI tests link the windows).
#pragma once

#include "mainwindow/editor.h"
#include "platform/settings.h"
#include "support/recording_ui.h"

#include <QApplication>
#include <memory>

namespace uvo::test {

// The state of a test's window on the program folder the build made, its
// settings in `folder` with texture folders that exist (for the texture
// dialog).
inline void UseShippedProgram(AppState& st, std::unique_ptr<SettingsStore>& settings, const QString& folder,
                              int languageOffset)
{
    settings = std::make_unique<SettingsStore>(folder + QStringLiteral("/settings.ini"));
    settings->write("texture0", folder + QLatin1Char('/'));
    settings->write("texture1", folder + QLatin1Char('/'));
    st.settings = settings.get();
    st.AppPath = QStringLiteral(UVO_PROGRAM_DIR);
    st.LanguageOffset = languageOffset;
}

inline std::unique_ptr<Editor> OpenEditor(AppState& st, RecordingUi& ui, int width = 1200, int height = 900)
{
    auto ed = std::make_unique<Editor>(st);
    ui.window = &ed->services();
    st.ui = &ui;
    ui.watch(st.doc);
    ed->resize(width, height);
    ed->FormLoad();
    ed->selectFirstTab();
    ed->show();
    ed->activateWindow();
    for (int i = 0; i < 50 && !ed->isActiveWindow(); ++i) QApplication::processEvents();
    QApplication::processEvents();
    return ed;
}

}  // namespace uvo::test
