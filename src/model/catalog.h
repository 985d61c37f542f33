// The object-type catalogue read from data/uvoobj.dat and the strings file.
#pragma once

#include "records.h"

#include <QByteArray>
#include <QFile>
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

    const CatalogEntry* entry(int catIndex) const
    {
        return catIndex >= 0 && catIndex < ObjTypeCount ? &Catalog[catIndex] : nullptr;
    }
    // Lower-cased type key of an object (empty for an unknown type).
    QString typeKeyOf(const ObjectRecord& o) const
    {
        const CatalogEntry* e = entry(o.catIndex());
        return e ? e->TypeKey.toLower() : QString();
    }
};

}  // namespace uvo
