#include "mainwindow/editor.h"
#include "mainwindow/runeditor.h"
#include "model/projectfile.h"
#include "platform/settings.h"
#include "support/editor_test_view.h"
#include "support/project_fixture.h"
#include "support/recording_ui.h"
#include "support/test_app.h"
#include "widgets/viewbox.h"
#include "windowrules/startup.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QStringList>
#include <functional>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QStringList g_closed;

// Stand-ins of the program's windows: the class name is what the unload goes by.
class Form : public QWidget {
protected:
    void closeEvent(QCloseEvent* e) override
    {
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

// The start-up on the real main window: the message of a command-line file
// that is not found, printed after the new project, stays in the views after
// the fade's closing redraw and a later redraw, until the user clicks.
namespace {
// The stand-in on the main window, with a clock that runs fast: the splash's
// 1.5 seconds pass at once; and noon, whenever the test runs.
class FastClockUi : public uvo::test::RecordingUi {
public:
    using RecordingUi::RecordingUi;
    qint64 monotonicMs() const override { return clock += 100; }
    double secondsSinceMidnight() const override { return 12 * 3600.0; }
    mutable qint64 clock = 0;
};
}  // namespace

TEST(StartOnTheMainWindow, TextPrintedAfterTheNewProjectStaysAfterTheFade)
{
    uvo::test::EnsureApp<QApplication>();
    const auto viewAfterStart = [](const QStringList& args, const std::function<void(uvo::AppState&, uvo::Editor&)>& then) {
        QTemporaryDir dir;
        uvo::SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
        settings.write(QStringLiteral("Counter"), 20);  // no fade
        uvo::AppState st;
        st.settings = &settings;
        st.AppPath = QStringLiteral(UVO_PROGRAM_DIR);
        uvo::Editor ed(st);
        FastClockUi ui(&ed.services());
        st.ui = &ui;
        ui.watch(st.doc);
        EXPECT_EQ(uvo::RunMain(st, args), uvo::StartResult::Done) << ui.messages.join('|').toStdString();
        QApplication::processEvents();
        if (then) then(st, ed);
        const QImage picture = uvo::test::View(ed).V(1)->picture().copy();
        st.ui = nullptr;
        return picture;
    };
    const QImage plain = viewAfterStart({}, nullptr);
    ASSERT_FALSE(plain.isNull());
    EXPECT_NE(viewAfterStart({QStringLiteral("/nowhere/x.uvo")}, nullptr), plain);  // the text is still there
    // A new project keeps it until the user's first click in the window.
    EXPECT_NE(viewAfterStart({QStringLiteral("/nowhere/x.uvo")}, [](uvo::AppState& st, uvo::Editor&) { uvo::ResetProject(st); }),
              plain);
    EXPECT_EQ(viewAfterStart({QStringLiteral("/nowhere/x.uvo")},
                             [](uvo::AppState& st, uvo::Editor& ed) {
                                 QWidget* view = uvo::test::View(ed).V(0);
                                 QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), view->mapToGlobal(QPointF(5, 5)),
                                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                                 QApplication::sendEvent(view, &press);
                                 uvo::ResetProject(st);
                             }),
              plain);
}

// The start-up with a project named on the command line, on the real main
// window: the window shows the state the start-up leaves, the project open
// on its first property tab.
TEST(StartOnTheMainWindow, ShowsWhatTheStartLeaves)
{
    uvo::test::EnsureApp<QApplication>();
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("sample.uvo"));
    ASSERT_TRUE(QFile::copy(uvo::fixture::ProjectGoldenDir() + QStringLiteral("/sample_en.uvo"), project));
    uvo::SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    settings.write(QStringLiteral("Counter"), 20);  // no fade
    uvo::AppState st;
    st.settings = &settings;
    st.AppPath = QStringLiteral(UVO_PROGRAM_DIR);
    uvo::Editor ed(st);
    // The sample's texture folder is not here: the settings the open then
    // offers are left closed.
    struct Ui : FastClockUi {
        using FastClockUi::FastClockUi;
        void showFileProperties(int) override {}
    } ui(&ed.services());
    st.ui = &ui;
    ui.watch(st.doc);
    ASSERT_EQ(uvo::RunMain(st, {project}), uvo::StartResult::Done) << ui.messages.join('|').toStdString();
    QApplication::processEvents();
    const auto v = uvo::test::View(ed);
    EXPECT_TRUE(v.BoxTab(0)->isChecked());
    // The File menu: the project is the first recent file; no macro yet.
    auto* recent = qobject_cast<QAction*>(v.item(QStringLiteral("mnuRecent(0)")));
    ASSERT_TRUE(recent);
    EXPECT_TRUE(recent->isVisible());
    EXPECT_EQ(recent->text(), QStringLiteral("&1 - sample.uvo"));
    EXPECT_FALSE(qobject_cast<QAction*>(v.item(QStringLiteral("mnuViewMacro")))->isVisible());
    // The Edit panel's lamp box holds the lamp animations read.
    auto* lamps = qobject_cast<QComboBox*>(v.item(QStringLiteral("cmbEditLamp")));
    ASSERT_TRUE(lamps);
    ASSERT_GT(st.lamps.ComboEntries.size(), 1);
    QStringList shown;
    for (int i = 0; i < lamps->count(); ++i) shown << lamps->itemText(i);
    EXPECT_EQ(shown, st.lamps.ComboEntries);
    st.ui = nullptr;
}

#include "test_runeditor.moc"
