/*
 * Loads the text rows from the compiled-in resources into one hash and answers lookups from it.
 * The first call of instance() builds the table; after that it is only read. Text adds the
 * language offset to a relative number, while ProductName asks for its absolute number directly.
 * CaptionFromTag goes through Text, so a missing entry throws RuntimeFailure there too.
 */
#include "texts.h"

#include "convert.h"
#include "failure.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cmath>

// Q_INIT_RESOURCE must be used outside any namespace, hence this global function; the constructor
// calls it before it lists ":/texts".
static void initTextResources() { Q_INIT_RESOURCE(uvo_texts); }

namespace uvo {

namespace {
QString unescape(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        // Both characters of a known escape are consumed, so an escaped backslash followed by "n"
        // gives a backslash and an "n", not a line break. An unknown escape or a final backslash
        // is kept as it stands.
        if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar c = s[i + 1];
            if (c == QLatin1Char('n')) { out += QLatin1Char('\n'); ++i; continue; }
            if (c == QLatin1Char('t')) { out += QLatin1Char('\t'); ++i; continue; }
            if (c == QLatin1Char('\\')) { out += QLatin1Char('\\'); ++i; continue; }
        }
        out += s[i];
    }
    return out;
}
}  // namespace

StringTable::StringTable()
{
    initTextResources();
    const QDir dir(QStringLiteral(":/texts"));
    // Sorting by name fixes the load order, which decides between duplicates: insert replaces, so
    // the last row read wins.
    const QStringList files = dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (QString line : lines) {
            if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
            const QStringList cols = line.split(QLatin1Char('\t'));
            bool ok = false;
            QString number = cols.value(0);
            const bool absolute = number.startsWith(QLatin1Char('='));
            if (absolute) number.remove(0, 1);
            const int n = number.toInt(&ok);
            // Rows without a valid number or without a second column are skipped silently.
            if (!ok || cols.size() < 2) continue;
            // "=n" names an entry without language offset (the product name).
            // A number whose English or German place another row holds
            // (in either language) is a duplicate.
            const bool taken = absolute ? texts_.contains(n)
                                        : texts_.contains(n + kEnglishOffset) || texts_.contains(n + kGermanOffset);
            if (taken) duplicates_ << QStringLiteral("%1 (%2)").arg(cols[0], name);
            if (absolute) {
                texts_.insert(n, unescape(cols[1]));
                continue;
            }
            relative_ << n;
            texts_.insert(n + kEnglishOffset, unescape(cols[1]));
            // A row without a German column shows its English text in both languages.
            texts_.insert(n + kGermanOffset, unescape(cols.size() > 2 ? cols[2] : cols[1]));
        }
    }
}

const StringTable& StringTable::instance()
{
    static const StringTable table;
    return table;
}

QString StringTable::get(int absolute) const
{
    const auto it = texts_.constFind(absolute);
    if (it == texts_.constEnd())
        throw RuntimeFailure(QStringLiteral("Resource with identifier '%1' not found").arg(absolute));
    return it.value();
}

QString Text(int n, int languageOffset) { return StringTable::instance().get(n + languageOffset); }

QString ProductName() { return StringTable::instance().get(102); }

QString VersionText()
{
    return QStringLiteral("%1.%2.%3").arg(UVO_VERSION_MAJOR).arg(UVO_VERSION_MINOR).arg(UVO_VERSION_PATCH);
}

int LanguageOffsetFromSetting(const QString& value)
{
    const Checked<double> v = TextToNumber(value);
    if (v.ok() && v.value == 4000.0) return kGermanOffset;
    return kEnglishOffset;
}

QString CaptionFromTag(const QString& tag, const QString& currentCaption, int languageOffset)
{
    const Checked<double> v = TextToNumber(tag);
    if (!v.ok()) return currentCaption;
    // The fraction is cut towards zero: tag 12.9 with offset 4000 gives entry 4012.
    return Text(FitFloor<std::int32_t>(std::trunc(v.value)).get(), languageOffset);
}

QString MenuCaptionText(QString name) { return name.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace uvo
