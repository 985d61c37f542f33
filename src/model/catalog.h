// The object-type catalogue read from data/uvoobj.dat and the strings file.
#pragma once

#include "records.h"

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace uvo {

constexpr int kMaxPolygons = 37;      // polygons per object type
constexpr int kMaxPolyCorners = 21;   // corners of one polygon
constexpr int kRecordSize = 20;       // 8-character key + 12-character value

// One 20-byte record of the catalogue data file.
struct ObjFileRecord {
    QByteArray RecordKey;    // 8 characters, blank padded
    QByteArray RecordValue;  // 12 characters, blank padded
    QString key() const;     // trimmed, lower case
    QString value() const;   // trimmed
};

struct CatalogPolygon {
    Int16 SideIndex = 0;
    QString CornerCode;
    QString PointList;       // "vv" then "pp" per vertex, two digits each
    bool ShowInViews = false;
    Int16 Order = 0;
    bool Orientation = false;
    bool operator==(const CatalogPolygon&) const = default;

    int vertexCount() const { return PointList.left(2).toInt(); }
    int vertex(int k) const { return PointList.mid(2 + 2 * k, 2).toInt(); }
};

struct CatalogEntry {
    // False for a type the catalogue refused: it keeps its number, so that
    // the numbers after it still name their types, but names no type itself.
    bool Usable = true;
    QString TypeKey;
    QString DisplayName;
    QString ToolTip;
    QString IconFile;
    QString InfoPicture;
    QString HelpPage;
    Int16 ValuesRecordNo = 0;
    Int16 TexturesRecordNo = 0;
    Int16 PolygonRecordNo = 0;
    Int16 PointsRecordNo = 0;
    Int16 NumPoints = 0;
    std::array<CatalogPolygon, kMaxPolygons> Polygons{};
    std::array<std::array<Int16, kMaxPoints>, 3> DimIndex{};  // [axis][point]
    std::array<std::array<Int16, kMaxPoints>, 3> Percent{};   // [axis][point]
    std::array<std::array<bool, 3>, kMaxPoints> Negate{};     // [point][axis]

    // The type key in lower case, as every comparison takes it: lowered once,
    // and again only after TypeKey has changed.
    const QString& lowerKey() const
    {
        if (loweredFrom_ != TypeKey) {
            loweredFrom_ = TypeKey;
            lowerKey_ = TypeKey.toLower();
        }
        return lowerKey_;
    }

private:
    mutable QString loweredFrom_, lowerKey_;
};

// The open catalogue data file: records are numbered from 1.
class ObjDataFile {
public:
    bool open(const QString& path);   // read-only
    void close();
    bool isOpen() const;
    int recordCount() const;
    // Reads record n (1-based). Returns false past the end of the file.
    bool read(int n, ObjFileRecord& rec);
    // Convenience: the trimmed value of record n as an integer (0 when missing).
    int intValue(int n);
    const QString& path() const { return path_; }

private:
    QByteArray data_;
    QString path_;
    bool open_ = false;
};

// Program-wide catalogue state.
struct CatalogState {
    std::vector<CatalogEntry> Catalog;  // 0..ObjTypeCount (the last entry a spare)
    Int16 ObjTypeCount = 0;
    Int16 CurCatIndex = 0;
    ObjDataFile ObjFile;                // ObjFileNo
    ObjFileRecord ObjFileRec;           // the record last read
    QString ObjStringsPath;
    // The texts files whose missing side names this run has reported.
    QSet<QString> SideNamesMissingReported;

    // The entry of a 0-based catalogue index; nullptr beyond the types read
    // and for a type the catalogue refused.
    const CatalogEntry* entry(int catIndex) const
    {
        return catIndex >= 0 && catIndex < ObjTypeCount && Catalog[catIndex].Usable ? &Catalog[catIndex]
                                                                                    : nullptr;
    }

    // The catalogue entry of an object's type. TypeNo holds the 1-based number
    // of a type that was read; anything else (empty, no number, a number
    // beyond the types) names no entry.
    // indexOf: the 0-based index of the object's type, -1 when TypeNo names none.
    int indexOf(const ObjectRecord& o) const;
    // entryOf: the entry, nullptr when TypeNo names none (the callers that can
    // leave such an object out: the views, the object list, the export's check).
    const CatalogEntry* entryOf(const ObjectRecord& o) const { return entry(indexOf(o)); }
    // requireEntryOf: the entry for the routines that cannot go on without it;
    // a TypeNo that names none fails with "Subscript out of range".
    const CatalogEntry& requireEntryOf(const ObjectRecord& o) const;
    // Lower-cased type key of an object (empty when TypeNo names no type).
    QString typeKeyOf(const ObjectRecord& o) const
    {
        const CatalogEntry* e = entryOf(o);
        return e ? e->lowerKey() : QString();
    }
};

}  // namespace uvo
