/*
 * Matches file names to what is on disk regardless of case, converts between Windows-1252 bytes
 * and QString, and reads and writes whole files. Existence checks, deletes, moves, reads and
 * writes pass their path through ResolveNoCase first and go on with the spelling found. Reading
 * runs from raw bytes through Cp1252Decode to a list of lines, over which TextStreamIn keeps a
 * position. Writing takes finished bytes, such as those of JoinCrLf, to WriteFileAtomic, whose
 * write, flush, sync and rename go through the FileWriteOps object that SetFileWriteOps can
 * exchange.
 */
#include "fileio.h"

#include "failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace uvo {

namespace {
// Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned positions.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

// One byte gives one character, so both sizes agree. Byte 0x80 becomes U+20AC; 0x81 has a 0 in
// kHigh and stays U+0081, which Cp1252Byte turns back into 0x81, so bytes survive decoding and
// encoding unchanged.
QString Cp1252Decode(const QByteArray& bytes)
{
    // Every byte as the character of its value in a first pass (a vector
    // loop), then the bytes 0x80 to 0x9F looked up.
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(out.data());
    const unsigned char* from = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    unsigned char any = 0;
    for (qsizetype i = 0; i < n; ++i) {
        to[i] = from[i];
        any |= from[i];
    }
    // The OR of the bytes stays below 0x80 only when none has its top bit set, so pure ASCII needs
    // no second pass.
    if (any < 0x80) return out;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = from[i];
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80]) to[i] = kHigh[b - 0x80];
    }
    return out;
}

namespace {

// The byte of one character outside ASCII.
char Cp1252Byte(char16_t u)
{
    // U+00A0 to U+00FF have their own value as byte, and so do the five unassigned positions.
    if ((u >= 0xA0 && u <= 0xFF) || (u >= 0x80 && u <= 0x9F && !kHigh[u - 0x80])) return char(u);
    // The caller passes only values from 0x80 up, so the zero entries of kHigh can't match here.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return char(0x80 + i);
    return '?';
}

// Encodes text into `to`, which has room for text.size() bytes: every
// character as its low byte in a first pass (which the compiler makes a
// vector loop), then the few outside ASCII looked up.
void Cp1252EncodeInto(QStringView text, char* to)
{
    const char16_t* from = text.utf16();
    const qsizetype n = text.size();
    char16_t any = 0;
    for (qsizetype i = 0; i < n; ++i) {
        to[i] = char(from[i]);
        any |= from[i];
    }
    if (any < 0x80) return;
    // The low byte stored by the first pass is wrong for characters above U+00FF: U+20AC left 0xAC
    // there, and this puts 0x80 in its place.
    for (qsizetype i = 0; i < n; ++i)
        if (from[i] >= 0x80) to[i] = Cp1252Byte(from[i]);
}

}  // namespace

QByteArray Cp1252Encode(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    Cp1252EncodeInto(text, out.data());
    return out;
}

QString ToLocalSeparators(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

// An empty folder stays empty; with a slash added it would name the root of the file system.
QString WithTrailingSlash(const QString& folder)
{
    QString f = ToLocalSeparators(folder);
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    return f;
}

bool SameFileName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Tries the cheapest way first: the path as written, then one listing of its parent folder, then a
// walk over the components. The result keeps the form of the input, relative or absolute, and may
// name a folder as well as a file.
QString ResolveNoCase(const QString& pathIn)
{
    const QString path = ToLocalSeparators(pathIn);
    if (path.isEmpty()) return QString();
    if (QFileInfo::exists(path)) return path;
    // Mostly the folder is there as written and only the last name may
    // differ in case: one listing of that folder, no walk from the root.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash > 0 && slash + 1 < path.size() && QFileInfo(path.left(slash)).isDir()) {
        const QString name = path.mid(slash + 1);
        if (name == QLatin1String(".") || name == QLatin1String("..")) return QString();
        const QStringList entries =
            QDir(path.left(slash)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& e : entries)
            if (e.compare(name, Qt::CaseInsensitive) == 0) return path.left(slash + 1) + e;
        // The parent exists as written but holds no such name, so the search ends here without the
        // walk.
        return QString();
    }
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // `cur` is the folder to look in and needs a real start, "." for a relative path; `result` is
    // what the caller gets and starts empty then, so "Data/x" doesn't come back as "./data/x".
    QString cur = absolute ? QStringLiteral("/") : QStringLiteral(".");
    QString result = absolute ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString next;
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            next = part;
        } else {
            QDir d(cur);
            const QString direct = d.filePath(part);
            // The exact spelling wins over a listing, so where both "Data" and "data" exist the
            // one asked for is taken.
            if (QFileInfo::exists(direct)) {
                next = part;
            } else {
                const QStringList entries =
                    d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const QString& e : entries)
                    if (e.compare(part, Qt::CaseInsensitive) == 0) { next = e; break; }
            }
        }
        if (next.isEmpty()) return QString();
        cur = QDir(cur).filePath(next);
        result += (result.isEmpty() || result.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + next;
    }
    // Splitting dropped the final slash; it is put back because callers append file names directly
    // to folder paths.
    if (path.endsWith(QLatin1Char('/')) && !result.endsWith(QLatin1Char('/'))) result += QLatin1Char('/');
    return result;
}

namespace Fso {

bool FileExists(const QString& path)
{
    const QString p = ResolveNoCase(path);
    return !p.isEmpty() && QFileInfo(p).isFile();
}

bool FolderExists(const QString& path)
{
    const QString p = ResolveNoCase(path);
    return !p.isEmpty() && QFileInfo(p).isDir();
}

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole name; a path ending in a slash
// gives "".
QString GetFileName(const QString& path)
{
    const QString p = ToLocalSeparators(path);
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

// Only the last point counts: "a.tar.gz" gives "a.tar", and ".cfg" gives "".
QString GetBaseName(const QString& path)
{
    const QString n = GetFileName(path);
    const int dot = n.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? n : n.left(dot);
}

QString GetExtensionName(const QString& path)
{
    const QString n = GetFileName(path);
    const int dot = n.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : n.mid(dot + 1);
}

// Trailing slashes are dropped first, so "/a/b/" gives "/a" and not "/a/b". "/a" gives "/", and a
// bare name gives "".
QString GetParentFolderName(const QString& path)
{
    QString p = ToLocalSeparators(path);
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    const int s = p.lastIndexOf(QLatin1Char('/'));
    return s < 0 ? QString() : (s == 0 ? QStringLiteral("/") : p.left(s));
}

bool DeleteFile(const QString& path)
{
    const QString p = ResolveNoCase(path);
    return !p.isEmpty() && QFile::remove(p);
}

// mkpath makes missing parent folders too and also succeeds when the folder is already there.
bool CreateFolder(const QString& path) { return QDir().mkpath(ToLocalSeparators(path)); }

bool MoveFile(const QString& from, const QString& to, QString* error)
{
    const QString src = ResolveNoCase(from);
    if (src.isEmpty()) {
        if (error) *error = QStringLiteral("File not found: %1").arg(from);
        return false;
    }
    QString dst = ToLocalSeparators(to);
    const QString existing = ResolveNoCase(dst);
    // Takes the spelling on disk, so that moving to "LAMP.DAT" replaces an existing "lamp.dat"
    // instead of adding a second file beside it.
    if (!existing.isEmpty()) dst = existing;
    // rename(2) replaces an existing target in one step; across file systems
    // copy to a temporary name beside the target first.
    if (::rename(QFile::encodeName(src).constData(), QFile::encodeName(dst).constData()) == 0)
        return true;
    const QString tmp = dst + QStringLiteral(".uvo-new");
    // QFile::copy refuses to overwrite, so a leftover of an earlier move would make the copy fail.
    QFile::remove(tmp);
    if (!QFile::copy(src, tmp)) {
        if (error) *error = QStringLiteral("Cannot copy %1 to %2").arg(src, tmp);
        return false;
    }
    if (::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(dst).constData()) != 0) {
        QFile::remove(tmp);
        if (error) *error = QStringLiteral("Cannot replace %1").arg(dst);
        return false;
    }
    // The source is removed last: if the copy or the rename fails, it is still there in full.
    QFile::remove(src);
    return true;
}

}  // namespace Fso

QString FindProgramOnPath(const QString& program)
{
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isAbsolute() && info.isFile() && info.isExecutable() ? program : QString();
    }
    QStringList folders;
    for (const QString& d : QString::fromLocal8Bit(qgetenv("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(d)) folders << d;
    // findExecutable searches the PATH by itself when given an empty list, which would bring back
    // the relative entries filtered out above; hence the test.
    return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(program, folders);
}

// `lines` is emptied even when opening fails. A line end closes a line and doesn't start another:
// "a\r\n\r\nb\r\n" gives "a", "" and "b", with no empty line after the last CR LF.
bool ReadTextLines(const QString& path, QStringList& lines, QString* error)
{
    lines.clear();
    const QString p = ResolveNoCase(path);
    // With no match the path as given is opened all the same, so that the failure supplies the
    // system's reason for `error`.
    QFile f(p.isEmpty() ? path : p);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    const QString text = Cp1252Decode(f.readAll());
    const QChar* chars = text.constData();
    const char16_t* u = reinterpret_cast<const char16_t*>(chars);
    const qsizetype n = text.size();
    lines.reserve(n / 16 + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // Nearly all characters lie above CR, so the first comparison settles them.
        const char16_t c = u[i];
        if (c > u'\r' || (c != u'\r' && c != u'\n')) continue;
        lines.append(QString(chars + start, i - start));
        // Skips the LF of a CR LF pair, which would otherwise count as an empty line.
        if (c == u'\r' && i + 1 < n && u[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(QString(chars + start, n - start));
    return true;
}

qint64 FileWriteOps::write(QFile& file, const char* data, qint64 size) { return file.write(data, size); }

bool FileWriteOps::flush(QFile& file) { return file.flush(); }

bool FileWriteOps::sync(QFile& file) { return ::fsync(file.handle()) == 0; }

bool FileWriteOps::rename(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

namespace {

// Not owned: the object set here is never deleted by this code and must live until another, or
// nullptr, takes its place.
FileWriteOps* g_writeOps = nullptr;

FileWriteOps& WriteOps()
{
    static FileWriteOps system;
    return g_writeOps ? *g_writeOps : system;
}

// The reason of the call that just failed.
QString Reason(const QFile* file = nullptr)
{
    // errno comes first and the file's own text is the fallback; callers therefore set errno to 0
    // before each step, or an older error would be reported.
    const int e = errno;
    if (e != 0) return QString::fromLocal8Bit(std::strerror(e));
    return file && !file->errorString().isEmpty() ? file->errorString() : QStringLiteral("Unknown error");
}

}  // namespace

FileWriteOps* SetFileWriteOps(FileWriteOps* ops)
{
    FileWriteOps* before = g_writeOps;
    g_writeOps = ops;
    return before;
}

// Everything that can be refused is checked before a temporary file exists. From then on each
// failure path removes that file, and the target is touched only by the final rename.
bool WriteFileAtomic(const QString& pathIn, const QByteArray& data, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    QString path = ToLocalSeparators(pathIn);
    const QString existing = ResolveNoCase(path);
    if (!existing.isEmpty()) path = existing;
    QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        // A rename onto the link would replace the link itself, so path and folder move on to the
        // file it leads to.
        if (!target.isEmpty()) info = QFileInfo(path = target);
    }
    if (info.isDir()) return fail(QStringLiteral("%1 is a folder").arg(path));
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) return fail(QStringLiteral("The folder %1 does not exist").arg(folder));
    const bool replaces = info.exists();
    struct stat old {};
    if (replaces) {
        // The rename needs write permission for the folder only, so a write-protected file would
        // be replaced without this test.
        if (::access(QFile::encodeName(path).constData(), W_OK) != 0)
            return fail(QStringLiteral("%1 cannot be written: %2").arg(path, Reason()));
        if (::stat(QFile::encodeName(path).constData(), &old) != 0)
            return fail(QStringLiteral("%1: %2").arg(path, Reason()));
    }

    // The temporary file beside the target, so that the rename stays on one
    // file system. New files get the usual permissions (the umask applies),
    // a replaced file keeps its own.
    QString temp;
    int fd = -1;
    // O_EXCL makes the open fail if the name is taken; only that case draws a new random number,
    // up to 64 times. For "lamp.dat" a name looks like ".lamp.dat.uvo-1f3c".
    for (int attempt = 0; attempt < 64 && fd < 0; ++attempt) {
        temp = folder + QStringLiteral("/.") + info.fileName() + QStringLiteral(".uvo-")
               + QString::number(QRandomGenerator::global()->generate(), 16);
        fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(QStringLiteral("%1 cannot be created in %2: %3").arg(info.fileName(), folder, Reason()));
    }
    if (fd < 0) return fail(QStringLiteral("No temporary file could be created in %1").arg(folder));
    // The mask keeps the permission bits and leaves out the file type that st_mode also holds.
    if (replaces) ::fchmod(fd, old.st_mode & 07777);

    QFile file;
    // From here QFile owns the descriptor and closes it; if this open fails, it must be closed by
    // hand.
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlink(QFile::encodeName(temp).constData());
        return fail(QStringLiteral("%1 cannot be created: %2").arg(temp, file.errorString()));
    }
    // The reason is evaluated before the call, so the close and unlink here can't change the errno
    // it came from.
    const auto abandon = [&](const QString& why) {
        file.close();
        ::unlink(QFile::encodeName(temp).constData());
        return fail(QStringLiteral("%1 could not be written: %2").arg(path, why));
    };
    FileWriteOps& ops = WriteOps();
    errno = 0;
    if (ops.write(file, data.constData(), data.size()) != data.size()) return abandon(Reason(&file));
    errno = 0;
    // QFile may still hold bytes in its own buffer, and fsync reaches only what the system has
    // been given, so the flush has to come before the sync.
    if (!ops.flush(file)) return abandon(Reason(&file));
    errno = 0;
    if (!ops.sync(file)) return abandon(Reason(&file));
    file.close();
    errno = 0;
    if (!ops.rename(temp, path)) {
        // Read before the unlink, which may set errno itself.
        const QString why = Reason();
        ::unlink(QFile::encodeName(temp).constData());
        return fail(QStringLiteral("%1 could not be replaced: %2").arg(path, why));
    }
    // The rename itself reaches the disk with the folder's entry.
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

QByteArray JoinCrLf(const QStringList& lines)
{
    qsizetype size = 0;
    for (const QString& l : lines) size += l.size() + 2;
    QByteArray out(size, Qt::Uninitialized);
    char* to = out.data();
    for (const QString& l : lines) {
        Cp1252EncodeInto(l, to);
        to += l.size();
        *to++ = '\r';
        *to++ = '\n';
    }
    return out;
}

// If reading fails the list is empty, so atEnd() is true at once and readLine() throws.
bool TextStreamIn::open(const QString& path, QString* error)
{
    pos_ = 0;
    return ReadTextLines(path, lines_, error);
}

QString TextStreamIn::readLine()
{
    if (atEnd()) throw RuntimeFailure(QStringLiteral("Input past end of file"));
    return lines_[pos_++];
}

}  // namespace uvo
