// The editor started as the program's main starts it (RunEditor), offscreen,
// on a program folder and a settings file of the test's own. Every box the
// start-up shows is a real message box, answered by the test as a person
// would answer it; once the start-up is over the test looks at the window and
// ends the program through File > Exit.
#include "dialogs/frmrender.h"
#include "dialogs/frmstart.h"
#include "mainwindow/editor.h"
#include "mainwindow/runeditor.h"
#include "model/records.h"
#include "platform/settings.h"
#include "platform/texts.h"
#include "support/editor_test_view.h"
#include "support/start_test_view.h"
#include "support/test_app.h"
#include "widgets/viewbox.h"
#include "windowrules/hints.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace uvo {
namespace {

// A program folder of the test's own: the built program's data files,
// pictures and tips, and a settings file beside it.
struct ProgramFolder {
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("program")); }
    QString file(const QString& name) const { return path() + QLatin1Char('/') + name; }
    QString settings() const { return dir.filePath(QStringLiteral("UVO.ini")); }

    ProgramFolder()
    {
        const QDir built(QStringLiteral(UVO_PROGRAM_DIR));
        for (const QString& sub : {QStringLiteral("data"), QStringLiteral("objects")}) {
            QDir().mkpath(file(sub));
            for (const QString& f : QDir(built.filePath(sub)).entryList(QDir::Files))
                QFile::copy(built.filePath(sub + QLatin1Char('/') + f), file(sub + QLatin1Char('/') + f));
        }
        for (const QString& tips : {QStringLiteral("tips.txt"), QStringLiteral("tips.de.txt")})
            QFile::copy(built.filePath(tips), file(tips));
        setting(QStringLiteral("Counter"), QStringLiteral("20"));  // no fade unless a test asks for it
    }
    void setting(const QString& key, const QString& value) const
    {
        SettingsStore s(settings());
        s.write(key, value);
    }
    // The main window's stored place in twips, in its normal state.
    void placement(int left, int top, int width, int height) const
    {
        SettingsStore s(settings());
        s.write(QStringLiteral("WindowState"), QStringLiteral("0"));
        s.write(QStringLiteral("WindowLeft"), QString::number(left));
        s.write(QStringLiteral("WindowTop"), QString::number(top));
        s.write(QStringLiteral("WindowWidth"), QString::number(width));
        s.write(QStringLiteral("WindowHeight"), QString::number(height));
    }
    QString read(const QString& key) const { return SettingsStore(settings()).read(key); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytes(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// A box as the person saw it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;      // as shown, in the language of the run
    bool ownWindow = false;   // shown without an owner (in the middle of the screen)
    bool inFront = false;     // kept in front of the windows kept in front
    bool splashShown = false;
    QString pressed;
};

Editor* MainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<Editor*>(w)) return e;
    return nullptr;
}

frmStart* Splash()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<frmStart*>(w)) return s;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* s = qobject_cast<frmStart*>(w)) return s;
    return nullptr;
}

// One run of the editor: the boxes answered by `answer` (the button to press
// for a box; none given: its default button), `whileSplashShows` run once
// while the main window and the splash over it both show, `afterStart` run
// once the start-up is over (the splash gone), then File > Exit.
struct EditorRun {
    EditorRunOptions options;
    std::function<QMessageBox::StandardButton(const SeenBox&)> answer;
    std::function<void(Editor&)> whileSplashShows;
    std::function<void(Editor&)> afterStart;
    QList<SeenBox> boxes;
    bool sawSplashOverTheWindow = false;
    bool started = false;
    int exitCode = -1;

    int go()
    {
        test::EnsureApp<QApplication>();
        QTimer poll;
        poll.setInterval(10);
        QElapsedTimer watch;
        watch.start();
        QObject::connect(&poll, &QTimer::timeout, [this, &watch] {
            if (watch.elapsed() > 30000) {  // a hang: end the run
                ADD_FAILURE() << "the run did not end";
                QCoreApplication::exit(99);
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (box->property("answered").toBool()) return;
                box->setProperty("answered", true);
                SeenBox seen;
                seen.title = box->windowTitle();
                seen.text = box->text();
                seen.icon = box->icon();
                for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
                seen.ownWindow = box->parentWidget() == nullptr;
                seen.inFront = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                const frmStart* splash = Splash();
                seen.splashShown = splash && splash->isVisible();
                QAbstractButton* press = box->defaultButton();
                if (answer) {
                    const QMessageBox::StandardButton b = answer(seen);
                    if (b != QMessageBox::NoButton) press = box->button(b);
                }
                if (!press) press = box->buttons().value(0);
                seen.pressed = press ? press->text() : QString();
                boxes << seen;
                if (press) press->click();
                return;
            }
            Editor* ed = MainWindow();
            const frmStart* splash = Splash();
            if (!sawSplashOverTheWindow && ed && ed->isVisible() && splash && splash->isVisible()) {
                sawSplashOverTheWindow = true;
                if (whileSplashShows) whileSplashShows(*ed);
                return;
            }
            if (!started && ed && ed->isVisible() && !(splash && splash->isVisible())) {
                started = true;
                // Out of this handler, so that it keeps answering the boxes
                // (and keeps its watch) while the test and the exit run.
                QTimer::singleShot(0, ed, [this, ed] {
                    if (afterStart) afterStart(*ed);
                    if (auto* exit = qobject_cast<QAction*>(test::View(ed).item(QStringLiteral("mnuEnd"))))
                        exit->trigger();
                });
            }
        });
        poll.start();
        exitCode = RunEditor(*qApp, options);
        // The quit that the last window's closing posted for the message
        // loop, which had ended by then, must not end a later test's loop.
        QCoreApplication::removePostedEvents(nullptr, QEvent::Quit);
        return exitCode;
    }
};

// The time of day of a run unless the test sets another: noon when the run
// starts, going on from there, so that no run meets the late-hour warning
// whenever the tests run.
std::function<double()> ClockFromNoon()
{
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    return [since] { return 12 * 3600.0 + since->elapsed() / 1000.0; };
}

EditorRun RunOn(const ProgramFolder& p, const QStringList& args = {})
{
    EditorRun r;
    r.options.settingsFile = p.settings();
    r.options.programFolder = p.path();
    r.options.arguments = args;
    r.options.timeOfDay = ClockFromNoon();
    return r;
}

// Lets the message loop run for a while, as the program's own loop would.
void RunLoop(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Pixels of the colour the views print their lines in, in the view's first lines.
int PrintedPixels(const ViewBox* v)
{
    const QImage& img = v->picture();
    int n = 0;
    for (int y = 0; y < std::min(img.height(), 20); ++y)
        for (int x = 0; x < std::min(img.width(), 200); ++x)
            if (img.pixelColor(x, y) == QColor(224, 224, 224)) ++n;
    return n;
}

// ---- the installation --------------------------------------------------------

TEST(RealStart, ANewerDataFileAsksAndNoKeepsBothFilesYesReplacesTheCopy)
{
    ProgramFolder p;
    const QByteArray shipped = p.bytes(QStringLiteral("data/lamp.dat"));
    const QByteArray update = shipped + "; an update\r\n";
    for (const QMessageBox::StandardButton choice : {QMessageBox::No, QMessageBox::Yes}) {
        p.write(QStringLiteral("lamp.dat"), update);
        EditorRun run = RunOn(p);
        run.answer = [&](const SeenBox& b) {
            return b.title == QLatin1String("UVO - Overwrite file") ? choice : QMessageBox::NoButton;
        };
        EXPECT_EQ(run.go(), 0);
        ASSERT_EQ(run.boxes.size(), 1);
        const SeenBox& box = run.boxes[0];
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Do you want to overwrite the file \nlamp.dat (Date: ")))
            << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral(")\n by the file \nlamp.dat (Date: ")));
        EXPECT_EQ(box.buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
        // Before the main window: a window of its own, in front of the splash.
        EXPECT_TRUE(box.ownWindow);
        EXPECT_TRUE(box.splashShown);
        EXPECT_TRUE(box.inFront);
        EXPECT_TRUE(run.started);
        if (choice == QMessageBox::No) {
            EXPECT_EQ(p.bytes(QStringLiteral("data/lamp.dat")), shipped);
            EXPECT_EQ(p.bytes(QStringLiteral("lamp.dat")), update);  // both stay; asked again next time
        } else {
            EXPECT_EQ(p.bytes(QStringLiteral("data/lamp.dat")), update);
            EXPECT_FALSE(QFileInfo::exists(p.file(QStringLiteral("lamp.dat"))));
        }
    }
}

TEST(RealStart, TheFirstStartAfterInstallationMakesTheDataFolderAndSaysSo)
{
    ProgramFolder p;
    QDir data(p.file(QStringLiteral("data")));
    for (const QString& f : data.entryList(QDir::Files)) QFile::rename(data.filePath(f), p.file(f));
    ASSERT_TRUE(data.removeRecursively());
    EditorRun run = RunOn(p);
    int types = 0;
    run.afterStart = [&](Editor& ed) { types = int(test::View(ed).objectButtons().size()); };
    EXPECT_EQ(run.go(), 0);
    ASSERT_EQ(run.boxes.size(), 1);  // no overwrite question: nothing to replace
    EXPECT_EQ(run.boxes[0].text, p.file(QStringLiteral("data")));
    EXPECT_EQ(run.boxes[0].title, QStringLiteral("UVO"));
    EXPECT_TRUE(run.boxes[0].ownWindow);
    EXPECT_TRUE(QFileInfo::exists(p.file(QStringLiteral("data/uvoobj.dat"))));
    EXPECT_FALSE(QFileInfo::exists(p.file(QStringLiteral("uvoobj.dat"))));
    EXPECT_EQ(types, 13);  // the catalogue was read from its new place
}

TEST(RealStart, AnInstallationListOfAnotherKindShowsTheCompleteInstallationBox)
{
    ProgramFolder p;
    p.write(QStringLiteral("SetupInfo.dat"), "copy files\r\npicture.png\r\n");
    p.write(QStringLiteral("picture.png"), "png");
    EditorRun run = RunOn(p);
    EXPECT_EQ(run.go(), 0);
    ASSERT_EQ(run.boxes.size(), 1);
    EXPECT_EQ(run.boxes[0].title, QStringLiteral("UVO - Complete installation"));
    EXPECT_EQ(run.boxes[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_FALSE(run.boxes[0].text.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(p.file(QStringLiteral("picture.png"))));  // nothing moved
    EXPECT_TRUE(run.started);
}

TEST(RealStart, AFailingMoveReachesTheErrorQuestion)
{
    for (const QMessageBox::StandardButton choice : {QMessageBox::Yes, QMessageBox::No}) {
        ProgramFolder p;
        // data/lamp.dat is a folder: the new lamp.dat cannot move there.
        ASSERT_TRUE(QFile::remove(p.file(QStringLiteral("data/lamp.dat"))));
        ASSERT_TRUE(QDir().mkpath(p.file(QStringLiteral("data/lamp.dat"))));
        p.write(QStringLiteral("lamp.dat"), "[UVO lamp animations, version 1]\r\n<end>\r\n");
        EditorRun run = RunOn(p);
        run.answer = [&](const SeenBox& b) {
            return b.text.startsWith(QLatin1String("Error in Main: ")) ? choice : QMessageBox::NoButton;
        };
        EXPECT_EQ(run.go(), 0);
        ASSERT_GE(run.boxes.size(), 1);
        const SeenBox& q = run.boxes[0];
        EXPECT_TRUE(q.text.startsWith(QStringLiteral("Error in Main: "))) << q.text.toStdString();
        EXPECT_TRUE(q.text.contains(QStringLiteral("\n Debug information: Move data files (installation)\n")));
        EXPECT_TRUE(q.text.endsWith(QStringLiteral(" continue?")));
        EXPECT_EQ(q.buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
        EXPECT_TRUE(q.inFront);
        // Yes goes on to a running editor; No before the main window ends the program.
        EXPECT_EQ(run.started, choice == QMessageBox::Yes);
        EXPECT_TRUE(QFileInfo::exists(p.file(QStringLiteral("lamp.dat"))));
    }
}

// ---- the start counter and the clock --------------------------------------------------

TEST(RealStart, TheFifteenthStartAsksForFeedbackOverTheMainWindow)
{
    ProgramFolder p;
    p.setting(QStringLiteral("Counter"), QStringLiteral("14"));
    EditorRun run = RunOn(p);
    EXPECT_EQ(run.go(), 0);
    ASSERT_EQ(run.boxes.size(), 1);
    const SeenBox& b = run.boxes[0];
    EXPECT_EQ(b.title, QStringLiteral("UVO Information :-)"));
    EXPECT_EQ(b.text, Text(531, kEnglishOffset));
    EXPECT_EQ(b.icon, QMessageBox::Question);
    EXPECT_EQ(b.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(b.splashShown);
    EXPECT_TRUE(b.inFront);
    EXPECT_EQ(p.read(QStringLiteral("Counter")), QStringLiteral("15"));
    // The 16th start asks nothing.
    EditorRun next = RunOn(p);
    next.go();
    EXPECT_TRUE(next.boxes.isEmpty());
}

TEST(RealStart, AStartAtTenToMidnightWarnsAndTheSplashStillEnds)
{
    ProgramFolder p;
    EditorRun run = RunOn(p);
    run.options.timeOfDay = [] { return 23 * 3600.0 + 50 * 60; };
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(run.go(), 0);
    ASSERT_EQ(run.boxes.size(), 1);
    EXPECT_EQ(run.boxes[0].text, QStringLiteral("Attention. UVO could have problems if you work over midnight."));
    EXPECT_EQ(run.boxes[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(run.boxes[0].inFront);
    EXPECT_TRUE(run.started);

    EditorRun noon = RunOn(p);
    noon.options.timeOfDay = [] { return 12 * 3600.0; };
    noon.go();
    EXPECT_TRUE(noon.boxes.isEmpty());
}

// ---- an early exit --------------------------------------------------------------

// The main window closed by the window system (its close box, Alt+F4) or
// through File > Exit while the splash still shows over it: the windows close,
// the settings are written, and the program ends there, the rest of the
// start-up and the message loop left out.
TEST(RealStart, ClosingTheMainWindowWhileTheSplashShowsEndsTheProgram)
{
    struct Close {
        const char* how;
        void (*close)(Editor&);
    };
    const Close ways[] = {{"by the window system",
                           [](Editor& ed) {
                               QCloseEvent close;
                               QCoreApplication::sendEvent(ed.windowHandle(), &close);
                           }},
                          {"through File > Exit",
                           [](Editor& ed) {
                               qobject_cast<QAction*>(test::View(ed).item(QStringLiteral("mnuEnd")))->trigger();
                           }}};
    for (const Close& way : ways) {
        SCOPED_TRACE(way.how);
        ProgramFolder p;
        p.setting(QStringLiteral("BMPCache00"), QStringLiteral("wall_24.bmp"));
        EditorRun run = RunOn(p);
        QStringList shownAfterClose;
        run.whileSplashShows = [&](Editor& ed) {
            way.close(ed);
            for (const QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) shownAfterClose << QString::fromLatin1(w->metaObject()->className());
        };
        EXPECT_EQ(run.go(), 0);  // it returned: the program ends
        EXPECT_TRUE(run.sawSplashOverTheWindow);
        EXPECT_FALSE(run.started);
        EXPECT_TRUE(shownAfterClose.isEmpty()) << shownAfterClose.join(' ').toStdString();
        EXPECT_TRUE(run.boxes.isEmpty()) << run.boxes.value(0).text.toStdString();
        EXPECT_EQ(p.read(QStringLiteral("WindowState")), QStringLiteral("0"));
        EXPECT_EQ(p.read(QStringLiteral("BMPCache00")), QStringLiteral("wall_24.bmp"));
    }
}

// ---- the command line ------------------------------------------------------------

TEST(RealStart, TheBltSwitchesKeepTheirCaptionAfterTheStart)
{
    ProgramFolder p;
    QString caption, afterNew;
    EditorRun off = RunOn(p, {QStringLiteral("-bltno")});
    off.afterStart = [&](Editor& ed) {
        RunLoop(300);
        caption = ed.windowTitle();
        // File > New; the project settings it opens are closed unchanged.
        QTimer closeDialog;
        closeDialog.setInterval(10);
        QObject::connect(&closeDialog, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
        });
        closeDialog.start();
        qobject_cast<QAction*>(test::View(ed).item(QStringLiteral("mnuNew")))->trigger();
        afterNew = ed.windowTitle();
    };
    EXPECT_EQ(off.go(), 0);
    EXPECT_EQ(caption, QStringLiteral("Kestrova ") + VersionText() + QStringLiteral(" - Blt inactive"));
    EXPECT_TRUE(afterNew.endsWith(QStringLiteral(" - Blt inactive"))) << afterNew.toStdString();
    EXPECT_EQ(p.read(QStringLiteral("NoBltFeature")), QStringLiteral("True"));

    EditorRun on = RunOn(p, {QStringLiteral("-bltyes")});
    on.afterStart = [&](Editor& ed) { caption = ed.windowTitle(); };
    EXPECT_EQ(on.go(), 0);
    EXPECT_EQ(caption, QStringLiteral("Kestrova ") + VersionText());
    EXPECT_EQ(p.read(QStringLiteral("NoBltFeature")), QStringLiteral("False"));
}

TEST(RealStart, TheNotFoundLinesStayInTheViewsUntilTheUsersFirstClick)
{
    ProgramFolder p;
    p.setting(QStringLiteral("Counter"), QStringLiteral("3"));  // with the fade
    EditorRun run = RunOn(p, {QStringLiteral("/nowhere/tower.uvo")});
    int printed[3] = {}, afterClick[3] = {};
    bool gridTimerDone = false;
    run.afterStart = [&](Editor& ed) {
        RunLoop(2000);  // the grid timer of the load has long fired and redrawn the views
        gridTimerDone = !test::View(ed).timRaster().isActive();
        for (int v = 0; v < 3; ++v) printed[v] = PrintedPixels(test::View(ed).V(v));
        // The user's first click; the redraw it causes clears the lines.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), test::View(ed).V(2)->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(test::View(ed).V(2), &press);
        qobject_cast<QAction*>(test::View(ed).item(QStringLiteral("mnuZoom(0)")))->trigger();
        for (int v = 0; v < 3; ++v) afterClick[v] = PrintedPixels(test::View(ed).V(v));
    };
    EXPECT_EQ(run.go(), 0);
    EXPECT_TRUE(gridTimerDone);
    for (int v = 0; v < 3; ++v) {
        EXPECT_GT(printed[v], 20) << "view " << v;
        EXPECT_EQ(afterClick[v], 0) << "view " << v;
    }
    EXPECT_TRUE(run.boxes.isEmpty());
}

// The start's hint (data/Hints.dat) is still in the hint box when the
// start-up is over: the start-up's own choice of the Pos. tab leaves it, with
// an empty project and with a project named on the command line (an older
// one, imported) alike.
TEST(RealStart, TheStartsHintIsReadableAfterTheStartUp)
{
    ProgramFolder p;
    const QString project = p.file(QStringLiteral("tower.uvo"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(UVO_SOURCE_DIR "/tests/model/golden/format13.uvo"), project));
    const QString shipped = QString::fromUtf8(p.bytes(QStringLiteral("data/Hints.dat")));
    ASSERT_TRUE(shipped.startsWith(QStringLiteral("Welcome to UVO.")));
    for (const QStringList& args : {QStringList{}, QStringList{project}}) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        EditorRun run = RunOn(p, args);
        run.answer = [](const SeenBox& b) {
            return b.buttons.size() == 3 ? QMessageBox::No : QMessageBox::NoButton;  // a save question at the exit
        };
        QString hint, tag;
        int objects = 0;
        run.afterStart = [&](Editor& ed) {
            RunLoop(300);
            hint = test::View(ed).txtHelp()->toPlainText();
            tag = test::View(ed).txtHelpTag();
            objects = ObjectCount(ed.state().doc.scene());
        };
        EXPECT_EQ(run.go(), 0);
        EXPECT_EQ(objects > 0, !args.isEmpty());
        EXPECT_EQ(tag, shipped);
        // The box gives its lines back with line feeds alone.
        EXPECT_EQ(hint, HintBoxText(shipped).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_TRUE(hint.startsWith(QStringLiteral("Welcome to UVO.")));
    }
}

// A project of an older format named on the command line: its box comes
// over the main window, in front of the splash; the project opens imported,
// not modified, under its name.
TEST(RealStart, AnOldProjectOnTheCommandLineAsksInFrontOfTheSplashAndOpens)
{
    ProgramFolder p;
    const QString project = p.file(QStringLiteral("old tower.uvo"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(UVO_SOURCE_DIR "/tests/model/golden/format13.uvo"), project));
    EditorRun run = RunOn(p, {QLatin1Char('"') + project + QLatin1Char('"')});
    run.answer = [](const SeenBox& b) {
        return b.buttons.size() == 3 ? QMessageBox::No : QMessageBox::NoButton;  // the save question at the exit
    };
    QString current;
    bool modified = true;
    int objects = 0;
    run.afterStart = [&](Editor& ed) {
        current = ed.state().doc.currentFile();
        modified = ed.state().doc.modified();
        objects = ObjectCount(ed.state().doc.scene());
    };
    EXPECT_EQ(run.go(), 0);
    ASSERT_GE(run.boxes.size(), 1);
    const SeenBox& b = run.boxes[0];
    EXPECT_EQ(b.text, Text(526, kEnglishOffset));
    EXPECT_FALSE(b.ownWindow);  // the main window is shown by then
    EXPECT_TRUE(b.splashShown);
    EXPECT_TRUE(b.inFront);
    EXPECT_EQ(current, project);
    EXPECT_FALSE(modified);
    EXPECT_GT(objects, 0);
}

// ---- the windows ------------------------------------------------------------------

TEST(RealStart, TheFadeShowsEveryStepAndTheSplashStandsInTheMiddleAtBothShowings)
{
    ProgramFolder p;
    QFile::remove(p.settings());  // the first start: with the fade
    // What the screen shows of the south view while it has nothing drawn,
    // and where the splash stands each time it is shown.
    struct Watch : QObject {
        QList<int> blues;
        QList<QRect> splashPlaces;
        QList<bool> splashOwned;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) {
                auto* v = qobject_cast<ViewBox*>(o);
                if (v && v->index() == 0 && v->picture().isNull() &&
                    (blues.isEmpty() || blues.last() != v->backColor().blue()))
                    blues << v->backColor().blue();
            } else if (e->type() == QEvent::Show && (qobject_cast<frmStart*>(o) || qobject_cast<Editor*>(o))) {
                // The splash's first showing, and its second (before the
                // main window is shown).
                const frmStart* s = Splash();
                const Editor* ed = MainWindow();
                splashPlaces << (s && s->isVisible() ? s->frameGeometry() : QRect());
                splashOwned << (ed && s && s->windowHandle() && ed->windowHandle() &&
                                s->windowHandle()->transientParent() == ed->windowHandle());
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    EditorRun run = RunOn(p);
    EXPECT_EQ(run.go(), 0);
    qApp->removeEventFilter(&watch);
    ASSERT_EQ(watch.blues.size(), 193);
    for (int i = 0; i <= 192; ++i) EXPECT_EQ(watch.blues[i], i);
    ASSERT_EQ(watch.splashPlaces.size(), 2);
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QRect& r : watch.splashPlaces) {
        EXPECT_EQ(r.size(), QSize(384, 288));
        EXPECT_LE(std::abs(r.center().x() - avail.center().x()), 1);
        EXPECT_LE(std::abs(r.center().y() - avail.center().y()), 1);
    }
    EXPECT_EQ(watch.splashOwned, (QList<bool>{false, true}));
    EXPECT_EQ(p.read(QStringLiteral("Counter")), QStringLiteral("1"));
}

// A German start: the splash's credit line, the tip of the day and the
// start's hint are German.
TEST(RealStart, AGermanStartShowsItsSplashCreditItsTipAndItsHintInGerman)
{
    ProgramFolder p;
    p.setting(QStringLiteral("Language"), QStringLiteral("4000"));
    struct Watch : QObject {
        QStringList credits;  // the splash's credit line when the main window shows
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && qobject_cast<Editor*>(o))
                if (frmStart* s = Splash(); s && s->isVisible())
                    credits << test::View(s).labInfo->text();
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    QString tip, hint;
    EditorRun run = RunOn(p);
    run.afterStart = [&](Editor& ed) {
        tip = test::View(ed).labTipOfDay()->text();
        hint = test::View(ed).txtHelp()->toPlainText();
    };
    EXPECT_EQ(run.go(), 0);
    qApp->removeEventFilter(&watch);
    ASSERT_FALSE(watch.credits.isEmpty());
    EXPECT_EQ(watch.credits.last(), QStringLiteral("Szenerieobjekte für FS98, CFS und FS2000"));
    // The 21st start shows the 22nd German tip of tips.de.txt (21 mod 30).
    QFile german(p.file(QStringLiteral("tips.de.txt")));
    ASSERT_TRUE(german.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = german.readAll().split('\n');
    ASSERT_GT(lines.size(), 22);
    EXPECT_EQ(tip, QStringLiteral("\n\nTips und Hinweise:\n\n") + QString::fromLatin1(lines[22]));
    EXPECT_TRUE(hint.startsWith(QStringLiteral("Willkommen bei UVO."))) << hint.toStdString();
}

TEST(RealStart, ThePlacementWrittenAndReadBackThreeTimesStaysThePlace)
{
    ProgramFolder p;
    p.placement(1200, 900, 9000, 7200);
    for (int round = 0; round < 3; ++round) {
        QRect outer;
        EditorRun run = RunOn(p);
        run.afterStart = [&](Editor& ed) { outer = ed.frameGeometry(); };
        EXPECT_EQ(run.go(), 0);
        EXPECT_EQ(outer, QRect(80, 60, 600, 480)) << round;
        EXPECT_EQ(p.read(QStringLiteral("WindowLeft")), QStringLiteral("1200")) << round;
        EXPECT_EQ(p.read(QStringLiteral("WindowTop")), QStringLiteral("900")) << round;
        EXPECT_EQ(p.read(QStringLiteral("WindowWidth")), QStringLiteral("9000")) << round;
        EXPECT_EQ(p.read(QStringLiteral("WindowHeight")), QStringLiteral("7200")) << round;
    }
}

// The 3D preview at its first opening, over a main window that fills the
// screen: inset by 8 pixels on every side, frame and all, so that it lies
// within the screen with its bottom bar.
TEST(RealStart, TheFirstPreviewLiesWithinTheScreenOverTheMainWindow)
{
    ProgramFolder p;
    p.placement(0, 0, 999999, 999999);
    EditorRun run = RunOn(p);
    QRect mainOuter, previewOuter, previewInside;
    run.afterStart = [&](Editor& ed) {
        mainOuter = ed.frameGeometry();
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!qobject_cast<frmRender*>(w)) return;
            RunLoop(100);  // framed by now
            previewOuter = w->frameGeometry();
            previewInside = w->geometry();
            w->hide();
        });
        watch.start();
        qobject_cast<QAction*>(test::View(ed).item(QStringLiteral("mnuPreview3d")))->trigger();
    };
    EXPECT_EQ(run.go(), 0);
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(mainOuter, avail);
    EXPECT_EQ(previewOuter, mainOuter.adjusted(8, 8, -8, -8));
    EXPECT_TRUE(avail.contains(previewOuter));
    EXPECT_NE(previewInside, previewOuter);  // a framed window
}

TEST(RealStart, GermanBringsQtsOwnButtonsInGerman)
{
    ProgramFolder p;
    p.setting(QStringLiteral("Language"), QStringLiteral("4000"));
    p.write(QStringLiteral("lamp.dat"), p.bytes(QStringLiteral("data/lamp.dat")));
    EditorRun run = RunOn(p);
    run.answer = [](const SeenBox&) { return QMessageBox::No; };
    EXPECT_EQ(run.go(), 0);
    ASSERT_EQ(run.boxes.size(), 1);
    EXPECT_EQ(run.boxes[0].buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    // English again for the next program in this process.
    EditorRun english = RunOn(p);
    p.setting(QStringLiteral("Language"), QStringLiteral("1000"));
    english.answer = [](const SeenBox&) { return QMessageBox::No; };
    english.go();
    ASSERT_EQ(english.boxes.size(), 1);
    EXPECT_EQ(english.boxes[0].buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
}

}  // namespace
}  // namespace uvo
