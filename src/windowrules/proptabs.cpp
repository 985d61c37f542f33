/*
 * Works out what the tabbed object panel shows and returns it as plain values: the tabs that suit
 * an object type and their places, hints and help entries, dimension rows, the captioned info
 * picture and the stepping through points. BoxTabsShown holds the rules by type; ArrangeBoxTabsFor
 * builds on it, and HelpPopupFor takes such flags from its caller. AppState is only read here,
 * through const references, and the picture is drawn on as a copy.
 */
#include "proptabs.h"

#include "model/catalog_reader.h"
#include "platform/convert.h"
#include "platform/fileio.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <iterator>

namespace uvo {

namespace {

constexpr int kTextSelectedObject = 721;
constexpr int kTextInGroup = 722;
constexpr int kTextFirstTabHint = 746;  // 746..751: tabs 0..4 and 6
constexpr int kTextTop = 656;
constexpr int kTextBase = 657;
constexpr int kSegmentRow = 5;          // the number of segments of a round type

}  // namespace

BoxTabFlags BoxTabsShown(const QString& lowerKey)
{
    BoxTabFlags s{};
    // An empty key shows no tab at all, which also leaves ArrangeBoxTabsFor without a tab to
    // select.
    if (lowerKey.isEmpty()) return s;
    s[kTabPos] = true;
    // The comparison is case-sensitive, so the key must already be in lower case: "Line" would end
    // in the last branch and get the dimension tabs.
    if (lowerKey == QLatin1String("line") || lowerKey == QLatin1String("lamp")) {
        s[kTabEdit] = true;
    } else if (lowerKey == QLatin1String("custom")) {
        s[kTabOptions] = s[kTabTexture] = s[kTabEdit] = s[kTabPoints] = true;
    } else {
        s[kTabDim] = s[kTabOptions] = s[kTabTexture] = true;
    }
    return s;
}

BoxTabArrangement ArrangeBoxTabsFor(const QString& lowerKey, int remembered,
                                    const std::array<double, kBoxTabCount>& left, double tab0Width)
{
    BoxTabArrangement a;
    a.shown = BoxTabsShown(lowerKey);
    a.left = left;
    int tab = remembered >= 0 && remembered < kBoxTabCount ? remembered : kTabPos;
    // A custom object does show the Edit tab, but it is not reopened on it; Pos is taken instead.
    if (lowerKey == QLatin1String("custom") && tab == kTabEdit) tab = kTabPos;
    if (a.shown[size_t(tab)]) a.select = tab;
    else if (a.shown[kTabPos]) a.select = kTabPos;
    double x = left[0];
    for (int i = 1; i < kBoxTabCount; ++i) {
        // Hidden tabs take no step, so the shown ones close up, and a hidden tab keeps the left it
        // was given. With left[0] = 10 and a width of 50 the shown tabs after the first land at
        // 70, 130 and 190.
        if (!a.shown[size_t(i)]) continue;
        x = double(RoundHalfEven(x + 1.2 * tab0Width));
        a.left[size_t(i)] = x;
    }
    return a;
}

QString SelectedObjectStatus(const AppState& st, int slot)
{
    // Must come before the indexing below, which relies on a valid slot.
    if (!SlotInUse(st.doc.scene(), slot)) return QString();
    const ObjectRecord& o = st.doc.scene().Objects[size_t(slot)];
    QString s = st.text(kTextSelectedObject) + o.ObjectName;
    if (o.Group >= 0 && o.Group < kGroupCount)
        s += QStringLiteral(" [") + st.text(kTextInGroup) + st.doc.scene().Groups[size_t(o.Group)].GroupName +
             QLatin1Char(']');
    return s;
}

QString BoxTabHint(const AppState& st, int tab)
{
    if (tab >= kTabPos && tab <= kTabEdit) return st.text(kTextFirstTabHint + tab);
    // The hint texts have no gap for tab 5: tabs 0 to 4 use 746 to 750, and the Points tab uses
    // 751.
    if (tab == kTabPoints) return st.text(kTextFirstTabHint + 5);
    return QString();
}

HelpPopup HelpPopupFor(const AppState& st, const BoxTabFlags& shown, int selectedTab)
{
    HelpPopup h;
    const int sel = st.doc.selection().SelectedObject;
    // Null when no used slot is selected or the catalog has no entry. Item 1 then keeps its bare
    // caption and an empty page, while its visibility still follows the Dim. flag.
    const CatalogEntry* e = SlotInUse(st.doc.scene(), sel) ? st.cat.entryOf(st.doc.scene().Objects[size_t(sel)]) : nullptr;
    const auto item = [](const char* caption, const QString& page, bool shown) {
        return HelpPopupItem{QString::fromLatin1(caption), page, shown};
    };
    h.items[0] = item("Pos: Object Position", QStringLiteral("pos.htm"), shown[kTabPos]);
    h.items[1] = item("About this object type - ", e ? e->HelpPage : QString(), shown[kTabDim]);
    if (e) h.items[1].caption += e->DisplayName;
    h.items[2] = item("Object Options", QStringLiteral("options.htm"), shown[kTabOptions]);
    h.items[3] = item("Object Textures", QStringLiteral("texture.htm"), shown[kTabTexture]);
    h.items[4] = item("Edit Object", QStringLiteral("edit.htm"), shown[kTabEdit]);
    h.items[5] = item("Adjust Points", QStringLiteral("objcust.htm"), shown[kTabPoints]);
    h.items[6] = item("Orientation of objects and their textures", QStringLiteral("orientation.htm"), true);
    h.items[7] = item("Groups", QStringLiteral("groups.htm"), true);
    // The item of the tab on show; the Groups tab has none.
    static const int kItemOfTab[kBoxTabCount] = {0, 1, 2, 3, 4, -1, 5};
    // The Points tab, 6, leads to item 5. A hidden or out-of-range tab leaves defaultItem at its
    // initial value.
    if (selectedTab >= 0 && selectedTab < kBoxTabCount && shown[size_t(selectedTab)])
        h.defaultItem = kItemOfTab[selectedTab];
    return h;
}

// ---- the Dim. panel ------------------------------------------------------------

QString DimensionMetres(const AppState& st, bool roundType, int row, int value)
{
    if (!st.doc.project().FixedScale) return QString();
    // This row counts segments, so a length in metres would make no sense.
    if (roundType && row == kSegmentRow) return QStringLiteral("-");
    // A value of 20 at 0.25 metres per unit gives 5 metres.
    const float metres = float(value) * st.doc.project().MetresPerUnit;
    return PlainNumber(double(metres)) + QStringLiteral(" m");
}

QString DimensionTextsMissing()
{
    return QStringLiteral("Error - uvobjstrings.dat - Object Information not found");
}

DimensionPanel DimensionPanelFor(const AppState& st, int slot)
{
    DimensionPanel p;
    if (!SlotInUse(st.doc.scene(), slot)) return p;
    const ObjectRecord& o = st.doc.scene().Objects[size_t(slot)];
    const CatalogEntry* e = st.cat.entryOf(o);
    // Bounded because it drives both the loop and the index into Dims.
    const int count = std::clamp<int>(o.DimCount, 0, kMaxDims);
    if (!e || count == 0) return p;
    p.shown = true;

    QStringList labels, hints;
    const QString& texts = st.cat.ObjStringsPath;
    const bool found = ReadCatalogTexts(texts, e->TypeKey, QStringLiteral("<values>"), count, labels);
    // Too few labels count as not found, but the rows are still built; a row without a label shows
    // its number, counted from 1.
    p.textsFound = found && labels.size() >= count;
    ReadCatalogTexts(texts, e->TypeKey, QStringLiteral("<hints>"), -1, hints, QStringLiteral("</hints>"));

    const bool round = IsRoundTypeKey(e->TypeKey.toLower());
    for (int i = 0; i < count; ++i) {
        DimensionRow r;
        r.label = i < labels.size() ? labels[i] : QString::number(i + 1);
        // Row i shows Dims[i + 1], so the segment row 5 reads Dims[6].
        r.value = o.Dims[size_t(i + 1)];
        const auto& limits = st.ValueLimits[round && i == kSegmentRow ? 2 : 0];
        r.min = limits[0];
        r.max = limits[1];
        // The limits are put in order first because std::clamp needs low <= high. r.value keeps
        // the stored number even when it lies outside them, while the metres follow the slider.
        r.slider = std::clamp<int>(r.value, std::min(r.min, r.max), std::max(r.min, r.max));
        r.metres = DimensionMetres(st, round, i, r.slider);
        p.rows.push_back(r);
    }

    p.info = e->DisplayName + QStringLiteral(":  ");
    for (const QString& h : hints) p.info += h + QStringLiteral("\r\n");
    if (!e->InfoPicture.isEmpty()) {
        const QString picture = st.programFile(QStringLiteral("objects/") + e->InfoPicture);
        if (Fso::FileExists(picture)) p.picture = ResolveNoCase(picture);
    }
    p.caption = InfoPictureCaption(st, e->TypeKey);
    return p;
}

QString InfoPictureCaption(const AppState& st, const QString& typeKey)
{
    static const char* const kTypes[] = {"cube", "ecube", "roof1",  "roof3", "wall", "tree", "cylinder",
                                         "hcylinder", "cone",  "custom", "lbase", "lamp", "line"};
    constexpr int kFirstCaption = 2500;
    for (int i = 0; i < int(std::size(kTypes)); ++i)
        if (typeKey.compare(QLatin1String(kTypes[i]), Qt::CaseInsensitive) == 0) return st.text(kFirstCaption + i);
    return {};
}

QImage CaptionedInfoPicture(const QImage& picture, const QString& caption, QFont font)
{
    // The conversion gives a format QPainter can draw on, and leaves the caller's picture
    // unchanged.
    QImage shown = picture.convertToFormat(QImage::Format_RGB32);
    if (caption.isEmpty() || shown.height() <= kInfoCaptionTop) return shown;
    const QRect band(4, kInfoCaptionTop, shown.width() - 8, shown.height() - kInfoCaptionTop - 2);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    // The band's colour tells dark pictures (the lamp's night) from light ones.
    const QColor ground = shown.pixelColor(2, shown.height() - 2);
    const QColor ink = ground.lightness() < 128 ? QColor(255, 255, 200) : QColor(40, 40, 40);
    // Starts at the font's pixel size, or at 11 if it has none, and shrinks by one until the
    // wrapped text fits the band's height. Size 8 is the floor and is used even if the text is
    // still too tall.
    for (int px = std::max(8, font.pixelSize() > 0 ? font.pixelSize() : 11); px >= 8; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).boundingRect(band, flags, caption).height() <= band.height() || px == 8) break;
    }
    QPainter g(&shown);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setFont(font);
    g.setPen(ink);
    g.drawText(band, flags, caption);
    return shown;
}

// ---- the Points panel ------------------------------------------------------------

int StepPointIndex(int pointIndex, int pointCount, int button)
{
    // Base points are 0 to n - 1 and top points 10 to n + 9; with n = 4 that is 0..3 and 10..13.
    const int n = std::clamp(pointCount, 1, kRingPoints);
    int p = pointIndex + (button == 0 ? -1 : button == 1 ? 1 : 0);
    if (p < 0) p = n + 9;
    // With n = 4, stepping on from 3 gives 4, which lies in the gap and jumps to 10; stepping back
    // from 10 gives 9 and lands on 3. Stepping on from 13 gives 14 and wraps to 0.
    if (p <= n - 1 || p >= 10) {
        if (p > n + 9) p = 0;  // after the last top point the first base point
    } else {
        p = button == 1 ? 10 : n - 1;  // behind the base ring
    }
    return p;
}

QString PointCaption(const AppState& st, int pointIndex)
{
    // Both rings are numbered from 1: index 12 is top point 3, index 2 is base point 3.
    if (pointIndex > 9) return st.text(kTextTop) + QLatin1Char(' ') + QString::number(pointIndex - 9);
    return st.text(kTextBase) + QLatin1Char(' ') + QString::number(pointIndex + 1);
}

}  // namespace uvo
