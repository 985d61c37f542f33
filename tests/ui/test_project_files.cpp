// The project's files as the designer meets them through the real main
// window: its own file dialogs and message boxes propose and ask (the save
// dialog proposes a project's name only, never a picture's; the overwrite
// question defaults to No), two editors on one project file ask before one
// replaces what the other saved, and while a modal dialog is open the
// window's commands do not run, whatever presses them.
#include "dialogs/frmfileprop.h"
#include "mainwindow/editor.h"
#include "model/projectfile.h"
#include "platform/fileio.h"
#include "platform/texts.h"
#include "support/editor_test_view.h"
#include "support/editor_window.h"
#include "support/fileprop_test_view.h"
#include "support/files.h"
#include "support/modal.h"
#include "support/recording_ui.h"
#include "support/test_app.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace uvo;

namespace {

// The window's action that the key sequence runs (as the key itself would).
QAction* ActionOfKey(Editor& ed, const char* keys)
{
    for (QAction* a : ed.findChildren<QAction*>())
        if (a->shortcut() == QKeySequence(QString::fromLatin1(keys))) return a;
    ADD_FAILURE() << "no action for " << keys;
    return nullptr;
}

// Enter in a box, as the designer presses it (a dialog's default button takes it).
void PressEnter(QWidget* w)
{
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &enter);
}

QLineEdit* NameBox(QFileDialog* dlg) { return dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

void AddCube(Editor& ed)
{
    auto* cube = ed.findChild<QToolButton*>(QStringLiteral("TbrObjects.cube"));
    ASSERT_NE(cube, nullptr);
    cube->click();
}

// Lets the window's loop run for a while (a screen reader's press is an
// animated click that ends a moment later).
void RunLoopFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The stand-in of a window: the save dialog answers `saveAnswer`.
struct FilesUi : test::RecordingUi {
    QString saveAnswer;
    QString saveFileDialog(FileDialogKind, const QString&, const QString&, const QString&) override { return saveAnswer; }
};

class ProjectFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApp<QApplication>();
        ASSERT_TRUE(tmp.isValid());
        projects = tmp.filePath(QStringLiteral("projects"));
        QDir().mkpath(projects);
    }
    void TearDown() override
    {
        for (AppState* s : {&st, &other}) s->ui = nullptr;
        ed.reset();
        second.reset();
    }
    // A window on the shipped program, its settings in the test's folder.
    std::unique_ptr<Editor> window(AppState& s, std::unique_ptr<SettingsStore>& store, test::RecordingUi& ui,
                                   const QString& name)
    {
        QDir().mkpath(tmp.filePath(name));
        test::UseShippedProgram(s, store, tmp.filePath(name), kEnglishOffset);
        store->write("UVO", projects + QLatin1Char('/'));
        s.opts.TexturePaths = {tmp.filePath(name) + QLatin1Char('/'), projects + QLatin1Char('/')};
        auto w = test::OpenEditor(s, ui);
        ui.messages.clear();
        return w;
    }

    QTemporaryDir tmp;
    QString projects;
    AppState st, other;
    std::unique_ptr<SettingsStore> settings, otherSettings;
    FilesUi ui, otherUi;
    std::unique_ptr<Editor> ed, second;
};

}  // namespace

// Ctrl+S on a new project after a background picture was chosen: the save
// dialog proposes no name (the picture's name belongs to the picture
// dialog), the picture stays as it was, and a name typed without extension
// is saved with ".uvo". The next new project proposes that project's name;
// Enter on the overwrite question answers No.
TEST_F(ProjectFilesTest, ANewProjectsSaveProposesNoPictureAndAddsTheExtension)
{
    ed = window(st, settings, ui, QStringLiteral("one"));
    st.ui = &ed->services();  // the window itself shows its dialogs and boxes
    const QString map = projects + QStringLiteral("/map.bmp");
    QImage picture(262, 1000, QImage::Format_RGB888);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(map, "BMP"));
    const QByteArray mapBytes = test::FileBytes(map);

    // View > Background image...: the project settings on their picture tab.
    test::InModal([&] { qobject_cast<QAction*>(test::View(ed).item(QStringLiteral("mnuBackGroundBMP")))->trigger(); },
                  [&](QWidget* w) {
                      auto* settingsDialog = qobject_cast<frmFileProp*>(w);
                      ASSERT_NE(settingsDialog, nullptr);
                      test::InModal([&] { test::View(settingsDialog).butBackGroundLoad->click(); }, [&](QWidget* d) {
                          auto* dlg = qobject_cast<QFileDialog*>(d);
                          ASSERT_NE(dlg, nullptr);
                          dlg->selectFile(map);
                          PressEnter(NameBox(dlg));
                      });
                      EXPECT_EQ(test::View(settingsDialog).labBGFileName->text(), map);
                      test::View(settingsDialog).butOK->click();
                  });
    ASSERT_EQ(st.doc.project().BgFile, map);

    AddCube(*ed);
    QAction* save = ActionOfKey(*ed, "Ctrl+S");
    ASSERT_NE(save, nullptr);
    bool shown = false;
    test::InModal([&] { save->trigger(); }, [&](QWidget* d) {
        auto* dlg = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(dlg, nullptr);
        shown = true;
        QLineEdit* name = NameBox(dlg);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QString());  // not "map.bmp"
        EXPECT_EQ(dlg->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dlg->nameFilters(), QStringList{QStringLiteral("UVO files (*.uvo)")});
        EXPECT_EQ(QDir(dlg->directory()).absolutePath(), projects);
        name->setText(QStringLiteral("hangar"));
        PressEnter(name);
    });
    ASSERT_TRUE(shown);
    const QString hangar = projects + QStringLiteral("/hangar.uvo");
    EXPECT_EQ(st.doc.currentFile(), hangar);
    EXPECT_TRUE(test::FileBytes(hangar).startsWith("UV\r\n[Header]\r\n"));
    EXPECT_EQ(test::FileBytes(map), mapBytes);
    const QByteArray saved = test::FileBytes(hangar);

    // A new project: Ctrl+S proposes the project name this dialog was given
    // last, and Enter, Enter does not replace that project.
    QApplication::processEvents();
    test::InModal([&] { qobject_cast<QAction*>(test::View(ed).item(QStringLiteral("mnuNew")))->trigger(); },
                  [&](QWidget* w) { w->close(); });  // the project settings that New opens
    AddCube(*ed);
    QString asked;
    // The question comes once the dialog is gone: Enter on it as well.
    QTimer question;
    question.setInterval(0);
    QObject::connect(&question, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        question.stop();
        asked = box->text();
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        PressEnter(box);
    });
    test::InModal([&] { save->trigger(); }, [&](QWidget* d) {
        auto* dlg = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(NameBox(dlg)->text(), QStringLiteral("hangar.uvo"));
        question.start();
        PressEnter(NameBox(dlg));
    });
    question.stop();
    EXPECT_EQ(asked, hangar + st.text(641));
    EXPECT_EQ(test::FileBytes(hangar), saved);
    EXPECT_TRUE(st.doc.currentFile().isEmpty());
}

// Two editors on one project file: each saves unasked what it opened or
// saved itself, but a save that would replace the other editor's save asks
// first, naming the file; No keeps the other's project.
TEST_F(ProjectFilesTest, TwoEditorsOnOneProjectTheSecondSaveAsks)
{
    ed = window(st, settings, ui, QStringLiteral("one"));
    second = window(other, otherSettings, otherUi, QStringLiteral("two"));
    const QString path = projects + QStringLiteral("/shared.uvo");
    QStringList questions;
    MsgResult answer = MsgResult::No;
    for (test::RecordingUi* u : {&ui, &otherUi})
        u->answer = [&](const QString& text, MsgButtons) {
            questions << text;
            return answer;
        };

    // The first editor makes the project; the second opens it.
    AddCube(*ed);
    ui.saveAnswer = path;
    qobject_cast<QAction*>(test::View(ed).item(QStringLiteral("mnuSaveAs")))->trigger();
    ASSERT_EQ(st.doc.currentFile(), path);
    ASSERT_TRUE(test::FileBytes(path).startsWith("UV"));
    ASSERT_EQ(uvo::test::ResultName(OpenProjectFile(other, path)), QStringLiteral("ok"));
    ASSERT_EQ(other.doc.currentFile(), path);

    // The first editor goes on and saves: it wrote that file last.
    AddCube(*ed);
    qobject_cast<QAction*>(test::View(ed).item(QStringLiteral("mnuSave")))->trigger();
    EXPECT_TRUE(questions.isEmpty()) << questions.join('|').toStdString();
    const QByteArray first = test::FileBytes(path);
    EXPECT_EQ(ObjectCount(st.doc.scene()), 2);

    // The second editor's save asks; No keeps the first editor's project.
    AddCube(*second);
    AddCube(*second);
    qobject_cast<QAction*>(test::View(second).item(QStringLiteral("mnuSave")))->trigger();
    ASSERT_EQ(questions, QStringList{other.text(2937).arg(path)});
    EXPECT_TRUE(questions[0].startsWith(QStringLiteral("The project file ") + path + QStringLiteral(" was changed on disk")));
    EXPECT_EQ(test::FileBytes(path), first);
    EXPECT_TRUE(other.doc.modified());

    // Yes replaces it; now the first editor is the one to be asked.
    questions.clear();
    answer = MsgResult::Yes;
    qobject_cast<QAction*>(test::View(second).item(QStringLiteral("mnuSave")))->trigger();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_NE(test::FileBytes(path), first);
    EXPECT_FALSE(other.doc.modified());
    questions.clear();
    answer = MsgResult::No;
    AddCube(*ed);
    qobject_cast<QAction*>(test::View(ed).item(QStringLiteral("mnuSave")))->trigger();
    EXPECT_EQ(questions, QStringList{st.text(2937).arg(path)});
}

// While a modal dialog is open, the main window's commands do not run: not
// a screen reader's "press" on the Save button, not the menu item, not a
// button's click; once the dialog is closed they run again.
TEST_F(ProjectFilesTest, NoCommandOfTheWindowRunsWhileAModalDialogIsOpen)
{
    struct CountingSaves : test::RecordingUi {
        int saves = 0;
        QString saveFileDialog(FileDialogKind, const QString&, const QString&, const QString&) override
        {
            ++saves;
            return QString();
        }
    } counting;
    ed = window(st, settings, counting, QStringLiteral("one"));
    AddCube(*ed);
    auto* saveAction = qobject_cast<QAction*>(test::View(ed).item(QStringLiteral("Toolbar1.save")));
    ASSERT_NE(saveAction, nullptr);
    QWidget* saveButton = ed->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->widgetForAction(saveAction);
    ASSERT_NE(saveButton, nullptr);
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(saveButton);
    ASSERT_NE(a11y, nullptr);
    ASSERT_NE(a11y->actionInterface(), nullptr);
    const int objects = ObjectCount(st.doc.scene());

    test::InModal([&] { qobject_cast<QAction*>(test::View(ed).item(QStringLiteral("mnuFileInfo")))->trigger(); },
                  [&](QWidget* w) {
                      ASSERT_NE(qobject_cast<frmFileProp*>(w), nullptr);
                      a11y->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                      RunLoopFor(300);
                      qobject_cast<QAction*>(test::View(ed).item(QStringLiteral("mnuSave")))->trigger();
                      qobject_cast<QAction*>(test::View(ed).item(QStringLiteral("mnuSaveAs")))->trigger();
                      ed->findChild<QToolButton*>(QStringLiteral("TbrObjects.cube"))->click();
                      ed->findChild<QToolButton*>(QStringLiteral("butDuplicate"))->click();
                      EXPECT_EQ(counting.saves, 0);
                      EXPECT_EQ(ObjectCount(st.doc.scene()), objects);
                      w->close();
                  });
    a11y->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    RunLoopFor(300);
    EXPECT_EQ(counting.saves, 1);
}
