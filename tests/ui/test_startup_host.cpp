/*
 * Runs two checks of the program's start and exit against a real QApplication. The first loads
 * small widgets named like the program's windows, whose shared closeEvent writes each class name
 * to one list, and compares that list with the order in which UnloadWindows closes them. The
 * second takes a picture of view 1 after a new project and uses it as the blank reference for
 * printed text.
 */
#include "mainwindow/startup_host.h"

#include "support/test_app.h"

#include <QApplication>
#include <QTemporaryDir>
#include "model/settings.h"
#include "mainwindow/viewbox.h"
#include <QCloseEvent>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QStringList g_closed;

// Stand-ins of the program's windows: the class name is what the unload goes by.
class Form : public QWidget {
protected:
    void closeEvent(QCloseEvent* e) override
    {
        // The name is cut after its last colon, so a qualified X::frmAbout is logged as frmAbout.
        // Without a colon lastIndexOf gives -1 and mid(0) keeps the whole name.
        const QString n = QString::fromLatin1(metaObject()->className());
        g_closed << n.mid(n.lastIndexOf(QLatin1Char(':')) + 1);
        e->accept();
    }
};
class frmTexture : public Form {
    Q_OBJECT
};
class frmAbout : public Form {
    Q_OBJECT
};
class frmRender : public Form {
    Q_OBJECT
};
class frmPalette : public Form {
    Q_OBJECT
};
class frmAssist : public Form {
    Q_OBJECT
};
class Editor : public Form {
    Q_OBJECT
};

}  // namespace

TEST(ExitUnload, LoadedDialogsInOrderShownOrHiddenPaletteAndAssistantStay)
{
    uvo::test::EnsureApp<QApplication>();
    // The list is global to the file, so entries from an earlier run in the same process must go
    // first.
    g_closed.clear();
    Editor editor;
    frmTexture texture;   // loaded, hidden: its unload still runs
    frmAbout about;
    frmRender render;
    frmPalette palette;
    frmAssist assist;
    editor.show();
    about.show();
    palette.show();
    assist.show();
    uvo::UnloadWindows(&editor);
    EXPECT_EQ(g_closed, (QStringList{QStringLiteral("frmAbout"), QStringLiteral("frmRender"),
                                     QStringLiteral("frmTexture"), QStringLiteral("Editor")}));
    EXPECT_TRUE(palette.isVisible());
    EXPECT_TRUE(assist.isVisible());
}

TEST(StartHost, TextPrintedAfterTheNewProjectStaysAfterTheFade)
{
    uvo::test::EnsureApp<QApplication>();
    QTemporaryDir dir;
    uvo::SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    uvo::AppState st;
    st.settings = &settings;
    st.AppPath = QStringLiteral(UVO_PROGRAM_DIR);
    uvo::EditorHost host(st);
    host.answer = [](const QString&, uvo::MsgButtons) { return uvo::MsgResult::Ok; };
    host.loadEditor(500, 400);
    uvo::Editor* ed = host.editor();
    ASSERT_NE(ed, nullptr);
    host.showEditor();
    QApplication::processEvents();
    host.resetProject();
    host.endFade();
    // A copy, since the view goes on drawing into its own picture.
    const QImage plain = ed->V[1]->picture().copy();
    host.printInView(1, QStringLiteral("File /nowhere/x.uvo not found!"));
    host.endFade();
    EXPECT_NE(ed->V[1]->picture(), plain);   // the text is still in the view
    host.resetProject();                      // a new project clears it
    host.endFade();
    EXPECT_EQ(ed->V[1]->picture(), plain);
    st.ui = nullptr;
    delete ed;
}

#include "test_startup_host.moc"
