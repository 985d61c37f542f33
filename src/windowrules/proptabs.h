// The property box below the views: which tabs an object type offers and
// where they stand, the help popup of the box, the hover hints of the tabs,
// the status text of an opened tab, the contents of the Dim. panel (its rows
// with their ranges and metres read-outs, the information text and picture)
// and the stepping through the points of a custom prism. The main window
// shows what these rules give (mainwindow/editor_tabs.cpp).
#pragma once

#include "model/appstate.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <array>
#include <vector>

namespace uvo {

// The seven tabs of the box, in the order of the strip.
constexpr int kBoxTabCount = 7;
enum BoxTab { kTabPos = 0, kTabDim, kTabOptions, kTabTexture, kTabEdit, kTabGroups, kTabPoints };

using BoxTabFlags = std::array<bool, kBoxTabCount>;

// The tabs an object type offers, by its lower-cased type key: "" (no
// object) none; "line" and "lamp" Pos. and Edit; "custom" Pos., Options,
// Texture, Edit and Points; every other type Pos., Dim., Options and Texture.
// The Groups tab is never offered.
BoxTabFlags BoxTabsShown(const QString& lowerKey);

// What ArrangeBoxTabs does for the selected object: the tabs shown, where
// each shown tab stands (twips; a hidden tab keeps `left`), and the tab to
// select again, which opens its panel (-1: none, no object).
struct BoxTabArrangement {
    BoxTabFlags shown{};
    std::array<double, kBoxTabCount> left{};
    int select = -1;
};
// `remembered` is the tab that was selected (-1 none counts as Pos.). A
// remembered Edit tab of a custom prism becomes Pos., because Edit opens the
// shape editor. The shown tabs stand side by side from the left of tab 0,
// 1.2 widths of tab 0 apart (rounded to whole twips, halves to even).
BoxTabArrangement ArrangeBoxTabsFor(const QString& lowerKey, int remembered,
                                    const std::array<double, kBoxTabCount>& left, double tab0Width);

// The status line after a tab was opened: text 721 and the object's name,
// for a grouped object followed by " [", text 722, the group's name and "]".
QString SelectedObjectStatus(const AppState& st, int slot);

// The hover hint of a tab (texts 746..751); "" for the Groups tab.
QString BoxTabHint(const AppState& st, int tab);

// The help popup of the box: eight items (caption, help page, shown) and the
// item shown in bold, that of the first tab that is both shown and selected
// (-1 none). Item 1 names and links the selected object's type.
struct HelpPopupItem {
    QString caption;
    QString page;
    bool shown = false;
};
struct HelpPopup {
    std::array<HelpPopupItem, 8> items;
    int defaultItem = -1;
};
HelpPopup HelpPopupFor(const AppState& st, const BoxTabFlags& shown, int selectedTab);

// ---- the Dim. panel ------------------------------------------------------------

// One dimension row: its caption, the value stored, the slider's range, the
// value the slider shows (the stored one brought within the range: a value
// outside it is shown at the range's end and stored back only when the user
// changes the row) and the metres read-out of that slider value.
struct DimensionRow {
    QString label;
    Int16 value = 0;
    int min = 0;
    int max = 0;
    int slider = 0;
    QString metres;
};
struct DimensionPanel {
    bool shown = false;       // false: the object is not in use or has no dimensions
    bool textsFound = true;   // false: the type's section or its labels are missing
    std::vector<DimensionRow> rows;
    QString info;             // the display name, ":  " and every hint line with a line break
    QString picture;          // the information picture's path, "" when there is none
    QString caption;          // the picture's caption (which number is which), "" for none
};
// The rows of the object in `slot` (DimCount of them), from the catalogue
// texts file of the current language: the "<values>" lines label the rows
// (a row without a line is labelled with its number), the "<hints>" lines
// make the information text. Every slider runs 0..1500 (ValueLimits row 0);
// the sixth row of a round type (the number of segments) 4..16 (row 2).
// A panel whose texts are missing is still filled (textsFound false): the
// window then shows DimensionTextsMissing.
DimensionPanel DimensionPanelFor(const AppState& st, int slot);

// The message of a Dim. panel whose type's section or "<values>" line the
// catalogue texts file lacks.
QString DimensionTextsMissing();

// The caption of the information picture of a type ("1 length, 2 width, 3
// height"), in the current language; "" for a type without one.
QString InfoPictureCaption(const AppState& st, const QString& typeKey);
// The information picture as shown, 1:1: the picture with its caption
// written into the band below its sketch (kInfoCaptionTop down), word
// wrapped, in `font` made smaller (down to 8 pixels) until it fits.
inline constexpr int kInfoCaptionTop = 89;
QImage CaptionedInfoPicture(const QImage& picture, const QString& caption, QFont font);

// The metres read-out of a dimension slider at `value`: "" when the scale is
// not fixed; "-" for the sixth row (index 5) of a round type; else the value
// times MetresPerUnit (single precision, the user's locale) and " m".
QString DimensionMetres(const AppState& st, bool roundType, int row, int value);

// ---- the Points panel ------------------------------------------------------------

// The point after a step of the point buttons: button 0 steps back, 1
// forward, any other value only brings `pointIndex` onto a point. The base
// ring is 0..n-1, the top ring 10..n+9, visited base 1 .. base n, top 1 ..
// top n, then base 1 again. `pointCount` n is taken within 1..10.
int StepPointIndex(int pointIndex, int pointCount, int button);
// The caption of a point: text 656 ("Top") and p - 9 for the top ring, text
// 657 ("Base") and p + 1 for the base ring.
QString PointCaption(const AppState& st, int pointIndex);

}  // namespace uvo
