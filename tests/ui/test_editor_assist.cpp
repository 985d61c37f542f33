// The assistant button of the main window opens the assistant on a fresh check list.
#include "dialogs/frmassist.h"
#include "mainwindow/editor.h"
#include "platform/settings.h"
#include "support/recording_ui.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include "support/assist_test_view.h"
#include "support/editor_test_view.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <memory>

namespace uvo {
namespace {

// Clicks the main window's assistant button and checks that the assistant appears with one row per
// finding in the shared state.
void EnsureApp() { test::EnsureApp<QApplication>(); }

TEST(EditorAssistant, ButtonShowsTheAssistantWithTheChecksOfTheScene)
{
    EnsureApp();
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    AppState st;
    st.settings = &settings;
    st.AppPath = dir.path();
    auto ed = std::make_unique<Editor>(st);
    test::RecordingUi ui(&ed->services());
    st.ui = &ui;
    ui.watch(st.doc);
    ed->FormLoad();

    // Fetched before the click, so the test can see the same window go from hidden to visible.
    frmAssist& win = frmAssist::of(st, ed.get());
    EXPECT_FALSE(win.isVisible());
    test::View(ed).butMacroAssist()->click();
    EXPECT_TRUE(win.isVisible());
    EXPECT_EQ(test::View(win).lstMessages->topLevelItemCount(), int(st.assist.items.size()));
    // Locals go in reverse order, so ui dies before the editor; the state must not keep pointing
    // at it.
    st.ui = nullptr;
}

}  // namespace
}  // namespace uvo
