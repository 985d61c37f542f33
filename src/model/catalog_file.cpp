/*
 * Holds the catalogue data file whole in memory and serves its 20-byte records by 1-based number,
 * once open has succeeded. Separately, an object's TypeNo text is resolved to a catalogue index;
 * entry has the last word there, so refused types count as no type.
 */
#include "catalog.h"

#include "platform/convert.h"
#include "platform/failure.h"
#include "platform/fileio.h"

#include <cmath>

namespace uvo {

int CatalogState::indexOf(const ObjectRecord& o) const
{
    // The number as the program writes it, read directly; any other text as a double.
    std::optional<double> value = PlainIntegerValue(o.TypeNo);
    if (!value) {
        bool ok = false;
        const double n = o.TypeNo.trimmed().toDouble(&ok);
        if (ok) value = n;
    }
    const auto number = value ? ToInt16(*value) : std::nullopt;
    // "3" gives index 2; "0" gives -1, which entry turns away.
    const int index = number ? *number - 1 : -1;
    return entry(index) ? index : -1;
}

const CatalogEntry& CatalogState::requireEntryOf(const ObjectRecord& o) const
{
    const CatalogEntry* e = entryOf(o);
    if (!e) FailSubscript();
    return *e;
}

QString ObjFileRecord::key() const
{
    return QString::fromLatin1(RecordKey).trimmed().toLower();
}

QString ObjFileRecord::value() const
{
    return QString::fromLatin1(RecordValue).trimmed();
}

bool ObjDataFile::open(const QString& path)
{
    // Closing first means a failed read leaves no file open, not the previous one.
    close();
    QByteArray bytes;
    if (!ReadRegularFile(path, bytes)) return false;
    data_ = bytes;
    path_ = path;
    open_ = true;
    return true;
}

void ObjDataFile::close()
{
    data_.clear();
    path_.clear();
    open_ = false;
}

bool ObjDataFile::isOpen() const { return open_; }

// An incomplete record at the end is not counted: 50 bytes give 2.
int ObjDataFile::recordCount() const { return int(data_.size() / kRecordSize); }

bool ObjDataFile::read(int n, ObjFileRecord& rec)
{
    if (!open_ || n < 1 || n > recordCount()) return false;
    // Record 3 starts at byte 40, its value at 48.
    const qsizetype at = qsizetype(n - 1) * kRecordSize;
    rec.RecordKey = data_.mid(at, 8);
    rec.RecordValue = data_.mid(at + 8, 12);
    return true;
}

int ObjDataFile::intValue(int n)
{
    ObjFileRecord r;
    if (!read(n, r)) return 0;
    // The value's integer part (towards zero); 0 when it is no number or beyond 32 bits.
    const Checked<double> v = TextToNumber(r.value(), NumberForm::Plain);
    // Truncating first turns -2.7 into -2; the floor alone would give -3.
    return v.ok() ? FitFloor<std::int32_t>(std::trunc(v.value)).valueOr(0) : 0;
}

}  // namespace uvo
