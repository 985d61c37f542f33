#include "install.h"

#include "failure.h"
#include "fileio.h"
#include "programcontext.h"
#include "texts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace uvo {

namespace {

constexpr int kTextListIncomplete = 2983;

// A list entry that stays inside the program folder: relative, no "..".
bool SafeRelativeName(const QString& entry)
{
    const QString p = ToLocalSeparators(entry.trimmed());
    if (p.isEmpty() || p.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(p)) return false;
    if (p.size() > 1 && p.at(1) == QLatin1Char(':')) return false;  // a drive letter
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        if (part == QLatin1String("..")) return false;
    return true;
}

// The data files MoveDataFiles puts into data/, in its order.
constexpr const char* kDataFiles[] = {"uvoobj.dat", "uvoobjstrings.dat", "uvoobjstrings.e.dat",
                                      "Uvobgl.dat", "uvopal.dat",        "UVOprev.dat",
                                      "Header.dat", "Hints.dat",         "lamp.dat"};

bool Within(const QString& canonicalPath, const QString& canonicalFolder)
{
    return !canonicalFolder.isEmpty() && canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}

// A program: an executable file that begins as one (a binary or a script).
bool IsProgram(const QFileInfo& info)
{
    if (!info.isExecutable()) return false;
    QFile f;
    if (!OpenRegularFile(f, info.absoluteFilePath())) return false;
    const QByteArray head = f.read(4);
    return head == "\x7f" "ELF" || head.startsWith("#!");
}

// What the installation list may move into objects/: a file that lies in
// the program folder after every link is followed, and that is none of the
// program's own files: not a program (the editor itself, the help finder),
// not the list, not a data file or anything in data/.
bool MayInstall(const ProgramContext& st, const QString& source)
{
    const QString root = QFileInfo(st.AppPath).canonicalFilePath();
    const QFileInfo info(source);
    const QString real = info.canonicalFilePath();
    if (real.isEmpty() || !Within(real, root)) return false;
    if (IsProgram(QFileInfo(real))) return false;
    if (QCoreApplication::instance() &&
        real == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
        return false;
    if (Within(real, QFileInfo(root + QStringLiteral("/data")).canonicalFilePath())) return false;
    if (real == QFileInfo(ResolveNoCase(st.programFile(QStringLiteral("SetupInfo.dat")))).canonicalFilePath())
        return false;
    const QString name = QFileInfo(real).fileName();
    for (const char* f : kDataFiles)
        if (name.compare(QLatin1String(f), Qt::CaseInsensitive) == 0) return false;
    return true;
}

QString FileDate(const QString& path)
{
    return QLocale().toString(QFileInfo(path).lastModified(), QLocale::ShortFormat);
}

}  // namespace

void InstallObjectPictures(ProgramContext& st)
{
    const QString list = st.programFile(QStringLiteral("SetupInfo.dat"));
    if (!Fso::FileExists(list)) return;
    QStringList lines;
    QString error;
    if (!ReadTextLines(ResolveNoCase(list), lines, &error)) throw RuntimeFailure(error);
    if (lines.isEmpty() || lines.first().toLower() != QLatin1String("move files")) {
        st.uiRef().messageBox(st.text(kTextListIncomplete), MsgButtons::Ok, MsgIcon::None,
                              QStringLiteral("UVO - Complete installation"));
        return;
    }
    const QString objects = st.programFile(QStringLiteral("objects"));
    const QString root = QFileInfo(st.AppPath).canonicalFilePath();
    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line == QLatin1String("end")) break;
        if (!SafeRelativeName(line)) continue;
        const QString src = st.programFile(ToLocalSeparators(line.trimmed()));
        if (!Fso::FileExists(src)) continue;
        if (!MayInstall(st, ResolveNoCase(src))) continue;
        if (!Fso::FolderExists(objects)) Fso::CreateFolder(objects);
        // objects/ itself must lie in the program folder (it may be a link).
        const QString objectsReal = QFileInfo(ResolveNoCase(objects)).canonicalFilePath();
        if (objectsReal != root && !Within(objectsReal, root)) return;
        const QString dst = WithTrailingSlash(ResolveNoCase(objects).isEmpty() ? objects : ResolveNoCase(objects)) +
                            Fso::GetFileName(src);
        if (Fso::FileExists(dst)) continue;  // the picture stays where it is
        Fso::MoveFile(src, dst);             // a failing move is ignored
    }
}

void MoveDataFile(ProgramContext& st, const QString& name)
{
    const QString want = st.programFile(name);
    if (!Fso::FileExists(want)) return;
    const QString src = ResolveNoCase(want);
    const QString dataFolder = ResolveNoCase(st.programFile(QStringLiteral("data")));
    const QString target = WithTrailingSlash(dataFolder) + name;
    // Nothing that resolves outside the program folder moves: not a link to
    // a file elsewhere, nor into a data/ that leads elsewhere.
    const QString root = QFileInfo(st.AppPath).canonicalFilePath();
    if (!Within(QFileInfo(src).canonicalFilePath(), root) ||
        !Within(QFileInfo(dataFolder).canonicalFilePath(), root))
        return;

    if (Fso::FileExists(target)) {
        const QString existing = ResolveNoCase(target);
        const QString question = QStringLiteral("Do you want to overwrite the file ") + QLatin1Char('\n') +
                                 name + QStringLiteral(" (Date: ") + FileDate(existing) + QLatin1Char(')') +
                                 QLatin1Char('\n') + QStringLiteral(" by the file ") + QLatin1Char('\n') +
                                 name + QStringLiteral(" (Date: ") + FileDate(src) + QLatin1Char(')') +
                                 QStringLiteral(" ?");
        const MsgResult r = st.uiRef().messageBox(question, MsgButtons::YesNo, MsgIcon::None,
                                                  QStringLiteral("UVO - Overwrite file"));
        if (r != MsgResult::Yes) return;
        // The new file goes into data/ under a temporary name first and then
        // replaces the old one in one rename, so data/ never lacks the file.
        const QString temp = WithTrailingSlash(dataFolder) + name + QStringLiteral(".uvo-install");
        QString error;
        if (QFileInfo::exists(temp)) QFile::remove(temp);
        if (!Fso::MoveFile(src, temp, &error)) throw RuntimeFailure(error);
        if (!Fso::MoveFile(temp, existing, &error)) {
            Fso::MoveFile(temp, src);  // put the new file back where it came from
            throw RuntimeFailure(error);
        }
        return;
    }
    QString error;
    if (!Fso::MoveFile(src, target, &error)) throw RuntimeFailure(error);
}

void MoveDataFiles(ProgramContext& st)
{
    const QString data = st.programFile(QStringLiteral("data"));
    if (!Fso::FolderExists(data)) {
        Fso::CreateFolder(data);
        st.uiRef().messageBox(ToLocalSeparators(data));
    }
    for (const char* f : kDataFiles) MoveDataFile(st, QLatin1String(f));
}

}  // namespace uvo
