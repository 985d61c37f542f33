// The rules of the property box: the tabs per type and their places, the
// tab opened again, the Dim. panel's rows from the shipped catalogue, the
// metres read-out, the help popup, the status text and the point stepping.
#include "model/catalog_reader.h"
#include "model/objects.h"
#include "support/case_names.h"
#include "support/locale_scope.h"
#include "support/recording_ui.h"
#include "support/shipped_catalog.h"
#include "support/test_app.h"
#include "windowrules/proptabs.h"

#include <QFile>
#include <QTemporaryDir>

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

using namespace uvo;

namespace {

// ---- tabs ----------------------------------------------------------------------------

struct TabCase {
    // An empty key stands for no selected object.
    const char* key;
    // One flag per tab, indexed by the tab's number like the positions below: Pos. first, then
    // dimensions, options, texture, Edit, Groups and Points.
    BoxTabFlags shown;
    std::array<double, kBoxTabCount> left;  // after the arrangement
};
// GoogleTest finds this function through the parameter's type and uses it to print a case, so it
// has to stay in the same namespace as TabCase.
void PrintTo(const TabCase& c, std::ostream* os) { *os << (*c.key ? c.key : "no object"); }

// The tabs stand at these places before the arrangement: tab 0 at the
// design's 120, the others anywhere. A hidden tab keeps its place.
constexpr std::array<double, kBoxTabCount> kBefore{120, 5001, 5002, 5003, 5004, 5005, 5006};
// Short names that keep the seven flags of a case on one line of the table.
constexpr bool T = true, F = false;

class TabsPerType : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabsPerType, ShowTheTabsOfTheTypeSideBySideFromTheLeft)
{
    const TabCase& c = GetParam();
    // The arguments are the type, the tab remembered from last time, the places before and the
    // width of a tab. Each shown tab stands 1.2 widths after the one before: 1.2 x 735 = 882, so
    // the places are 120, 1002, 1884, 2766 and 3648.
    const BoxTabArrangement a = ArrangeBoxTabsFor(QString::fromLatin1(c.key), 0, kBefore, 735);
    EXPECT_EQ(a.shown, c.shown);
    // The doubles can be compared exactly because the arrangement rounds its places to whole
    // numbers.
    EXPECT_EQ(a.left, c.left);
    // The arrangement and the separate query must agree on which tabs a type has, since callers
    // can use either.
    EXPECT_EQ(BoxTabsShown(QString::fromLatin1(c.key)), c.shown);
    EXPECT_FALSE(a.shown[kTabGroups]);
}

// Hidden tabs leave no gap: "custom" has no dimensions tab, so its options tab takes 1002, the
// second place. With no object nothing is shown, and the places come back as they went in.
INSTANTIATE_TEST_SUITE_P(
    Types, TabsPerType,
    ::testing::Values(
        TabCase{"", {F, F, F, F, F, F, F}, kBefore},
        TabCase{"line", {T, F, F, F, T, F, F}, {120, 5001, 5002, 5003, 1002, 5005, 5006}},
        TabCase{"lamp", {T, F, F, F, T, F, F}, {120, 5001, 5002, 5003, 1002, 5005, 5006}},
        TabCase{"custom", {T, F, T, T, T, F, T}, {120, 5001, 1002, 1884, 2766, 5005, 3648}},
        TabCase{"cube", {T, T, T, T, F, F, F}, {120, 1002, 1884, 2766, 5004, 5005, 5006}},
        TabCase{"cone", {T, T, T, T, F, F, F}, {120, 1002, 1884, 2766, 5004, 5005, 5006}},
        TabCase{"cylinder", {T, T, T, T, F, F, F}, {120, 1002, 1884, 2766, 5004, 5005, 5006}},
        TabCase{"roof1", {T, T, T, T, F, F, F}, {120, 1002, 1884, 2766, 5004, 5005, 5006}}),
    test::CaseName<TabCase>);

TEST(TabsPerType, PlacesRoundToWholeTwipsHalvesToEven)
{
    // 1.2 x 736.25 = 883.5: the first shown tab stands at 1003.5, rounded to 1004.
    const BoxTabArrangement a = ArrangeBoxTabsFor(QStringLiteral("line"), 0, kBefore, 736.25);
    EXPECT_EQ(a.left[kTabEdit], 1004);
}

struct ReopenCase {
    const char* key;
    // The tab that was open before, which the type selected now may not have.
    int remembered;
    // -1 when there is no tab to open.
    int opened;
};
void PrintTo(const ReopenCase& c, std::ostream* os)
{
    *os << (*c.key ? c.key : "none") << " after tab " << c.remembered;
}
class TabOpenedAgain : public ::testing::TestWithParam<ReopenCase> {};

TEST_P(TabOpenedAgain, IsTheRememberedTabWhenShownElsePos)
{
    // Being shown is not quite enough to be opened again: "custom" does show its Edit tab, yet
    // falls back to Pos., while "lamp" reopens its own.
    const ReopenCase& c = GetParam();
    EXPECT_EQ(ArrangeBoxTabsFor(QString::fromLatin1(c.key), c.remembered, kBefore, 735).select, c.opened);
}

INSTANTIATE_TEST_SUITE_P(Cases, TabOpenedAgain,
                         ::testing::Values(ReopenCase{"line", kTabDim, kTabPos}, ReopenCase{"lamp", kTabEdit, kTabEdit},
                                           ReopenCase{"custom", kTabEdit, kTabPos},  // Edit opens the shape editor
                                           ReopenCase{"custom", kTabOptions, kTabOptions},
                                           ReopenCase{"custom", kTabPoints, kTabPoints},
                                           ReopenCase{"cube", kTabPoints, kTabPos},
                                           ReopenCase{"cylinder", kTabDim, kTabDim},
                                           ReopenCase{"cube", -1, kTabPos},  // none selected counts as Pos.
                                           ReopenCase{"", kTabOptions, -1}),
                         test::CaseName<ReopenCase>);

// ---- the scene with the shipped catalogue ------------------------------------------------

struct Box : ::testing::Test {
    test::RecordingUi ui;
    AppState st;
    void SetUp() override
    {
        test::UseShippedCatalog(st, ui);
        // Limits set by hand, so the ranges expected below don't depend on other defaults. Entry 0
        // bounds the lengths, entry 2 the number of segments of a round body.
        st.ValueLimits[0] = {0, 1500};
        st.ValueLimits[2] = {4, 16};
    }
    // Creates an object of the given type through the same function the program uses and returns
    // its slot, read from the selection, because the new object becomes the selected one.
    int make(const char* key)
    {
        NewSceneObject(st, FindTypeNumber(st.cat, QLatin1String(key)));
        return st.doc.selection().SelectedObject;
    }
    // Writable access to a record through the test helper, for planting values directly and past
    // any checks of the user interface.
    ObjectRecord& obj(int slot) { return uvo::test::Setup(st).scene().Objects[size_t(slot)]; }
};

TEST_F(Box, CubeHasItsThreeRowsWithLabelsRangesAndMetres)
{
    const test::LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    const int s = make("cube");
    // Dims counts from 1 and the panel's rows from 0, so this value appears in row 0. The other
    // two keep the new cube's 40.
    obj(s).Dims[1] = 10;
    const DimensionPanel p = DimensionPanelFor(st, s);
    ASSERT_TRUE(p.shown);
    EXPECT_TRUE(p.textsFound);
    // Ends the test if the number of rows is wrong, before the loop reads them by index.
    ASSERT_EQ(p.rows.size(), 3u);
    const char* labels[3] = {"Length (east-west)", "Width (north-south)", "Height"};
    // The project scale here is 0.25 metres per unit: 10 units give 2.5 m, 40 units give 10 m.
    const char* metres[3] = {"2.5 m", "10 m", "10 m"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.rows[i].label, QString::fromLatin1(labels[i]));
        EXPECT_EQ(p.rows[i].min, 0);
        EXPECT_EQ(p.rows[i].max, 1500);
        EXPECT_EQ(p.rows[i].metres, QString::fromLatin1(metres[i]));
    }
    EXPECT_EQ(p.rows[0].value, 10);
    EXPECT_EQ(p.rows[1].value, 40);
    // The display name, a colon, two blanks, then every hint line with a line break.
    EXPECT_EQ(p.info, QStringLiteral("Cube:  A box standing on the ground, centred on its position.\r\n"
                                     "Length and width run east-west and north-south before the object is turned.\r\n"
                                     "Crash detection (options) uses these three values.\r\n"));
    // Only the end is compared, as the folder in front depends on where the program's files lie.
    EXPECT_TRUE(p.picture.endsWith(QStringLiteral("/objects/cube_i.png"))) << p.picture.toStdString();
}

TEST_F(Box, CylinderHasSixRowsTheSixthForTheSegments)
{
    const int s = make("cylinder");
    const DimensionPanel p = DimensionPanelFor(st, s);
    ASSERT_EQ(p.rows.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p.rows[i].min, 0) << i;
        EXPECT_EQ(p.rows[i].max, 1500) << i;
        EXPECT_NE(p.rows[i].metres, QStringLiteral("-")) << i;
    }
    // The sixth row holds a count and not a length, so it takes the other limits and shows a dash
    // where the lengths show metres.
    EXPECT_EQ(p.rows[5].label, QStringLiteral("Number of segments (4 to 16)"));
    EXPECT_EQ(p.rows[5].min, 4);
    EXPECT_EQ(p.rows[5].max, 16);
    EXPECT_EQ(p.rows[5].metres, QStringLiteral("-"));
    // Not in fixed scale: no read-out at all.
    uvo::test::Setup(st).project().FixedScale = false;
    // Without a fixed scale a unit has no size in metres, so the text is empty in every row,
    // including the segments row that otherwise shows the dash.
    for (const DimensionRow& r : DimensionPanelFor(st, s).rows) EXPECT_EQ(r.metres, QString());
}

TEST_F(Box, ValuesOutsideTheRangeAreShownAtItsEndAndKept)
{
    const int s = make("cylinder");
    // Values on both sides of the limits: 2000 is above 1500, -5 below 0, and 40 above the 16
    // segments allowed.
    obj(s).Dims[1] = 2000;
    obj(s).Dims[2] = -5;
    obj(s).Dims[6] = 40;
    const DimensionPanel p = DimensionPanelFor(st, s);
    // A row carries the true value and a separate slider position. Only the slider is held within
    // the range, so that opening the panel can't quietly alter an object with unusual sizes.
    EXPECT_EQ(p.rows[0].value, 2000);
    EXPECT_EQ(p.rows[0].slider, 1500);
    EXPECT_EQ(p.rows[1].value, -5);
    EXPECT_EQ(p.rows[1].slider, 0);
    EXPECT_EQ(p.rows[5].slider, 16);
    EXPECT_EQ(obj(s).Dims[1], 2000);  // the object is not changed
}

TEST_F(Box, NoPanelForAnObjectWithoutDimensionsOrWithoutObject)
{
    const int s = make("cube");
    // The type does have dimensions, but the count in the object's own record decides.
    obj(s).DimCount = 0;
    EXPECT_FALSE(DimensionPanelFor(st, s).shown);
    EXPECT_FALSE(DimensionPanelFor(st, s + 1).shown);  // a free slot
    // A slot of -1, meaning nothing selected, must be handled before it is used as an index.
    EXPECT_FALSE(DimensionPanelFor(st, -1).shown);
}

TEST_F(Box, MissingTextsStillFillTheRowsWithTheirNumbers)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("strings.dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[cube]\r\n<data>\r\nCube\r\nTip\r\n<values>\r\nLength\r\n");  // one label of three
    // Closing writes out the buffered text; the panel opens the same file by its name and would
    // otherwise find it incomplete.
    f.close();
    const int s = make("cube");
    // The path is replaced only after the cube has been made from the shipped catalogue, so just
    // the texts are missing and not the type.
    st.cat.ObjStringsPath = f.fileName();
    DimensionPanel p = DimensionPanelFor(st, s);
    EXPECT_TRUE(p.shown);
    // One missing label is enough to clear this flag, even though the file exists and has a
    // section for the cube.
    EXPECT_FALSE(p.textsFound);
    ASSERT_EQ(p.rows.size(), 3u);
    EXPECT_EQ(p.rows[0].label, QStringLiteral("Length"));
    // A row without a label shows its own number, counted from 1, so the panel stays usable.
    EXPECT_EQ(p.rows[1].label, QStringLiteral("2"));
    EXPECT_EQ(p.rows[2].label, QStringLiteral("3"));
    EXPECT_EQ(p.info, QStringLiteral("Cube:  "));
    // The texts are looked up again on each call, so the new path takes effect with the next
    // panel.
    st.cat.ObjStringsPath = dir.filePath(QStringLiteral("missing.dat"));
    p = DimensionPanelFor(st, s);
    EXPECT_FALSE(p.textsFound);
    EXPECT_EQ(p.rows[0].label, QStringLiteral("1"));
}

struct MetresCase {
    bool fixed;
    float perUnit;
    // Whether the type is a round body, whose row 5 holds its segments.
    bool round;
    int row;
    int value;
    QLocale::Language language;
    const char* text;
};
void PrintTo(const MetresCase& c, std::ostream* os)
{
    *os << (c.fixed ? "fixed " : "variable ") << c.perUnit << (c.round ? " round" : "") << " row " << c.row
        << " value " << c.value << (c.language == QLocale::German ? " de" : " en");
}
class Metres : public ::testing::TestWithParam<MetresCase> {};

TEST_P(Metres, ReadOutInTheUsersLocale)
{
    const MetresCase& c = GetParam();
    // The read-out follows the default locale, so it must be set before the call and stay set
    // until the comparison is done.
    const test::LocaleScope locale(QLocale(c.language));
    AppState st;
    uvo::test::Setup(st).project().FixedScale = c.fixed;
    uvo::test::Setup(st).project().MetresPerUnit = c.perUnit;
    EXPECT_EQ(DimensionMetres(st, c.round, c.row, c.value), QString::fromUtf8(c.text));
}

// The metres are value times metres per unit: 10 x 0.25 = 2.5, 30 x 0.5 = 15. The dash needs both
// conditions, a round type and row 5; either one alone gives a length, 8 x 0.25 = 2 m. A variable
// scale gives an empty text.
INSTANTIATE_TEST_SUITE_P(Cases, Metres,
                         ::testing::Values(MetresCase{true, 0.25f, false, 0, 10, QLocale::English, "2.5 m"},
                                           MetresCase{true, 0.25f, false, 0, 10, QLocale::German, "2,5 m"},
                                           MetresCase{true, 0.5f, false, 0, 30, QLocale::English, "15 m"},
                                           MetresCase{true, 0.25f, true, 5, 8, QLocale::English, "-"},
                                           MetresCase{true, 0.25f, false, 5, 8, QLocale::English, "2 m"},
                                           MetresCase{true, 0.25f, true, 4, 8, QLocale::English, "2 m"},
                                           MetresCase{false, 0.25f, false, 0, 10, QLocale::English, ""}),
                         test::CaseName<MetresCase>);

// ---- the help popup, the status line and the hints ------------------------------------------

TEST_F(Box, HelpPopupOfALampShowsItsTabsWithTheOpenTabsItemInBold)
{
    make("lamp");
    const HelpPopup h = HelpPopupFor(st, BoxTabsShown(QStringLiteral("lamp")), kTabEdit);
    QStringList shown;
    for (const HelpPopupItem& i : h.items)
        if (i.shown) shown << i.caption;
    // The popup is not a copy of the tabs: help on orientation and on groups is offered although
    // the lamp shows no tab for either.
    EXPECT_EQ(shown, (QStringList{"Pos: Object Position", "Edit Object", "Orientation of objects and their textures",
                                  "Groups"}));
    // An index into the complete list with the hidden items counted, not the place among the
    // visible ones, which would be 1.
    EXPECT_EQ(h.defaultItem, 4);
    EXPECT_EQ(h.items[4].page, QStringLiteral("edit.htm"));
}

TEST_F(Box, HelpPopupNamesAndLinksTheSelectedType)
{
    make("cube");
    const BoxTabFlags shown = BoxTabsShown(QStringLiteral("cube"));
    HelpPopup h = HelpPopupFor(st, shown, kTabDim);
    EXPECT_EQ(h.items[1].caption, QStringLiteral("About this object type - Cube"));
    EXPECT_EQ(h.items[1].page, QStringLiteral("cube.htm"));
    EXPECT_TRUE(h.items[1].shown);
    EXPECT_FALSE(h.items[5].shown);  // no Points tab
    EXPECT_EQ(h.defaultItem, 1);
    // Tab numbers and item numbers are different scales, so each pair is spelled out. -1 on the
    // right means that no item is set in bold.
    const std::pair<int, int> defaults[] = {{kTabPos, 0}, {kTabOptions, 2}, {kTabTexture, 3},
                                            {kTabGroups, -1}, {kTabPoints, -1}, {-1, -1}};
    for (const auto& [tab, item] : defaults) EXPECT_EQ(HelpPopupFor(st, shown, tab).defaultItem, item) << tab;
    const std::array<const char*, 8> pages{"pos.htm",     "cube.htm",    "options.htm",     "texture.htm",
                                           "edit.htm",    "objcust.htm", "orientation.htm", "groups.htm"};
    for (size_t k = 0; k < pages.size(); ++k) {
        EXPECT_EQ(h.items[k].page, QString::fromLatin1(pages[k])) << k;
        // Checks that the page is really delivered, so a renamed or forgotten help file shows up
        // here and not as a dead link for the user.
        EXPECT_TRUE(QFile::exists(QStringLiteral(UVO_PROGRAM_DIR "/help/") + h.items[k].page)) << pages[k];
    }
}

TEST_F(Box, StatusNamesTheObjectAndItsGroupInBothLanguages)
{
    const int s = make("cube");
    EXPECT_EQ(SelectedObjectStatus(st, s), QStringLiteral("Selected object: Cube  1"));
    // Group 0 is the first real group, not "none": the new cube above had no group in its status
    // text and gets one only through this line.
    obj(s).Group = 0;
    uvo::test::Setup(st).scene().Groups[0].GroupName = QStringLiteral("Group 1");
    EXPECT_EQ(SelectedObjectStatus(st, s), QStringLiteral("Selected object: Cube  1 [in group Group 1]"));
    // The offset switches the program's own words to German. The type name and the group's name
    // are data and stay as they are.
    st.LanguageOffset = 4000;
    EXPECT_EQ(SelectedObjectStatus(st, s), QStringLiteral("Ausgewähltes Objekt: Cube  1 [in Gruppe Group 1]"));
    EXPECT_EQ(SelectedObjectStatus(st, s + 1), QString());
}

TEST_F(Box, TheInformationPictureCarriesItsCaptionInTheLanguageOfTheCaptions)
{
    const int s = make("cube");
    EXPECT_EQ(DimensionPanelFor(st, s).caption, QStringLiteral("1 length, 2 width, 3 height"));
    st.LanguageOffset = 4000;
    EXPECT_EQ(DimensionPanelFor(st, s).caption, QStringLiteral("1 Länge, 2 Breite, 3 Höhe"));
    // Every type of the shipped catalogue has one.
    for (int k = 0; k < st.cat.ObjTypeCount; ++k) {
        // A number below the count can have no entry, so the pointer has to be tested.
        if (const CatalogEntry* e = st.cat.entry(k)) {
            EXPECT_FALSE(InfoPictureCaption(st, e->TypeKey).isEmpty()) << e->TypeKey.toStdString();
        }
    }
    EXPECT_EQ(InfoPictureCaption(st, QStringLiteral("nothing")), QString());
}

// The shipped pictures are drawn at their box's size, with the sketch and
// its badges above the caption's band, which stays empty for the caption.
TEST_F(Box, EveryShippedInformationPictureLeavesTheCaptionsBandEmpty)
{
    // Counts the pictures really checked. Without the lower bound at the end, a catalogue without
    // any picture names would skip every step and still pass.
    int seen = 0;
    for (int k = 0; k < st.cat.ObjTypeCount; ++k) {
        const CatalogEntry* e = st.cat.entry(k);
        if (!e || e->InfoPicture.isEmpty()) continue;
        const QImage picture(st.AppPath + QStringLiteral("/objects/") + e->InfoPicture);
        // A picture that can't be loaded is a null QImage of size 0 x 0, so this also catches
        // missing files, and it stops the test before pixels are read from outside the picture.
        ASSERT_EQ(picture.size(), QSize(128, 128)) << e->InfoPicture.toStdString();
        ++seen;
        // The background colour is taken from a pixel of the bottom row, inside the band itself,
        // so each picture may have its own ground.
        const QRgb ground = picture.pixel(2, 127);
        int inked = 0;
        for (int y = kInfoCaptionTop; y < 128; ++y)
            for (int x = 0; x < 128; ++x) inked += picture.pixel(x, y) != ground;
        EXPECT_EQ(inked, 0) << e->InfoPicture.toStdString() << ": something is drawn into the caption's band";
    }
    EXPECT_GT(seen, 10);
}

TEST(InfoPicture, TheCaptionIsWrittenIntoTheBandBelowTheSketchAtThePicturesSize)
{
    // Qt needs a running QGuiApplication before fonts can be used to draw text.
    test::EnsureApp<QGuiApplication>();
    QImage picture(128, 128, QImage::Format_RGB32);
    picture.fill(QColor(236, 240, 248));
    QFont font;
    // A size in pixels keeps the text's height independent of the screen's resolution, which a
    // size in points would not.
    font.setPixelSize(11);
    // A caption far too long for a single line of 128 pixels, so it has to be broken into several
    // lines and still fit the band.
    const QImage shown = CaptionedInfoPicture(picture, QStringLiteral("1, 2 lengths; 3, 4 eaves; 5 ridge; 6, 7 eaves heights; 8 shift"), font);
    ASSERT_EQ(shown.size(), QSize(128, 128));
    int inked = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            if (shown.pixel(x, y) == picture.pixel(x, y)) continue;
            EXPECT_GE(y, kInfoCaptionTop) << "the sketch above the band stays as drawn";
            ++inked;
        }
    // Makes sure that text was drawn at all; a function returning the picture untouched would pass
    // the checks in the loop.
    EXPECT_GT(inked, 100);
    // The lowest lines of the band stay clear: the text fits.
    for (int x = 0; x < 128; ++x) EXPECT_EQ(shown.pixel(x, 127), picture.pixel(x, 127));
    // With no caption the picture comes back unchanged; QImage compares the contents here, not the
    // identity.
    EXPECT_EQ(CaptionedInfoPicture(picture, QString(), font), picture);
}

TEST(TabHints, EveryTabButGroupsHasItsText)
{
    AppState st;
    const char* hints[kBoxTabCount] = {"Object position", "Object dimenstions (parameter)", "Object options",
                                       "Select textures", "Edit object", "", "Adjust single points"};
    // The index is the tab's number, so the order of the hints must match the order of the tabs.
    for (int i = 0; i < kBoxTabCount; ++i) EXPECT_EQ(BoxTabHint(st, i), QString::fromLatin1(hints[i])) << i;
}

// ---- the Points panel -------------------------------------------------------------------

struct StepCase {
    int count;
    int from;
    int button;  // 0 back, 1 forward, -1 none
    int to;
};
void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.count << " points from " << c.from << (c.button == 0 ? " back" : c.button == 1 ? " forward" : " shown");
}
// The two rings share one numbering: the base points start at 0, the top points at 10, with room
// for ten each. An outline of three points uses 0, 1, 2 and 10, 11, 12, so stepping has to jump
// over the unused numbers between.
class PointStepping : public ::testing::TestWithParam<StepCase> {};

TEST_P(PointStepping, VisitsTheBaseRingThenTheTopRing)
{
    const StepCase& c = GetParam();
    EXPECT_EQ(StepPointIndex(c.from, c.count, c.button), c.to);
}

// The steps go round in both directions, so the last top point is followed by the first base
// point. With -1 nothing is stepped, but an index behind the ring is brought back: 5 of 3 points
// becomes 2. A count of 0 is treated as 1, leaving only 0 and 10, so one step back from 0 ends at
// 10.
INSTANTIATE_TEST_SUITE_P(Cases, PointStepping,
                         ::testing::Values(StepCase{3, 2, 1, 10},    // base 3 -> top 1
                                           StepCase{3, 12, 1, 0},    // top 3 -> base 1
                                           StepCase{3, 0, 0, 12},    // base 1 back -> top 3
                                           StepCase{3, 10, 0, 2},    // top 1 back -> base 3
                                           StepCase{3, 0, 1, 1}, StepCase{3, 11, 1, 12},
                                           StepCase{10, 9, 1, 10},   // base 10 -> top 1
                                           StepCase{10, 10, 0, 9},   // top 1 back -> base 10
                                           StepCase{10, 19, 1, 0},
                                           StepCase{3, 0, -1, 0},    // the Points tab shows point 0
                                           StepCase{3, 5, -1, 2},    // behind the base ring, shown: its last point
                                           StepCase{0, 0, 0, 10}),   // no outline: one point a ring
                         test::CaseName<StepCase>);

TEST(PointCaption, BaseAndTopWithTheOneBasedNumber)
{
    AppState st;
    // The tens choose the ring and the remainder plus one is the number shown: 9 is still "Base
    // 10", while 12 is "Top 3".
    EXPECT_EQ(PointCaption(st, 0), QStringLiteral("Base 1"));
    EXPECT_EQ(PointCaption(st, 9), QStringLiteral("Base 10"));
    EXPECT_EQ(PointCaption(st, 12), QStringLiteral("Top 3"));
    st.LanguageOffset = 4000;
    EXPECT_EQ(PointCaption(st, 10), QStringLiteral("Oberseite 1"));
    EXPECT_EQ(PointCaption(st, 1), QStringLiteral("Unterseite 2"));
}

}  // namespace
