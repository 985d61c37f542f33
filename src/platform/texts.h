// The string table: every localised text twice, English under n + 1000 and
// German under n + 4000, n being the relative number the code uses.
// The rows live in the tab-separated files of src/platform/texts/ (one file per
// area of the program): "n<TAB>English<TAB>German", "\n" for a line break;
// "=n<TAB>text" is an entry without language offset (102, the product name).
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace uvo {

constexpr int kEnglishOffset = 1000;
constexpr int kGermanOffset = 4000;

class StringTable {
public:
    static const StringTable& instance();
    // The entry of an absolute number (n + offset), or of 102, the product name.
    bool has(int absolute) const { return texts_.contains(absolute); }
    // Throws RuntimeFailure when the entry is missing.
    QString get(int absolute) const;
    int size() const { return int(texts_.size()); }
    QList<int> numbers() const { return texts_.keys(); }
    // The relative numbers of the rows with both languages.
    const QList<int>& relativeNumbers() const { return relative_; }
    // Numbers that more than one row defines (each should have one place).
    const QStringList& duplicates() const { return duplicates_; }

private:
    StringTable();
    QHash<int, QString> texts_;
    QStringList duplicates_;
    QList<int> relative_;
};

// The text of relative number n in the language of `languageOffset`.
QString Text(int n, int languageOffset);
// The product name (text 102, without the offset).
QString ProductName();
// The program version as major.minor.revision.
QString VersionText();

// The language offset for a stored `Language` value: 1000 or 4000, else 1000.
int LanguageOffsetFromSetting(const QString& value);

// SetCaptionFromTag: when tag is a number (user's locale), its integer part
// plus the offset gives the new caption; otherwise the caption stays.
// Returns the caption to use.
QString CaptionFromTag(const QString& tag, const QString& currentCaption, int languageOffset);

// A name (a file, an object, a group) put into a menu caption: an "&" in it
// is shown as itself, not taken as the mark of a shortcut letter.
QString MenuCaptionText(QString name);

}  // namespace uvo
