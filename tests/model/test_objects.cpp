// Object table, selection, groups, copy, paste and duplicate.
#include "model/catalog_reader.h"
#include "model/clipboard.h"
#include "model/objects.h"
#include "support/recording_ui.h"

#include <gtest/gtest.h>

using namespace uvo;

namespace {

// Adds a beep counter to the shared recorder, because some refusals in these tests are signalled
// by a beep. Inside this namespace the plain name means this class.
class RecordingUi : public test::RecordingUi {
public:
    int beeps = 0;
    void beep() override { ++beeps; }
};

// Every test starts with an empty scene, the catalog read from the program directory, and a
// clipboard state of its own that is passed to the copy and paste functions explicitly.
struct Scene : ::testing::Test {
    RecordingUi ui;
    AppState st;
    ClipboardState clip;
    void SetUp() override
    {
        // The path and the interface must be in the state before the two read calls, since these
        // receive nothing but the state.
        st.AppPath = QStringLiteral(UVO_PROGRAM_DIR);
        st.ui = &ui;
        ui.watch(st.doc);
        OpenCatalog(st);
        ObjFileRead(st);
        // A fatal failure in SetUp keeps the test body from running, so an unread catalog shows up
        // here and not as a row of misleading failures.
        ASSERT_GT(st.cat.ObjTypeCount, 0);
        // Drops whatever was reported while loading, so that the tests can count messages from
        // zero.
        ui.messages.clear();
    }
    int type(const char* key) { return FindTypeNumber(st.cat, QLatin1String(key)); }
    // Adds n objects of one type in the next free slots; the last one ends up selected.
    void fill(int n, const char* key = "cube")
    {
        for (int i = 0; i < n; ++i) NewSceneObject(st, type(key));
    }
    ObjectRecord& obj(int i) { return uvo::test::Setup(st).scene().Objects[size_t(i)]; }
};

TEST_F(Scene, NewObjectNameDefaultsAndSelection)
{
    fill(2, "cube");
    NewSceneObject(st, type("roof1"));
    NewSceneObject(st, type("tree"));
    EXPECT_EQ(ObjectCount(st.doc.scene()), 4);
    EXPECT_EQ(obj(0).ObjectName, "Cube  1");
    // The number in a default name is the slot plus one, not a count per type: the only tree is
    // number 4 because it sits in slot 3.
    EXPECT_EQ(obj(3).ObjectName, "Tree  4");
    EXPECT_EQ(obj(3).TypeNo, QString::number(type("tree")));
    EXPECT_EQ(obj(3).DimCount, 2);
    EXPECT_EQ(obj(3).Dims[1], 20);
    EXPECT_EQ(obj(3).Dims[2], 30);
    EXPECT_EQ(obj(3).Group, -1);
    EXPECT_TRUE(obj(3).PointsDirty);
    EXPECT_EQ(st.doc.selection().SelectedObject, 3);
    // A tree gets a default outline too, not just the custom type. Points beyond PointCount are
    // filled as well, as Pt[18] shows.
    EXPECT_EQ(st.doc.scene().CustomShapes[3].PointCount, 8);
    EXPECT_EQ(st.doc.scene().CustomShapes[3].Pt[18], (Point2D{3, -12}));
    EXPECT_EQ(st.doc.scene().CustomShapes[3].ShapeHeight, 10);
    EXPECT_EQ(ui.listFills, 4);
    EXPECT_EQ(ui.draws, 4);
    // The guard has to be released again after the controls were refreshed.
    EXPECT_FALSE(st.guard.UpdatingControls);
    EXPECT_TRUE(st.doc.modified());
}

TEST_F(Scene, NewObjectKeepsWhatTheFreeSlotHeld)
{
    // Values left in a slot that is not in use. Creation clears the texture and the flip flag of
    // the side but leaves X2 and Dims[9] alone, so a new record must not be assumed to be blank.
    obj(0).Sides[0].X2 = 99;
    obj(0).Sides[0].TextureFile = "old.bmp";
    obj(0).Sides[0].FlipH = true;
    obj(0).Dims[9] = 77;
    NewSceneObject(st, type("cube"));
    EXPECT_EQ(obj(0).Sides[0].X2, 99);
    EXPECT_TRUE(obj(0).Sides[0].TextureFile.isEmpty());
    EXPECT_FALSE(obj(0).Sides[0].FlipH);
    EXPECT_EQ(obj(0).Dims[9], 77);
}

TEST_F(Scene, HalfCylinderIsACylinderOnItsSide)
{
    NewSceneObject(st, type("hcylinder"));
    // The half cylinder is not stored as a type of its own. The record gets the cylinder's number
    // with RX at 270, and only the default name still tells the difference.
    EXPECT_EQ(obj(0).TypeNo, QString::number(type("cylinder")));
    EXPECT_EQ(obj(0).RX, 270);
    EXPECT_EQ(obj(0).ObjectName, "Half cylinder  1");
    EXPECT_EQ(obj(0).Dims[5], 40);
}

TEST_F(Scene, UnknownTypeIsRefused)
{
    // Type numbers run from 1 to ObjTypeCount; the test takes the first value outside at either
    // end.
    NewSceneObject(st, 0);
    NewSceneObject(st, st.cat.ObjTypeCount + 1);
    EXPECT_EQ(ObjectCount(st.doc.scene()), 0);
    EXPECT_EQ(ui.beeps, 2);
    EXPECT_FALSE(ui.lastStatus.isEmpty());
}

TEST_F(Scene, EightyObjectsAtMost)
{
    fill(80);
    EXPECT_EQ(ObjectCount(st.doc.scene()), 80);
    EXPECT_TRUE(ui.messages.isEmpty());
    NewSceneObject(st, type("cube"));
    EXPECT_EQ(ObjectCount(st.doc.scene()), 80);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "Maximum number of objects reached");
}

TEST_F(Scene, DeleteMovesRecordsAndOutlinesDown)
{
    fill(3);
    // Marks the outlines 100 to 103, including the one of free slot 3, so that each can be
    // recognised after the shift.
    for (int i = 0; i < 4; ++i) uvo::test::Setup(st).scene().CustomShapes[i].ShapeHeight = Int16(100 + i);
    obj(3).ObjectName = "left over";
    uvo::test::Choose(st).selection().SelectedObject = 2;
    DeleteSceneObject(st, 0);
    EXPECT_EQ(ObjectCount(st.doc.scene()), 2);
    EXPECT_EQ(obj(0).ObjectName, "Cube  2");
    EXPECT_EQ(obj(1).ObjectName, "Cube  3");
    // The shift also brings down the record behind the last used one. Slot 2 now holds the old
    // slot 3, name included, and is free because that one was free.
    EXPECT_EQ(obj(2).ObjectName, "left over");
    EXPECT_FALSE(obj(2).InUse);
    EXPECT_EQ(st.doc.scene().CustomShapes[0].ShapeHeight, 101);
    EXPECT_EQ(st.doc.scene().CustomShapes[2].ShapeHeight, 103);
    // The selection goes back to 0; it does not follow the object that was selected, which now
    // sits in slot 1.
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);

    uvo::test::Choose(st).selection().SelectedObject = 1;
    // Slot 5 is free, so nothing is removed, but the selection is still reset.
    DeleteSceneObject(st, 5);
    EXPECT_EQ(ObjectCount(st.doc.scene()), 2);
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
}

TEST_F(Scene, SelectionAndGroupMode)
{
    fill(2);
    obj(1).Group = 3;
    uvo::test::Setup(st).scene().Groups[3].GroupName = "Hangar";
    uvo::test::Choose(st).selection().GroupMode = true;
    SelectSceneObject(st, 1);
    EXPECT_TRUE(st.doc.selection().GroupMode);
    EXPECT_EQ(SelectionLabel(st, 1), "Group: Hangar (Cube  2)");
    // Object 0 has no group, so selecting it ends group mode. Object 1 has one, and there the mode
    // stayed on.
    SelectSceneObject(st, 0);
    EXPECT_FALSE(st.doc.selection().GroupMode);
    EXPECT_EQ(SelectionLabel(st, 0), "Cube  1");
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
    const int loads = ui.loads;
    // A selection of -1 is ignored: the controls are not loaded again.
    SelectSceneObject(st, -1);
    EXPECT_EQ(ui.loads, loads);
}

TEST_F(Scene, Groups)
{
    fill(3);
    obj(0).Group = 0;
    obj(2).Group = 4;
    uvo::test::Setup(st).scene().Groups[0].GroupName = "Tower";
    // Group 7 is marked used without any member. RefreshGroups derives the flags from the objects,
    // so it clears this one, keeps the name already given to group 0 and names group 4 by its
    // index plus one.
    uvo::test::Setup(st).scene().Groups[7].GroupUsed = true;
    RefreshGroups(st);
    EXPECT_TRUE(st.doc.scene().Groups[0].GroupUsed);
    EXPECT_TRUE(st.doc.scene().Groups[4].GroupUsed);
    EXPECT_FALSE(st.doc.scene().Groups[7].GroupUsed);
    EXPECT_EQ(st.doc.scene().Groups[0].GroupName, "Tower");
    EXPECT_EQ(st.doc.scene().Groups[4].GroupName, "Group 5");

    // Groups 0 and 4 are in use, so the first free index is 1.
    EXPECT_EQ(AddGroup(st, "New"), 1);
    obj(10).Group = 4;  // a free slot still naming the group
    DeleteGroup(st, 4);
    EXPECT_EQ(obj(2).Group, -1);
    EXPECT_EQ(obj(10).Group, -1);
    EXPECT_FALSE(st.doc.scene().Groups[4].GroupUsed);
    EXPECT_TRUE(st.doc.scene().Groups[4].GroupName.isEmpty());

    for (auto& g : uvo::test::Setup(st).scene().Groups) g.GroupUsed = true;
    EXPECT_EQ(AddGroup(st, "Full"), -1);
    EXPECT_EQ(ui.messages.last(), "Number of groups is limited");
}

TEST_F(Scene, GermanGroupNames)
{
    // Must be set before RefreshGroups, which writes the default name into the scene in the
    // language of that moment.
    st.LanguageOffset = 4000;
    fill(1);
    obj(0).Group = 0;
    RefreshGroups(st);
    EXPECT_EQ(st.doc.scene().Groups[0].GroupName, "Gruppe 1");
}

TEST_F(Scene, ConvertCubeRoofAndTree)
{
    NewSceneObject(st, type("cube"));
    // The uneven 25 shows the split: 25 / 2 gives 12 and the rest 13, so the parts still add up to
    // the whole. 30 becomes 15 and 15, and 17 is repeated instead of divided.
    obj(0).Dims[1] = 25; obj(0).Dims[2] = 30; obj(0).Dims[3] = 17;
    obj(0).PointsDirty = false;
    ConvertObjectType(st, 0, "ecube");
    EXPECT_EQ(obj(0).TypeNo, QString::number(type("ecube")));
    EXPECT_EQ(obj(0).DimCount, 9);
    // Dims counts from 1, so the first entry is only a filler that keeps the indexes equal.
    const Int16 want[] = {0, 25, 30, 12, 13, 15, 15, 17, 17, 0};
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(obj(0).Dims[k], want[k]) << k;
    EXPECT_TRUE(obj(0).PointsDirty);

    NewSceneObject(st, type("roof1"));
    obj(1).Dims[1] = 40; obj(1).Dims[2] = 31; obj(1).Dims[3] = 35; obj(1).Dims[4] = 20;
    ConvertObjectType(st, 1, "eroof");
    EXPECT_EQ(obj(1).TypeNo, QString::number(type("roof3")));
    // The same split for a roof: 31 becomes 15 and 16. The key passed in is "eroof", but the type
    // stored is roof3.
    const Int16 roof[] = {0, 40, 40, 15, 16, 35, 20, 20, 0};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(obj(1).Dims[k], roof[k]) << k;
    EXPECT_EQ(obj(1).DimCount, 8);

    NewSceneObject(st, type("tree"));
    // A turned tree shows that the conversion resets RZ as well as changing the type to a wall
    // that rotates to the aircraft.
    obj(2).RZ = 45;
    ConvertObjectType(st, 2, "FS2000tree");
    EXPECT_EQ(obj(2).TypeNo, QString::number(type("wall")));
    EXPECT_TRUE(obj(2).RotateToAircraft);
    EXPECT_EQ(obj(2).RZ, 0);

    const int beeps = ui.beeps;
    // Slot 10 is free: a beep and no conversion.
    ConvertObjectType(st, 10, "ecube");
    EXPECT_EQ(ui.beeps, beeps + 1);
}

// ---- Clipboard ---------------------------------------------------------------

TEST_F(Scene, UniqueNames)
{
    fill(3);
    obj(1).ObjectName = "Wall_02";
    obj(2).ObjectName = "Wall_03";
    struct Case { const char* in; const char* out; };
    // An underscore with two characters after it is cut off whether or not these are digits, so
    // "Wall_ab" counts as "Wall". Numbering starts at 02, and with Wall_02 and Wall_03 taken the
    // result is Wall_04. "ab" is too short to have such an ending and stays whole.
    const Case cases[] = {{"Wall_07", "Wall_04"}, {"Wall", "Wall_04"}, {"Wall_ab", "Wall_04"},
                          {"_xy", "_02"}, {"ab", "ab_02"}, {"Roof", "Roof_02"}};
    for (const Case& c : cases) EXPECT_EQ(MakeUniqueObjectName(st, c.in), c.out) << c.in;
    obj(3).ObjectName = "Roof_02";  // the first free slot still counts
    EXPECT_EQ(MakeUniqueObjectName(st, "Roof"), "Roof_03");
}

TEST_F(Scene, CopyAndPasteThreeTimes)
{
    fill(1);
    obj(0).X = 100; obj(0).Y = -20;
    obj(0).ObjectName = "Hut";
    uvo::test::Setup(st).scene().CustomShapes[0].ShapeHeight = 55;
    st.view.ZoomFactor = 1;
    CopyObject(st, clip, 0);
    // Each paste moves on by 5 / zoom from the one before, so at zoom 1 X becomes 105, 110 and
    // 115. Without that the copies would lie on top of each other.
    for (int i = 0; i < 3; ++i) PasteObject(st, clip);
    ASSERT_EQ(ObjectCount(st.doc.scene()), 4);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(obj(i).X, 100 + 5 * i);
        EXPECT_EQ(obj(i).Y, -20 + 5 * i);
        EXPECT_EQ(st.doc.scene().CustomShapes[i].ShapeHeight, 55);
    }
    EXPECT_EQ(obj(1).ObjectName, "Hut_02");
    EXPECT_EQ(obj(3).ObjectName, "Hut_04");
    EXPECT_EQ(st.doc.selection().SelectedObject, 3);
}

TEST_F(Scene, PasteOffsetsByZoom)
{
    fill(1);
    obj(0).X = 1; obj(0).Y = 2;
    st.view.ZoomFactor = 2;  // 2.5 units: 3.5 and 4.5 round to the even 4
    CopyObject(st, clip, 0);
    PasteObject(st, clip);
    EXPECT_EQ(obj(1).X, 4);
    EXPECT_EQ(obj(1).Y, 4);
    st.view.ZoomFactor = 0.5;
    PasteObject(st, clip);
    // The step is now 5 / 0.5 = 10 and continues from the first paste; counted from the original 1
    // it would give 11.
    EXPECT_EQ(obj(2).X, 14);
}

TEST_F(Scene, PasteWithNothingCopiedDoesNothing)
{
    PasteObject(st, clip);
    EXPECT_EQ(ObjectCount(st.doc.scene()), 0);
    fill(1);
    ClipboardState empty;
    CopyObject(st, empty, 5);  // a free slot: still nothing to paste
    PasteObject(st, empty);
    EXPECT_EQ(ObjectCount(st.doc.scene()), 1);
    // The one list fill comes from creating the object; pastes without content do not refresh the
    // list.
    EXPECT_EQ(ui.listFills, 1);
}

TEST_F(Scene, PasteIntoDissolvedGroupComesWithoutGroup)
{
    fill(1);
    obj(0).Group = 2;
    RefreshGroups(st);
    CopyObject(st, clip, 0);
    PasteObject(st, clip);
    EXPECT_EQ(obj(1).Group, 2);  // the group is still there: the copy joins it
    // DeleteGroup does not receive the clipboard, so the copied record still names group 2. The
    // paste has to check that the group is in use before it joins it.
    DeleteGroup(st, 2);
    PasteObject(st, clip);
    EXPECT_EQ(obj(2).Group, -1);
}

TEST_F(Scene, CopyInGroupModeWarnsAndCopiesTheObject)
{
    fill(1);
    uvo::test::Choose(st).selection().GroupMode = true;
    CopyObject(st, clip, 0);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "Sorry, UVO can't copy a group");
    EXPECT_TRUE(clip.ClipObject.InUse);
}

TEST_F(Scene, DuplicateGroup)
{
    fill(4);
    for (int i : {0, 2, 3}) obj(i).Group = 0;
    obj(0).X = 1;
    uvo::test::Setup(st).scene().Groups[0].GroupName = "Hangar front";
    RefreshGroups(st);
    st.view.ZoomFactor = 2;
    // Any member may be given, here slot 2. The copies follow in slot order, so slot 4 is the copy
    // of object 0, and object 1 stays out as it has no group.
    DuplicateObjectOrGroup(st, clip, 2, true);
    ASSERT_EQ(ObjectCount(st.doc.scene()), 7);
    EXPECT_EQ(st.doc.scene().Groups[1].GroupName, "Hangar front (copy)");
    for (int i = 4; i < 7; ++i) EXPECT_EQ(obj(i).Group, 1);
    EXPECT_EQ(obj(4).X, 3);  // the whole part of 2.5
    EXPECT_EQ(obj(4).ObjectName, "Cube  1_02");
    EXPECT_EQ(st.doc.selection().SelectedObject, 6);
    EXPECT_TRUE(st.doc.selection().GroupMode);
    DuplicateObjectOrGroup(st, clip, 4, true);
    // Object 4 belongs to the copied group. Its name already ends in "(copy)" and does not get a
    // second one, so two groups may share a name and only the index tells them apart.
    EXPECT_EQ(st.doc.scene().Groups[2].GroupName, "Hangar front (copy)");

    // a single copy rounds: 1 + 2.5 = 3.5 becomes 4; it stays in the group
    DuplicateObjectOrGroup(st, clip, 0, false);
    // Used slots have no gaps, so the newest object is at the count minus one.
    const int last = ObjectCount(st.doc.scene()) - 1;
    EXPECT_EQ(obj(last).X, 4);
    EXPECT_EQ(obj(last).Group, 0);
}

TEST_F(Scene, DuplicateShortAndDefaultGroupNames)
{
    fill(2);
    obj(0).Group = 0;
    obj(1).Group = 2;
    uvo::test::Setup(st).scene().Groups[0].GroupName = "Tower";
    RefreshGroups(st);  // group 2 becomes "Group 3"
    DuplicateObjectOrGroup(st, clip, 0, true);
    EXPECT_EQ(st.doc.scene().Groups[1].GroupName, "Tower");
    DuplicateObjectOrGroup(st, clip, 1, true);
    // The copied name is kept although the group has index 3, for which the default would be
    // "Group 4".
    EXPECT_EQ(st.doc.scene().Groups[3].GroupName, "Group 3");
}

TEST_F(Scene, DuplicateWithoutGroupMakesASingleCopy)
{
    fill(1);
    // The group is asked for, but the object has none, so the call falls back to a single copy and
    // leaves group mode off.
    DuplicateObjectOrGroup(st, clip, 0, true);
    EXPECT_EQ(ObjectCount(st.doc.scene()), 2);
    EXPECT_EQ(obj(1).Group, -1);
    EXPECT_FALSE(st.doc.selection().GroupMode);
}

TEST_F(Scene, DuplicateGroupStopsAtTheLimit)
{
    // 79 objects leave room for one of the three copies. It goes to slot 79 and is selected.
    fill(79);
    for (int i : {0, 1, 2}) obj(i).Group = 5;
    RefreshGroups(st);
    DuplicateObjectOrGroup(st, clip, 0, true);
    EXPECT_EQ(ObjectCount(st.doc.scene()), 80);
    // The copying ends at the first copy that does not fit; going on would report the limit twice.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "Maximum number of objects reached");
    EXPECT_EQ(st.doc.selection().SelectedObject, 79);
    DuplicateObjectOrGroup(st, clip, 0, false);
    EXPECT_EQ(ObjectCount(st.doc.scene()), 80);
    PasteObject(st, clip);
    EXPECT_EQ(ObjectCount(st.doc.scene()), 80);
}

}  // namespace
