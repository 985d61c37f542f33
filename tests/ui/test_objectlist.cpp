// The object list and the object toolbar.
#include "mainwindow/objectlist.h"
#include "platform/texts.h"

#include <QApplication>
#include <QComboBox>
#include "support/recording_ui.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

using namespace uvo;

namespace {

// Checks how the scene's objects and groups become combo box entries, and how a click on an entry
// or a toolbar button goes back into the scene. The fixture builds a small catalogue by hand and
// puts records straight into the scene, so no window is opened. ObjectListFill writes keys such as
// "o2" (object slot 2) and "g5" (group 5) into the entries, and ObjectListClick takes the same
// keys to set the selection. The recording UI counts redraws and keeps messages, hints and change
// notifications, which shows whether a refused action had side effects.
void App() { test::EnsureApp<QApplication>(); }

class CountingUi : public test::RecordingUi {};

void FillTypes(AppState& st)
{
    // Type numbers count from 1 while the catalogue counts from 0: type 2 is Catalog[1], "roof1".
    // The order of these keys therefore fixes the numbers the tests pass to Put and
    // ObjectToolbarClick.
    const QStringList keys{"cube", "roof1", "wall", "tree", "lamp"};
    st.cat.Catalog.assign(keys.size() + 1, CatalogEntry{});
    for (int i = 0; i < keys.size(); ++i) {
        st.cat.Catalog[i].TypeKey = keys[i];
        st.cat.Catalog[i].DisplayName = keys[i].toUpper();
    }
    st.cat.ObjTypeCount = Int16(keys.size());
}

void Put(AppState& st, int slot, int typeNo, const QString& name, int group = -1)
{
    // Writes the record directly, with no selection and no change notification. The type number is
    // stored as text, and a group of -1 means ungrouped.
    ObjectRecord& o = uvo::test::Setup(st).scene().Objects[slot];
    o.InUse = true;
    o.TypeNo = QString::number(typeNo);
    o.ObjectName = name;
    o.Group = Int16(group);
}

QStringList Keys(const QComboBox& c)
{
    QStringList k;
    for (int i = 0; i < c.count(); ++i) k << c.itemData(i, kObjectListKeyRole).toString();
    return k;
}

class ObjectListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        st.ui = &ui;
        ui.watch(st.doc);
        FillTypes(st);
        // Icons are given just for "cube" and "group". The other types have none, so the tests
        // compare their image names instead.
        icons.insert(QStringLiteral("cube"), QIcon(QPixmap(16, 16)));
        icons.insert(QStringLiteral("group"), QIcon(QPixmap(16, 16)));
    }
    // Objects 0 and 2 ungrouped, 1 and 3 in group 5 "Roof parts".
    void MixedScene()
    {
        Put(st, 0, 1, QStringLiteral("Cube 1"));
        Put(st, 1, 2, QStringLiteral("Roof 2"), 5);
        Put(st, 2, 3, QStringLiteral("Wall 3"));
        Put(st, 3, 2, QStringLiteral("Roof 4"), 5);
        uvo::test::Setup(st).scene().Groups[5] = {QStringLiteral("Roof parts"), true};
    }
    AppState st;
    CountingUi ui;
    QHash<QString, QIcon> icons;
    QComboBox combo;
};

}  // namespace

TEST_F(ObjectListTest, UngroupedObjectsFirstThenEachGroupWithItsMembers)
{
    MixedScene();
    // A used group without members and an object behind the first free slot are not listed.
    uvo::test::Setup(st).scene().Groups[7] = {QStringLiteral("Empty"), true};
    Put(st, 5, 1, QStringLiteral("Behind the gap"));
    ObjectListFill(&combo, st, icons);
    // The scan stops at free slot 4, so the object in slot 5 is missing. Objects 0 and 2 come
    // first in slot order, then the group's entry, then its members 1 and 3.
    EXPECT_EQ(Keys(combo), (QStringList{"o0", "o2", "g5", "o1", "o3"}));
    const QList<int> indents{0, 0, 0, 2, 2};
    const QStringList texts{"Cube 1", "Wall 3", "Roof parts", "Roof 2", "Roof 4"};
    const QStringList images{"cube", "wall", "group", "roof1", "roof1"};
    for (int i = 0; i < combo.count(); ++i) {
        EXPECT_EQ(combo.itemText(i), texts[i]);
        EXPECT_EQ(combo.itemData(i, kObjectListIndentRole).toInt(), indents[i]);
        EXPECT_EQ(combo.itemData(i, kObjectListImageRole).toString(), images[i]);
    }
    EXPECT_FALSE(combo.itemIcon(0).isNull());
    EXPECT_TRUE(combo.isEnabled());
}

TEST_F(ObjectListTest, EmptySceneShowsNoObjectsAndDisablesTheList)
{
    MixedScene();
    ObjectListFill(&combo, st, icons);
    // Slots 1 to 3 are still in use, but a free slot 0 ends the scan at once. The fill before this
    // one left five entries, so the count of 0 also shows that old entries are removed.
    uvo::test::Setup(st).scene().Objects[0].InUse = false;  // the scene is empty from slot 0 on
    ObjectListFill(&combo, st, icons);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.placeholderText(), QStringLiteral("No objects"));
    EXPECT_FALSE(combo.isEnabled());

    // An editable combo box has to carry the notice as its text, where the plain one shows it as a
    // placeholder.
    QComboBox editable;
    editable.setEditable(true);
    ObjectListFill(&editable, st, icons);
    EXPECT_EQ(editable.currentText(), QStringLiteral("No objects"));
    EXPECT_FALSE(editable.isEnabled());
}

TEST_F(ObjectListTest, SelectedEntryFollowsTheGroupMode)
{
    MixedScene();
    struct Case {
        int selected;
        bool groupMode;
        const char* key;
    } cases[] = {{3, true, "g5"}, {3, false, "o3"}, {2, true, "o2"}, {0, false, "o0"}};
    // Object 3 belongs to group 5, so group mode decides between "g5" and "o3". Object 2 is
    // ungrouped and keeps its own entry even with group mode on.
    for (const Case& c : cases) {
        uvo::test::Choose(st).selection().SelectedObject = Int16(c.selected);
        uvo::test::Choose(st).selection().GroupMode = c.groupMode;
        ObjectListFill(&combo, st, icons);
        EXPECT_EQ(combo.currentData(kObjectListKeyRole).toString(), QString::fromLatin1(c.key))
            << c.selected << " " << c.groupMode;
    }
}

TEST_F(ObjectListTest, SelectionWithoutEntryLeavesTheListUsable)
{
    MixedScene();
    uvo::test::Setup(st).scene().Groups[5].GroupUsed = false;  // members still refer to it
    uvo::test::Choose(st).selection().SelectedObject = 1;
    uvo::test::Choose(st).selection().GroupMode = true;
    ObjectListFill(&combo, st, icons);
    EXPECT_EQ(Keys(combo), (QStringList{"o0", "o2"}));
    // Object 1 is selected but has neither an entry of its own nor a group entry, so no entry is
    // current. The list stays enabled because two objects are still in it.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_TRUE(combo.isEnabled());
}

TEST_F(ObjectListTest, FillingRaisesNoActivation)
{
    MixedScene();
    int activated = 0;
    // Connected before the fill: the first item put into an empty combo box would otherwise move
    // the current index from -1 to 0 and raise this signal.
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&] { ++activated; });
    ObjectListFill(&combo, st, icons);
    EXPECT_EQ(activated, 0);
}

TEST_F(ObjectListTest, ClickSelectsObjectOrFirstGroupMember)
{
    MixedScene();
    // Group mode starts switched on so that the click on a single object has to switch it off.
    uvo::test::Choose(st).selection().GroupMode = true;
    EXPECT_EQ(ObjectListClick(st, QStringLiteral("o2")), 2);
    EXPECT_EQ(st.doc.selection().SelectedObject, 2);
    EXPECT_FALSE(st.doc.selection().GroupMode);
    EXPECT_EQ(ui.draws, 1);

    EXPECT_EQ(ObjectListClick(st, QStringLiteral("g5")), 1);
    EXPECT_EQ(st.doc.selection().SelectedObject, 1);
    EXPECT_TRUE(st.doc.selection().GroupMode);
    EXPECT_EQ(ui.draws, 2);

    // Keys that name nothing change nothing.
    for (const char* k : {"g9", "", "x1", "oz"}) {
        EXPECT_EQ(ObjectListClick(st, QString::fromLatin1(k)), -1) << k;
    }
    EXPECT_EQ(st.doc.selection().SelectedObject, 1);
    EXPECT_EQ(ui.draws, 2);
}

TEST_F(ObjectListTest, ToolbarButtonCreatesTheTypeOfItsIndex)
{
    ObjectToolbarClick(st, 3);
    // The new object takes the first free slot and becomes the selection; the second click below
    // therefore lands in slot 1.
    ASSERT_TRUE(st.doc.scene().Objects[0].InUse);
    EXPECT_EQ(st.doc.scene().Objects[0].TypeNo, QStringLiteral("3"));
    EXPECT_EQ(st.doc.selection().SelectedObject, 0);
    EXPECT_GE(ui.listFills, 1);
    ObjectToolbarClick(st, 1);
    EXPECT_EQ(st.doc.scene().Objects[1].TypeNo, QStringLiteral("1"));
    EXPECT_EQ(st.doc.selection().SelectedObject, 1);
}

TEST_F(ObjectListTest, ToolbarAtEightyObjectsShowsTheLimitAndChangesNothing)
{
    for (int i = 0; i < kMaxObjects; ++i) Put(st, i, 1, QStringLiteral("C%1").arg(i));
    ObjectToolbarClick(st, 2);
    // The array has an element beyond the last usable slot, and the refused click must not have
    // filled it.
    EXPECT_FALSE(st.doc.scene().Objects[kMaxObjects].InUse);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], Text(550, st.LanguageOffset));
    EXPECT_TRUE(ui.changes.isEmpty());
}

TEST_F(ObjectListTest, PointerOverTheToolbarShowsItsHint)
{
    ObjectToolbarHint(st);
    EXPECT_EQ(ui.lastHint, QStringLiteral("Toolbar: Click on an icon to create a new object"));
    // The hint's language is looked up at the call, so changing the offset is enough and nothing
    // is rebuilt.
    st.LanguageOffset = kGermanOffset;
    ObjectToolbarHint(st);
    EXPECT_EQ(ui.lastHint,
              QStringLiteral("Werkzeugleiste: Klicken Sie auf ein Symbol um ein neues Objekt zu erstellen"));
}
