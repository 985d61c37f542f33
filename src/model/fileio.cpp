#include "fileio.h"

#include "failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace uvo {

namespace {
// Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned positions.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QString Cp1252Decode(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80])
            out += QChar(kHigh[b - 0x80]);
        else
            out += QChar(char16_t(b));
    }
    return out;
}

QByteArray Cp1252Encode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || (u >= 0x80 && u <= 0x9F && !kHigh[u - 0x80])) {
            out += char(u);
            continue;
        }
        char found = '?';
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == u) { found = char(0x80 + i); break; }
        out += found;
    }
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
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    return f;
}

QString ResolveNoCase(const QString& pathIn)
{
    const QString path = ToLocalSeparators(pathIn);
    if (path.isEmpty()) return QString();
    if (QFileInfo::exists(path)) return path;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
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

QString GetFileName(const QString& path)
{
    const QString p = ToLocalSeparators(path);
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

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
    if (!existing.isEmpty()) dst = existing;
    // rename(2) replaces an existing target in one step; across file systems
    // copy to a temporary name beside the target first.
    if (::rename(QFile::encodeName(src).constData(), QFile::encodeName(dst).constData()) == 0)
        return true;
    const QString tmp = dst + QStringLiteral(".uvo-new");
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
    QFile::remove(src);
    return true;
}

}  // namespace Fso

bool ReadTextLines(const QString& path, QStringList& lines, QString* error)
{
    lines.clear();
    const QString p = ResolveNoCase(path);
    QFile f(p.isEmpty() ? path : p);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    const QString text = Cp1252Decode(f.readAll());
    QString cur;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            lines << cur;
            cur.clear();
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        } else if (c == QLatin1Char('\n')) {
            lines << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.isEmpty()) lines << cur;
    return true;
}

bool WriteFileAtomic(const QString& path, const QByteArray& data, QString* error)
{
    QSaveFile f(ToLocalSeparators(path));
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    if (f.write(data) != data.size()) {
        if (error) *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

QByteArray JoinCrLf(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines) {
        out += Cp1252Encode(l);
        out += "\r\n";
    }
    return out;
}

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
