// The desktop's text editor, found through the XDG rules in a folder tree the
// tests make, and started without a shell.
#include "model/appstate.h"
#include "platform/desktoptexteditor.h"
#include "support/files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace uvo;
using uvo::test::PutFile;

namespace {

// Fills the fields that the codes in an Exec line draw on with fixed values: %i gives the icon, %c
// the name and %k the entry's own path. A test then varies the Exec line alone.
DesktopEntry Entry(const QString& exec)
{
    DesktopEntry e;
    e.exec = exec;
    e.name = QStringLiteral("Text Editor");
    e.icon = QStringLiteral("accessories-text-editor");
    e.file = QStringLiteral("/usr/share/applications/editor.desktop");
    return e;
}

TEST(DesktopExec, ArgumentsByTheQuotingRulesAndFieldCodes)
{
    // The space in the name shows two things: a path stays one argument, and the URL form writes
    // the space as %20.
    const QString file = QStringLiteral("/home/me/macros/Tower house.obj");
    const QString url = QStringLiteral("file:///home/me/macros/Tower%20house.obj");
    // An empty list means that the line is refused. %f and %F put in the path, %u and %U the URL,
    // and %i becomes two arguments, --icon and the icon's name. %d, %D, %n, %N, %v and %m vanish
    // without leaving an empty argument, and %% becomes one percent sign. Single quotes have no
    // meaning here, so 'rm -rf ~' falls into three words.
    const struct {
        const char* exec;
        QStringList args;
    } cases[] = {
        {"gedit %U", {"gedit", url}},
        {"kate -b %u", {"kate", "-b", url}},
        {"mousepad %F", {"mousepad", file}},
        {"vim %f", {"vim", file}},
        {"leafpad", {"leafpad", file}},  // no file code: the file goes last
        {"\"/opt/My Editor/bin/ed\" --new %f", {"/opt/My Editor/bin/ed", "--new", file}},
        {"ed \"say \\\"hi\\\" \\$HOME\" %f", {"ed", "say \"hi\" $HOME", file}},
        {"ed %i %c %k %f", {"ed", "--icon", "accessories-text-editor", "Text Editor",
                            "/usr/share/applications/editor.desktop", file}},
        {"ed --rate=100%% %d %D %n %N %v %m %f", {"ed", "--rate=100%", file}},
        {"sh -c 'rm -rf ~' %f", {"sh", "-c", "'rm", "-rf", "~'", file}},  // no shell reads it
        {"  ed   %f  ", {"ed", file}},
        {"ed \"open", {}},     // an open quote
        {"ed \"%f\"", {}},     // a field code inside quotes
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ExecArguments(Entry(QString::fromUtf8(c.exec)), file), c.args) << c.exec;
}

// A desktop of its own: configuration and data folders with mimeapps.list
// files and desktop entries whose programs exist.
class TextEditorLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        // These three folder strings end in "/", because programs and entries are written by
        // appending a file name directly.
        bin = root + QStringLiteral("/bin/");
        apps = root + QStringLiteral("/data/applications/");
        sysApps = root + QStringLiteral("/sys/applications/");
        lookup.applicationFolders = {root + QStringLiteral("/data/applications"),
                                     root + QStringLiteral("/sys/applications")};
        lookup.mimeAppsLists = {root + QStringLiteral("/config/mimeapps.list"),
                                root + QStringLiteral("/sys/applications/mimeapps.list")};
        // Stands in for the question to the desktop. It notes each type asked for and reads
        // desktopAnswer at the moment of the call, so a test can set the answer after SetUp. Left
        // unset, the search goes on to the mimeapps.list files.
        lookup.queryDefault = [this](const QString& mime) {
            asked << mime;
            return desktopAnswer;
        };
        for (const char* p : {"gedit", "kate", "vim", "x-terminal-emulator"})
            PutFile(bin + QString::fromLatin1(p), "#!/bin/sh\n", true);
        oldPath = qgetenv("PATH");
        // The test's programs come first, so they win over editors of the same name on the
        // machine. The old PATH stays behind them because the recording script further down needs
        // mv.
        qputenv("PATH", (bin + QStringLiteral(":") + QString::fromLocal8Bit(oldPath)).toLocal8Bit());
    }
    // The environment belongs to the whole process; without this, later tests would search a
    // folder that is gone.
    void TearDown() override { qputenv("PATH", oldPath); }

    // Writes the group header and the type, so the body holds just the keys a test cares about.
    // The folder must end in "/".
    void App(const QString& where, const QString& id, const QByteArray& body)
    {
        PutFile(where + id, "[Desktop Entry]\nType=Application\n" + body);
    }

    // The tree is deleted with this object, so each test starts with an empty one.
    QTemporaryDir tmp;
    QString root, bin, apps, sysApps;
    QByteArray oldPath;
    TextEditorLookup lookup;
    QString desktopAnswer;
    QStringList asked;
    // No test creates this file. The path matters for its extension and for how it arrives in the
    // arguments.
    const QString macro = QStringLiteral("/p/Tower.obj");
};

TEST_F(TextEditorLookupTest, DefaultOfTheMimeAppsListsForPlainTextWhateverTheExtension)
{
    App(sysApps, QStringLiteral("org.gnome.gedit.desktop"), "Name=Text Editor\nExec=gedit %U\n");
    App(sysApps, QStringLiteral("blender.desktop"), "Name=Blender\nExec=blender %f\nMimeType=model/obj;\n");
    // The extension .obj could lead to blender through model/obj, but the lookup must ask for
    // text/plain. The first name there, gone.desktop, has no entry file, so the next one in the
    // list is taken.
    PutFile(root + QStringLiteral("/config/mimeapps.list"),
        "[Default Applications]\nmodel/obj=blender.desktop\ntext/plain=gone.desktop;org.gnome.gedit.desktop;\n");
    EditorLaunch launch;
    QString why;
    ASSERT_TRUE(FindTextEditor(macro, launch, why, lookup)) << why.toStdString();
    // Compared as a whole list: the desktop is asked once, and not for the type of the .obj file.
    EXPECT_EQ(asked, QStringList{QStringLiteral("text/plain")});
    EXPECT_EQ(launch.name, QStringLiteral("Text Editor"));
    // The entry says just "gedit"; the launch carries the full path found through PATH.
    EXPECT_EQ(launch.program, bin + QStringLiteral("gedit"));
    EXPECT_EQ(launch.arguments, QStringList{QStringLiteral("file:///p/Tower.obj")});
}

TEST_F(TextEditorLookupTest, TheDesktopsOwnAnswerComesFirst)
{
    // The replacement makes the file name kde/kate.desktop, so the entry lies in a subfolder. The
    // id given below has a dash in that place, and the lookup has to match the two.
    App(apps, QStringLiteral("kde-kate.desktop").replace(QStringLiteral("kde-"), QStringLiteral("kde/")),
        "Name=Kate\nExec=kate -b %u\n");
    App(sysApps, QStringLiteral("org.gnome.gedit.desktop"), "Name=gedit\nExec=gedit %U\n");
    // This list names an editor that would also work, so getting kate proves which source wins.
    PutFile(root + QStringLiteral("/config/mimeapps.list"),
        "[Default Applications]\ntext/plain=org.gnome.gedit.desktop\n");
    desktopAnswer = QStringLiteral("kde-kate.desktop");  // the id of kde/kate.desktop
    EditorLaunch launch;
    QString why;
    ASSERT_TRUE(FindTextEditor(macro, launch, why, lookup));
    EXPECT_EQ(launch.program, bin + QStringLiteral("kate"));
    EXPECT_EQ(launch.arguments, QStringList({QStringLiteral("-b"), QStringLiteral("file:///p/Tower.obj")}));
}

TEST_F(TextEditorLookupTest, EntriesThatAreNotInstalledAreSkipped)
{
    // Three ways to be passed over: marked Hidden, a TryExec program that does not exist, and an
    // Exec program that does not exist. The first two name the existing gedit in Exec, so that
    // program alone is not enough.
    App(apps, QStringLiteral("hidden.desktop"), "Name=Hidden\nExec=gedit %f\nHidden=true\n");
    App(apps, QStringLiteral("nothere.desktop"), "Name=Missing\nTryExec=no-such-editor\nExec=gedit %f\n");
    App(apps, QStringLiteral("noprogram.desktop"), "Name=No program\nExec=no-such-editor %f\n");
    // No list names this entry; it is found by the text/plain in its MimeType, which need not
    // stand first.
    App(sysApps, QStringLiteral("vim.desktop"),
        "Name=Vim\nTryExec=vim\nExec=vim %F\nTerminal=true\nMimeType=text/x-c;text/plain;\n");
    PutFile(root + QStringLiteral("/config/mimeapps.list"),
        "[Default Applications]\ntext/plain=hidden.desktop;nothere.desktop;noprogram.desktop\n");
    EditorLaunch launch;
    QString why;
    // Last, an entry that names text/plain; one for a terminal starts in it.
    ASSERT_TRUE(FindTextEditor(macro, launch, why, lookup)) << why.toStdString();
    EXPECT_EQ(launch.program, bin + QStringLiteral("x-terminal-emulator"));
    // The terminal becomes the program, and the editor's full path and the file follow -e as
    // separate arguments, not as one command string.
    EXPECT_EQ(launch.arguments, QStringList({QStringLiteral("-e"), bin + QStringLiteral("vim"), macro}));
}

TEST_F(TextEditorLookupTest, NoEditorGivesTheMessage)
{
    // The one entry here handles model/obj, which does not make it a text editor, and there is no
    // mimeapps.list.
    App(sysApps, QStringLiteral("blender.desktop"), "Name=Blender\nExec=blender %f\nMimeType=model/obj;\n");
    EditorLaunch launch;
    QString why;
    EXPECT_FALSE(FindTextEditor(macro, launch, why, lookup));
    AppState st;
    QString message;
    EXPECT_FALSE(OpenInTextEditor(st, macro, message, lookup));
    EXPECT_EQ(message, QStringLiteral("No text editor is set up on this desktop for text files (text/plain). "
                                      "Please open /p/Tower.obj with a text editor of your choice."));
    // With this offset the same failure is reported in German.
    st.LanguageOffset = 4000;
    OpenInTextEditor(st, macro, message, lookup);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Auf diesem Desktop ist kein Texteditor")));
}

TEST_F(TextEditorLookupTest, TheEditorStartsWithTheFileAsOneArgument)
{
    const QString record = root + QStringLiteral("/record");
    // Replaces the gedit stub by a script that writes its arguments one per line. It writes to a
    // .part file and renames it at the end, so once the record exists it is complete and the loop
    // below cannot read half of it.
    PutFile(bin + QStringLiteral("gedit"),
        "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.toUtf8() + ".part'\n"
        "mv '" + record.toUtf8() + ".part' '" + record.toUtf8() + "'\n",
        true);
    App(sysApps, QStringLiteral("gedit.desktop"), "Name=gedit\nExec=gedit %f\n");
    PutFile(root + QStringLiteral("/config/mimeapps.list"), "[Default Applications]\ntext/plain=gedit.desktop\n");
    // A shell would split this name at the space and the semicolon and run the touch command. It
    // must reach the editor unchanged.
    const QString odd = root + QStringLiteral("/my macros/$(touch pwned); Tower.obj");
    AppState st;
    QString message;
    ASSERT_TRUE(OpenInTextEditor(st, odd, message, lookup)) << message.toStdString();
    // The call can return before the editor has written its record, so the test polls every 20 ms
    // and gives up after 10 seconds; opening the record then fails the test.
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(record) && t.elapsed() < 10000) QThread::msleep(20);
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One line means one argument; a name split at its space would have given more lines.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), odd + QLatin1Char('\n'));
    EXPECT_FALSE(QFile::exists(QStringLiteral("pwned")));

    // A program that cannot be started gives the other message.
    QFile::setPermissions(bin + QStringLiteral("gedit"), QFileDevice::ReadOwner);
    // The file exists, so the lookup accepts it, but its interpreter does not, so the start itself
    // fails. That is a different failure from finding no editor.
    PutFile(bin + QStringLiteral("broken"), "#!/nonexistent/interpreter\n", true);
    // Written under the old id, so the default set in mimeapps.list now leads to the broken
    // program.
    App(sysApps, QStringLiteral("gedit.desktop"), "Name=Broken\nExec=broken %f\n");
    EXPECT_FALSE(OpenInTextEditor(st, odd, message, lookup));
    EXPECT_TRUE(message.startsWith(QStringLiteral("The text editor Broken could not be started."))) << message.toStdString();
}

}  // namespace
