#include "settings.h"

#include "convert.h"
#include "fileio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace uvo {

namespace {

constexpr int kWriteDelayMs = 1000;

QString SystemReason(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

bool IsSpace(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

int HexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// ---- keys and values in the file ------------------------------------------------

// A key or section name as the file writes it: letters, digits, "_", "-"
// and "." stand as they are, "/" as "\", every other character as %XX
// (%UXXXX above 0xFF).
QByteArray EscapedKey(const QString& key)
{
    QByteArray out;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-'
            || u == '.') {
            out += char(u);
        } else if (u == '/') {
            out += '\\';
        } else if (u <= 0xFF) {
            out += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        } else {
            out += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
        }
    }
    return out;
}

QString UnescapedKey(const QString& raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == QLatin1Char('\\')) {
            out += QLatin1Char('/');
            continue;
        }
        if (c == QLatin1Char('%')) {
            const bool wide = i + 1 < raw.size() && raw[i + 1] == QLatin1Char('U');
            const qsizetype from = i + (wide ? 2 : 1);
            const int digits = wide ? 4 : 2;
            int v = 0;
            bool ok = from + digits <= raw.size();
            for (int k = 0; ok && k < digits; ++k) {
                const int h = HexValue(raw[from + k]);
                ok = h >= 0;
                v = v * 16 + h;
            }
            if (ok) {
                out += QChar(char16_t(v));
                i = from + digits - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// A value as the file writes it: control characters, "\" and '"' escaped
// with "\" (a hexadecimal digit after a numeric escape escaped too, so that
// it cannot join it), the whole value in quotes when it holds ",", ";" or
// "=" or begins or ends with a blank, and "@" doubled at the beginning,
// where it would mark a typed value.
QByteArray EscapedValue(const QString& value)
{
    QString s = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QString out;
    out.reserve(s.size() + 8);
    bool quotes = false;
    bool escapeHexDigit = false;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u == ';' || u == ',' || u == '=') quotes = true;
        if (escapeHexDigit && HexValue(c) >= 0) {
            out += QStringLiteral("\\x") + QString::number(u, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (u) {
        case 0: out += QStringLiteral("\\0"); escapeHexDigit = true; break;
        case '\a': out += QStringLiteral("\\a"); break;
        case '\b': out += QStringLiteral("\\b"); break;
        case '\f': out += QStringLiteral("\\f"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\v': out += QStringLiteral("\\v"); break;
        case '"':
        case '\\':
            out += QLatin1Char('\\');
            out += c;
            break;
        default:
            if (u <= 0x1F || u == 0x7F) {
                out += QStringLiteral("\\x") + QString::number(u, 16);
                escapeHexDigit = true;
            } else {
                out += c;
            }
        }
    }
    if (quotes || (!out.isEmpty() && (out.front() == QLatin1Char(' ') || out.back() == QLatin1Char(' '))))
        out = QLatin1Char('"') + out + QLatin1Char('"');
    return out.toUtf8();
}

// A value's text: blanks around it dropped, quotes removed (what is inside
// them kept as it stands), escapes decoded, and a ";" outside quotes begins
// a comment. A comma is part of the text. "@@" stands for "@"; a typed value
// ("@Variant(...)", "@Rect(...)" and the like) is none of the program's and
// reads as "", a "@ByteArray(...)" as the text inside.
QString UnescapedValue(const QString& raw)
{
    QString out;
    out.reserve(raw.size());
    qsizetype keep = 0;  // the text ends here unless more follows
    bool inQuotes = false;
    qsizetype i = 0;
    while (i < raw.size() && IsSpace(raw[i])) ++i;
    for (; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            keep = out.size();
            continue;
        }
        if (!inQuotes && c == QLatin1Char(';')) break;
        if (c != QLatin1Char('\\') || i + 1 >= raw.size()) {
            out += c;
            if (inQuotes || !IsSpace(c)) keep = out.size();
            continue;
        }
        const QChar e = raw[++i];
        switch (e.unicode()) {
        case 'a': out += QLatin1Char('\a'); break;
        case 'b': out += QLatin1Char('\b'); break;
        case 'f': out += QLatin1Char('\f'); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'v': out += QLatin1Char('\v'); break;
        case 'x': {
            uint v = 0;
            qsizetype k = i + 1;
            while (k < raw.size() && HexValue(raw[k]) >= 0) v = (v * 16 + uint(HexValue(raw[k++]))) & 0xFFFF;
            if (k == i + 1) out += e;  // "\x" without digits: the letter
            else out += QChar(char16_t(v));
            i = k - 1;
            break;
        }
        default:
            if (e >= QLatin1Char('0') && e <= QLatin1Char('7')) {
                uint v = 0;
                qsizetype k = i;
                while (k < raw.size() && raw[k] >= QLatin1Char('0') && raw[k] <= QLatin1Char('7'))
                    v = (v * 8 + uint(raw[k++].unicode() - '0')) & 0xFFFF;
                out += QChar(char16_t(v));
                i = k - 1;
            } else {
                out += e;  // \" \\ \' \? and any other character stand for themselves
            }
        }
        keep = out.size();
    }
    out.truncate(keep);
    if (!out.startsWith(QLatin1Char('@'))) return out;
    if (out.startsWith(QLatin1String("@@"))) return out.mid(1);
    if (out.startsWith(QLatin1String("@ByteArray(")) && out.endsWith(QLatin1Char(')')))
        return QString::fromUtf8(out.mid(11, out.size() - 12).toLatin1());
    // "@Name(...)": a typed value of another program.
    qsizetype n = 1;
    while (n < out.size() && out[n].isLetter()) ++n;
    if (n > 1 && n < out.size() && out[n] == QLatin1Char('(')) return QString();
    return out;
}

// ---- the file as lines ----------------------------------------------------------

QString SectionName() { return QString::fromLatin1(SettingsStore::kSection); }

// The file as lines, each with its own line end, so that a line the
// program does not change is written back byte for byte.
class IniFile {
public:
    explicit IniFile(const QByteArray& bytes)
    {
        qsizetype start = 0;
        const qsizetype n = bytes.size();
        while (start < n) {
            qsizetype end = start;
            while (end < n && bytes[end] != '\n' && bytes[end] != '\r') ++end;
            qsizetype next = end;
            if (next < n && bytes[next] == '\r') ++next;
            if (next < n && bytes[next] == '\n' && (next == end || bytes[end] == '\r')) ++next;
            lines_.push_back({bytes.mid(start, end - start), bytes.mid(end, next - end), QString(), false});
            start = next;
        }
        classify();
    }

    // The values of the section, by key in lower case: of keys that differ
    // only in case the first.
    QHash<QString, QString> values() const
    {
        QHash<QString, QString> v;
        for (const Line& l : lines_)
            if (l.ours && !v.contains(l.key)) v.insert(l.key, UnescapedValue(valueText(l)));
        return v;
    }
    QString value(const QString& lowerKey) const
    {
        for (const Line& l : lines_)
            if (l.ours && l.key == lowerKey) return UnescapedValue(valueText(l));
        return QString();
    }

    // The key's first line gets the value, its other lines go; a key the
    // section does not have yet is added after its last key. (A key line
    // follows a section header, so it is never the first line.)
    void set(const QString& key, const QString& value)
    {
        const QString lower = key.toLower();
        const QByteArray text = EscapedKey(key) + '=' + EscapedValue(value);
        bool found = false;
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            if (!lines_[i].ours || lines_[i].key != lower) continue;
            if (found) {
                lines_.removeAt(i--);
            } else {
                lines_[i].text = text;
                found = true;
            }
        }
        if (!found) lines_.insert(insertionPoint(), {text, lineEnd(), lower, true});
    }

    void remove(const QString& key)
    {
        const QString lower = key.toLower();
        lines_.removeIf([&](const Line& l) { return l.ours && l.key == lower; });
    }

    QByteArray bytes() const
    {
        QByteArray out;
        for (const Line& l : lines_) out += l.text + (l.end.isEmpty() ? lineEnd() : l.end);
        return out;
    }

private:
    struct Line {
        QByteArray text;  // without its line end
        QByteArray end;   // "\n", "\r\n", "\r", or "" on a last line without one
        QString key;      // a key line of the section: its key in lower case
        bool ours;        // a key line of the section
    };

    static QString valueText(const Line& l)
    {
        const QString t = QString::fromUtf8(l.text);
        return t.mid(t.indexOf(QLatin1Char('=')) + 1);
    }

    // Which lines are keys of the section (any number of sections of its
    // name, compared without regard to case; lines before the first section
    // belong to none).
    void classify()
    {
        bool inSection = false;
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            Line& l = lines_[i];
            // A first line may begin with the byte order mark of a text editor.
            const QString t = QString::fromUtf8(i == 0 && l.text.startsWith("\xEF\xBB\xBF") ? l.text.mid(3) : l.text)
                                  .trimmed();
            if (t.startsWith(QLatin1Char('['))) {
                const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
                if (close > 0) {
                    const QString name = UnescapedKey(t.mid(1, close - 1).trimmed());
                    inSection = name.compare(SectionName(), Qt::CaseInsensitive) == 0;
                    if (inSection && sectionHeader_ < 0) sectionHeader_ = i;
                    continue;
                }
            }
            if (!inSection || t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
                continue;
            const qsizetype eq = t.indexOf(QLatin1Char('='));
            if (eq < 0) continue;
            const QString key = UnescapedKey(t.left(eq).trimmed());
            if (key.isEmpty()) continue;
            l.key = key.toLower();
            l.ours = true;
        }
    }

    // After the last key of the first section; a file without the section
    // gets it at its end.
    qsizetype insertionPoint()
    {
        if (sectionHeader_ < 0) {
            if (!lines_.isEmpty() && !lines_.back().text.trimmed().isEmpty())
                lines_.push_back({QByteArray(), lineEnd(), QString(), false});
            lines_.push_back({QByteArray("[") + EscapedKey(SectionName()) + ']', lineEnd(), QString(), false});
            sectionHeader_ = lines_.size() - 1;
            return lines_.size();
        }
        qsizetype at = sectionHeader_ + 1;
        for (qsizetype i = sectionHeader_ + 1; i < lines_.size(); ++i) {
            const QByteArray t = lines_[i].text.trimmed();
            if (t.startsWith('[') && t.indexOf(']') > 0) break;
            if (lines_[i].ours) at = i + 1;
        }
        return at;
    }

    // The line end of new lines: the file's first, else "\n".
    QByteArray lineEnd() const
    {
        for (const Line& l : lines_)
            if (!l.end.isEmpty()) return l.end;
        return QByteArrayLiteral("\n");
    }

    QList<Line> lines_;
    qsizetype sectionHeader_ = -1;
};

// The settings file's bytes: false (with the reason) when it exists and
// cannot be read. Only a regular file is read (a link to one is followed),
// so that a pipe or a device in its place cannot hold up the program.
bool ReadSettingsFile(const QString& path, QByteArray& bytes, bool& exists, QString& error)
{
    bytes.clear();
    exists = false;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        error = QStringLiteral("%1 cannot be read: %2").arg(path, SystemReason(errno));
        exists = true;
        return false;
    }
    exists = true;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int e = errno;
        ::close(fd);
        error = S_ISDIR(st.st_mode) ? QStringLiteral("%1 is a folder").arg(path)
                : st.st_mode ? QStringLiteral("%1 is no regular file").arg(path)
                             : QStringLiteral("%1 cannot be read: %2").arg(path, SystemReason(e));
        return false;
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = QStringLiteral("%1 cannot be read: %2").arg(path, f.errorString());
        return false;
    }
    errno = 0;
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        error = QStringLiteral("%1 cannot be read: %2").arg(path, errno ? SystemReason(errno) : f.errorString());
        return false;
    }
    return true;
}

QString ListKey(const QString& prefix, int digits, int i) { return prefix + FormatZeros(i, digits); }

QString DefaultFile()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return WithTrailingSlash(base) + QLatin1String(SettingsStore::kOrganisation) + QLatin1Char('/')
           + QLatin1String(SettingsStore::kApplication) + QStringLiteral(".ini");
}

}  // namespace

SettingsStore::SettingsStore() : path_(DefaultFile()) { load(); }

SettingsStore::SettingsStore(const QString& iniFile) : path_(iniFile) { load(); }

SettingsStore::~SettingsStore() { sync(); }

// The file is read once; a file that cannot be read gives no values (and
// is not written over: sync() reads it again first and says why it cannot).
void SettingsStore::load()
{
    QByteArray bytes;
    bool exists = false;
    QString error;
    if (ReadSettingsFile(path_, bytes, exists, error)) values_ = IniFile(bytes).values();
}

void SettingsStore::changed()
{
    // Written by the message loop a moment later.
    if (!QCoreApplication::instance()) return;
    if (!writeTimer_) {
        writeTimer_ = std::make_unique<QTimer>();
        writeTimer_->setSingleShot(true);
        writeTimer_->setInterval(kWriteDelayMs);
        QObject::connect(writeTimer_.get(), &QTimer::timeout, [this] { sync(); });
    }
    if (!writeTimer_->isActive()) writeTimer_->start();
}

void SettingsStore::setChange(const QString& key, const QString& value, bool removed)
{
    const QString lower = key.toLower();
    if (removed) values_.remove(lower);
    else values_.insert(lower, value);
    for (Change& c : changes_)
        if (c.key.compare(key, Qt::CaseInsensitive) == 0) {
            c = {key, value, removed};
            changed();
            return;
        }
    changes_.push_back({key, value, removed});
    changed();
}

QString SettingsStore::read(const QString& key) const { return values_.value(key.toLower()); }

bool SettingsStore::contains(const QString& key) const { return values_.contains(key.toLower()); }

void SettingsStore::write(const QString& key, const QString& value)
{
    if (key.isEmpty()) return;
    const auto it = values_.constFind(key.toLower());
    if (it != values_.cend() && *it == value) return;  // the key has the value already
    setChange(key, value, false);
}

void SettingsStore::write(const QString& key, bool value) { write(key, BoolText(value)); }

void SettingsStore::write(const QString& key, int value) { write(key, PlainInt(value)); }

void SettingsStore::write(const QString& key, double value) { write(key, PlainNumber(value, true)); }

void SettingsStore::remove(const QString& key)
{
    if (contains(key)) setChange(key, QString(), true);
}

void SettingsStore::writeList(const QString& prefix, int digits, const QStringList& entries, ListMerge merge)
{
    const auto show = [&](const QStringList& l) {
        for (int i = 0; i < l.size(); ++i) values_.insert(ListKey(prefix, digits, i).toLower(), l[i]);
    };
    for (ListChange& l : listChanges_)
        if (l.prefix.compare(prefix, Qt::CaseInsensitive) == 0) {
            l.ours = entries;
            l.merge = std::move(merge);
            show(entries);
            changed();
            return;
        }
    // The list as this editor last wrote it, else as it read it.
    const QString lower = prefix.toLower();
    QStringList base = listsWritten_.value(lower);
    bool complete = listsWritten_.contains(lower);
    if (!complete) {
        complete = true;
        for (int i = 0; i < entries.size(); ++i) {
            const QString k = ListKey(prefix, digits, i).toLower();
            complete = complete && values_.contains(k);
            base << values_.value(k);
        }
    }
    if (complete && base == entries) return;
    show(entries);
    listChanges_.push_back({prefix, digits, base, entries, std::move(merge)});
    changed();
}

bool SettingsStore::sync(QString* error)
{
    if (changes_.isEmpty() && listChanges_.isEmpty()) return true;
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QString folder = QFileInfo(path_).absolutePath();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), ec);
    if (ec) return fail(QStringLiteral("The folder %1 cannot be created: %2").arg(folder, SystemReason(ec.value())));

    // What the file holds now, another editor's changes included.
    QByteArray before;
    bool exists = false;
    QString why;
    if (!ReadSettingsFile(path_, before, exists, why)) return fail(why);
    IniFile ini(before);
    for (const Change& c : changes_) {
        if (c.removed) ini.remove(c.key);
        else ini.set(c.key, c.value);
    }
    QList<QStringList> merged;
    for (const ListChange& l : listChanges_) {
        QStringList stored;
        for (int i = 0; i < l.ours.size(); ++i) stored << ini.value(ListKey(l.prefix, l.digits, i).toLower());
        merged << (l.merge ? l.merge(l.base, l.ours, stored) : l.ours);
        for (int i = 0; i < l.ours.size(); ++i) ini.set(ListKey(l.prefix, l.digits, i), merged.back().value(i));
    }
    const QByteArray after = ini.bytes();
    if (!exists || after != before) {
        if (!WriteFileAtomic(path_, after, &why)) return fail(why);
    }
    // A merged list reads as written; the next merge starts from this
    // editor's own entries.
    for (qsizetype n = 0; n < listChanges_.size(); ++n) {
        const ListChange& l = listChanges_[n];
        for (int i = 0; i < l.ours.size(); ++i) values_.insert(ListKey(l.prefix, l.digits, i).toLower(), merged[n].value(i));
        listsWritten_.insert(l.prefix.toLower(), l.ours);
    }
    changes_.clear();
    listChanges_.clear();
    return true;
}

QString SettingsStore::fileName() const { return path_; }

}  // namespace uvo
