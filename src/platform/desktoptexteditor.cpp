/*
 * Finds an installed editor for plain text and starts it detached on one file. OpenInTextEditor
 * gets its launch from FindTextEditor, which gathers candidate ids from the lookup and hands them
 * to Launch until one succeeds. Launch turns the id into a path (FindDesktopFile), the path into
 * an entry (ReadDesktopEntry) and the entry into arguments (ExecArguments). Groups parses the
 * INI-like files afresh at each use, with no cache between calls. The order of the lists and
 * folders in TextEditorLookup is their precedence, so searches run front to back.
 */
#include "desktoptexteditor.h"

#include "fileio.h"
#include "programcontext.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QUrl>

namespace uvo {

namespace {

constexpr int kTextNoEditor = 2911;
constexpr int kTextEditorFailed = 2912;
const QString kPlainText = QStringLiteral("text/plain");

// The groups of an INI-like file of the XDG formats: group name -> lines
// "key=value" as they stand (comments and blank lines left out).
QHash<QString, QStringList> Groups(const QString& file)
{
    QHash<QString, QStringList> groups;
    QByteArray bytes;
    if (!ReadRegularFile(file, bytes)) return groups;
    QString group;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            // The bare lookup inserts the group even when no line follows, so that
            // ReadDesktopEntry can tell an empty group from a missing one. A header that occurs
            // twice continues the same list.
            groups[group];
            continue;
        }
        if (!group.isEmpty()) groups[group] << line;
    }
    return groups;
}

// The value of a key of a group's lines ("" none); the first one counts.
QString Value(const QStringList& lines, const QString& key)
{
    for (const QString& l : lines) {
        const qsizetype eq = l.indexOf(QLatin1Char('='));
        // Only the first "=" separates: "Exec=env A=b ed" gives "env A=b ed". The test eq > 0
        // leaves out lines without "=" (-1) or with an empty key (0). The key must match whole, so
        // "Name[de]" is not taken for "Name".
        if (eq > 0 && QStringView(l).left(eq).trimmed() == key) return l.mid(eq + 1).trimmed();
    }
    return QString();
}

// The general escapes of a string value: \s \n \t \r \\.
QString Unescape(const QString& v)
{
    QString out;
    // A single pass, so that an escaped backslash cannot start a second escape: \\n becomes a
    // backslash and an "n", not a line break. An unknown escape keeps its backslash, because
    // ExecArguments needs \" to arrive intact.
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == QLatin1Char('\\') && i + 1 < v.size()) {
            const QChar c = v[++i];
            if (c == QLatin1Char('s')) out += QLatin1Char(' ');
            else if (c == QLatin1Char('n')) out += QLatin1Char('\n');
            else if (c == QLatin1Char('t')) out += QLatin1Char('\t');
            else if (c == QLatin1Char('r')) out += QLatin1Char('\r');
            else if (c == QLatin1Char('\\')) out += QLatin1Char('\\');
            else out += QLatin1Char('\\') + c;
            continue;
        }
        out += v[i];
    }
    return out;
}

bool IsTrue(const QString& v) { return v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0; }

QStringList EnvList(const char* name, const QStringList& fallback)
{
    QStringList out;
    // Relative and empty entries are skipped: "/a::b:/c/" gives /a and /c. The fallback applies
    // whenever no absolute path is left, not only when the variable is unset.
    for (const QString& d : QString::fromLocal8Bit(qgetenv(name)).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(d)) out << QDir::cleanPath(d);
    return out.isEmpty() ? fallback : out;
}

QString EnvFolder(const char* name, const QString& fallback)
{
    const QString v = QString::fromLocal8Bit(qgetenv(name));
    return QDir::isAbsolutePath(v) ? QDir::cleanPath(v) : fallback;
}

// "xdg-mime query default <type>", when xdg-mime is installed.
QString XdgMimeDefault(const QString& mimeType)
{
    const QString xdgMime = FindProgramOnPath(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) return QString();
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // The caller is blocked while this waits, hence the limit of five seconds. After a timeout the
    // process is killed and given a second to end before p is destroyed; the empty result sends
    // FindTextEditor on to the lists.
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
        return QString();
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed().section(QLatin1Char('\n'), 0, 0);
}

// The entries a list value names ("a.desktop;b.desktop;").
QStringList Ids(const QString& value)
{
    QStringList ids;
    for (const QString& id : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!id.trimmed().isEmpty()) ids << id.trimmed();
    return ids;
}

// The launch of an installed entry; false when it is not installed.
bool Launch(const QString& id, const QString& file, const TextEditorLookup& lookup, EditorLaunch& launch)
{
    // The first file found for the id decides. If that entry is hidden the launch fails, and a
    // copy in a lower folder is not looked at, so an entry in the user's folder can switch off the
    // system's.
    const QString path = FindDesktopFile(id, lookup.applicationFolders);
    DesktopEntry e;
    if (path.isEmpty() || !ReadDesktopEntry(path, e) || e.hidden || e.exec.isEmpty()) return false;
    if (!e.tryExec.isEmpty() && FindProgramOnPath(e.tryExec).isEmpty()) return false;
    QStringList args = ExecArguments(e, file);
    if (args.isEmpty()) return false;
    const QString program = FindProgramOnPath(args.takeFirst());
    if (program.isEmpty()) return false;
    // The terminal branch below can still return false after this, so the content of launch counts
    // only when the result is true.
    launch = {};
    launch.name = e.name.isEmpty() ? QFileInfo(path).completeBaseName() : e.name;
    launch.workingFolder = e.workingFolder;
    if (e.terminal) {
        // An editor that runs in a terminal starts in the desktop's terminal.
        const QString terminal = FindProgramOnPath(QStringLiteral("x-terminal-emulator"));
        if (terminal.isEmpty()) return false;
        launch.program = terminal;
        launch.arguments = QStringList{QStringLiteral("-e"), program} + args;
    } else {
        launch.program = program;
        launch.arguments = args;
    }
    return true;
}

}  // namespace

bool ReadDesktopEntry(const QString& file, DesktopEntry& entry)
{
    const auto groups = Groups(file);
    const auto it = groups.constFind(QStringLiteral("Desktop Entry"));
    if (it == groups.constEnd()) return false;
    const QStringList& g = it.value();
    // Reset only after the group is found: on false the caller's entry stays as it was, and on
    // true no value of an earlier read survives.
    entry = {};
    entry.file = file;
    entry.name = Unescape(Value(g, QStringLiteral("Name")));
    entry.exec = Unescape(Value(g, QStringLiteral("Exec")));
    entry.tryExec = Unescape(Value(g, QStringLiteral("TryExec")));
    entry.icon = Unescape(Value(g, QStringLiteral("Icon")));
    entry.workingFolder = Unescape(Value(g, QStringLiteral("Path")));
    entry.terminal = IsTrue(Value(g, QStringLiteral("Terminal")));
    entry.hidden = IsTrue(Value(g, QStringLiteral("Hidden")));
    return true;
}

QStringList ExecArguments(const DesktopEntry& entry, const QString& file)
{
    const QString url = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    const QString& exec = entry.exec;
    QStringList args;
    QString cur;
    // inArg tells an empty argument from none: "" yields an empty argument, a run of blanks yields
    // nothing. For the file /tmp/a b.obj, the line ed -n "x y" %f gives four arguments: ed, -n, x
    // y and /tmp/a b.obj. The inserted path is not scanned itself, so its blank does not split it.
    bool inArg = false, quoted = false, gaveFile = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                cur += exec[++i];
            } else if (c == QLatin1Char('"')) {
                // inArg stays true here, so text that follows without a blank joins on: a"b c"d is
                // the one argument ab cd.
                quoted = false;
            } else if (c == QLatin1Char('%') && i + 1 < exec.size() && exec[i + 1] == QLatin1Char('%')) {
                cur += QLatin1Char('%');
                ++i;
            } else if (c == QLatin1Char('%')) {
                return {};  // a field code inside quotes
            } else {
                cur += c;
            }
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inArg) args << cur;
            cur.clear();
            inArg = false;
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = inArg = true;
            continue;
        }
        if (c == QLatin1Char('%') && i + 1 < exec.size()) {
            const QChar code = exec[++i];
            switch (code.unicode()) {
            case '%': cur += QLatin1Char('%'); inArg = true; break;
            case 'f': case 'F': cur += file; inArg = gaveFile = true; break;
            case 'u': case 'U': cur += url; inArg = gaveFile = true; break;
            case 'c': cur += entry.name; inArg = true; break;
            case 'k': cur += entry.file; inArg = true; break;
            case 'i':
                // "--icon" and the icon as two arguments, or nothing.
                if (!entry.icon.isEmpty()) {
                    // Text directly before the code becomes an argument of its own: x%i with the
                    // icon pic gives x, --icon, pic. Without an icon the argument simply goes on,
                    // so x%iy gives xy.
                    if (inArg) args << cur;
                    args << QStringLiteral("--icon") << entry.icon;
                    cur.clear();
                    inArg = false;
                }
                break;
            // inArg is left alone, so a dropped code standing by itself leaves no empty argument
            // behind.
            default: break;  // %d %D %n %N %v %m and unknown codes are dropped
            }
            continue;
        }
        cur += c;
        inArg = true;
    }
    if (quoted) return {};
    if (inArg) args << cur;
    // This has to come before the path is added: with a line of dropped codes only, the added path
    // would become the first argument, which Launch takes as the program.
    if (args.isEmpty()) return {};
    if (!gaveFile) args << file;
    return args;
}

TextEditorLookup DefaultTextEditorLookup()
{
    TextEditorLookup l;
    l.queryDefault = XdgMimeDefault;
    const QString home = QDir::homePath();
    const QString configHome = EnvFolder("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    const QStringList configDirs = EnvList("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
    const QString dataHome = EnvFolder("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    const QStringList dataDirs =
        EnvList("XDG_DATA_DIRS", {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
    QStringList desktops;
    for (const QString& d :
         QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        desktops << d.toLower();
    // Each folder: the lists of the current desktops before the common one.
    const auto lists = [&](const QString& folder) {
        // With XDG_CURRENT_DESKTOP=Foo:Bar, the folder /etc/xdg adds foo-mimeapps.list,
        // bar-mimeapps.list and mimeapps.list, in this order. desktops is captured by reference
        // and has to be filled before the calls below.
        for (const QString& d : desktops) l.mimeAppsLists << folder + QLatin1Char('/') + d + QStringLiteral("-mimeapps.list");
        l.mimeAppsLists << folder + QStringLiteral("/mimeapps.list");
    };
    // These calls run from highest to lowest precedence: user configuration, system configuration,
    // user data, system data. Whether the files exist is not checked here.
    lists(configHome);
    for (const QString& d : configDirs) lists(d);
    lists(dataHome + QStringLiteral("/applications"));
    for (const QString& d : dataDirs) lists(d + QStringLiteral("/applications"));
    l.applicationFolders << dataHome + QStringLiteral("/applications");
    for (const QString& d : dataDirs) l.applicationFolders << d + QStringLiteral("/applications");
    return l;
}

QString FindDesktopFile(const QString& id, const QStringList& applicationFolders)
{
    // An id is a bare file name; one with a "/" is refused, so it cannot name a path outside the
    // folders.
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || !id.endsWith(QLatin1String(".desktop"))) return QString();
    for (const QString& folder : applicationFolders) {
        const QString direct = folder + QLatin1Char('/') + id;
        if (QFileInfo(direct).isFile()) return direct;
        // An entry in a subfolder has the id of its relative path with each
        // "/" made a "-": kde/kate.desktop is kde-kate.desktop.
        if (!id.contains(QLatin1Char('-'))) continue;
        // The walk comes before the direct test of the next folder, so an entry in a subfolder of
        // a higher folder beats a direct file in a lower one.
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QString rel = QDir(folder).relativeFilePath(path);
            // Two files can share an id: a/b-c.desktop and a-b/c.desktop both give a-b-c.desktop.
            // The first one the walk yields is returned.
            if (rel.replace(QLatin1Char('/'), QLatin1Char('-')) == id) return path;
        }
    }
    return QString();
}

bool FindTextEditor(const QString& file, EditorLaunch& launch, QString& why, const TextEditorLookup& lookup)
{
    QStringList tried;
    // Several sources may name the same id. One that has failed is skipped when it comes up again,
    // and `why` lists it once.
    const auto attempt = [&](const QString& id) {
        if (id.isEmpty() || tried.contains(id)) return false;
        tried << id;
        return Launch(id, file, lookup, launch);
    };
    if (lookup.queryDefault && attempt(lookup.queryDefault(kPlainText))) return true;
    // The defaults of the lists, in their order; then their added associations.
    for (const char* group : {"Default Applications", "Added Associations"}) {
        // The group is the outer loop, so a default in the last list still comes before an added
        // association in the first.
        for (const QString& list : lookup.mimeAppsLists) {
            const auto groups = Groups(list);
            for (const QString& id : Ids(Value(groups.value(QString::fromLatin1(group)), kPlainText)))
                if (attempt(id)) return true;
        }
    }
    // Last, the entries that name text/plain: the MIME caches, then the entries themselves.
    for (const QString& folder : lookup.applicationFolders) {
        const auto cache = Groups(folder + QStringLiteral("/mimeinfo.cache"));
        for (const QString& id : Ids(Value(cache.value(QStringLiteral("MIME Cache")), kPlainText)))
            if (attempt(id)) return true;
    }
    for (const QString& folder : lookup.applicationFolders) {
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
        for (const QString& f : files) {
            const auto groups = Groups(folder + QLatin1Char('/') + f);
            const QStringList types =
                Value(groups.value(QStringLiteral("Desktop Entry")), QStringLiteral("MimeType")).split(QLatin1Char(';'));
            // The type is tested first, so that tried holds no entry that merely lies in the
            // folder. attempt takes the file name as an id and searches all folders again, so a
            // file of the same name in a higher folder is the one used.
            if (types.contains(kPlainText) && attempt(f)) return true;
        }
    }
    why = tried.isEmpty() ? QStringLiteral("no application is set for text/plain")
                          : QStringLiteral("none of these is installed: %1").arg(tried.join(QStringLiteral(", ")));
    return false;
}

bool OpenInTextEditor(const ProgramContext& st, const QString& file, QString& message, const TextEditorLookup& lookup)
{
    EditorLaunch launch;
    QString why;
    // The reason in `why` goes no further than here; the user gets the text from st.text.
    if (!FindTextEditor(file, launch, why, lookup)) {
        message = st.text(kTextNoEditor).replace(QStringLiteral("%1"), file);
        return false;
    }
    QProcess p;
    p.setProgram(launch.program);
    p.setArguments(launch.arguments);
    if (!launch.workingFolder.isEmpty()) p.setWorkingDirectory(launch.workingFolder);
    p.setStandardInputFile(QProcess::nullDevice());
    // The editor runs on after p is destroyed. True means that the process was started, not that
    // it has opened the file.
    if (!p.startDetached()) {
        message = st.text(kTextEditorFailed)
                      .replace(QStringLiteral("%1"), launch.name)
                      .replace(QStringLiteral("%2"), file);
        return false;
    }
    return true;
}

}  // namespace uvo
