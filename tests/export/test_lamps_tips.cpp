// The lamp animation file and the tip of the day.
#include "model/appstate.h"
#include "model/lamps.h"
#include "platform/failure.h"
#include "platform/fileio.h"
#include "platform/settings.h"
#include "platform/texts.h"
#include "support/recording_ui.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace uvo {
namespace {

// Checks LampAnimation and ShowTipOfDay against small files in a temporary folder that AppPath
// points to. SetUp joins one AppState to a settings store in that folder and to a recording
// window; a test then writes its input, calls the reader and looks at st.lamps, the combo entries,
// the messages or the last tip. The window copies the combo entries at a lamp table change, so the
// tests see what was announced as well as what the state holds. Two tests read the shipped files
// from the source folder instead.
class RecordingUi : public test::RecordingUi {
public:
    QStringList combo;
    int fills = 0;
    // What the lamp box shows when it is told the table changed.
    void recordState(const AppState& st, StateChanges what) override
    {
        test::RecordingUi::recordState(st, what);
        if (!(what & StateChange::LampTable)) return;
        combo = st.lamps.ComboEntries;
        ++fills;
    }
};

class LampTipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // lampFile writes into this folder, so it is made before any test body runs.
        QDir().mkpath(tmp.path() + QStringLiteral("/data"));
        st.AppPath = tmp.path();
        st.ui = &ui;
        ui.watch(st);
        settings = std::make_unique<SettingsStore>(tmp.path() + QStringLiteral("/s.ini"));
        st.settings = settings.get();
    }
    void lampFile(const QStringList& lines)
    {
        // A failed ASSERT_TRUE in a helper returns from the helper alone; the calling test is
        // marked as failed but runs on.
        ASSERT_TRUE(WriteFileAtomic(tmp.path() + QStringLiteral("/data/lamp.dat"), JoinCrLf(lines).value()));
    }
    void tips(const QStringList& lines)
    {
        ASSERT_TRUE(WriteFileAtomic(tmp.path() + QStringLiteral("/tips.txt"), JoinCrLf(lines).value()));
    }
    // The German tips beside tips.txt.
    void germanTips(const QStringList& lines)
    {
        QFile f(tmp.path() + QStringLiteral("/tips.de.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(QStringLiteral("\r\n")).toLatin1());
    }
    // Members are destroyed in reverse order: st goes before the settings and the ui it points to,
    // and tmp goes last, so the folder outlives the store whose ini file lies in it.
    QTemporaryDir tmp;
    RecordingUi ui;
    std::unique_ptr<SettingsStore> settings;
    AppState st;
};

TEST_F(LampTipTest, ReadsAnimationsUpToTheEndLine)
{
    // The header is accepted in any case, the line after it goes into the combo as it stands, and
    // the end mark counts even with spaces around it.
    lampFile({"[UVO]", "none", "Slow:1", "Fast:10", "  <END>  ", "Ignored:4"});
    LampAnimation(st);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ui.combo, (QStringList{"none", "Slow", "Fast"}));
    // "none" is not counted, so animation numbers start at 1 and match the combo index: entry 1 is
    // "Slow" in the combo and "1" in LampAnims.
    EXPECT_EQ(st.lamps.LampAnimCount, 2);
    EXPECT_EQ(st.lamps.LampAnims[1], QStringLiteral("1"));
    EXPECT_EQ(st.lamps.LampAnims[2], QStringLiteral("10"));
}

TEST_F(LampTipTest, NameEndsAtTheFirstColonAndTheFileMayEndEarly)
{
    lampFile({"xuvo", "none", "A:b:c"});
    LampAnimation(st);
    EXPECT_EQ(ui.combo, (QStringList{"none", "A"}));
    EXPECT_EQ(st.lamps.LampAnims[1], QStringLiteral("b:c"));
    // The second file stops after "none" and has no end mark. The count must drop from 1 to 0, so
    // nothing is carried over from the file read before.
    lampFile({"xUvO", "none"});
    LampAnimation(st);
    EXPECT_EQ(st.lamps.LampAnimCount, 0);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(LampTipTest, WrongHeaderIsReportedAndReadingGoesOn)
{
    lampFile({"lamps", "none", "A:1"});
    LampAnimation(st);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].endsWith(QStringLiteral(" could have errors!!!")));
    EXPECT_EQ(st.lamps.LampAnimCount, 1);
}

TEST_F(LampTipTest, MissingFileGivesOneComboEntry)
{
    LampAnimation(st);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], QStringLiteral("File ") + tmp.path() + QStringLiteral("/data/lamp.dat not found!!!"));
    EXPECT_EQ(ui.combo, QStringList{QStringLiteral("no animation available")});
    EXPECT_EQ(st.lamps.LampAnimCount, 0);
}

TEST_F(LampTipTest, BrokenFilesFailAndKeepTheCountAtZero)
{
    QStringList many{"[uvo]", "none"};
    // Makes 41 animations, A0 to A40, one more than the 40 that the shipped file is held to below.
    for (int i = 0; i < 41; ++i) many << QStringLiteral("A%1:%1").arg(i);
    lampFile(many);
    EXPECT_THROW(LampAnimation(st), RuntimeFailure);
    // The count stays at 0 after a failure although entries were read, so code that loops up to it
    // finds no half-read table.
    EXPECT_EQ(st.lamps.LampAnimCount, 0);
    // 42 is "none" plus all 41 names: the last name reached the combo although the read failed.
    EXPECT_EQ(ui.combo.size(), 42);  // the entries read so far stay in the combo
    lampFile({"[uvo]", "none", "A:1", "no colon"});
    EXPECT_THROW(LampAnimation(st), RuntimeFailure);
    EXPECT_EQ(ui.combo, (QStringList{"none", "A"}));
}

TEST_F(LampTipTest, ShippedLampFileIsValid)
{
    AppState shipped;
    RecordingUi u;
    shipped.ui = &u;
    shipped.AppPath = QStringLiteral(UVO_SOURCE_DIR);
    LampAnimation(shipped);
    EXPECT_TRUE(u.messages.isEmpty());
    EXPECT_GE(shipped.lamps.LampAnimCount, 10);
    EXPECT_LE(shipped.lamps.LampAnimCount, 40);
    for (int k = 1; k <= shipped.lamps.LampAnimCount; ++k) {
        bool ok = false;
        // The values are hexadecimal, so "10" means 16. Each must be a nonzero mask that fits in
        // 16 bits.
        const int mask = shipped.lamps.LampAnims[k].toInt(&ok, 16);
        EXPECT_TRUE(ok && mask > 0 && mask <= 0xffff) << k;
    }
}

TEST_F(LampTipTest, TipChosenByTheStartCounter)
{
    tips({"3", "first", "second", "third"});
    // The tip follows the remainder of counter by count: 7 mod 3 is 1 and gives "second", while 6
    // mod 3 is 0 and gives "first".
    settings->write(QStringLiteral("Counter"), 7);
    ShowTipOfDay(st);
    EXPECT_EQ(ui.lastTip, QStringLiteral("\n\nTips and hints:\n\nsecond"));
    settings->write(QStringLiteral("Counter"), 6);
    ShowTipOfDay(st);
    EXPECT_TRUE(ui.lastTip.endsWith(QStringLiteral("first")));
    // The heading depends on the language alone: it turns German here although tips.txt is the one
    // tip file in the folder.
    st.LanguageOffset = 4000;
    ShowTipOfDay(st);
    EXPECT_TRUE(ui.lastTip.startsWith(QStringLiteral("\n\nTips und Hinweise:\n\n")));
}

// A German session reads the German tips beside tips.txt; without them, and
// in English, tips.txt.
TEST_F(LampTipTest, AGermanSessionReadsTheGermanTipsWhereTheyAreShipped)
{
    tips({"2", "first", "second"});
    settings->write(QStringLiteral("Counter"), 3);
    st.LanguageOffset = kGermanOffset;
    ShowTipOfDay(st);
    EXPECT_EQ(ui.lastTip, QStringLiteral("\n\nTips und Hinweise:\n\nsecond"));
    // Counter and language are unchanged, so the new text comes from the file that has just
    // appeared; the choice of file is made at each call.
    germanTips({"2", "erster", "zweiter"});
    ShowTipOfDay(st);
    EXPECT_EQ(ui.lastTip, QStringLiteral("\n\nTips und Hinweise:\n\nzweiter"));
    st.LanguageOffset = kEnglishOffset;
    ShowTipOfDay(st);
    EXPECT_EQ(ui.lastTip, QStringLiteral("\n\nTips and hints:\n\nsecond"));
    // Without tips.txt an English session shows the product name; the German one its tips.
    QFile::remove(tmp.path() + QStringLiteral("/tips.txt"));
    ShowTipOfDay(st);
    EXPECT_EQ(ui.lastTip, ProductName());
    st.LanguageOffset = kGermanOffset;
    ShowTipOfDay(st);
    EXPECT_TRUE(ui.lastTip.endsWith(QStringLiteral("zweiter")));
}

TEST_F(LampTipTest, MissingOrBrokenTipFile)
{
    ShowTipOfDay(st);
    EXPECT_EQ(ui.lastTip, ProductName());
    ui.lastTip = QStringLiteral("before");
    // A count of zero, a count that is no number, and a count larger than the list. With counter
    // 3, the last one asks for tip 4 of a file that holds one.
    for (const QStringList& bad : {QStringList{"0", "a"}, QStringList{"many", "a"}, QStringList{"5", "a"}}) {
        tips(bad);
        settings->write(QStringLiteral("Counter"), 3);
        EXPECT_THROW(ShowTipOfDay(st), RuntimeFailure);
        // The text set before the loop is still there, so the failure comes before anything is
        // shown.
        EXPECT_EQ(ui.lastTip, QStringLiteral("before"));
    }
}

TEST_F(LampTipTest, TipCountBeyondItsTypeIsTheConversionsFailure)
{
    settings->write(QStringLiteral("Counter"), 3);
    // 32768 is one more than a signed 16-bit number holds. Numbers too large, even for a double
    // like 1e400, are an overflow, while infinities and nan in words are a type mismatch.
    const struct {
        const char* first;
        const char* failure;
    } cases[] = {{"1e38", "Overflow"}, {"32768", "Overflow"}, {"1e400", "Overflow"},
                 {"inf", "Type mismatch"}, {"nan", "Type mismatch"}, {"-inf", "Type mismatch"}};
    for (const auto& c : cases) {
        tips({c.first, "a", "b"});
        try {
            ShowTipOfDay(st);
            // Without this line a call that throws nothing would pass unnoticed, since the check
            // of the text sits in the catch block.
            ADD_FAILURE() << c.first << ": no failure";
        } catch (const RuntimeFailure& f) {
            EXPECT_TRUE(f.text.startsWith(QString::fromLatin1(c.failure) + QStringLiteral(" ("))) << f.text.toStdString();
        }
    }
    // A counter typed in by hand beyond 16 bits counts as 0.
    tips({"2", "even", "odd"});
    settings->write(QStringLiteral("Counter"), QStringLiteral("1e38"));
    ShowTipOfDay(st);
    EXPECT_TRUE(ui.lastTip.endsWith(QStringLiteral("even")));
}

TEST_F(LampTipTest, ShippedTipsMatchTheirCount)
{
    for (const char* name : {"tips.txt", "tips.de.txt"}) {
        SCOPED_TRACE(name);
        QStringList lines;
        ASSERT_TRUE(ReadTextLines(QStringLiteral(UVO_SOURCE_DIR "/") + QLatin1String(name), lines));
        ASSERT_FALSE(lines.isEmpty());
        // toInt gives 0 for a first line that is no number, which the next check then rejects.
        const int n = lines[0].toInt();
        EXPECT_GE(n, 20);
        EXPECT_EQ(lines.size(), n + 1);
        for (int i = 1; i <= n; ++i) EXPECT_FALSE(lines[i].trimmed().isEmpty()) << i;
    }
    // The German tips are German, written in Windows-1252 as the reader reads them.
    QStringList german;
    ASSERT_TRUE(ReadTextLines(QStringLiteral(UVO_SOURCE_DIR "/tips.de.txt"), german));
    const QString all = german.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("Größe"))) << "umlauts read back as written";
    // Read as UTF-8, the single umlaut bytes of Windows-1252 would turn into replacement
    // characters.
    EXPECT_FALSE(all.contains(QChar::ReplacementCharacter));
}

}  // namespace
}  // namespace uvo
