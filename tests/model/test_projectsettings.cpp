// The project settings as the dialog shows and stores them: the opening, the
// scale text, the corrections of the number boxes, OK onto the project header,
// "Save as default", the picture choice and the configuration assistant.
#include "model/appstate.h"
#include "model/projectfile.h"
#include "platform/texts.h"
#include "windowrules/projectsettings.h"

#include "support/files.h"
#include "support/locale_scope.h"
#include "support/recording_ui.h"
#include "support/state_test.h"

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <deque>
#include <memory>

#include <gtest/gtest.h>

using namespace uvo;

namespace {

// Shared fixture for the settings tests. The base class supplies the application state `st`, the
// stored `settings` and the temporary folder `tmp`; this class adds a recording user interface and
// a fixed locale, so message texts and number formats don't depend on the machine that runs the
// tests.
class SettingsFormTest : public test::StateTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base version has to be called by
        // hand, and first, before this class hooks its own interface into the state.
        StateTest::SetUp();
        st.ui = &ui;
        ui.watch(st.doc);
    }

    // Constructed with the fixture, so it is in force before SetUp and the test body run. The
    // expected texts write decimals with a point; under a German default locale ScaleText gives
    // "0,5" instead of "0.5".
    test::LocaleScope english{QLocale(QLocale::English, QLocale::UnitedStates)};
    test::RecordingUi ui;
};

}  // namespace

TEST_F(SettingsFormTest, TheScaleTextOfEverySliderPosition)
{
    // The scale is 2 to the power (position - 16), and the number of units is its reciprocal.
    // Position 10 gives 2^-6 = 0.015625 and 64 units, position 16 gives 1 and 1, position 17 gives
    // 2 and 0.5.
    const char* const appended[] = {"64 units. Scale: 0.015625", "32 units. Scale: 0.03125",
                                    "16 units. Scale: 0.0625",   "8 units. Scale: 0.125",
                                    "4 units. Scale: 0.25",      "2 units. Scale: 0.5",
                                    "1 units. Scale: 1",         "0.5 units. Scale: 2"};
    // The slider runs from 10 to 17, one array entry per position, hence the index v - 10. A wider
    // range needs more entries in the array.
    for (int v = 10; v <= 17; ++v)
        EXPECT_EQ(ScaleText(1000, v), QStringLiteral("1 meter is equivalent to ") + QLatin1String(appended[v - 10]));
    // Two separate inputs decide the result: the first argument of ScaleText (1000 or 4000) picks
    // the language of the words, the default QLocale picks the decimal sign. The switch must come
    // after the English loop, which expects points.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ScaleText(4000, 17), QStringLiteral("1 Meter enspricht 0,5 Einheiten. Skalierung: 2"));
}

TEST_F(SettingsFormTest, TheOpeningShowsTheHeader)
{
    // The test helper hands out a writable header, so values can be planted that the dialog itself
    // would correct or refuse, such as a width of 0, a view 7 or an exponent of 20.
    ProjectHeader& pj = uvo::test::Setup(st).project();
    pj.BgX = -12;
    pj.BgY = 30000;
    pj.BgWidth = 0;
    pj.BgViewIndex = 7;
    pj.ScaleExponent = 20;
    pj.DefScale = 0.5f;
    pj.ScmType = QStringLiteral("Tower");
    st.opts.TexturePaths[1] = QStringLiteral("/scenery/tex/");
    // The form is a snapshot of the state taken here, so the header and the texture path must be
    // set before this call.
    const ProjectSettingsForm f = ProjectSettingsFrom(st);
    EXPECT_EQ(f.bgX, QStringLiteral("-12"));
    EXPECT_EQ(f.bgY, QStringLiteral("30000"));
    EXPECT_EQ(f.bgWidth, QStringLiteral("100"));  // a width of 0 or less
    EXPECT_EQ(f.bgView, 2);                        // any other view: the top view
    EXPECT_EQ(f.scaleSlider, 17);                  // the slider's end
    EXPECT_EQ(f.defScale, QStringLiteral("0.5"));
    EXPECT_EQ(f.scmType, QStringLiteral("Tower"));
    EXPECT_EQ(f.textureFolder, QStringLiteral("/scenery/tex/"));
    // The axis captions follow the view given as second argument: text 557 labels the X box in
    // view 1 but the Y box in view 2.
    EXPECT_EQ(BgXCaption(st, 1), st.text(557));
    EXPECT_EQ(BgYCaption(st, 1), st.text(558));
    EXPECT_EQ(BgYCaption(st, 2), st.text(557));
}

TEST_F(SettingsFormTest, OkStoresEveryFieldAndTheThreeDefaults)
{
    // Starting from the current state leaves the fields not named below at valid values. The test
    // then mixes ordinary input with input that must be corrected on storing: fractions, a width
    // of 0, an empty folder, a scale that is no number.
    ProjectSettingsForm f = ProjectSettingsFrom(st);
    f.fixedScale = true;
    f.scaleSlider = 13;
    // The slider position counts only together with this flag; without it the header keeps its old
    // exponent, whatever scaleSlider says.
    f.scaleMoved = true;
    f.bgVisible = true;
    f.bgX = QStringLiteral("2.5");
    f.bgY = QStringLiteral("-3.5");
    f.bgWidth = QStringLiteral("0");
    f.bgFile = QStringLiteral("/maps/field.bmp");
    f.bgView = 1;
    f.noShadows = true;
    f.useLoadBitmap = true;
    f.noShadowCorrection = false;
    f.noVectorJump = true;
    f.scmType = QStringLiteral("Hangar");
    f.description = QStringLiteral("desc");
    f.projectName = QStringLiteral("proj");
    f.designerName = QStringLiteral("me");
    f.textureFolder = QString();
    f.defScale = QStringLiteral("abc");
    // The fourth byte is deliberately not zero: storing the colour takes over 10, 20 and 30 and
    // sets the last byte to 0, as the comparison below expects.
    f.cityBuilderColor = {10, 20, 30, 99};
    // The refusal check comes before the storing, and an empty text means the form is accepted.
    // Input that has a correction of its own, like the width "0" or the scale "abc", is therefore
    // no reason to refuse.
    EXPECT_TRUE(ProjectSettingsRefusal(st, f).isEmpty());
    ApplyProjectSettings(st, f);
    const ProjectHeader& pj = st.doc.project();
    EXPECT_EQ(pj.ScaleExponent, 13);
    // Derived from the exponent: 2^(13 - 16) = 0.125.
    EXPECT_FLOAT_EQ(pj.MetresPerUnit, 0.125f);
    EXPECT_TRUE(pj.FixedScale);
    EXPECT_EQ(pj.BgX, 2);    // halves to the even neighbour
    EXPECT_EQ(pj.BgY, -4);
    EXPECT_EQ(pj.BgWidth, 100);
    EXPECT_EQ(pj.BgFile, QStringLiteral("/maps/field.bmp"));
    EXPECT_TRUE(pj.BgVisible);
    EXPECT_EQ(pj.BgViewIndex, 1);
    EXPECT_TRUE(pj.NoShadows);
    EXPECT_TRUE(pj.UseLoadBitmap);
    EXPECT_FALSE(pj.NoShadowCorrection);
    EXPECT_TRUE(pj.NoVectorJump);
    EXPECT_EQ(pj.ScmType, QStringLiteral("Hangar"));
    EXPECT_EQ(pj.MacroDescription, QStringLiteral("desc"));
    EXPECT_EQ(pj.ProjectName, QStringLiteral("proj"));
    EXPECT_EQ(pj.DesignerName, QStringLiteral("me"));
    EXPECT_EQ(st.opts.TexturePaths[1], QStringLiteral("/"));  // an empty folder ends in "/" too
    // ApplyProjectSettings also writes the corrected texts back into the form it was given, so the
    // caller sees what was stored.
    EXPECT_EQ(f.textureFolder, QStringLiteral("/"));
    EXPECT_FLOAT_EQ(pj.DefScale, 1.0f);
    EXPECT_EQ(f.defScale, QStringLiteral("1"));
    EXPECT_EQ(pj.CityBuilderColor, (RGBBytes{10, 20, 30, 0}));
    // Three of the check boxes also go to the stored settings, as the words "True" and "False".
    // The keys are spelled differently from each other and must be used exactly like this.
    EXPECT_EQ(settings->read(QStringLiteral("optFS2kLoadBitmap")), QStringLiteral("True"));
    EXPECT_EQ(settings->read(QStringLiteral("OptFs2kNoShadowCorrection")), QStringLiteral("False"));
    EXPECT_EQ(settings->read(QStringLiteral("optNoVectorJump")), QStringLiteral("True"));
    // Neither the project's names nor its scale become defaults.
    EXPECT_TRUE(settings->read(QStringLiteral("DefaultProjectName")).isEmpty());
    EXPECT_TRUE(st.doc.modified());  // the project file stores every one of these fields
}

TEST_F(SettingsFormTest, DefaultScaleAndNumberBoxRules)
{
    struct Case {
        const char* text;
        float stored;
    };
    // Only text that is no number, and zero, fall back to 1. A negative scale is a valid value and
    // stays: "-2" is stored as -2.
    const Case scales[] = {{"abc", 1}, {"0", 1}, {"-2", -2}, {"0.5", 0.5f}, {"", 1}};
    for (const Case& c : scales) {
        ProjectSettingsForm f = ProjectSettingsFrom(st);
        f.defScale = QString::fromLatin1(c.text);
        ApplyProjectSettings(st, f);
        EXPECT_FLOAT_EQ(st.doc.project().DefScale, c.stored) << c.text;
    }
    // Positions are corrected only when they can't be read as a number, and then to "0". A
    // fraction stays as typed, since the rounding to a whole number happens later, when the form
    // is stored.
    const std::pair<const char*, const char*> positions[] = {{"12", "12"}, {"x", "0"}, {"", "0"}, {"-7.5", "-7.5"}};
    for (const auto& [in, out] : positions) EXPECT_EQ(CorrectedBgPosition(QString::fromLatin1(in)), QLatin1String(out));
    // A width must be at least 1, tested before rounding: "0.9" would round to 1 but becomes
    // "100". The smallest width that stays is "1".
    const std::pair<const char*, const char*> widths[] = {{"250", "250"}, {"0", "100"}, {"0.9", "100"},
                                                          {"-5", "100"},  {"w", "100"}, {"1", "1"}};
    for (const auto& [in, out] : widths) EXPECT_EQ(CorrectedBgWidth(QString::fromLatin1(in)), QLatin1String(out));
}

TEST_F(SettingsFormTest, ANumberBeyondItsFieldIsRefusedWithTheRangeMessage)
{
    struct Case {
        const char* x;
        const char* width;
        const char* scale;
        QString message;
    };
    // The refusal names the X box by its caption, text 556, so the expected message is built from
    // the same text.
    const QString x = st.text(556);
    // Positions are rounded before the range is checked: -32768.6 becomes -32769 and is refused,
    // while 32767.4 becomes 32767 and passes. The scale 1e39 is a readable number but exceeds the
    // largest float, about 3.4E+38. An empty message means accepted.
    const Case cases[] = {
        {"40000", "100", "1", QStringLiteral("Value %1 must be within -32768 and 32767").arg(x)},
        {"-32768.6", "100", "1", QStringLiteral("Value %1 must be within -32768 and 32767").arg(x)},
        {"32767.4", "100", "1", QString()},
        {"0", "70000", "1", QStringLiteral("Value Width must be within 1 and 32767")},
        {"0", "-70000", "1", QString()},  // below 1: the width's own correction
        {"0", "100", "1e39", QStringLiteral("Value Default scale must be within -3.402823E+38 and 3.402823E+38")},
    };
    for (const Case& c : cases) {
        // A fresh form for each case, so that one case's out-of-range text can't cause the refusal
        // of the next. Nothing is stored here; the check only reports.
        ProjectSettingsForm f = ProjectSettingsFrom(st);
        f.bgX = QString::fromLatin1(c.x);
        f.bgWidth = QString::fromLatin1(c.width);
        f.defScale = QString::fromLatin1(c.scale);
        EXPECT_EQ(ProjectSettingsRefusal(st, f), c.message) << c.x << " " << c.width << " " << c.scale;
    }
}

TEST_F(SettingsFormTest, AnExponentBeyondTheSliderIsKeptUnlessTheSliderMoves)
{
    // The slider ends at 17, so the form shows 17 for this exponent. Storing the slider position
    // unasked would change the project's scale from 2^4 = 16 to 2^1 = 2 by merely pressing OK.
    uvo::test::Setup(st).project().ScaleExponent = 20;
    ProjectSettingsForm f = ProjectSettingsFrom(st);
    ApplyProjectSettings(st, f);
    EXPECT_EQ(st.doc.project().ScaleExponent, 20);
    EXPECT_FLOAT_EQ(st.doc.project().MetresPerUnit, 16.0f);
    // Taken anew from the state, which still holds the exponent 20; the slider again stands at 17,
    // and only the flag set next differs from the first pass.
    f = ProjectSettingsFrom(st);
    f.scaleMoved = true;  // moved away and back to the end
    ApplyProjectSettings(st, f);
    EXPECT_EQ(st.doc.project().ScaleExponent, 17);
    EXPECT_FLOAT_EQ(st.doc.project().MetresPerUnit, 2.0f);
}

TEST_F(SettingsFormTest, SaveAsDefaultStoresTheNamesAndTheFolderAtOnce)
{
    // The result is the folder with its closing slash, ready to be shown in the box. The call
    // writes the settings and the texture path in the running options directly, with no
    // ApplyProjectSettings needed.
    EXPECT_EQ(SaveProjectDefaults(st, QStringLiteral("Airfield"), QStringLiteral("Kim"), QStringLiteral("/tex")),
              QStringLiteral("/tex/"));
    EXPECT_EQ(settings->read(QStringLiteral("DefaultProjectName")), QStringLiteral("Airfield"));
    EXPECT_EQ(settings->read(QStringLiteral("DefaultDesignerName")), QStringLiteral("Kim"));
    EXPECT_EQ(settings->read(QStringLiteral("texture1")), QStringLiteral("/tex/"));
    EXPECT_EQ(st.opts.TexturePaths[1], QStringLiteral("/tex/"));
}

namespace {

// The open dialog answers with a file; message boxes are recorded.
struct PickUi : test::RecordingUi {
    // The answer the dialog gives; while it is empty the dialog counts as cancelled.
    QString pick;
    QString initDir, filter;
    // Besides answering, it keeps the filter and the start folder it was called with, so the test
    // can check what the user would have been offered.
    QString openFileDialog(FileDialogKind, const QString& f, const QString& dir) override
    {
        filter = f;
        initDir = dir;
        return pick;
    }
};

}  // namespace

TEST_F(SettingsFormTest, ThePictureChoiceRefusesMissingAndUnreadableFiles)
{
    PickUi pick;
    st.ui = &pick;
    // The stored "UVO" folder is where the file dialog has to start, which the initDir check below
    // relies on.
    settings->write(QStringLiteral("UVO"), tmp.path() + QStringLiteral("/"));
    // A real picture of 8 x 4 pixels whose name is in mixed case; the size serves at the end as
    // proof that this file was read.
    QImage(8, 4, QImage::Format_RGB32).save(tmp.filePath(QStringLiteral("Field.BMP")), "BMP");
    // The extension fits but the content is plain text, so a check of the name alone would let
    // this file pass.
    test::PutFile(tmp.filePath(QStringLiteral("notes.bmp")), "no picture\n");

    // A cancelled dialog is not an error: no picture is chosen and no message may appear.
    EXPECT_FALSE(ChooseBackgroundPicture(st).chosen);  // cancelled
    EXPECT_TRUE(pick.messages.isEmpty());
    EXPECT_EQ(pick.filter, QStringLiteral("Image files|*.bmp;*.jpg;*.gif|All files|*.*"));
    EXPECT_EQ(pick.initDir, tmp.path() + QStringLiteral("/"));

    pick.pick = tmp.filePath(QStringLiteral("gone.bmp"));
    EXPECT_FALSE(ChooseBackgroundPicture(st).chosen);
    EXPECT_EQ(pick.messages.last(), st.text(568));

    pick.pick = tmp.filePath(QStringLiteral("notes.bmp"));
    EXPECT_FALSE(ChooseBackgroundPicture(st).chosen);
    EXPECT_EQ(pick.messages.last(), st.text(659));

    pick.pick = tmp.filePath(QStringLiteral("field.bmp"));  // matched without regard to case
    const PictureChoice c = ChooseBackgroundPicture(st);
    EXPECT_TRUE(c.chosen);
    // The path returned carries the spelling found on the disk, not the one typed, so the project
    // stores a name that also opens where case matters.
    EXPECT_EQ(c.path, tmp.filePath(QStringLiteral("Field.BMP")));
    EXPECT_EQ(c.picture.size(), QSize(8, 4));
}

namespace {

// The assistant's questions answered from a script, by their title and text.
struct ScriptUi : test::RecordingUi {
    // Answers are taken from the front, one per question asked through messageBoxWithDefault.
    std::deque<MsgResult> script;
    QStringList titles;
    QList<MsgResult> defaults;
    MsgResult messageBoxWithDefault(const QString& text, MsgButtons b, MsgIcon icon, const QString& title,
                                    MsgResult def) override
    {
        titles << title;
        defaults << def;
        messages << text;
        // With the script used up, an unexpected question is answered with Cancel, so the
        // assistant comes to an end instead of the test reading from an empty queue.
        if (script.empty()) return MsgResult::Cancel;
        const MsgResult r = script.front();
        script.pop_front();
        return r;
    }
    // A plain notice, used for the closing message: it takes no answer from the script and records
    // no default button. That is why a run can have one more title than it has defaults.
    MsgResult messageBox(const QString& text, MsgButtons b, MsgIcon, const QString& title) override
    {
        titles << title;
        messages << text;
        return MsgResult::Ok;
    }
};

}  // namespace

TEST_F(SettingsFormTest, TheConfigurationAssistantsAnswerPaths)
{
    using R = MsgResult;
    struct Case {
        const char* path;
        std::deque<MsgResult> answers;
        bool variableScale;
        AssistantBoxes boxes;  // Don't use VectorJump, No shadow correction, LoadBitmap, No shadows
        QString last;          // the closing message
    };
    // A mixed starting state, so that a run that must leave the boxes alone can be told from one
    // that sets them, including the runs that switch everything off.
    const AssistantBoxes before{true, false, true, true};
    const QString e98 = QStringLiteral(
        "Please note that UVO is optimized for FS2000. Some objects and features won't work with FS98.");
    const QString e2k = QStringLiteral("I hope this helped you to configure your UVO project.");
    const QString advice = QStringLiteral(
        "\r\nUse the 'Fixed scale' feature if you want to create more detailed objects. You'll find it when you "
        "switch to 'Scale'. I recommend you to use 0.25 or 0.125 as a scale value.");
    // The answers are read in order: start, simulator (Yes for FS98), then the questions of that
    // branch. A Cancel at the start, at the simulator or at FS2000/CFS 1 leaves the boxes as they
    // were; at the later FS98 question it counts as No and the run still finishes. The CFS 1 case
    // also runs with a variable scale, yet gets no scale advice.
    const Case cases[] = {
        {"FS98, no wrong-sided textures", {R::Ok, R::Yes, R::No}, false, {false, false, false, false}, e98},
        {"FS98, wrong-sided, no shadows refused", {R::Ok, R::Yes, R::Yes, R::No}, false, {false, false, false, false}, e98},
        {"FS98, wrong-sided, Cancel counts as No", {R::Ok, R::Yes, R::Cancel}, false, {false, false, false, false}, e98},
        {"FS98, wrong-sided, no shadows accepted", {R::Ok, R::Yes, R::Yes, R::Yes}, false, {false, true, false, true}, e98},
        {"FS2000, no VectorJump", {R::Ok, R::No, R::Yes, R::No}, false, {true, true, true, false}, e2k},
        {"FS2000, VectorJump, variable scale", {R::Ok, R::No, R::Yes, R::Yes}, true, {false, true, true, false},
         e2k + advice},
        {"CFS 1", {R::Ok, R::No, R::No}, true, {false, false, true, false},
         QStringLiteral("Please note that UVO is optimized for FS2000. Some objects and features won't work with CFS.")},
        {"Cancel at the start", {R::Cancel}, false, before, QString()},
        {"Cancel at the simulator", {R::Ok, R::Cancel}, false, before, QString()},
        {"Cancel at FS2000 or CFS 1", {R::Ok, R::No, R::Cancel}, false, before, QString()},
    };
    for (const Case& c : cases) {
        ScriptUi script;
        // A copy, since the answers are removed as they are used up.
        script.script = c.answers;
        st.ui = &script;
        AssistantBoxes b = before;
        RunConfigurationAssistant(st, b, c.variableScale);
        EXPECT_EQ(b, c.boxes) << c.path;
        EXPECT_TRUE(script.script.empty()) << c.path;  // every scripted question was asked
        if (!c.last.isEmpty()) {
            EXPECT_EQ(script.messages.last(), c.last) << c.path;
            EXPECT_EQ(script.titles.last(), QStringLiteral("Finished")) << c.path;
        } else {
            // A cancelled run must not show the closing message, so the last title is that of the
            // question cancelled.
            EXPECT_NE(script.titles.last(), QStringLiteral("Finished")) << c.path;
        }
    }
    // The questions' titles and default buttons.
    ScriptUi script;
    // The longest FS98 path: four questions and then the closing notice, hence five titles below
    // but only four default buttons.
    script.script = {R::Ok, R::Yes, R::Yes, R::Yes};
    st.ui = &script;
    AssistantBoxes b;
    RunConfigurationAssistant(st, b, false);
    EXPECT_EQ(script.titles, (QStringList{QStringLiteral("Configuration assistant"), QStringLiteral("FS version"),
                                          QStringLiteral("FS98"), QStringLiteral("FS98"), QStringLiteral("Finished")}));
    EXPECT_EQ(script.defaults, (QList<MsgResult>{R::Ok, R::No, R::No, R::Yes}));
}

// Text pasted into the boxes may bring line breaks along; each field is one
// line of the project file, so a break would shift every later line.
TEST_F(SettingsFormTest, PastedLineBreaksStayOutOfTheProjectFileLines)
{
    // Breaks are removed without putting a blank in their place, whether CR, LF or both, inside
    // the text or at its end: "Field\nEast" becomes "FieldEast".
    ProjectSettingsForm f = ProjectSettingsFrom(st);
    f.description = QStringLiteral("Hangar row,\r\nnorth side");
    f.projectName = QStringLiteral("Field\nEast");
    f.designerName = QStringLiteral("Kim\r");
    f.scmType = QStringLiteral("Han\ngar");
    ApplyProjectSettings(st, f);
    EXPECT_EQ(st.doc.project().MacroDescription, QStringLiteral("Hangar row,north side"));
    EXPECT_EQ(st.doc.project().ProjectName, QStringLiteral("FieldEast"));
    EXPECT_EQ(st.doc.project().DesignerName, QStringLiteral("Kim"));
    EXPECT_EQ(st.doc.project().ScmType, QStringLiteral("Hangar"));

    const QStringList lines = ProjectFileLines(st);
    // An assertion that ends the test, because the lines up to index 23 are read below and a
    // shorter list would be read past its end.
    ASSERT_GT(lines.size(), 24);
    // Each line is a key directly followed by its value, here "D" and the description. The fixed
    // indices show that no break has moved the later lines.
    EXPECT_EQ(lines[6], QStringLiteral("DHangar row,north side"));
    EXPECT_TRUE(lines[7].startsWith(QLatin1String("Date")));
    EXPECT_EQ(lines[8], QStringLiteral("ProjectFieldEast"));
    EXPECT_EQ(lines[9], QStringLiteral("DesignerKim"));
    EXPECT_EQ(lines[23], QStringLiteral("ScmTypeHangar"));

    // The defaults are passed as plain texts and not through the form, so the breaks have to be
    // removed on this path too.
    SaveProjectDefaults(st, QStringLiteral("Field\r\nEast"), QStringLiteral("Kim\n"), QString());
    EXPECT_EQ(settings->read(QStringLiteral("DefaultProjectName")), QStringLiteral("FieldEast"));
    EXPECT_EQ(settings->read(QStringLiteral("DefaultDesignerName")), QStringLiteral("Kim"));
}
