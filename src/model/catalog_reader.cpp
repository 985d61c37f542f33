#include "catalog_reader.h"

#include "platform/convert.h"
#include "platform/fileio.h"
#include "platform/texts.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <optional>
#include <sys/stat.h>
#include <vector>

// The built-in pictures live in a resource of this static library; it is
// registered on first use (Q_INIT_RESOURCE must be called outside a namespace).
static void InitCatalogResource()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(catalog_images);
        done = true;
    }
}

namespace uvo {

namespace {

constexpr int kTextVersionConflict = 521;
constexpr int kTextFile = 538;
constexpr int kTextNotFound = 539;
constexpr int kTextTypeRefused = 2981;
constexpr int kTextStringsSupport = 2982;
constexpr int kTextTypesRefused = 2901;
constexpr int kTextTypesMore = 2902;
constexpr int kMaxDimIndex = kMaxDims - 1;  // formulas name Dims(1)..Dims(12)

const QString kFormulaError = QStringLiteral("FATAL ERROR - Error in UVO object database [ObjFileRead]");

// A number as the catalogue writes it: blanks around it allowed.
bool RecordNumber(const QString& text, double& v)
{
    const Checked<double> n = TextToNumber(text, NumberForm::Plain);
    v = n.value;
    return n.ok();
}

// The integer part of a record's value, in the catalogue's 16-bit fields;
// an error when it is no number or does not fit.
Checked<Int16> IntPart(const QString& text)
{
    const Checked<double> n = TextToNumber(text, NumberForm::Plain);
    if (!n.ok()) return {0, n.error};
    return FitFloor<Int16>(n.value);
}

// A record's value as a 16-bit integer, halves to even.
Checked<Int16> AsInteger(const QString& text) { return TextToInteger(text, NumberForm::Plain); }

// A catalogue texts file as read from the disk: its lines, the same in lower
// case (headers and markers are compared so), where each section header
// first stands, and for each marker asked for, from every line the next line
// that is that marker, so that many types read the file in one pass. The
// file read last is kept while its path, size and time stamps stay the same
// (and it is still the same file): an export asks for the side names of
// every object, and neither reads nor decodes the file again each time.
class StringsFile {
public:
    // CatalogTextsBatch: how many live, and the number of the outermost.
    static inline int batchDepth = 0;
    static inline quint64 batch = 0;

    // The file at `path`, read again when it has changed or when `reread`.
    // nullptr when it cannot be read.
    static const StringsFile* open(const QString& path, bool reread = false)
    {
        static StringsFile kept;
        // The file kept, unchanged: one look at its stamp, none more while
        // a batch that has looked at it lasts.
        if (!reread && kept.valid_ && kept.asked_ == path) {
            if (batchDepth > 0 && kept.batch_ == batch) return &kept;
            if (kept.stamp_ == StampOf(kept.encoded_)) {
                kept.batch_ = batch;
                return &kept;
            }
        }
        QString p = path;
        QByteArray encoded = QFile::encodeName(p);
        std::optional<Stamp> stamp = StampOf(encoded);
        if (!stamp && !path.isEmpty()) {  // the name in another letter case
            p = ResolveNoCase(path);
            encoded = QFile::encodeName(p);
            stamp = StampOf(encoded);
        }
        if (!stamp) return nullptr;
        kept = StringsFile();
        if (!ReadTextLines(p, kept.lines_)) return nullptr;
        kept.asked_ = path;
        kept.encoded_ = encoded;
        kept.stamp_ = *stamp;
        kept.batch_ = batch;
        kept.lower_.reserve(kept.lines_.size());
        for (qsizetype i = 0; i < kept.lines_.size(); ++i) {
            const QString& l = kept.lower_.emplace_back(kept.lines_[i].toLower());
            // A header "[key]" under its key; the first one wins.
            if (l.size() >= 2 && l.startsWith(QLatin1Char('[')) && l.endsWith(QLatin1Char(']'))) {
                const QString key = l.mid(1, l.size() - 2);
                if (!kept.header_.contains(key)) kept.header_.insert(key, int(i));
            }
        }
        kept.valid_ = true;
        return &kept;
    }

    const QStringList& lines() const { return lines_; }
    const QString& lower(qsizetype i) const { return lower_[i]; }

    // The index just after `marker` in the section of `typeKey`: the first
    // header line "[typeKey]", then the next line that is the marker, which
    // may lie beyond the next section's header. -1 when either is missing.
    int find(const QString& typeKey, const QString& marker) const
    {
        const auto it = header_.constFind(typeKey.toLower());
        if (it == header_.constEnd()) return -1;
        const int at = nextOf(marker.toLower())[size_t(it.value()) + 1];
        return at < 0 ? -1 : at + 1;
    }

private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{}, changed{};
        bool operator==(const Stamp& o) const
        {
            return device == o.device && inode == o.inode && size == o.size
                   && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec
                   && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
        }
    };
    static std::optional<Stamp> StampOf(const QByteArray& path)
    {
        struct stat sb {};
        if (path.isEmpty() || ::stat(path.constData(), &sb) != 0 || !S_ISREG(sb.st_mode)) return std::nullopt;
        return Stamp{sb.st_dev, sb.st_ino, sb.st_size, sb.st_mtim, sb.st_ctim};
    }
    // From every line the index of the next line (itself included) that is
    // the marker; -1 when none follows.
    const std::vector<int>& nextOf(const QString& lowerMarker) const
    {
        auto it = next_.find(lowerMarker);
        if (it == next_.end()) {
            std::vector<int> next(size_t(lower_.size()) + 1, -1);
            for (qsizetype i = lower_.size() - 1; i >= 0; --i)
                next[size_t(i)] = lower_[i] == lowerMarker ? int(i) : next[size_t(i) + 1];
            it = next_.insert(lowerMarker, std::move(next));
        }
        return it.value();
    }

    bool valid_ = false;
    QString asked_;       // the path asked for
    QByteArray encoded_;  // the file's path as the system takes it
    Stamp stamp_;
    quint64 batch_ = 0;   // the batch in which the stamp was looked at last
    QStringList lines_, lower_;
    QHash<QString, int> header_;
    mutable QHash<QString, std::vector<int>> next_;
};

}  // namespace

CatalogTextsBatch::CatalogTextsBatch()
{
    if (StringsFile::batchDepth++ == 0) ++StringsFile::batch;
}

CatalogTextsBatch::~CatalogTextsBatch() { --StringsFile::batchDepth; }

namespace {

// One message for all refused types: up to ten names (each once; a type
// without a key has none), then how many more.
QString RefusedTypesMessage(const AppState& st, const QStringList& keys)
{
    constexpr int kNamed = 10;
    if (keys.size() == 1) return st.text(kTextTypeRefused).replace(QStringLiteral("%1"), keys[0]);
    QStringList named;
    for (const QString& k : keys) {
        if (named.size() == kNamed) break;
        const QString quoted = QLatin1Char('"') + k + QLatin1Char('"');
        if (!k.isEmpty() && !named.contains(quoted)) named << quoted;
    }
    QString list = named.join(QStringLiteral(", "));
    if (keys.size() > named.size())
        list += st.text(kTextTypesMore).replace(QStringLiteral("%1"), QString::number(keys.size() - named.size()));
    return st.text(kTextTypesRefused)
        .replace(QStringLiteral("%1"), QString::number(keys.size()))
        .replace(QStringLiteral("%2"), list);
}

QImage LoadIcon(const QString& path)
{
    QImage img = LoadPictureFile(path);
    if (img.isNull()) return QImage();
    if (img.size() != QSize(16, 16))
        img = img.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return img;
}

}  // namespace

QString CatalogTextsMissing(const AppState& st)
{
    return QStringLiteral("Error - uvobjstrings.dat - Object Information not found") + st.text(kTextStringsSupport);
}

int RoundSegments(const ObjectRecord& o)
{
    const int n = o.Dims[6];
    return n < 4 || n > 16 ? 8 : n;
}

bool IsRoundTypeKey(const QString& lowerKey)
{
    return lowerKey == QLatin1String("cylinder") || lowerKey == QLatin1String("hcylinder") ||
           lowerKey == QLatin1String("cone") || lowerKey == QLatin1String("custom");
}

namespace {

// A built-in picture of the resource, loaded once; a plain square in its
// place should the resource be missing.
QImage BuiltInPicture(const QString& resource, Qt::GlobalColor fallback)
{
    ::InitCatalogResource();
    QImage img(resource);
    if (img.isNull()) {
        img = QImage(16, 16, QImage::Format_ARGB32);
        img.fill(fallback);
    }
    return img;
}

}  // namespace

QImage NoPictureImage()
{
    static const QImage picture = BuiltInPicture(QStringLiteral(":/catalog/NoPicture.png"), Qt::gray);
    return picture;
}

QImage GroupImage()
{
    static const QImage picture = BuiltInPicture(QStringLiteral(":/catalog/Group.png"), Qt::darkGreen);
    return picture;
}

int FindTypeNumber(const CatalogState& cat, const QString& name)
{
    const QString n = name.toLower();
    const int count = std::min<int>(cat.ObjTypeCount, int(cat.Catalog.size()));
    for (int i = 0; i < count; ++i)
        if (cat.Catalog[i].Usable && cat.Catalog[i].lowerKey() == n) return i + 1;
    return 0;
}

bool ReadCatalogTexts(const QString& stringsPath, const QString& typeKey, const QString& marker,
                      int count, QStringList& lines, const QString& endMarker)
{
    lines.clear();
    const StringsFile* file = StringsFile::open(stringsPath);
    if (!file) return false;
    int at = file->find(typeKey, marker);
    if (at < 0) return false;
    const QStringList& all = file->lines();
    if (count >= 0) {
        for (int k = 0; k < count && at < all.size(); ++k) lines << all[at++];
    } else {
        const QString end = endMarker.toLower();
        while (at < all.size() && file->lower(at) != end) lines << all[at++];
    }
    return true;
}

bool OpenCatalog(AppState& st)
{
    UiServices& ui = st.uiRef();
    st.cat.ObjFile.close();
    const QString want = st.programFile(QStringLiteral("data/uvoobj.dat"));
    const QString dataPath = Fso::FileExists(want) ? ResolveNoCase(want) : want;
    bool open = false;
    if (Fso::FileExists(dataPath)) open = st.cat.ObjFile.open(dataPath);
    if (!open)
        ui.messageBox(st.text(kTextFile) + dataPath + st.text(kTextNotFound));

    const QString strings = st.programFile(st.LanguageOffset == kGermanOffset
                                               ? QStringLiteral("data/uvoobjstrings.dat")
                                               : QStringLiteral("data/uvoobjstrings.e.dat"));
    st.cat.ObjStringsPath = Fso::FileExists(strings) ? ResolveNoCase(strings) : strings;
    if (!Fso::FileExists(strings))
        ui.messageBox(st.text(kTextFile) + strings + st.text(kTextNotFound));
    return open;
}

CatalogImages ObjFileRead(AppState& st)
{
    CatalogImages images;
    UiServices& ui = st.uiRef();
    CatalogState& cat = st.cat;
    ObjDataFile& file = cat.ObjFile;
    ObjFileRecord& rec = cat.ObjFileRec;
    st.opts.OptBigToolbar = false;

    cat.ObjTypeCount = 0;
    cat.Catalog.clear();
    if (!file.isOpen()) return images;  // already reported by OpenCatalog

    // 1. Version check.
    double version = 0;
    if (!file.read(1, rec) || rec.key() != QLatin1String("version") ||
        !RecordNumber(rec.value(), version) || version != 3) {
        ui.messageBox(st.text(kTextVersionConflict), MsgButtons::Ok, MsgIcon::Critical);
        return images;
    }

    // 2. Count the types.
    int count = 0;
    for (int r = 2; file.read(r, rec); ++r) {
        if (rec.key() == QLatin1String("object")) ++count;
        if (rec.value() == QLatin1String("EOF")) break;
    }
    count = std::min(count, 32000);

    // 3.
    cat.Catalog.assign(size_t(count) + 1, CatalogEntry{});
    cat.ObjTypeCount = Int16(count);
    ui.setStatusText(QString::number(count) + QStringLiteral(" UVO-Objects found"));

    std::vector<bool> refused(size_t(count), false);

    // 4. Index pass.
    int r = 1;
    for (int i = 0; i < count; ++i) {
        CatalogEntry& e = cat.Catalog[i];
        bool seenObject = false;
        bool recordsBeyond = false;
        while (file.read(r, rec)) {
            // The record numbers live in 16-bit fields: a type further into
            // the file than they reach cannot be used.
            if (r + 1 > 32767) recordsBeyond = true;
            const QString key = rec.key();
            const QString value = rec.value();
            if (key == QLatin1String("object") && !seenObject) {
                seenObject = true;
                e.TypeKey = value;
                QString* fields[5] = {&e.DisplayName, &e.ToolTip, &e.IconFile, &e.HelpPage,
                                      &e.InfoPicture};
                for (QString* f : fields) {
                    ++r;
                    if (file.read(r, rec)) *f = rec.value();
                }
            } else if (key == QLatin1String("values")) {
                e.ValuesRecordNo = Int16(r);
            } else if (key == QLatin1String("textures")) {
                e.TexturesRecordNo = Int16(r);
            } else if (key == QLatin1String("points")) {
                e.PointsRecordNo = Int16(r + 1);
                const Checked<Int16> n = IntPart(value);
                e.NumPoints = n.ok() ? std::clamp<Int16>(n.value, -1, 1000) : Int16(-1);
            } else if (key == QLatin1String("polygon")) {
                e.PolygonRecordNo = Int16(r + 1);
            }
            ++r;
            if (value.toLower() == QLatin1String("polyend") || value == QLatin1String("EOF")) break;
        }
        if (recordsBeyond || e.NumPoints < 0 || e.NumPoints > kMaxPoints || e.PointsRecordNo == 0 ||
            e.PolygonRecordNo == 0 || e.ValuesRecordNo == 0 || e.TexturesRecordNo == 0)
            refused[i] = true;
    }

    // 5. Texts pass. The catalogue is read from the disk as it is now.
    const StringsFile* strings = StringsFile::open(cat.ObjStringsPath, true);
    const QStringList noLines;
    const QStringList& lines = strings ? strings->lines() : noLines;
    bool stringsReported = false;
    for (int i = 0; i < count; ++i) {
        CatalogEntry& e = cat.Catalog[i];
        if (refused[i]) continue;
        const int at = strings ? strings->find(e.TypeKey, QStringLiteral("<data>")) : -1;
        if (at < 0 || at + 1 >= lines.size()) {
            if (!stringsReported) {
                ui.messageBox(CatalogTextsMissing(st));
                stringsReported = true;
            }
            continue;  // the data file's own name and tool tip stay
        }
        e.DisplayName = lines[at];
        e.ToolTip = lines[at + 1];
    }

    // 6. Polygon pass.
    for (int i = 0; i < count; ++i) {
        CatalogEntry& e = cat.Catalog[i];
        if (refused[i]) continue;
        if (!file.read(e.PolygonRecordNo - 1, rec)) { refused[i] = true; continue; }
        const Checked<Int16> pc = AsInteger(rec.value());
        const int p = pc.value;
        if (!pc.ok() || p < 0 || p > kMaxPolygons) { refused[i] = true; continue; }
        int q = e.PolygonRecordNo;
        bool ok = true;
        for (int k = 0; k < p && ok; ++k) {
            CatalogPolygon& poly = e.Polygons[k];
            for (;;) {
                if (!file.read(q++, rec)) { ok = false; break; }
                if (rec.key() == QLatin1String("texture")) break;
            }
            if (!ok) break;
            // A value that is no 16-bit number refuses the type.
            const auto whole = [&](const QString& text, int& out) {
                const Checked<Int16> n = IntPart(text);
                out = n.value;
                return n.ok();
            };
            int side = 0;
            if (!whole(rec.value(), side)) { ok = false; break; }
            poly.SideIndex = Int16(std::clamp(side, 0, kMaxSides - 1));
            auto next = [&](QString& v) {
                if (!file.read(q++, rec)) return false;
                v = rec.value();
                return true;
            };
            QString v;
            if (!next(v)) { ok = false; break; }
            poly.CornerCode = v;
            if (!next(v)) { ok = false; break; }
            poly.Orientation = TextToBool(v).value_or(false);
            if (!next(v)) { ok = false; break; }
            int corners = 0;
            if (!whole(v, corners) || corners < 0 || corners > kMaxPolyCorners) { ok = false; break; }
            poly.PointList = FormatZeros(corners, 2);
            for (int c = 0; c < corners; ++c) {
                if (!next(v)) { ok = false; break; }
                int idx = 0;
                if (!whole(v, idx) || idx < 0 || idx >= kMaxPoints) { ok = false; break; }
                poly.PointList += FormatZeros(idx, 2);
            }
            if (!ok) break;
            if (!next(v)) { ok = false; break; }
            int mode = 0;
            if (!whole(v, mode)) { ok = false; break; }
            if (mode == 0) poly.ShowInViews = false;
            else if (mode == 1 || mode == 2) poly.ShowInViews = true;
            if (!next(v)) { ok = false; break; }
            int order = 0;
            if (!whole(v, order)) { ok = false; break; }
            poly.Order = Int16(std::clamp(order, -1, 1000));
        }
        if (!ok) refused[i] = true;
    }

    // 7. Point pass.
    bool fatal = false;
    for (int i = 0; i < count && !fatal; ++i) {
        CatalogEntry& e = cat.Catalog[i];
        if (refused[i]) continue;
        if (!file.read(e.PointsRecordNo - 1, rec)) { refused[i] = true; continue; }
        const Checked<Int16> mc = AsInteger(rec.value());
        const int m = mc.value;
        if (!mc.ok() || m < 0 || m > kMaxPoints) { refused[i] = true; continue; }
        int q = e.PointsRecordNo;
        for (int p = 0; p < m && !fatal && !refused[i]; ++p) {
            for (int a = 0; a < 3; ++a) {
                if (!file.read(q++, rec)) { refused[i] = true; break; }
                const QString raw = QString::fromLatin1(rec.RecordValue).leftJustified(12, QLatin1Char(' '));
                double idx = 0, pct = 0;
                if (!RecordNumber(raw.mid(2, 2), idx) || !RecordNumber(raw.mid(5, 3), pct)) {
                    ui.messageBox(kFormulaError);
                    fatal = true;
                    break;
                }
                const Checked<Int16> d = FitFloor<Int16>(idx);
                const Checked<Int16> percent = FitFloor<Int16>(pct);
                if (!d.ok() || !percent.ok() || d.value < 0 || d.value > kMaxDimIndex) {
                    refused[i] = true;
                    break;
                }
                e.Negate[p][a] = raw.at(0) == QLatin1Char('-');
                e.DimIndex[a][p] = d.value;
                e.Percent[a][p] = percent.value;
            }
        }
    }

    // Types that break the limits of the program cannot be used, with one
    // message naming them. Each keeps its number as an entry that names no
    // type, so that the types after it keep theirs: project files of the
    // oldest formats store the numbers.
    QStringList refusedKeys;
    for (int i = 0; i < count; ++i) {
        if (!refused[i]) continue;
        CatalogEntry& e = cat.Catalog[i];
        refusedKeys << e.TypeKey;
        e = CatalogEntry{};
        e.TypeKey = refusedKeys.last();
        e.Usable = false;
    }
    if (!refusedKeys.isEmpty()) ui.messageBox(RefusedTypesMessage(st, refusedKeys));
    if (fatal) return images;

    // 8. Icons.
    for (int i = 0; i < cat.ObjTypeCount; ++i) {
        const CatalogEntry& e = cat.Catalog[i];
        if (!e.Usable) continue;
        QImage icon;
        const QString path = st.programFile(QStringLiteral("objects/") + e.IconFile);
        if (!e.IconFile.isEmpty() && Fso::FileExists(path)) icon = LoadIcon(ResolveNoCase(path));
        if (icon.isNull()) icon = NoPictureImage();
        images.icons.emplace_back(e.TypeKey, icon);
    }
    images.group = GroupImage();
    images.complete = true;
    return images;
}

int ReadDimensionCount(AppState& st, int catIndex)
{
    const CatalogEntry* e = st.cat.entry(catIndex);
    if (!e || !st.cat.ObjFile.read(e->ValuesRecordNo, st.cat.ObjFileRec)) return 0;
    return std::clamp<int>(AsInteger(st.cat.ObjFileRec.value()).valueOr(0), 0, kMaxDims);
}

int ReadDimensionDefaults(AppState& st, int catIndex, std::array<Int16, kMaxDims + 1>& dims)
{
    const CatalogEntry* e = st.cat.entry(catIndex);
    if (!e) return 0;
    const int n = ReadDimensionCount(st, catIndex);
    for (int k = 1; k <= n; ++k) {
        if (!st.cat.ObjFile.read(e->ValuesRecordNo + 2 * k, st.cat.ObjFileRec)) break;
        dims[k] = AsInteger(st.cat.ObjFileRec.value()).valueOr(0);  // a damaged default counts as 0
    }
    return n;
}

void LoadSideNames(AppState& st, int slot)
{
    if (slot < 0 || slot >= kObjectSlots) return;
    ObjectRecord o = st.doc.scene().Objects[slot];
    const CatalogEntry* e = st.cat.entryOf(o);
    if (!e) return;
    const QString key = e->lowerKey();

    int sides = 0;
    if (st.cat.ObjFile.read(e->TexturesRecordNo, st.cat.ObjFileRec))
        sides = AsInteger(st.cat.ObjFileRec.value()).valueOr(0);
    const bool round = IsRoundTypeKey(key);
    if (round) {
        const int segments = RoundSegments(o);
        if (key == QLatin1String("cone")) sides = segments + 1;
        else if (key == QLatin1String("custom"))
            sides = std::clamp<int>(slot < kShapeSlots ? st.doc.scene().CustomShapes[slot].PointCount : 0,
                                    0, kRingPoints) + 2;
        else sides = segments + 2;
    }
    sides = std::clamp(sides, 0, round ? kMaxSides / 2 : kMaxSides);
    o.SideCount = Int16(sides);

    QStringList names;
    if (!ReadCatalogTexts(st.cat.ObjStringsPath, e->TypeKey, QStringLiteral("<textures>"), sides, names)) {
        // Once per strings file and run: an export or a texture dialog asks for many types.
        QSet<QString>& reported = st.cat.SideNamesMissingReported;
        const QString tag = st.cat.ObjStringsPath;
        if (!reported.contains(tag)) {
            reported.insert(tag);
            st.uiRef().messageBox(CatalogTextsMissing(st));
        }
    }
    for (int k = 0; k < sides; ++k) o.Sides[k].SideName = k < names.size() ? names[k] : QString();
    if (round) {
        for (int k = 0; k < sides; ++k)
            o.Sides[k + sides].SideName = QStringLiteral("Inside ") + o.Sides[k].SideName;
        o.SideCount = Int16(2 * sides);
    }
    // The names and the count follow from the catalogue type the object
    // already has: taking them is no change of the project (a look at the
    // sides, the texture dialog's or the export's, does not mark it).
    st.doc.edit().scene().Objects[slot] = o;
}

}  // namespace uvo
