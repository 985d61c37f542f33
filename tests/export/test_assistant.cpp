/*
 * Tests the assistant from its plain rules up to its stored state: which hints a set of inputs
 * yields, in what order and wording, how a check run keeps them, and what a fix does to the
 * project. The tests start from a project that gives no hints for version 0 and then switch on
 * what they need. A recording UI stands in for the window and notes list updates, shown windows
 * and opened settings tabs. A check run has to come before a click or a fix, because a fix acts on
 * the entry chosen in the current list.
 */
#include "export/assistant.h"
#include "support/recording_ui.h"

#include <gtest/gtest.h>

#include <vector>

using namespace uvo;

namespace {

// Records what the assistant tells and asks of the window: each check run's
// notice of the list, and whether the run showed the window.
struct AssistUi : test::RecordingUi {
    // `rebuilt` tells a new list from a notice about the chosen entry alone; `show` is set
    // afterwards if the window is brought up.
    struct Update { bool rebuilt, show; };
    std::vector<Update> updates;
    std::vector<int> tabs;
    // Lets a test call back into the assistant from within the notice, as a real window's controls
    // can.
    std::function<void()> onUpdate;
    void recordState(const AppState& st, StateChanges what) override
    {
        test::RecordingUi::recordState(st, what);
        // Other state changes are passed to the base recorder but not counted, so the size of
        // `updates` is the number of assistant notices.
        if (!(what & (StateChange::AssistantList | StateChange::AssistantEntry))) return;
        updates.push_back({bool(what & StateChange::AssistantList), false});
        if (onUpdate) onUpdate();
    }
    void showAssistant() override
    {
        // The show request carries no data of its own, so it is credited to the latest notice; a
        // request before the first notice is dropped.
        if (!updates.empty()) updates.back().show = true;
    }
    // Just notes the tab and leaves the project untouched, as if the dialog had been closed
    // without a change.
    void showFileProperties(int tab) override { tabs.push_back(tab); }
};

// A project the assistant has nothing to say about for FS98.
void MakeQuiet(AppState& st, AssistUi& ui)
{
    st.ui = &ui;
    ui.watch(st);
    // Quiet holds for version 0. The load bitmap and shadow correction values set below do raise
    // hints for later versions: with version 2 this same project yields FS2kLoadBitmap,
    // FS2kNoShadowCorrection and VectorJump.
    st.opts.PrefFSVersion = 0;
    uvo::test::Setup(st).project().FixedScale = true;
    uvo::test::Setup(st).project().NoShadows = false;
    uvo::test::Setup(st).project().UseLoadBitmap = false;
    uvo::test::Setup(st).project().NoVectorJump = false;
    uvo::test::Setup(st).project().NoShadowCorrection = false;
    uvo::test::Setup(st).project().DesignerName = QStringLiteral("A. Designer");
}

// Keeps the list's order, so comparing the result checks the sequence of the hints as well as
// their presence.
QStringList Keys(const QList<AssistantItem>& items)
{
    QStringList k;
    for (const AssistantItem& i : items) k << i.key;
    return k;
}

// Sets the inputs so that as many hints as possible apply, which leaves the version as the thing
// that decides between them.
AssistInputs Everything(int version)
{
    AssistInputs in;
    in.version = version;
    in.usedLandingBase = in.usedCrashControl = in.usedColorPolygon = in.usedTransparency = true;
    in.fixedScale = false;
    in.noShadows = true;
    in.useLoadBitmap = false;
    // This one value works both ways: true raises VectorJumpFS98 for versions 0 and 1, but keeps
    // VectorJump off the lists of versions 2, 3 and 5.
    in.noVectorJump = true;
    in.noShadowCorrection = false;
    in.designerName = QString();
    // The two phrases are written in different letter case, and both are expected to be
    // recognised.
    in.compilerLog = QStringLiteral("line 12: CORRUPTED POLYGON\r\nline 40: Illegal Vector Detected\r\n");
    return in;
}

// Leaves the options at the defaults of AssistInputs, so the lists expected from it also depend on
// those defaults. The name is filled in to keep the DesignerName hint away.
AssistInputs AllOptionsOff(int version)
{
    AssistInputs in;
    in.version = version;
    in.designerName = QStringLiteral("A. Designer");
    return in;
}

}  // namespace

TEST(AssistantChecks, ListPerVersion)
{
    // The variants below are copies of this input with one or two fields changed, so a difference
    // in the list can be traced to those fields.
    AssistInputs quiet;
    quiet.version = 0;
    quiet.fixedScale = true;
    quiet.designerName = QStringLiteral("x");
    AssistInputs vj1 = quiet;
    vj1.version = 1;
    vj1.noVectorJump = true;
    AssistInputs lb0 = quiet;
    lb0.usedLandingBase = true;
    // A scale that is not fixed gives no hint by itself for version 0; it takes the landing base
    // as well to raise the two landing base entries.
    lb0.fixedScale = false;
    // Same landing base, but with fixed scale on: both landing base entries must go.
    AssistInputs lb0fixed = lb0;
    lb0fixed.fixedScale = true;
    AssistInputs noName = quiet;
    noName.designerName.clear();

    struct Case { const char* name; AssistInputs in; QStringList keys; };
    // The expected keys are in list order. The versions differ in which hints apply: PolyColor is
    // expected for 0 alone, FS2kLoadBitmap from 1 upwards, and FS98Transparence for 2, 3 and 5.
    const std::vector<Case> cases = {
        {"FS98 quiet: LoadBitmap is not checked", quiet, {}},
        {"CFS1 VectorJump off", vj1, {"VectorJumpFS98", "FS2kLoadBitmap"}},
        {"FS2000 options off", AllOptionsOff(2),
         {"FS2kLoadBitmap", "FS2kNoShadowCorrection", "FixedScale", "VectorJump"}},
        {"CFS2 options off", AllOptionsOff(3),
         {"FS2kLoadBitmap", "FS2kNoShadowCorrection", "FixedScale", "VectorJump"}},
        {"CityBuilder options off", AllOptionsOff(5),
         {"FS2kLoadBitmap", "FS2kNoShadowCorrection", "FixedScale", "VectorJump"}},
        {"FS98 options off", AllOptionsOff(0), {}},
        {"FS98 landing base", lb0, {"LandingBaseFS98", "LandingBase"}},
        {"FS98 landing base fixed scale", lb0fixed, {}},
        {"no designer name", noName, {"DesignerName"}},
        {"FS98 everything", Everything(0),
         {"LandingBaseFS98", "PolyColor", "VectorJumpFS98", "NoShadows", "Crash", "LandingBase",
          "DesignerName", "TexPoly", "ShadePoly"}},
        {"CFS1 everything", Everything(1),
         {"VectorJumpFS98", "FS2kLoadBitmap", "NoShadows", "Crash", "LandingBase", "DesignerName",
          "TexPoly", "ShadePoly"}},
        {"FS2000 everything", Everything(2),
         {"FS2kLoadBitmap", "FS2kNoShadowCorrection", "FixedScale", "FS98Transparence", "NoShadows",
          "Crash", "LandingBase", "DesignerName", "TexPoly", "ShadePoly"}},
        {"CFS2 everything", Everything(3),
         {"FS2kLoadBitmap", "FS2kNoShadowCorrection", "FixedScale", "FS98Transparence", "NoShadows",
          "Crash", "LandingBase", "DesignerName", "TexPoly", "ShadePoly"}},
        {"CityBuilder everything", Everything(5),
         {"FS2kLoadBitmap", "FS2kNoShadowCorrection", "FixedScale", "FS98Transparence", "NoShadows",
          "Crash", "LandingBase", "DesignerName", "TexPoly", "ShadePoly"}},
    };
    // EXPECT rather than ASSERT, so one wrong list does not hide the others; the case name tells
    // which failed.
    for (const Case& c : cases) EXPECT_EQ(Keys(AssistantChecks(c.in)), c.keys) << c.name;
}

TEST(AssistantChecks, KindsAndTexts)
{
    struct Row { const char* key; const char* kind; const char* message; };
    // The rows follow the order of the version 0 list, since they are compared by index. The texts
    // must match character for character.
    const Row rows[] = {
        {"LandingBaseFS98", "warning", "The landing base doesn't work with FS98!"},
        {"PolyColor", "warning", "FS98 can't display the colored polygons!"},
        {"VectorJumpFS98", "info",
         "'VectorJump' is inactiv. You need VectorJumps to avoid most of the bleedthrough problems "
         "in FS98 and CFS 1"},
        {"NoShadows", "info", "Shadows inactive"},
        {"Crash", "warning",
         "You musn't rotate this macro in the scenery design program because of the crash detection"},
        {"LandingBase", "warning",
         "Your scenery object will only work with scale factor 1.0, because you used a 'landing "
         "base' object and you didn't use the 'fixed scale' feature"},
        {"DesignerName", "question", "You didn't fill in your name. Do you want to do that?"},
        {"TexPoly", "stop",
         "SCASM Error: Corrupted polygon. There's an object which makes some trouble because of its "
         "unusual shape. Please check all Custom objects, Cylinders and Cones."},
        {"ShadePoly", "stop",
         "SCASM Error: Illegal vector detected. The cause is the 'soft shading' feature. Some object "
         "are too small or have a unsuitable shape for scasm to calculate the shading."},
    };
    const QList<AssistantItem> fs98 = AssistantChecks(Everything(0));
    // Stops the test on a length mismatch, so the loop cannot read past the end of `rows`.
    ASSERT_EQ(fs98.size(), int(std::size(rows)));
    for (int i = 0; i < fs98.size(); ++i) {
        EXPECT_EQ(fs98[i].key, QLatin1String(rows[i].key));
        EXPECT_EQ(fs98[i].kind, QLatin1String(rows[i].kind)) << rows[i].key;
        EXPECT_EQ(fs98[i].message, QLatin1String(rows[i].message)) << rows[i].key;
    }
    // Just the entries at the head of the version 2 list; the keys after them are the ones whose
    // texts were compared above.
    const Row fs2k[] = {
        {"FS2kLoadBitmap", "warning",
         "LoadBitmap is inactive. You can't use the special FS2000 features for textures. Do you "
         "want to activate LoadBitmap?"},
        {"FS2kNoShadowCorrection", "stop",
         "FS98 shadow correction is active! Please activate the option 'No FS98 shadow correction' "
         "for FS2000 and later versions."},
        {"FixedScale", "info",
         "You didn't use the 'Fixed scale' feature. The 'fixed scale' feature allows you to make "
         "more detailed objects."},
        {"FS98Transparence", "warning",
         "You've used the apply transparency feature for textures. Please don't use this feature "
         "for CFS, FS2000 and later versions. Use e.g. the program BMP2000 to make extended bitmaps."},
    };
    const QList<AssistantItem> v2 = AssistantChecks(Everything(2));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v2[i].key, QLatin1String(fs2k[i].key));
        EXPECT_EQ(v2[i].kind, QLatin1String(fs2k[i].kind));
        EXPECT_EQ(v2[i].message, QLatin1String(fs2k[i].message));
    }
    // VectorJump needs inputs of its own, because the full set turns noVectorJump on and so
    // suppresses it. With the options off it is the fourth entry, index 3.
    AssistInputs vj = AllOptionsOff(2);
    EXPECT_EQ(AssistantChecks(vj)[3].message,
              QStringLiteral("'VectorJump' is activated. You only need that if you have bleedthrough "
                             "problems with semi-transparent textures in FS2000. 'VectorJumps' will "
                             "decrease the frame rate of your scenery."));
    EXPECT_EQ(AssistantChecks(vj)[3].kind, QStringLiteral("info"));
}

TEST(RunAssistantChecks, EmptyListGivesFalse)
{
    AssistUi ui;
    AppState st;
    MakeQuiet(st, ui);
    // The return value says whether the list has entries, not whether the run took place.
    EXPECT_FALSE(RunAssistantChecks(st, QStringLiteral("macro"), false));
    EXPECT_TRUE(st.assist.items.isEmpty());
    // With no entries there is nothing to choose, and -1 marks that.
    EXPECT_EQ(st.assist.selected, -1);
    // An empty result is still announced, so that the window can clear a list it showed before.
    ASSERT_EQ(ui.updates.size(), 1u);
    EXPECT_TRUE(ui.updates[0].rebuilt);
    EXPECT_FALSE(ui.updates[0].show);
}

TEST(RunAssistantChecks, ReadsStateAndSelectsFirstItem)
{
    AssistUi ui;
    AppState st;
    MakeQuiet(st, ui);
    // The inputs come from three places: the version from the options, the vector jump from the
    // project and the crash control from the last export's flags. One hint from each must turn up.
    st.opts.PrefFSVersion = 1;
    uvo::test::Setup(st).project().NoVectorJump = true;
    st.exp.UsedCrashControl = true;
    EXPECT_TRUE(RunAssistantChecks(st, QStringLiteral("macro"), true));
    EXPECT_EQ(Keys(st.assist.items), QStringList({"VectorJumpFS98", "FS2kLoadBitmap", "Crash"}));
    EXPECT_EQ(st.assist.selected, 0);
    EXPECT_EQ(st.assist.clickedKey, QStringLiteral("VectorJumpFS98"));  // the first entry is the chosen one
    // The third argument asks for the window, which is recorded on the latest notice.
    EXPECT_TRUE(ui.updates.back().show);
}

TEST(RunAssistantChecks, CompilerLogEntryGoneAfterExportEmptiedIt)
{
    AssistUi ui;
    AppState st;
    MakeQuiet(st, ui);
    // The phrase sits in the middle of a line, so the log is searched for it rather than compared
    // as a whole.
    st.exp.CompilerLog = QStringLiteral("Error: CORRUPTED POLYGON in line 7");
    RunAssistantChecks(st, QStringLiteral("macro"), false);
    EXPECT_EQ(Keys(st.assist.items), QStringList({"TexPoly"}));
    st.exp.CompilerLog.clear();  // what the next export does
    EXPECT_FALSE(RunAssistantChecks(st, QStringLiteral("macro"), false));
    // The entry must not outlive its cause: a run with an empty log builds the list anew instead
    // of adding to the old one.
    EXPECT_TRUE(st.assist.items.isEmpty());
}

TEST(RunAssistantChecks, OtherModeKeepsListAndReentryReturnsAtOnce)
{
    AssistUi ui;
    AppState st;
    MakeQuiet(st, ui);
    // Gives the list exactly one entry, whose removal or survival is easy to see.
    uvo::test::Setup(st).project().NoShadows = true;
    ASSERT_TRUE(RunAssistantChecks(st, QStringLiteral("macro"), false));
    // The cause is gone before the run with the other mode. The entry still being there afterwards
    // shows that this mode did not evaluate the checks again.
    uvo::test::Setup(st).project().NoShadows = false;
    EXPECT_TRUE(RunAssistantChecks(st, QStringLiteral("other"), true));
    EXPECT_EQ(Keys(st.assist.items), QStringList({"NoShadows"}));
    // The run with the other mode sends a notice too, but without the flag for a new list.
    EXPECT_FALSE(ui.updates.back().rebuilt);

    // The window's version box calls back while the list is shown.
    bool inner = true;
    ui.onUpdate = [&] { inner = RunAssistantChecks(st, QStringLiteral("macro"), true); };
    // False here because shadows are on again and this mode rebuilds the list, now empty. Without
    // the guard against re-entry, each notice would start another run and the calls would not end.
    EXPECT_FALSE(RunAssistantChecks(st, QStringLiteral("macro"), true));
    EXPECT_FALSE(inner);
    // The guard must be released at the end, or later runs would be refused as well.
    EXPECT_FALSE(st.assist.busy);
}

TEST(RunAssistantChecks, CityBuilderRunKeepsChosenVersion)
{
    AssistUi ui;
    AppState st;
    MakeQuiet(st, ui);
    // Adds the FixedScale hint for the CityBuilder run while version 0 stays without hints, so the
    // two lists cannot be confused.
    uvo::test::Setup(st).project().FixedScale = false;
    st.opts.PrefFSVersion = 0;
    EXPECT_TRUE(AssistantAfterExport(st, MacroKind::CityBuilder));
    EXPECT_EQ(Keys(st.assist.items),
              QStringList({"FS2kLoadBitmap", "FS2kNoShadowCorrection", "FixedScale", "VectorJump"}));
    EXPECT_EQ(st.opts.PrefFSVersion, 0);  // the designer's choice is what is saved at exit
    EXPECT_EQ(AssistantVersion(st), kVersionFS2000);  // what the box shows: the checks it gets
    // The flash draws attention to a list with entries after an export; the later API export
    // leaves this count at 1.
    EXPECT_EQ(ui.assistantFlashes, 1);
    // The assistant button rebuilds for the CityBuilder run still.
    RunAssistantChecks(st, QStringLiteral("macro"), true);
    EXPECT_EQ(st.assist.items.size(), 4);
    // An API export checks for the chosen version again; an empty list does not flash.
    EXPECT_FALSE(AssistantAfterExport(st, MacroKind::Api));
    EXPECT_EQ(ui.assistantFlashes, 1);
    // Choosing a version in the box stores it and shows the list.
    AssistantAfterExport(st, MacroKind::CityBuilder);
    AssistantVersionChosen(st, 1);
    EXPECT_EQ(st.opts.PrefFSVersion, 1);
    EXPECT_EQ(AssistantVersion(st), 1);
    // For version 1 the open scale and the shadow correction raise no hint, which leaves the load
    // bitmap alone.
    EXPECT_EQ(Keys(st.assist.items), QStringList({"FS2kLoadBitmap"}));
    EXPECT_TRUE(ui.updates.back().show);
}

// The version box shows the version the checks are made for: a stored value
// that no entry carries (the CityBuilder run's 5, a hand-edited setting) is
// checked as the entry it shows.
TEST(RunAssistantChecks, AVersionNoEntryCarriesIsCheckedAsTheEntryShown)
{
    // Values 0 to 3 have entries of their own. Below that range the FS98 entry is shown, above it
    // FS2000: -3 becomes 0, while 4, 5 and 99 become 2.
    const struct {
        int stored, shown;
    } cases[] = {{-3, kVersionFS98}, {0, kVersionFS98}, {1, kVersionCFS1}, {2, kVersionFS2000},
                 {3, kVersionCFS2},  {4, kVersionFS2000}, {5, kVersionFS2000}, {99, kVersionFS2000}};
    for (const auto& c : cases) {
        EXPECT_EQ(AssistantVersionEntry(c.stored), c.shown) << c.stored;
        AssistUi ui;
        AppState st;
        MakeQuiet(st, ui);
        st.opts.PrefFSVersion = Int16(c.stored);
        {
            auto e = uvo::test::Setup(st);
            e.project().FixedScale = false;
            e.project().NoVectorJump = true;
        }
        // Together with the open scale and the vector jump setting, this makes the lists of
        // versions 0, 1 and 2 differ, so a check made for the wrong one of them shows up.
        st.exp.UsedLandingBase = true;
        EXPECT_EQ(AssistantVersion(st), c.shown) << c.stored;
        EXPECT_EQ(AssistInputsFromState(st).version, c.shown) << c.stored;
        AssistInputs asShown = AssistInputsFromState(st);
        // Set explicitly, so the comparison below is made against the version shown even if the
        // expectation above has failed.
        asShown.version = c.shown;
        RunAssistantChecks(st, QStringLiteral("macro"), false);
        EXPECT_EQ(Keys(st.assist.items), Keys(AssistantChecks(asShown))) << c.stored;
    }
}

// Nothing clicked: the first entry of a new list is the chosen one, and its
// fix applies.
TEST(AssistantFix, TheFirstEntryIsChosenWithoutAClick)
{
    AssistUi ui;
    AppState st;
    MakeQuiet(st, ui);
    st.opts.PrefFSVersion = 2;
    // Takes the shadow correction hint off the list, which leaves FS2kLoadBitmap first and
    // VectorJump after it.
    uvo::test::Setup(st).project().NoShadowCorrection = true;
    ASSERT_TRUE(RunAssistantChecks(st, QStringLiteral("macro"), true));
    ASSERT_EQ(Keys(st.assist.items).first(), QStringLiteral("FS2kLoadBitmap"));
    // No click has taken place; the run itself has stored the first key as the chosen one.
    EXPECT_EQ(st.assist.clickedKey, QStringLiteral("FS2kLoadBitmap"));
    // The fix is given a button number and no entry; which entry it works on comes from the stored
    // key.
    EXPECT_TRUE(AssistantApplyFix(st, 0));
    EXPECT_TRUE(st.doc.project().UseLoadBitmap);
    EXPECT_FALSE(Keys(st.assist.items).contains(QStringLiteral("FS2kLoadBitmap")));
}

TEST(AssistantFix, EachFixChangesTheProjectOnly)
{
    // `done` checks the project after the button was pressed. For a button that opens the settings
    // it checks the reverse: that the value is still as it was.
    struct Case {
        const char* key;
        int button;
        std::function<void(AppState&)> setUp;
        std::function<bool(const AppState&)> done;
        int tab;  // project settings tab opened, 0 none
    };
    // Button 0 is the direct fix where there is one. FixedScale and DesignerName have none, so
    // their button 0 opens the settings, at tabs 1 and 4; the button 1 cases open tab 3.
    const std::vector<Case> cases = {
        {"FS2kLoadBitmap", 0, [](AppState& s) { s.opts.PrefFSVersion = 2; },
         [](const AppState& s) { return s.doc.project().UseLoadBitmap; }, 0},
        {"FS2kNoShadowCorrection", 0, [](AppState& s) { s.opts.PrefFSVersion = 2; },
         [](const AppState& s) { return s.doc.project().NoShadowCorrection; }, 0},
        {"NoShadows", 0, [](AppState& s) { uvo::test::Setup(s).project().NoShadows = true; },
         [](const AppState& s) { return !s.doc.project().NoShadows; }, 0},
        {"VectorJump", 0, [](AppState& s) { s.opts.PrefFSVersion = 2; },
         [](const AppState& s) { return s.doc.project().NoVectorJump; }, 0},
        {"VectorJumpFS98", 0, [](AppState& s) { uvo::test::Setup(s).project().NoVectorJump = true; },
         [](const AppState& s) { return !s.doc.project().NoVectorJump; }, 0},
        {"FixedScale", 0, [](AppState& s) { s.opts.PrefFSVersion = 2; uvo::test::Setup(s).project().FixedScale = false; },
         [](const AppState& s) { return !s.doc.project().FixedScale; }, 1},
        {"DesignerName", 0, [](AppState& s) { uvo::test::Setup(s).project().DesignerName.clear(); },
         [](const AppState& s) { return s.doc.project().DesignerName.isEmpty(); }, 4},
        {"FS2kLoadBitmap", 1, [](AppState& s) { s.opts.PrefFSVersion = 2; },
         [](const AppState& s) { return !s.doc.project().UseLoadBitmap; }, 3},
        {"NoShadows", 1, [](AppState& s) { uvo::test::Setup(s).project().NoShadows = true; },
         [](const AppState& s) { return s.doc.project().NoShadows; }, 3},
        {"VectorJumpFS98", 1, [](AppState& s) { uvo::test::Setup(s).project().NoVectorJump = true; },
         [](const AppState& s) { return s.doc.project().NoVectorJump; }, 3},
    };
    for (const Case& c : cases) {
        // Each case gets its own state, since a fix would otherwise change the list the next case
        // starts from.
        AssistUi ui;
        AppState st;
        MakeQuiet(st, ui);
        c.setUp(st);
        // Also keeps a Crash entry on the list. Without it, fixing NoShadows under version 0 would
        // empty the list and the checks on the first entry below could not hold.
        st.exp.UsedCrashControl = true;  // usage flags stay as the last export left them
        RunAssistantChecks(st, QStringLiteral("macro"), true);
        const int index = int(Keys(st.assist.items).indexOf(QLatin1String(c.key)));
        // A missing key gives -1, which must not reach the click. The assertion ends the whole
        // test, not just this case.
        ASSERT_GE(index, 0) << c.key;
        const auto captions = AssistantItemClicked(st, index);
        // A button without a caption is hidden, so a fix reached through one would be out of the
        // user's reach.
        EXPECT_FALSE(captions[c.button].isEmpty()) << c.key;
        EXPECT_TRUE(AssistantApplyFix(st, c.button)) << c.key;
        EXPECT_TRUE(c.done(st)) << c.key << " " << c.button;
        // Compares the full record: a direct fix must open no tab, and the others exactly one.
        EXPECT_EQ(ui.tabs, c.tab ? std::vector<int>{c.tab} : std::vector<int>{}) << c.key;
        // A direct fix changes what the project file stores; a fix that opens a
        // dialog (answered by the stand-in) changes nothing.
        EXPECT_EQ(st.doc.modified(), c.tab == 0) << c.key;
        EXPECT_TRUE(st.exp.UsedCrashControl);
        // The rebuilt list's first entry is the chosen one.
        ASSERT_FALSE(st.assist.items.isEmpty()) << c.key;
        EXPECT_EQ(st.assist.selected, 0) << c.key;
        EXPECT_EQ(st.assist.clickedKey, st.assist.items[0].key) << c.key;
        // Applying a fix runs the checks again and keeps the window up, with the dialog buttons
        // too, as the user may have changed settings there.
        EXPECT_TRUE(ui.updates.back().rebuilt && ui.updates.back().show) << c.key;
        if (c.tab == 0) {  // a direct fix takes the entry off the list
            EXPECT_FALSE(Keys(st.assist.items).contains(QLatin1String(c.key))) << c.key;
        }
    }
}

TEST(AssistantFix, CaptionsPerKey)
{
    using C = std::array<QString, 2>;
    // Shared by the captions that lead to the settings. The array index is the button number
    // passed to AssistantApplyFix.
    const QString open = QStringLiteral("Open Project Settings");
    EXPECT_EQ(AssistantFixCaptions("FS2kLoadBitmap"), (C{"Activate LoadBitmap", open}));
    EXPECT_EQ(AssistantFixCaptions("FS2kNoShadowCorrection"),
              (C{"Deactivate FS98 Shadow Correction", open}));
    EXPECT_EQ(AssistantFixCaptions("NoShadows"), (C{"Activate Shadows", open}));
    EXPECT_EQ(AssistantFixCaptions("VectorJump"), (C{"Deactivate VectorJump", open}));
    EXPECT_EQ(AssistantFixCaptions("VectorJumpFS98"), (C{"Activate VectorJump", open}));
    // The settings caption moves to button 0 when there is no direct fix, and the empty second
    // caption hides button 1.
    EXPECT_EQ(AssistantFixCaptions("FixedScale"), (C{open, ""}));
    EXPECT_EQ(AssistantFixCaptions("DesignerName"), (C{open, ""}));
    // These hints are advice without a remedy the assistant can apply, so both captions are empty.
    for (const char* k : {"Crash", "PolyColor", "LandingBase", "LandingBaseFS98", "TexPoly",
                          "ShadePoly", "FS98Transparence"})
        EXPECT_EQ(AssistantFixCaptions(k), (C{"", ""})) << k;
}

TEST(AssistantFix, ActsOnlyOnTheChosenEntry)
{
    AssistUi ui;
    AppState st;
    MakeQuiet(st, ui);
    // Gives a list that mixes entries with a direct fix, one that just opens the settings and,
    // through the crash flag, one with no fix at all.
    st.opts.PrefFSVersion = 2;
    uvo::test::Setup(st).project().FixedScale = false;
    st.exp.UsedCrashControl = true;
    RunAssistantChecks(st, QStringLiteral("macro"), true);
    // A clicked entry without a fix shows no button and fixes nothing.
    const int crash = int(Keys(st.assist.items).indexOf(QLatin1String("Crash")));
    EXPECT_EQ(AssistantItemClicked(st, crash), (std::array<QString, 2>{"", ""}));
    // The list does hold an entry with a fix for button 0. The refusal and the unchanged project
    // show that the call does not fall back to it.
    EXPECT_FALSE(AssistantApplyFix(st, 0));
    EXPECT_FALSE(st.doc.project().UseLoadBitmap);

    // An export rebuilds the list while an entry is clicked: the chosen entry
    // is the new list's first, and a fix acts on that one, as the window shows.
    uvo::test::Setup(st).project().NoShadows = true;
    // The clicked Crash entry is still on the new list, yet the choice goes back to the first
    // entry.
    AssistantAfterExport(st, MacroKind::Api);
    EXPECT_EQ(st.assist.selected, 0);
    EXPECT_EQ(st.assist.clickedKey, QStringLiteral("FS2kLoadBitmap"));
    // Rebuilding the list must not carry out a fix or open the settings by itself.
    EXPECT_TRUE(ui.tabs.empty());

    // Button 1 of FixedScale is hidden.
    AssistantItemClicked(st, int(Keys(st.assist.items).indexOf(QLatin1String("FixedScale"))));
    EXPECT_FALSE(AssistantApplyFix(st, 1));
    EXPECT_TRUE(AssistantApplyFix(st, 0));
    // A single recorded tab covers both calls: the refused button 1 opened nothing, and button 0
    // opened tab 1.
    EXPECT_EQ(ui.tabs, std::vector<int>{1});
}
