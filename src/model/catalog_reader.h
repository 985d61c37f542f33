// Reading the object-type catalogue: the record file data/uvoobj.dat and the
// texts file of the user's language (data/uvoobjstrings.e.dat or
// data/uvoobjstrings.dat).
#pragma once

#include "appstate.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace uvo {

// The pictures the main window puts into its image list and object toolbar:
// one 16 x 16 icon per type in catalogue order (keyed by the type key), then
// the group picture (keyed "group").
struct CatalogImages {
    std::vector<std::pair<QString, QImage>> icons;  // (TypeKey, icon)
    QImage group;
    bool complete = false;  // false when the reading stopped before the icons
};

// Opens <AppPath>/data/uvoobj.dat read-only for the run and sets
// ObjStringsPath for the current language. A missing catalogue or texts file
// is reported; the catalogue file is never created. Returns true when the
// catalogue file is open.
bool OpenCatalog(AppState& st);

// Reads the whole catalogue from st.cat.ObjFile and st.cat.ObjStringsPath.
// Sets st.opts.OptBigToolbar = false. Problems are reported through
// st.uiRef(); the program goes on with the types that could be read.
CatalogImages ObjFileRead(AppState& st);

// Side count and side names of the object in `slot` from the catalogue.
void LoadSideNames(AppState& st, int slot);

// The catalogue texts file is read once and kept while its path, size and
// time stamps stay the same; every use looks at them on the disk. While a
// batch lives, it is looked at only once: an export takes the side names of
// all its objects from the same reading of the file.
class CatalogTextsBatch {
public:
    CatalogTextsBatch();
    ~CatalogTextsBatch();
    CatalogTextsBatch(const CatalogTextsBatch&) = delete;
    CatalogTextsBatch& operator=(const CatalogTextsBatch&) = delete;
};

// 1-based number of the first type whose key equals `name` (no regard to
// case); 0 when no type has that key.
int FindTypeNumber(const CatalogState& cat, const QString& name);

// The lines that follow `marker` in the section of `typeKey` of a catalogue
// texts file. `count` < 0 reads up to (not including) a line `endMarker`.
// Returns false (and leaves `lines` empty) when the section or marker is
// missing. Used by the dimensions panel for "<values>" and "<hints>".
bool ReadCatalogTexts(const QString& stringsPath, const QString& typeKey, const QString& marker,
                      int count, QStringList& lines, const QString& endMarker = QString());

// The message when the catalogue texts file lacks a type's section or one of
// its markers, with the support request.
QString CatalogTextsMissing(const AppState& st);

// The built-in pictures.
QImage NoPictureImage();
QImage GroupImage();

// The default values of a type's dimensions, read from its "values" record.
// Returns the count (0..12) and fills dims[1..count].
int ReadDimensionDefaults(AppState& st, int catIndex, std::array<Int16, kMaxDims + 1>& dims);

// Number of dimension values a type has ("values" record), 0 when unknown.
int ReadDimensionCount(AppState& st, int catIndex);

// True for the four generated types ("cylinder", "hcylinder", "cone", "custom").
bool IsRoundTypeKey(const QString& lowerKey);
// The segment count of a cylinder, half cylinder or cone: Dims(6), or 8 when
// it lies outside 4..16 (the drawing, the export and the side names count so).
int RoundSegments(const ObjectRecord& o);

}  // namespace uvo
