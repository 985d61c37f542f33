/*
 * Checks the small helpers the model rests on: rounding and number texts, 16-bit narrowing,
 * catalogue lookup, the settings store, the two-language string table and the file helpers. The
 * tests share no state; each builds its own input, mostly a table of cases walked by a loop, and
 * puts real files in a temporary folder. Some chain two helpers, so that the output of one must
 * suit the next: a stored boolean is read back through TextToBool, and lines joined by JoinCrLf
 * are written atomically and read again by ReadTextLines.
 */
#include "model/catalog.h"
#include "platform/convert.h"
#include "platform/failure.h"
#include "platform/fileio.h"
#include "platform/settings.h"
#include "platform/texts.h"
#include "support/locale_scope.h"

#include <QDir>
#include <cmath>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;
using test::LocaleScope;

TEST(Convert, RoundingRules)
{
    struct Case { double v; long long even, floor, up; };
    // Halves are where the three rules part. 2.5 and 3.5 go to the even neighbours 2 and 4, and
    // RoundHalfUp moves halves towards plus infinity, so -3.5 gives -3 there but -4 by the other
    // two.
    const Case cases[] = {
        {2.5, 2, 2, 3}, {3.5, 4, 3, 4}, {-2.5, -2, -3, -2}, {-3.5, -4, -4, -3},
        {0.5, 0, 0, 1}, {-0.5, 0, -1, 0}, {1.4999, 1, 1, 1}, {-6.7, -7, -7, -7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.v), c.even) << c.v;
        EXPECT_EQ(IntFloor(c.v), c.floor) << c.v;
        EXPECT_EQ(RoundHalfUp(c.v), c.up) << c.v;
    }
}

TEST(Convert, Int16Range)
{
    EXPECT_EQ(ToInt16(32767.4).value(), 32767);
    EXPECT_EQ(ToInt16(-32768.5).value(), -32768);  // half to even stays in range
    // The range applies to the rounded value, not the input: 32767.4 becomes 32767 and fits, while
    // 32767.5 goes to the even 32768 and yields no value.
    EXPECT_FALSE(ToInt16(32767.5).has_value());
    EXPECT_FALSE(ToInt16(40000).has_value());
    EXPECT_EQ(TextToInt16(QStringLiteral(" 12 ")).value(), 12);
    EXPECT_FALSE(TextToInt16(QStringLiteral("abc")).has_value());
    // Text out of range gives no value either; it is neither clamped nor wrapped.
    EXPECT_FALSE(TextToInt16(QStringLiteral("99999")).has_value());
}

TEST(Convert, Val)
{
    struct Case { const char* text; double v; };
    // Blanks are skipped even between digits, and reading stops at the first character that cannot
    // continue the number. A comma is such a character, so "3,5" is 3 in any locale. Text without
    // a leading number is 0, not a failure.
    const Case cases[] = {
        {"12", 12}, {"  1 2 3", 123}, {"-4.5abc", -4.5}, {"abc", 0}, {"", 0},
        {"1e3", 1000}, {"&H1F", 31}, {".5", 0.5}, {"3,5", 3},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.v) << c.text;
}

TEST(Convert, Masks)
{
    // The count is a minimum of digits and leaves out the sign: -6 at 4 is a minus and four
    // digits, and 123 at 2 keeps all three.
    EXPECT_EQ(FormatZeros(-6, 4), QStringLiteral("-0006"));
    EXPECT_EQ(FormatZeros(7, 2), QStringLiteral("07"));
    EXPECT_EQ(FormatZeros(123, 2), QStringLiteral("123"));
    EXPECT_EQ(FormatZeros(5, 3), QStringLiteral("005"));
    EXPECT_EQ(FormatAt(QStringLiteral("5"), 3), QStringLiteral("  5"));
    EXPECT_EQ(FormatAt(QStringLiteral("-120"), 3), QStringLiteral("-120"));  // never cut
    EXPECT_EQ(FormatAt(QStringLiteral("42"), 4), QStringLiteral("  42"));
    EXPECT_EQ(FormatDateYYMMDD(QDate(2004, 3, 9)), QStringLiteral("04-03-09"));
}

TEST(Convert, NumberForms)
{
    {
        LocaleScope en(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(PlainNumber(0.25), QStringLiteral("0.25"));
        EXPECT_EQ(PlainNumber(1500), QStringLiteral("1500"));
        // Without a second argument the number has single precision, hence seven significant
        // digits.
        EXPECT_EQ(PlainNumber(1.0 / 3.0), QStringLiteral("0.3333333"));
        // The exponent form: single precision from 10^7 up and below 10^-4
        // (double precision from 10^15), upper-case E with a sign and two digits.
        struct Case { double v; bool single; const char* text; };
        // The digits are rounded before the form is written: 12345678 keeps seven of them as
        // 1.234568. Trailing zeros go, so 1e7 has no point at all, and negative zero loses its
        // sign.
        const Case cases[] = {
            {9999999, true, "9999999"},     {1e7, true, "1E+07"},
            {12345678, true, "1.234568E+07"}, {1000000, true, "1000000"},
            {0.0001, true, "0.0001"},       {0.00001, true, "1E-05"},
            {-0.000025, true, "-2.5E-05"},  {1e14, false, "100000000000000"},
            {1e15, false, "1E+15"},         {-0.0, true, "0"},
        };
        for (const Case& c : cases)
            EXPECT_EQ(PlainNumber(c.v, c.single), QString::fromLatin1(c.text)) << c.v;
        // The leading blank holds the place of a minus sign; a negative number has the minus there
        // instead.
        EXPECT_EQ(SpacedNumber(0.00001), QStringLiteral(" 1E-05"));
    }
    {
        LocaleScope de(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(PlainNumber(0.25), QStringLiteral("0,25"));
        EXPECT_EQ(PlainNumber(-2.5), QStringLiteral("-2,5"));
        // The spaced form does not follow the locale.
        EXPECT_EQ(SpacedNumber(0.5), QStringLiteral(" .5"));
        // Unlike PlainNumber, this form drops the zero before the point.
        EXPECT_EQ(SpacedNumber(-0.5), QStringLiteral("-.5"));
        EXPECT_EQ(SpacedNumber(12), QStringLiteral(" 12"));
        EXPECT_EQ(SpacedNumber(-1.25), QStringLiteral("-1.25"));
        EXPECT_EQ(SpacedNumber(0), QStringLiteral(" 0"));
        // Text read back in either separator.
        EXPECT_DOUBLE_EQ(LocaleToDouble(QStringLiteral("0,25")), 0.25);
        // The point groups thousands in German, so a plain locale parse could refuse this text or
        // read it as 25.
        EXPECT_DOUBLE_EQ(LocaleToDouble(QStringLiteral("0.25")), 0.25);
    }
}

TEST(Convert, Booleans)
{
    EXPECT_EQ(BoolText(true), QStringLiteral("True"));
    EXPECT_EQ(BoolText(false), QStringLiteral("False"));
    EXPECT_EQ(TextToBool(QStringLiteral("true")).value(), true);
    EXPECT_EQ(TextToBool(QStringLiteral("False")).value(), false);
    EXPECT_EQ(TextToBool(QStringLiteral("-1")).value(), true);
    EXPECT_EQ(TextToBool(QStringLiteral("0")).value(), false);
    // Unknown text is no value rather than False, so a caller has to test the result before taking
    // it.
    EXPECT_FALSE(TextToBool(QStringLiteral("maybe")).has_value());
    // True is -1 as a number, which agrees with the text "-1" being read as true above.
    EXPECT_EQ(BoolValue(true), -1);
    EXPECT_EQ(BoolValue(false), 0);
}

TEST(Failures, SixteenBitFieldsRoundThenFailWithOverflow)
{
    // The flag speaks for the nearest value only, and nearest is not looked at when it is false.
    // The two roundings can fail apart: 32767.6 overflows to 32768 but floors to 32767, while
    // -32768.4 rounds to -32768 but floors to -32769.
    struct Case { double v; int nearest, floor; bool fits; };
    const Case cases[] = {
        {2.5, 2, 2, true}, {-2.5, -2, -3, true}, {32767.4, 32767, 32767, true},
        {-32768.4, -32768, -32769, true}, {32767.6, 0, 32767, false}, {-32768.6, 0, -32769, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        if (c.fits) EXPECT_EQ(FitHalfEven<Int16>(c.v).get(), c.nearest);
        else EXPECT_THROW(FitHalfEven<Int16>(c.v).get(), RuntimeFailure);
        if (c.floor >= -32768) EXPECT_EQ(FitFloor<Int16>(c.v).get(), c.floor);
        else EXPECT_THROW(FitFloor<Int16>(c.v).get(), RuntimeFailure);
    }
    // Caught by hand because the text of the failure is compared too. FAIL leaves the test by a
    // return, so the handler below cannot swallow it.
    try {
        FitHalfEven<Int16>(1e9).get();
        FAIL();
    } catch (const RuntimeFailure& f) {
        EXPECT_EQ(f.text, QStringLiteral("Overflow"));
    }
    // NaN compares false with both bounds, so a check that only asks "too small or too large"
    // would let it through.
    EXPECT_THROW(FitFloor<Int16>(std::nan("")).get(), RuntimeFailure);
    EXPECT_EQ(SubscriptText(), QStringLiteral("Subscript out of range"));
    EXPECT_THROW(FailSubscript(), RuntimeFailure);
}

TEST(Catalogue, TheEntryOfAnObjectsTypeOrNone)
{
    CatalogState cat;
    cat.Catalog.assign(3, CatalogEntry{});  // two types and the spare entry
    cat.Catalog[0].TypeKey = QStringLiteral("Cube");
    cat.Catalog[1].TypeKey = QStringLiteral("Lamp");
    // The count, not the size of the list, limits the lookup. Type "3" would land on index 2, the
    // spare entry, and must find nothing.
    cat.ObjTypeCount = 2;
    struct Case { const char* typeNo; int index; };
    // Type numbers are texts that count from 1, so "1" is index 0. They are read as numbers:
    // blanks and "2.0" are accepted, and 99999, too large for 16 bits, finds nothing instead of
    // failing.
    const Case cases[] = {{"1", 0}, {" 2 ", 1}, {"2.0", 1}, {"3", -1}, {"0", -1}, {"-1", -1},
                          {"", -1}, {"x", -1}, {"99999", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeNo);
        ObjectRecord o;
        o.TypeNo = QString::fromLatin1(c.typeNo);
        EXPECT_EQ(cat.indexOf(o), c.index);
        if (c.index < 0) {
            // The accessors differ in how they report a missing entry: a null pointer, an empty
            // key, or a thrown subscript failure.
            EXPECT_EQ(cat.entryOf(o), nullptr);
            EXPECT_TRUE(cat.typeKeyOf(o).isEmpty());
            try {
                cat.requireEntryOf(o);
                // Records the failure without leaving the test, so the remaining cases still run.
                ADD_FAILURE() << "no failure";
            } catch (const RuntimeFailure& f) {
                EXPECT_EQ(f.text, SubscriptText());
            }
        } else {
            // Addresses are compared, not contents: the caller gets the entry in the catalogue
            // itself, not a copy.
            EXPECT_EQ(cat.entryOf(o), &cat.Catalog[c.index]);
            EXPECT_EQ(&cat.requireEntryOf(o), &cat.Catalog[c.index]);
            // The key comes back in lower case, "cube" for "Cube".
            EXPECT_EQ(cat.typeKeyOf(o), cat.Catalog[c.index].TypeKey.toLower());
        }
    }
}

TEST(Settings, KeysWithoutRegardToCaseAndTextValues)
{
    QTemporaryDir dir;
    SettingsStore s(dir.filePath(QStringLiteral("UVO.ini")));
    EXPECT_EQ(s.read(QStringLiteral("NeverWritten")), QString());
    s.write(QStringLiteral("prefFSVersion"), 2);
    EXPECT_EQ(s.read(QStringLiteral("PrefFSVersion")), QStringLiteral("2"));
    s.write(QStringLiteral("UVO"), QStringLiteral("/home/me/projects/"));
    EXPECT_EQ(s.read(QStringLiteral("uvo")), QStringLiteral("/home/me/projects/"));
    // Writing in another case replaces the one value, it does not add a second.
    s.write(QStringLiteral("uvo"), QStringLiteral("/tmp/"));
    EXPECT_EQ(s.read(QStringLiteral("UVO")), QStringLiteral("/tmp/"));
    s.write(QStringLiteral("NoBltFeature"), true);
    EXPECT_EQ(s.read(QStringLiteral("noBLTfeature")), QStringLiteral("True"));
    EXPECT_EQ(TextToBool(s.read(QStringLiteral("NoBltFeature"))).value(), true);
    s.remove(QStringLiteral("NOBLTFEATURE"));
    EXPECT_FALSE(s.contains(QStringLiteral("NoBltFeature")));
    // The file is read directly next, past the store, so pending writes must have reached it.
    s.sync();
    // One section "UVO" in the file.
    QFile f(s.fileName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ini = f.readAll();
    EXPECT_TRUE(ini.contains("[UVO]"));
    // This search minds case, so a single hit also shows that the key is written in lower case.
    EXPECT_EQ(ini.count("uvo="), 1);
    f.close();

    // Texts with commas stay one text, also when typed into the file by hand.
    s.write(QStringLiteral("Credits"), QStringLiteral("Made by A, B and C"));
    EXPECT_EQ(s.read(QStringLiteral("credits")), QStringLiteral("Made by A, B and C"));
    const QString hand = dir.filePath(QStringLiteral("hand.ini"));
    QFile h(hand);
    ASSERT_TRUE(h.open(QIODevice::WriteOnly));
    h.write("[UVO]\nCredits=Me, you\n");
    h.close();
    // QSettings takes an unquoted comma in an INI value as a list separator; the text must still
    // come back whole, with the blank after the comma.
    EXPECT_EQ(SettingsStore(hand).read(QStringLiteral("Credits")), QStringLiteral("Me, you"));
}

TEST(Texts, BothLanguagesAndCaptions)
{
    EXPECT_EQ(ProductName(), QStringLiteral("Kestrova"));
    // A relative number plus the language offset gives the row: 564 is row 1564 in English and
    // 4564 in German.
    EXPECT_EQ(Text(564, 1000), QStringLiteral("Grid"));
    EXPECT_EQ(Text(564, 4000), QStringLiteral("Raster"));
    EXPECT_EQ(Text(539, 4000), QStringLiteral(" wurde nicht gefunden!"));
    EXPECT_EQ(CaptionFromTag(QStringLiteral("564"), QStringLiteral("old"), 4000), QStringLiteral("Raster"));
    EXPECT_EQ(CaptionFromTag(QStringLiteral("564"), QStringLiteral("old"), 1000), QStringLiteral("Grid"));
    // A tag that is empty or no number leaves the caption as it was.
    EXPECT_EQ(CaptionFromTag(QString(), QStringLiteral("old"), 1000), QStringLiteral("old"));
    EXPECT_EQ(CaptionFromTag(QStringLiteral("Grid"), QStringLiteral("old"), 1000), QStringLiteral("old"));
    EXPECT_THROW(Text(99, 1000), std::exception);
    // Every number has its text in both languages, and one row only.
    const StringTable& t = StringTable::instance();
    EXPECT_TRUE(t.duplicates().isEmpty()) << t.duplicates().join(QStringLiteral(", ")).toStdString();
    // A relative number stays below 3000, where its English place cannot be
    // the German place of another.
    for (int rel : t.relativeNumbers()) {
        // At 3000 the English row would be 4000, the German row of relative number 0.
        EXPECT_LT(rel, 3000);
        EXPECT_TRUE(t.has(rel + 1000) && t.has(rel + 4000)) << rel;
    }
    for (int n : t.numbers()) {
        // This number lies below both offsets; taking 1000 off would give -898, which has no pair
        // to look for.
        if (n == 102) continue;
        // Rows from 4000 up are German: 4564 and 1564 both lead back to 564.
        const int rel = n >= 4000 ? n - 4000 : n - 1000;
        EXPECT_TRUE(t.has(rel + 1000) && t.has(rel + 4000)) << rel;
    }
    for (const auto& [value, offset] : std::initializer_list<std::pair<const char*, int>>{
             {"1000", 1000}, {"4000", 4000}, {"2000", 1000}, {"abc", 1000}, {"", 1000}})
        EXPECT_EQ(LanguageOffsetFromSetting(QString::fromLatin1(value)), offset) << value;
}

TEST(Files, Cp1252AndCaseInsensitiveNames)
{
    const QString text = QStringLiteral("Größe €5 – „gut“");
    EXPECT_EQ(Cp1252Decode(Cp1252Encode(text).value()), text);
    EXPECT_EQ(Cp1252Encode(QStringLiteral("€")), QByteArray("\x80"));
    // A character without a Windows-1252 code makes the whole encoding fail; it is not replaced by
    // a question mark.
    EXPECT_EQ(Cp1252Encode(QStringLiteral("中")), std::nullopt);

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Data/Sub"));
    QFile f(dir.filePath(QStringLiteral("Data/Sub/UvoObj.DAT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    const QString want = dir.filePath(QStringLiteral("Data/Sub/UvoObj.DAT"));
    EXPECT_EQ(ResolveNoCase(dir.filePath(QStringLiteral("data/sub/uvoobj.dat"))), want);
    // Backslashes count as separators too.
    EXPECT_EQ(ResolveNoCase(dir.path() + QStringLiteral("\\DATA\\SUB\\UVOOBJ.dat")), want);
    EXPECT_TRUE(Fso::FileExists(dir.filePath(QStringLiteral("DATA/sub/uvoobj.dat"))));
    // The path exists, but it is a folder.
    EXPECT_FALSE(Fso::FileExists(dir.filePath(QStringLiteral("data/sub"))));
    EXPECT_TRUE(Fso::FolderExists(dir.filePath(QStringLiteral("data/SUB"))));
    // Only the last dot starts the extension.
    EXPECT_EQ(Fso::GetBaseName(QStringLiteral("C:\\a\\house.v2.uvo")), QStringLiteral("house.v2"));
    EXPECT_EQ(Fso::GetExtensionName(QStringLiteral("/a/house.uvo")), QStringLiteral("uvo"));
    EXPECT_EQ(Fso::GetExtensionName(QStringLiteral("/a/house")), QString());
    EXPECT_EQ(WithTrailingSlash(QStringLiteral("C:\\tex")), QStringLiteral("C:/tex/"));

    // Lines in CR LF; an atomic write replaces the whole file.
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    ASSERT_TRUE(WriteFileAtomic(path, JoinCrLf({QStringLiteral("UV"), QStringLiteral("Größe")}).value()));
    QFile g(path);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    // The last line ends in CR LF as well. The literal is split because "e" would otherwise be
    // read as another digit of the hex escape.
    EXPECT_EQ(g.readAll(), QByteArray("UV\r\nGr\xf6\xdf" "e\r\n"));
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(path, lines));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("UV"), QStringLiteral("Größe")}));
    QString err;
    // A missing parent folder is not created; the write fails and gives its reason.
    EXPECT_FALSE(WriteFileAtomic(dir.filePath(QStringLiteral("missing/x.txt")), "x", &err));
    EXPECT_FALSE(err.isEmpty());
}
