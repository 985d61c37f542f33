/*
 * Converts text to and from Windows-1252, finds files whose names differ only in case, and reads
 * and replaces files through raw descriptors. Reading goes from ResolveNoCase through
 * OpenRegularFd, which checks the opened descriptor, to ReadRegularFile and then the decoder.
 * Writing goes from the encoder to WriteFileAtomic, which fills a locked temporary file and
 * renames it over the target. Failures come back as false, null or empty results, often with a
 * reason in an optional error string; TextStreamIn::readLine throws instead. The changeable state
 * shared between calls is g_writeOps, which can redirect the four disk calls of WriteFileAtomic.
 */
#include "fileio.h"

#include "failure.h"
#include "texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace uvo {

namespace {
constexpr int kTextUnstorableLine = 2939;

// Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned positions.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QString Cp1252Decode(const QByteArray& bytes)
{
    // Every byte as the character of its value in a first pass (a vector
    // loop), then the bytes 0x80 to 0x9F looked up.
    QString out(bytes.size(), Qt::Uninitialized);
    // The buffer starts uninitialized, so the first loop has to fill every position before
    // anything may return.
    char16_t* to = reinterpret_cast<char16_t*>(out.data());
    const unsigned char* from = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    unsigned char any = 0;
    for (qsizetype i = 0; i < n; ++i) {
        to[i] = from[i];
        // The OR of all bytes reaches 0x80 exactly when at least one byte does, so a single test
        // after the loop decides whether the second pass is needed: 0x41 | 0x92 gives 0xD3, while
        // pure ASCII stays below 0x80.
        any |= from[i];
    }
    if (any < 0x80) return out;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = from[i];
        // Byte 0x80 becomes U+20AC through kHigh[0]. Byte 0x81 meets a 0 entry and keeps U+0081
        // from the first pass, and bytes from 0xA0 up already equal their characters.
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80]) to[i] = kHigh[b - 0x80];
    }
    return out;
}

namespace {

// The byte of one character outside ASCII; nullopt when the code page has
// none for it. The five unassigned bytes stand for the characters of their
// own value, as the decoder reads them.
std::optional<char> Cp1252Byte(char16_t u)
{
    // Callers must deal with characters below 0x80 themselves: U+0000 would match the 0 entry at
    // index 1 in the loop below and come back as byte 0x81.
    if ((u >= 0xA0 && u <= 0xFF) || (u >= 0x80 && u <= 0x9F && !kHigh[u - 0x80])) return char(u);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return char(0x80 + i);
    return std::nullopt;
}

// Encodes text into `to`, which has room for text.size() bytes: every
// character as its low byte in a first pass (which the compiler makes a
// vector loop), then the few outside ASCII looked up. False when a
// character has no byte.
bool Cp1252EncodeInto(QStringView text, char* to)
{
    const char16_t* from = text.utf16();
    const qsizetype n = text.size();
    char16_t any = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // For a character above 0xFF this is only a placeholder: U+20AC lands here as 0xAC and the
        // second pass overwrites it with 0x80.
        to[i] = char(from[i]);
        any |= from[i];
    }
    if (any < 0x80) return true;
    for (qsizetype i = 0; i < n; ++i) {
        if (from[i] < 0x80) continue;
        const std::optional<char> b = Cp1252Byte(from[i]);
        // The buffer now holds a mix of final bytes and placeholders, so a caller that gets false
        // has to discard it. Halves of a surrogate pair have no byte and end here too, which is
        // why success means exactly one byte per UTF-16 unit.
        if (!b) return false;
        to[i] = *b;
    }
    return true;
}

// The character that starts at i (a surrogate pair as one) and its length.
QStringView CharacterAt(QStringView text, qsizetype i)
{
    // The size test lets a high surrogate at the very end come back as a single unit. The result
    // is never empty for a valid i, so loops that advance by its length always finish.
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) return text.mid(i, 2);
    return text.mid(i, 1);
}

}  // namespace

QString Cp1252Unencodable(QStringView text)
{
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        const QStringView c = CharacterAt(text, i);
        i += c.size();
        // A surrogate pair lies beyond U+FFFF and can have no byte, so only single units are
        // looked up.
        if (c.size() == 1 && (c[0].unicode() < 0x80 || Cp1252Byte(c[0].unicode()))) continue;
        if (!out.contains(c)) out += c;
    }
    return out;
}

std::optional<QByteArray> Cp1252Encode(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    if (!Cp1252EncodeInto(text, out.data())) return std::nullopt;
    return out;
}

EncodedText EncodeTextFile(QStringView text)
{
    EncodedText e;
    e.bytes = Cp1252Encode(text);
    // The usual case ends here. The search for the line runs only after encoding has failed.
    if (e.bytes) return e;
    int line = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != QLatin1Char('\n')) continue;
        const QString bad = Cp1252Unencodable(text.mid(start, i - start));
        if (!bad.isEmpty()) {
            e.line = line;
            e.characters = bad;
            break;
        }
        ++line;
        start = i + 1;
    }
    return e;
}

QString CharacterList(QStringView characters)
{
    QStringList parts;
    for (qsizetype i = 0; i < characters.size();) {
        const QStringView c = CharacterAt(characters, i);
        i += c.size();
        const char32_t code = c.size() == 2 ? QChar::surrogateToUcs4(c[0], c[1]) : char32_t(c[0].unicode());
        // A character that shows nothing by itself is named by its code alone.
        const QChar::Category cat = QChar::category(code);
        const bool visible = !(cat == QChar::Other_Control || cat == QChar::Other_Format
                               || cat == QChar::Other_Surrogate || cat == QChar::Mark_NonSpacing
                               || cat == QChar::Mark_Enclosing || QChar::isSpace(code));
        // Four digits is a minimum width, not a limit: U+0141 is padded to four, while U+1F600
        // shows all five.
        const QString hex = QStringLiteral("U+%1").arg(quint32(code), 4, 16, QLatin1Char('0')).toUpper();
        parts << (visible ? c.toString() + QStringLiteral(" (") + hex + QLatin1Char(')') : hex);
    }
    return parts.join(QStringLiteral(", "));
}

QString StorableText(QStringView text, QString* dropped)
{
    QString out;
    out.reserve(text.size());
    QString bad;
    for (qsizetype i = 0; i < text.size();) {
        const QStringView c = CharacterAt(text, i);
        i += c.size();
        if (c.size() == 1) {
            const QChar::Category cat = c[0].category();
            // Project files and macros are line based.
            if (cat == QChar::Other_Control || cat == QChar::Separator_Line || cat == QChar::Separator_Paragraph)
                continue;
            if (c[0].unicode() < 0x80 || Cp1252Byte(c[0].unicode())) {
                out += c;
                continue;
            }
        }
        // Reached by surrogate pairs and by single characters without a byte; each is reported
        // once.
        if (!bad.contains(c)) bad += c;
    }
    if (dropped) *dropped = bad;
    return out;
}

QString ToLocalSeparators(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString WithTrailingSlash(const QString& folder)
{
    QString f = ToLocalSeparators(folder);
    // An empty folder stays empty, because adding the slash would turn "no folder" into the root.
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    return f;
}

// Only the strings are compared. Separators are not converted and the disk is not asked, so "a\b"
// and "a/b" count as different.
bool SameFileName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString ResolveNoCase(const QString& pathIn)
{
    const QString path = ToLocalSeparators(pathIn);
    if (path.isEmpty()) return QString();
    // The spelling as given wins: when both "Map.txt" and "map.txt" exist, each is found under its
    // own name.
    if (QFileInfo::exists(path)) return path;
    // Mostly the folder is there as written and only the last name may
    // differ in case: one listing of that folder, no walk from the root.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // A bare name, a name directly under the root and a path ending in "/" fail this test and take
    // the walk below.
    if (slash > 0 && slash + 1 < path.size() && QFileInfo(path.left(slash)).isDir()) {
        const QString name = path.mid(slash + 1);
        if (name == QLatin1String(".") || name == QLatin1String("..")) return QString();
        const QStringList entries =
            QDir(path.left(slash)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // When several entries differ only in case, the first in the listing is taken.
        for (const QString& e : entries)
            if (e.compare(name, Qt::CaseInsensitive) == 0) return path.left(slash + 1) + e;
        return QString();
    }
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // `cur` is the place to look in and `result` is what the caller gets. They start differently
    // for a relative path so that the answer stays "maps/a.txt" and does not become
    // "./maps/a.txt".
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
            // The exact name is tried first, which saves listing the folder and prefers it over
            // entries that differ in case.
            if (QFileInfo::exists(direct)) {
                next = part;
            } else {
                const QStringList entries =
                    d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const QString& e : entries)
                    if (e.compare(part, Qt::CaseInsensitive) == 0) { next = e; break; }
            }
        }
        // One component without a match ends the search, since nothing below it can exist.
        if (next.isEmpty()) return QString();
        cur = QDir(cur).filePath(next);
        // Follows the spelling on disk step by step: "/DATA/Maps" over an existing "/data/maps"
        // grows from "/" to "/data" to "/data/maps". No slash is added after the root, which
        // already ends in one.
        result += (result.isEmpty() || result.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + next;
    }
    // The split dropped the empty part after a final slash. It is put back because folder paths of
    // the program end in "/".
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

bool UsableFolder(const QString& path)
{
    const QString p = ToLocalSeparators(path);
    // The test for a leading slash refuses relative paths and also Windows ones: "C:\Maps" becomes
    // "C:/Maps" and does not pass.
    return p.startsWith(QLatin1Char('/')) && FolderExists(p);
}

QString GetFileName(const QString& path)
{
    const QString p = ToLocalSeparators(path);
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole text. A path ending in a
    // slash gives "".
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

QString GetBaseName(const QString& path)
{
    const QString n = GetFileName(path);
    const int dot = n.lastIndexOf(QLatin1Char('.'));
    // Only the last point counts: "a.tar.gz" gives "a.tar", and ".conf" gives "".
    return dot < 0 ? n : n.left(dot);
}

QString GetExtensionName(const QString& path)
{
    const QString n = GetFileName(path);
    const int dot = n.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : n.mid(dot + 1);
}

QString GetParentFolderName(const QString& path)
{
    // Final slashes are removed first, otherwise "/a/b/" would give "/a/b" as its own parent. As
    // written, "/a/b/" gives "/a", "/a" gives "/", the root gives itself, and a bare name gives
    // "".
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

// mkpath makes missing parents too and reports success when the folder is already there.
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
    // The target takes the spelling found on disk, so a move to "MAP.TXT" replaces an existing
    // "map.txt" instead of adding a second file beside it.
    if (!existing.isEmpty()) dst = existing;
    // rename(2) replaces an existing target in one step; across file systems
    // copy to a temporary name beside the target first.
    if (::rename(QFile::encodeName(src).constData(), QFile::encodeName(dst).constData()) == 0)
        return true;
    const QString tmp = dst + QStringLiteral(".uvo-new");
    // QFile::copy refuses to overwrite, so a temporary file left from an earlier move would make
    // the copy fail.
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
    // The source is removed only once the target is in place; a failure before this point leaves
    // it untouched.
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
    // findExecutable searches the system's PATH when it is given an empty list, which would bring
    // back the entries just filtered out.
    return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(program, folders);
}

namespace {

FileStamp StampOf(const struct stat& s)
{
    FileStamp t;
    t.size = qint64(s.st_size);
    // Seconds and nanoseconds are joined into one count, so 1 s and 500 ns give 1000000500. The
    // cast comes before the multiplication to keep it in 64 bits.
    t.modifiedNs = qint64(s.st_mtim.tv_sec) * 1000000000 + qint64(s.st_mtim.tv_nsec);
    t.inode = quint64(s.st_ino);
    t.device = quint64(s.st_dev);
    return t;
}

QString NotRegularReason(mode_t mode)
{
    if (S_ISDIR(mode)) return QStringLiteral("it is a folder");
    if (S_ISFIFO(mode)) return QStringLiteral("it is a pipe (FIFO), not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("it is a device, not a file");
    if (S_ISSOCK(mode)) return QStringLiteral("it is a socket, not a file");
    return QStringLiteral("it is not a regular file");
}

// The descriptor of a regular file opened for reading, -1 on failure.
// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the file
// is checked on the descriptor itself, so nothing can be put in its place
// between the check and the reading.
int OpenRegularFd(const QString& pathIn, QString* error, struct stat* info)
{
    const QString found = ResolveNoCase(pathIn);
    // When nothing matches, the path is still opened as written, so that the system supplies the
    // reason for the failure.
    const QString path = found.isEmpty() ? ToLocalSeparators(pathIn) : found;
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        return -1;
    };
    if (path.isEmpty()) return fail(QStringLiteral("No file name"));
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat s {};
    if (::fstat(fd, &s) != 0) {
        // The reason is taken before close, which may change errno.
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return fail(why);
    }
    if (!S_ISREG(s.st_mode)) {
        ::close(fd);
        return fail(NotRegularReason(s.st_mode));
    }
    // Non-blocking mode was wanted only for the open; it is cleared so that later reads behave
    // normally. From here on the caller owns the descriptor and has to close it.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (info) *info = s;
    return fd;
}

}  // namespace

FileStamp FileStampOf(const QString& pathIn)
{
    const QString found = ResolveNoCase(pathIn);
    if (found.isEmpty()) return FileStamp{};
    struct stat s {};
    // Built from the same fields as the stamp of ReadRegularFile, so comparing the two tells
    // whether the file has changed since it was read.
    if (::stat(QFile::encodeName(found).constData(), &s) != 0 || !S_ISREG(s.st_mode)) return FileStamp{};
    return StampOf(s);
}

bool OpenRegularFile(QFile& file, const QString& path, QString* error)
{
    const int fd = OpenRegularFd(path, error, nullptr);
    if (fd < 0) return false;
    // On success the QFile owns the descriptor and closes it. On failure it has not taken it over,
    // so it is closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

bool ReadRegularFile(const QString& path, QByteArray& bytes, QString* error, FileStamp* stamp)
{
    bytes.clear();
    struct stat s {};
    const int fd = OpenRegularFd(path, error, &s);
    if (fd < 0) return false;
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error) *error = f.errorString();
        return false;
    }
    bytes = f.readAll();
    // readAll can return the part it got before an error, so the error is checked separately and
    // the partial bytes are thrown away.
    if (f.error() != QFileDevice::NoError) {
        if (error) *error = f.errorString();
        bytes.clear();
        return false;
    }
    // These values were taken before the first byte was read. A change made during the reading
    // therefore shows up as a difference from a later FileStampOf. The stamp is set on success
    // only.
    if (stamp) *stamp = StampOf(s);
    return true;
}

QImage LoadPictureFile(const QString& path, const char* format)
{
    if (path.startsWith(QLatin1Char(':'))) return QImage(path, format);  // one of the program's own
    QByteArray bytes;
    if (!ReadRegularFile(path, bytes)) return QImage();
    return QImage::fromData(bytes, format);
}

bool ReadTextLines(const QString& path, QStringList& lines, QString* error, FileStamp* stamp)
{
    lines.clear();
    QByteArray bytes;
    if (!ReadRegularFile(path, bytes, error, stamp)) return false;
    const QString text = Cp1252Decode(bytes);
    const QChar* chars = text.constData();
    const char16_t* u = reinterpret_cast<const char16_t*>(chars);
    const qsizetype n = text.size();
    // A guess of sixteen characters per line that only saves reallocations; the list grows if
    // lines are shorter.
    lines.reserve(n / 16 + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i];
        // The first comparison dismisses nearly all characters at once, as letters, digits and
        // spaces lie above the carriage return.
        if (c > u'\r' || (c != u'\r' && c != u'\n')) continue;
        lines.append(QString(chars + start, i - start));
        // CR LF counts as one line end, so "a\r\nb\rc" gives three lines: "a", "b" and "c".
        if (c == u'\r' && i + 1 < n && u[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    // Only text after the last line end makes another line: "a\n" gives one line, "a\n\n" gives
    // "a" and an empty one.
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

// Not owned: whoever sets it keeps the object alive until another pointer is put in place. Null
// selects the plain system calls.
FileWriteOps* g_writeOps = nullptr;

FileWriteOps& WriteOps()
{
    static FileWriteOps system;
    return g_writeOps ? *g_writeOps : system;
}

// The reason of the call that just failed.
QString Reason(const QFile* file = nullptr)
{
    // errno is copied before any other call can change it. Callers set it to 0 before the
    // operation, so 0 here means that the system gave no reason, and the QFile's own message is
    // used.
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

namespace {

// The temporary files of WriteFileAtomic are named "." + the file's name +
// ".uvo-" + up to eight hexadecimal digits, and a write holds a lock on its
// own while it runs (a lock ends with its process).
QString TempPrefix(const QString& fileName) { return QStringLiteral(".") + fileName + QStringLiteral(".uvo-"); }

bool IsTempName(const QString& entry, const QString& prefix)
{
    if (!entry.startsWith(prefix)) return false;
    // Eight digits are enough for the 32-bit random number in the name. For "map.txt",
    // ".map.txt.uvo-1a2b" passes, while ".map.txt.uvo-backup" is refused for its letters beyond f.
    const QStringView rest = QStringView(entry).mid(prefix.size());
    if (rest.isEmpty() || rest.size() > 8) return false;
    for (const QChar c : rest)
        if (!c.isDigit() && !(c >= QLatin1Char('a') && c <= QLatin1Char('f'))) return false;
    return true;
}

// Removes what killed writes of `fileName` left in `folder`: regular files
// of our temporary names that no running write holds.
void RemoveLeftoverTemps(const QString& folder, const QString& fileName)
{
    const QString prefix = TempPrefix(fileName);
    const QStringList entries = QDir(folder).entryList({prefix + QLatin1Char('*')},
                                                       QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entries) {
        // The listing pattern only narrows the choice, since a "*", "?" or "[" in the file name
        // acts as a wildcard there. This exact test decides what may be deleted.
        if (!IsTempName(e, prefix)) continue;
        const QByteArray p = QFile::encodeName(folder + QLatin1Char('/') + e);
        const int fd = ::open(p.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) continue;
        struct stat s {};
        // A lock that cannot be had at once belongs to a write still running, so its file stays.
        // flock conflicts between separate opens even inside one process, which covers two writes
        // of this same program.
        if (::fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(p.constData());
        ::close(fd);
    }
}

}  // namespace

bool EnsureFolderOf(const QString& file, QString* error)
{
    const QString folder = QFileInfo(file).absolutePath();
    if (QDir().mkpath(folder)) return true;
    if (error) *error = QStringLiteral("The folder %1 cannot be created").arg(folder);
    return false;
}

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
    // Renaming over a link would replace the link itself, so the path is switched to the file it
    // points to. The folder for the temporary file is then that file's folder.
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty()) info = QFileInfo(path = target);
    }
    if (info.isDir()) return fail(QStringLiteral("%1 is a folder").arg(path));
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) return fail(QStringLiteral("The folder %1 does not exist").arg(folder));
    const bool replaces = info.exists();
    struct stat old {};
    if (replaces) {
        // rename needs write permission on the folder, not on the file, so without this check a
        // write-protected file would be replaced.
        if (::access(QFile::encodeName(path).constData(), W_OK) != 0)
            return fail(QStringLiteral("%1 cannot be written: %2").arg(path, Reason()));
        if (::stat(QFile::encodeName(path).constData(), &old) != 0)
            return fail(QStringLiteral("%1: %2").arg(path, Reason()));
    }

    // The temporary file beside the target, so that the rename stays on one
    // file system. New files get the usual permissions (the umask applies),
    // a replaced file keeps its own.
    RemoveLeftoverTemps(folder, info.fileName());
    QString temp;
    int fd = -1;
    // O_EXCL makes the open fail with EEXIST when the name is taken, and another number is drawn.
    // Any other error would only repeat itself, so it ends the write at once.
    for (int attempt = 0; attempt < 64 && fd < 0; ++attempt) {
        temp = folder + QLatin1Char('/') + TempPrefix(info.fileName())
               + QString::number(QRandomGenerator::global()->generate(), 16);
        fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(QStringLiteral("%1 cannot be created in %2: %3").arg(info.fileName(), folder, Reason()));
    }
    if (fd < 0) return fail(QStringLiteral("No temporary file could be created in %1").arg(folder));
    // Held until the descriptor closes: another write of the same file then
    // knows that this one is not left over.
    ::flock(fd, LOCK_EX | LOCK_NB);
    // The mask drops the file type and keeps the permission bits: 0100640 becomes 0640. fchmod is
    // not affected by the umask, so the old mode is carried over exactly.
    if (replaces) ::fchmod(fd, old.st_mode & 07777);

    // The descriptor, and with it the lock, stays open until the rename is done.
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        ::unlink(QFile::encodeName(temp).constData());
        ::close(fd);
        return fail(QStringLiteral("%1 cannot be created: %2").arg(temp, file.errorString()));
    }
    // For failures between opening the QFile and the rename. The caller's argument is evaluated
    // before this body runs, so the reason is already text when close and unlink change errno.
    const auto abandon = [&](const QString& why) {
        file.close();
        ::unlink(QFile::encodeName(temp).constData());
        ::close(fd);
        return fail(QStringLiteral("%1 could not be written: %2").arg(path, why));
    };
    FileWriteOps& ops = WriteOps();
    errno = 0;
    // A short write counts as a failure, even though some bytes were accepted.
    if (ops.write(file, data.constData(), data.size()) != data.size()) return abandon(Reason(&file));
    errno = 0;
    if (!ops.flush(file)) return abandon(Reason(&file));
    errno = 0;
    // The order matters: flush hands QFile's buffer to the kernel, and only then can fsync carry
    // those bytes to the disk. Both come before the rename, or a crash could leave the target's
    // name on incomplete contents.
    if (!ops.sync(file)) return abandon(Reason(&file));
    file.close();
    errno = 0;
    // The rename swaps the name in one step, so a reader opening the path gets either the whole
    // old file or the whole new one.
    if (!ops.rename(temp, path)) {
        const QString why = Reason();
        ::unlink(QFile::encodeName(temp).constData());
        ::close(fd);
        return fail(QStringLiteral("%1 could not be replaced: %2").arg(path, why));
    }
    ::close(fd);
    // The rename itself reaches the disk with the folder's entry.
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool WriteTextFileAtomic(const QString& path, QStringView text, int languageOffset, QString* error)
{
    // Encoding comes first, so text that cannot be stored fails before anything on the disk is
    // touched.
    const EncodedText e = EncodeTextFile(text);
    if (!e.bytes) {
        if (error)
            *error = QStringLiteral("%1 could not be written: %2")
                         .arg(ToLocalSeparators(path), Text(kTextUnstorableLine, languageOffset)
                                                           .arg(QString::number(e.line), CharacterList(e.characters)));
        return false;
    }
    return WriteFileAtomic(path, *e.bytes, error);
}

std::optional<QByteArray> JoinCrLf(const QStringList& lines)
{
    qsizetype size = 0;
    // Exact, because encoding gives one byte per UTF-16 unit and each line adds two for CR LF:
    // "ab" and "" need 4 + 2 = 6 bytes. The loop below writes straight into the buffer without
    // further checks of its size.
    for (const QString& l : lines) size += l.size() + 2;
    QByteArray out(size, Qt::Uninitialized);
    char* to = out.data();
    for (const QString& l : lines) {
        if (!Cp1252EncodeInto(l, to)) return std::nullopt;
        to += l.size();
        *to++ = '\r';
        *to++ = '\n';
    }
    return out;
}

int FirstUnencodableLine(const QStringList& lines)
{
    // Returns 0 exactly for the lists that JoinCrLf can encode.
    for (int i = 0; i < lines.size(); ++i)
        if (!Cp1252Unencodable(lines[i]).isEmpty()) return i + 1;
    return 0;
}

bool TextStreamIn::open(const QString& path, QString* error)
{
    pos_ = 0;
    // The whole file is loaded here and no handle stays open. ReadTextLines empties the list
    // first, so after a failed open atEnd() is true at once.
    return ReadTextLines(path, lines_, error);
}

QString TextStreamIn::readLine()
{
    if (atEnd()) throw RuntimeFailure(QStringLiteral("Input past end of file"));
    // The position moves on with the read, so lineNumber() afterwards gives the 1-based number of
    // the line just returned.
    return lines_[pos_++];
}

}  // namespace uvo
