// What the panels' controls store: the position with the group move and its
// refusal at the range edge, the rotations, the typed dimension values, the
// line, colour, lamp, option and point stores, each marking the project
// modified; and the read-outs beside the controls.
#include "model/catalog_reader.h"
#include "model/objects.h"
#include "support/case_names.h"
#include "support/locale_scope.h"
#include "support/recording_ui.h"
#include "support/shipped_catalog.h"
#include "windowrules/objectedit.h"

#include <gtest/gtest.h>

using namespace uvo;

namespace {

// Common ground for the edit tests: a fresh state and a recording interface for each test, with
// the catalog loaded into the state. The tests build their objects with make, call settle, run one
// store function and then read the record, the modified flag, the draw count and the last status.
// ui is declared before st, so it is built first and destroyed last.
struct Edit : ::testing::Test {
    test::RecordingUi ui;
    AppState st;
    void SetUp() override
    {
        test::UseShippedCatalog(st, ui);
    }
    // Creates an object through NewSceneObject, which leaves the new object selected, so its slot
    // is read back from the selection. A test that edits an earlier object must therefore select
    // it again. X and Group go straight into the record without a call to RefreshGroups; a group
    // of -1 means none.
    int make(const char* key, Int16 x = 0, int group = -1)
    {
        NewSceneObject(st, FindTypeNumber(st.cat, QLatin1String(key)));
        const int s = st.doc.selection().SelectedObject;
        obj(s).X = x;
        obj(s).Group = Int16(group);
        return s;
    }
    // Gives write access to a record. The slot is converted to size_t, so a negative one would
    // turn into a huge index.
    ObjectRecord& obj(int slot) { return uvo::test::Setup(st).scene().Objects[size_t(slot)]; }
    // The state before an edit: saved, nothing drawn, no status.
    void settle()
    {
        // Creating objects marks the project modified and draws, so without this reset the later
        // checks could not tell the edit's effects from the setup's. The placeholder status also
        // shows whether a store wrote no status at all or wrote an empty one.
        uvo::test::SetUnmodified(st);
        ui.draws = 0;
        ui.lastStatus = QStringLiteral("(none)");
    }
};

// ---- the group move ---------------------------------------------------------------------

TEST_F(Edit, GroupMoveCarriesEveryMemberByTheSameAmount)
{
    const int sel = make("cube", 100, 3);
    const int mate = make("cube", 40, 3);
    const int other = make("cube", 40, 4);
    const int loose = make("cube", 40);
    RefreshGroups(st);
    uvo::test::Setup(st).scene().Groups[3].GroupName = QStringLiteral("Hangar");
    uvo::test::Choose(st).selection().SelectedObject = Int16(sel);
    uvo::test::Choose(st).selection().GroupMode = true;
    settle();
    // The argument is the new position of the selected object, not a distance. The others get the
    // difference: 110 - 100 = 10, so the mate goes from 40 to 50, while the object of group 4 and
    // the one without a group stay.
    EXPECT_EQ(MoveSelection(st, Axis::X, 110), MoveResult::Stored);
    EXPECT_EQ(obj(sel).X, 110);
    EXPECT_EQ(obj(mate).X, 50);
    EXPECT_EQ(obj(other).X, 40);
    EXPECT_EQ(obj(loose).X, 40);
    EXPECT_TRUE(st.doc.modified());
    EXPECT_EQ(ui.draws, 1);
    EXPECT_EQ(ui.lastStatus, QStringLiteral("(none)"));  // a group's move east says nothing
    EXPECT_EQ(MoveSelection(st, Axis::Y, -7), MoveResult::Stored);
    EXPECT_EQ(obj(mate).Y, -7);
    EXPECT_EQ(ui.lastStatus, QStringLiteral("Hangar - Y ( - South / + North) -7 units from center"));
}

TEST_F(Edit, GroupMoveThatWouldPushAMemberOutIsRefusedAsAWhole)
{
    // RefreshGroups is not called here and the objects still move together, so membership follows
    // from the Group number in the records.
    const int sel = make("cube", 0, 2);
    const int mate = make("cube", 1495, 2);
    const int third = make("cube", -20, 2);
    uvo::test::Choose(st).selection().SelectedObject = Int16(sel);
    uvo::test::Choose(st).selection().GroupMode = true;
    settle();
    // The selected object would be well inside at 10, but the mate would reach 1495 + 10 = 1505.
    // All members have to be checked before the first is written, otherwise some would already
    // have moved when the refusal comes.
    EXPECT_EQ(MoveSelection(st, Axis::X, 10), MoveResult::Refused);
    EXPECT_EQ(obj(sel).X, 0);
    EXPECT_EQ(obj(mate).X, 1495);
    EXPECT_EQ(obj(third).X, -20);
    EXPECT_FALSE(st.doc.modified());
    EXPECT_EQ(ui.draws, 0);
    EXPECT_EQ(ui.lastStatus, QStringLiteral("Value X ( - West / + East) must be within -1500 and 1500"));
    // Up to the edge it moves.
    EXPECT_EQ(MoveSelection(st, Axis::X, 5), MoveResult::Stored);
    // 1495 + 5 = 1500, so the limit itself is still allowed.
    EXPECT_EQ(obj(mate).X, 1500);
    // The height's range begins at 0.
    EXPECT_EQ(MoveSelection(st, Axis::Z, 5), MoveResult::Stored);
    // Both objects stand at 5 now, so the move to 0 takes 5 from each and ends exactly on the
    // lower limit.
    obj(sel).Z = 5;
    EXPECT_EQ(MoveSelection(st, Axis::Z, 0), MoveResult::Stored);
    EXPECT_EQ(obj(mate).Z, 0);
    settle();
    // The selected object goes from 10 to 6 and stays in range itself; its difference of -4 is
    // what takes the mate from 3 below 0.
    obj(mate).Z = 3;
    obj(sel).Z = 10;
    EXPECT_EQ(MoveSelection(st, Axis::Z, 6), MoveResult::Refused);  // the mate would go to -1
    EXPECT_EQ(obj(mate).Z, 3);
    EXPECT_EQ(ui.lastStatus, QStringLiteral("Value Z (Height) must be within 0 and 1500"));
}

TEST_F(Edit, AMemberOutsideTheRangeMayComeBackButNotGoFurther)
{
    const int sel = make("cube", 0, 1);
    const int mate = make("cube", 0, 1);
    obj(mate).X = 32000;  // from a hand-edited file
    uvo::test::Choose(st).selection().SelectedObject = Int16(sel);
    uvo::test::Choose(st).selection().GroupMode = true;
    // The difference is -100, which brings the mate from 32000 to 31900. That is still far beyond
    // 1500 but nearer to it, so being outside after the move is not enough for a refusal.
    EXPECT_EQ(MoveSelection(st, Axis::X, -100), MoveResult::Stored);
    EXPECT_EQ(obj(mate).X, 31900);
    // Further out would leave 16 bits at last: never.
    EXPECT_EQ(MoveSelection(st, Axis::X, 1400), MoveResult::Refused);
    // From -100 to 1400 is a step of 1500, and 31900 + 1500 = 33400 is more than the 32767 an
    // Int16 can hold. Neither object has moved.
    EXPECT_EQ(obj(mate).X, 31900);
    EXPECT_EQ(obj(sel).X, -100);
}

TEST_F(Edit, GroupModeWithoutAGroupMovesTheObjectAlone)
{
    const int a = make("cube", 5);
    // Both objects carry group -1. That value must not be taken for a shared group, or b would
    // move along with a.
    const int b = make("cube", 5);
    uvo::test::Choose(st).selection().SelectedObject = Int16(a);
    uvo::test::Choose(st).selection().GroupMode = true;  // after the object was taken out of its group
    settle();
    EXPECT_EQ(MoveSelection(st, Axis::X, 9), MoveResult::Stored);
    EXPECT_EQ(obj(a).X, 9);
    EXPECT_EQ(obj(b).X, 5);
    EXPECT_EQ(ui.lastStatus, QStringLiteral("Cube  1 - X ( - West / + East) 9 units from center"));
    // The offset selects the language of the status text. The object keeps the name it was given
    // on creation, so only the words around it change.
    st.LanguageOffset = 4000;
    EXPECT_EQ(MoveSelection(st, Axis::Z, 12), MoveResult::Stored);
    EXPECT_EQ(ui.lastStatus, QStringLiteral("Cube  1 - Z (Höhe) 12 Einheiten vom Mittelpunkt"));
}

TEST_F(Edit, NothingMovesWithoutAnObject)
{
    // Slot 0 is a valid index but free in an empty scene, so a test for a negative selection alone
    // would let the edit through.
    uvo::test::Choose(st).selection().SelectedObject = 0;
    EXPECT_EQ(MoveSelection(st, Axis::X, 3), MoveResult::NoObject);
    EXPECT_EQ(TurnSelection(st, Rotation::RZ, 3), MoveResult::NoObject);
    EXPECT_FALSE(st.doc.scene().Objects[0].InUse);
}

// ---- rotations ----------------------------------------------------------------------------

TEST_F(Edit, RotationsStoreAndRecomputeButAGroupIsNeverTurned)
{
    const int s = make("cylinder");
    // A new object starts with PointsDirty set; it is cleared so that the check below proves that
    // the turn set it again.
    obj(s).PointsDirty = false;
    settle();
    EXPECT_EQ(TurnSelection(st, Rotation::RX, 30), MoveResult::Stored);
    EXPECT_EQ(obj(s).RX, 30);
    EXPECT_TRUE(obj(s).PointsDirty);
    EXPECT_TRUE(st.doc.modified());
    EXPECT_EQ(ui.lastStatus, QStringLiteral("(none)"));  // the tilts say nothing
    EXPECT_EQ(TurnSelection(st, Rotation::RZ, 45), MoveResult::Stored);
    EXPECT_EQ(ui.lastStatus, QStringLiteral("Cylinder  1 - Rotation (in degrees): 45°"));
    obj(s).PointsDirty = false;
    settle();
    // The object belongs to no group, yet the turn is refused. Group mode alone decides here,
    // unlike in a move, where an object without a group is moved alone.
    uvo::test::Choose(st).selection().GroupMode = true;
    EXPECT_EQ(TurnSelection(st, Rotation::RZ, 90), MoveResult::Refused);
    EXPECT_EQ(obj(s).RZ, 45);
    EXPECT_FALSE(obj(s).PointsDirty);
    EXPECT_FALSE(st.doc.modified());
    EXPECT_EQ(ui.draws, 0);
}

// ---- read-outs ----------------------------------------------------------------------------

TEST(Readouts, UnitsInFixedScaleAlsoInMetres)
{
    // The decimal separator follows the default locale, so the test fixes it instead of relying on
    // the machine's setting.
    const test::LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    AppState st;
    uvo::test::Setup(st).project().MetresPerUnit = 0.25f;
    // 25 * 0.25 = 6.25. FixedScale has not been touched yet, so a new project starts with it on.
    EXPECT_EQ(UnitsReadout(st, 25), QStringLiteral("25 = 6.25 m"));
    EXPECT_EQ(UnitsReadout(st, -40), QStringLiteral("-40 = -10 m"));
    uvo::test::Setup(st).project().FixedScale = false;
    EXPECT_EQ(UnitsReadout(st, -40), QStringLiteral("-40"));
    EXPECT_EQ(RotationReadout(355), QStringLiteral("355°"));
}

TEST(Readouts, LineLengthWithTwoDecimals)
{
    AppState st;
    {
        // The inner block ends the English locale before the German one is set, so the two scopes
        // never overlap.
        const test::LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
        uvo::test::Setup(st).project().FixedScale = false;
        EXPECT_EQ(LineLengthReadout(st, 3, 4, 0), QStringLiteral("Length: 5.00"));
        // The root of 3 * 200 * 200 = 120000 is 346.41 when cut to two decimals.
        EXPECT_EQ(LineLengthReadout(st, 200, 200, 200), QStringLiteral("Length: 346.41"));
        uvo::test::Setup(st).project().FixedScale = true;
        uvo::test::Setup(st).project().MetresPerUnit = 0.25f;
        // The length 5 is multiplied by the scale: 5 * 0.25 = 1.25.
        EXPECT_EQ(LineLengthReadout(st, 3, 4, 0), QStringLiteral("Length: 1.25 m"));
    }
    const test::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    // Two settings work together: the offset gives the German word, the locale gives the decimal
    // comma.
    st.LanguageOffset = 4000;
    uvo::test::Setup(st).project().FixedScale = false;
    EXPECT_EQ(LineLengthReadout(st, 3, 4, 0), QStringLiteral("Länge: 5,00"));
}

// ---- typed dimension values ----------------------------------------------------------------

struct TypedCase {
    const char* text;
    QLocale::Language language;
    int stored;          // Dims(1) afterwards (40 before)
    bool modified;
    const char* status;  // "" none
};
// GoogleTest finds this overload through the namespace of its argument and prints it for a failing
// case. It has to stay in the same namespace as TypedCase, otherwise the case would be shown as
// raw bytes.
void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"' << (c.language == QLocale::German ? " de" : " en");
}
class TypedDimension : public ::testing::TestWithParam<TypedCase> {
protected:
    test::RecordingUi ui;
    AppState st;
};

TEST_P(TypedDimension, IsStoredWhenItIsANumberOf16Bits)
{
    const TypedCase& c = GetParam();
    const test::LocaleScope locale(QLocale(c.language));
    test::UseShippedCatalog(st, ui);
    NewSceneObject(st, FindTypeNumber(st.cat, QStringLiteral("cube")));
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[0];
    o.PointsDirty = false;
    uvo::test::SetUnmodified(st);
    ui.draws = 0;
    // Cleared to an empty string because the cases use "" for no status.
    ui.lastStatus.clear();
    // The dimension index counts from 0 while Dims is filled from 1, so index 0 reaches Dims[1].
    StoreDimensionText(st, 0, QString::fromLatin1(c.text));
    EXPECT_EQ(o.Dims[1], c.stored);
    EXPECT_EQ(st.doc.modified(), c.modified);
    // One flag of the case covers three effects: a stored value marks the project modified, makes
    // the points dirty and draws once; a rejected one does none of these.
    EXPECT_EQ(o.PointsDirty, c.modified);
    EXPECT_EQ(ui.draws, c.modified ? 1 : 0);
    EXPECT_EQ(ui.lastStatus, QString::fromLatin1(c.status));
}

// Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text that is no number, or
// empty, is dropped silently, while a number outside -32768 to 32767 is answered with a status
// naming the value that stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedDimension,
    ::testing::Values(TypedCase{"2000", QLocale::English, 2000, true, ""},  // beyond the slider, stored all the same
                      TypedCase{"-5", QLocale::English, -5, true, ""}, TypedCase{"05", QLocale::English, 5, true, ""},
                      TypedCase{"2.5", QLocale::English, 2, true, ""}, TypedCase{"3.5", QLocale::English, 4, true, ""},
                      TypedCase{"2,5", QLocale::German, 2, true, ""}, TypedCase{"", QLocale::English, 40, false, ""},
                      TypedCase{"12x", QLocale::English, 40, false, ""},
                      TypedCase{"70000", QLocale::English, 40, false, "Overflow! Unvalid value. Stored value is 40"},
                      TypedCase{"-32769", QLocale::English, 40, false, "Overflow! Unvalid value. Stored value is 40"}),
    test::CaseName<TypedCase>);

// ---- the Edit and Options panels' stores ------------------------------------------------------

TEST_F(Edit, ColourOfALampIsDrawnOfALineOnlyStored)
{
    const int lamp = make("lamp");
    settle();
    // A lamp holds its colour in Dims 1 to 3. A line needs those for its vector and holds its
    // colour in Dims 4 to 6, so the type of the selected object decides where the three values go.
    StoreColour(st, 10, 128, 30);
    EXPECT_EQ(obj(lamp).Dims[1], 10);
    EXPECT_EQ(obj(lamp).Dims[2], 128);
    EXPECT_EQ(obj(lamp).Dims[3], 30);
    EXPECT_EQ(ui.draws, 1);
    EXPECT_TRUE(st.doc.modified());
    const int line = make("line");
    settle();
    StoreColour(st, 1, 128, 3);
    EXPECT_EQ(obj(line).Dims[4], 1);
    EXPECT_EQ(obj(line).Dims[5], 128);
    EXPECT_EQ(obj(line).Dims[6], 3);
    EXPECT_EQ(obj(line).Dims[1], 20);  // the vector stays
    EXPECT_EQ(ui.draws, 0);
    EXPECT_TRUE(st.doc.modified());
    const int cube = make("cube");
    settle();
    StoreColour(st, 1, 2, 3);
    EXPECT_EQ(obj(cube).Dims[1], 40);
    // value() returns an empty string for an index out of range, so a missing message fails the
    // check instead of ending the run.
    EXPECT_EQ(ui.messages.value(ui.messages.size() - 1), QStringLiteral("ERROR - Farbanpassung in conEdit"));
    EXPECT_FALSE(st.doc.modified());
}

TEST_F(Edit, LineVectorLampSettingsAndPointsAreStored)
{
    const int line = make("line");
    settle();
    // Line components count from 0, so component 2 is Dims[3]. The lamp settings below are
    // addressed by the Dims index itself.
    StoreLineComponent(st, 2, -150);
    EXPECT_EQ(obj(line).Dims[3], -150);
    EXPECT_EQ(ui.draws, 1);
    EXPECT_TRUE(st.doc.modified());
    const int lamp = make("lamp");
    settle();
    StoreLampSetting(st, 4, 1);
    StoreLampSetting(st, 5, 7);
    StoreLampSetting(st, 6, 1);
    EXPECT_EQ(obj(lamp).Dims[4], 1);  // 1, not True
    EXPECT_EQ(obj(lamp).Dims[5], 7);
    EXPECT_EQ(obj(lamp).Dims[6], 1);
    EXPECT_TRUE(st.doc.modified());
    StoreLineComponent(st, 0, 99);  // a lamp has no vector
    // Component 0 would be Dims[1], which in a lamp belongs to the colour; it still has the value
    // of a new lamp.
    EXPECT_EQ(obj(lamp).Dims[1], 255);
    const int custom = make("custom");
    st.view.PointIndex = 12;
    settle();
    // PointIndex picks the point and the second argument the coordinate, 0 for X and 1 for Y. The
    // outline has the same index as its object.
    StorePoint(st, 1, -33);
    EXPECT_EQ(st.doc.scene().CustomShapes[size_t(custom)].Pt[12].Y, -33);
    EXPECT_EQ(ui.draws, 1);
    EXPECT_TRUE(st.doc.modified());
    st.view.PointIndex = -1;  // the Points tab is not open
    StorePoint(st, 0, 5);
    EXPECT_NE(st.doc.scene().CustomShapes[size_t(custom)].Pt[0].X, 5);
}

TEST_F(Edit, OptionsStoreTheirFlagsAndListPositions)
{
    const int s = make("cube");
    const struct {
        ObjectOption option;
        int value;
    } edits[] = {{ObjectOption::Crash, 1},  {ObjectOption::RotateToAircraft, 2}, {ObjectOption::Spin, 1},
                 {ObjectOption::Shading, 2}, {ObjectOption::ZBias, 15}};
    // Settling before each option makes every one of them prove by itself that it marks the
    // project modified and does not draw.
    for (const auto& e : edits) {
        settle();
        StoreOption(st, e.option, e.value);
        EXPECT_TRUE(st.doc.modified());
        EXPECT_EQ(ui.draws, 0);
    }
    EXPECT_TRUE(obj(s).Crash);
    EXPECT_TRUE(obj(s).RotateToAircraft);  // a grey box counts as checked
    EXPECT_TRUE(obj(s).Spin);
    EXPECT_EQ(obj(s).Shading, 2);
    EXPECT_EQ(obj(s).ZBias, 15);
    StoreOption(st, ObjectOption::Crash, 0);
    EXPECT_FALSE(obj(s).Crash);
}

}  // namespace
