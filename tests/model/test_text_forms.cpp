// The fast paths of the number forms, the code page and the line splitting
// against the general forms they stand in for: the same text, byte and line
// for every input, so that the files written and read stay as they were.
#include "model/projectfile.h"
#include "platform/convert.h"
#include "platform/fileio.h"
#include "support/locale_scope.h"

#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

using namespace uvo;

namespace {

using test::LocaleScope;

// The general forms, written with Qt's own conversions.
QString Digits(std::int64_t v)
{
    // Negating in unsigned arithmetic keeps the smallest 64-bit value defined: it becomes
    // 9223372036854775808, which a signed negation could not hold.
    return QString::number(v < 0 ? 0 - std::uint64_t(v) : std::uint64_t(v));
}
// The width counts digits only and the sign stands before the zeros, so -7 with n = 3 gives
// "-007". A number with more digits than n is written whole.
QString Zeros(std::int64_t v, int n) { return (v < 0 ? QStringLiteral("-") : QString()) + Digits(v).rightJustified(n, QLatin1Char('0')); }
// Here the sign counts towards the width: -7 with n = 4 gives two spaces and "-7".
QString At(std::int64_t v, int n) { return QString::number(v).rightJustified(n, QLatin1Char(' ')); }

std::vector<std::int64_t> SomeWholeNumbers()
{
    std::vector<std::int64_t> v{0, 1, -1, 9, -9, 10, 99, 100, -100, 999, 1000, 32767, -32768, 65535,
                                9999999, -9999999, 10000000, std::numeric_limits<std::int64_t>::max(),
                                std::numeric_limits<std::int64_t>::min()};
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    QRandomGenerator rng(22);
    // The range is -10000000 to 9999999, so both sides of the seven-digit limit can occur.
    for (int k = 0; k < 2000; ++k) v.push_back(std::int64_t(rng.bounded(20000000)) - 10000000);
    return v;
}

}  // namespace

TEST(TextForms, WholeNumbersWrittenAsTheGeneralFormsWriteThem)
{
    for (const std::int64_t v : SomeWholeNumbers()) {
        SCOPED_TRACE(v);
        EXPECT_EQ(PlainInt(v), QString::number(v));
        for (int n : {0, 2, 3, 4, 30, 70})  // 70: a padding longer than the small buffer
            EXPECT_EQ(FormatZeros(v, n), Zeros(v, n)) << n;
        for (int n : {0, 3, 4, 30, 70}) {
            // The text starts non-empty to show that appending keeps what is already there.
            QString t = QStringLiteral("x");
            AppendAt(t, v, n);
            EXPECT_EQ(t, QStringLiteral("x") + At(v, n)) << n;
            EXPECT_EQ(NumberText::At(v, n).view(), At(v, n)) << n;
        }
        QString t;
        // Two appends to one string: -9 must give "-9-009".
        AppendInt(t, v);
        AppendZeros(t, v, 3);
        EXPECT_EQ(t, QString::number(v) + Zeros(v, 3));
        EXPECT_EQ(NumberText::Spaced(v).view(), (v < 0 ? QString() : QStringLiteral(" ")) + QString::number(v));
        // Joined with %, the same text.
        const QString joined = u"<" % NumberText::Int(v) % u"|" % NumberText::Zeros(v, 4) % u">";
        EXPECT_EQ(joined, QStringLiteral("<") + QString::number(v) + QStringLiteral("|") + Zeros(v, 4) + QStringLiteral(">"));
    }
}

TEST(TextForms, PlainAndSpacedFormsOfWholeNumbersAsTheGFormWritesThem)
{
    // Whole numbers must read the same under a decimal point and a decimal comma.
    for (const QLocale& loc : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        LocaleScope scope(loc);
        for (const std::int64_t w : SomeWholeNumbers()) {
            const double v = double(w);
            // From 10^7 on the seven-digit form turns to an exponent, which Qt writes with a small
            // "e" and PlainNumber with a capital one. Those values are compared with fixed texts
            // below.
            if (std::fabs(v) < 1e7) {
                // Single precision: seven digits, an exponent from 10^7 on.
                EXPECT_EQ(PlainNumber(v), QString::number(v, 'g', 7)) << w;
                EXPECT_EQ(SpacedNumber(v), (v < 0 ? QString() : QStringLiteral(" ")) + QString::number(v, 'g', 7)) << w;
            }
            if (std::fabs(v) < 1e15) {
                EXPECT_EQ(PlainNumber(v, false), QString::number(v, 'g', 15)) << w;
            }
        }
        // At the edges of the digit forms and where single precision rounds.
        struct Case { double v; bool single; const char* plain; const char* spaced; };
        // In single precision 9999999.6 rounds to 10000000 and so takes the exponent, 16777217
        // becomes 16777216, and 1e-50 underflows to zero. Negative zero is written without its
        // sign. The null plain text marks the one value whose plain form is checked after the
        // loop.
        const Case cases[] = {
            {9999999, true, "9999999", " 9999999"},   {9999999.6, true, "1E+07", " 1E+07"},
            {-9999999.6, true, "-1E+07", "-1E+07"},   {1e7, true, "1E+07", " 1E+07"},
            {16777217, true, "1.677722E+07", " 1.677722E+07"},
            {999999999999999, false, "999999999999999", " 999999999999999"},
            {1e15, false, "1E+15", " 1E+15"},         {-0.0, true, "0", " 0"},
            {1e-50, true, "0", " 0"},                 {2.5, true, nullptr, " 2.5"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.v);
            QString plain = QString::fromLatin1(c.plain);
            plain.replace(QLatin1Char('.'), loc.decimalPoint());  // the plain form's separator
            if (c.plain) {
                EXPECT_EQ(PlainNumber(c.v, c.single), plain);
            }
            // The spaced form is compared without replacing the separator, so it must keep the
            // point under the German locale too.
            EXPECT_EQ(SpacedNumber(c.v, c.single), QString::fromLatin1(c.spaced));
        }
        EXPECT_EQ(PlainNumber(2.5), loc.language() == QLocale::German ? QStringLiteral("2,5") : QStringLiteral("2.5"));
    }
}

TEST(TextForms, PlainIntegersReadAsTheParserReadsThem)
{
    struct Case { const char* text; bool plain; };
    // Eighteen digits are still taken as plain and nineteen are not, even where the value would
    // fit 64 bits. Leading zeros and one sign are accepted; blanks, separators and exponents are
    // not.
    const Case cases[] = {
        {"0", true},     {"7", true},     {"-6", true},          {"+5", true},   {"-0", true},
        {"007", true},   {"-0006", true}, {"32767", true},       {"123456789012345678", true},
        {"1234567890123456789", false},   {"", false},           {"-", false},   {"+", false},
        {" 5", false},   {"5 ", false},   {"1.5", false},        {"1,5", false}, {"1e5", false},
        {"+-5", false},  {"0x10", false}, {"\xd9\xa3", false},   {"12abc", false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        const std::optional<double> v = PlainIntegerValue(text);
        // Stops the test on a mismatch, since the value is dereferenced below for each plain text.
        ASSERT_EQ(v.has_value(), c.plain);
        // The general reading gives the same number, the sign of -0 included.
        for (const NumberForm form : {NumberForm::User, NumberForm::Plain}) {
            const Checked<double> n = TextToNumber(text, form);
            if (c.plain) {
                ASSERT_TRUE(n.ok());
                EXPECT_EQ(n.value, *v);
                // Equality alone cannot tell -0 from 0, so the sign bit is compared as well.
                EXPECT_EQ(std::signbit(n.value), std::signbit(*v));
                bool ok = false;
                EXPECT_EQ(QLocale::c().toDouble(text, &ok), *v);
                EXPECT_TRUE(ok);
            }
        }
        double p = 0;
        if (c.plain) {
            ASSERT_TRUE(ParseProjectNumber(text, p));
            EXPECT_EQ(p, *v);
        }
    }
    // The other texts of a project file still go the general way.
    double p = 0;
    // Blanks around the number are accepted here, although PlainIntegerValue refuses them. Comma
    // and point each serve as the decimal separator, but a text holding both is refused.
    EXPECT_TRUE(ParseProjectNumber(QStringLiteral(" 12 "), p));
    EXPECT_EQ(p, 12);
    EXPECT_TRUE(ParseProjectNumber(QStringLiteral("1,5"), p));
    EXPECT_EQ(p, 1.5);
    EXPECT_TRUE(ParseProjectNumber(QStringLiteral("1.5E-05"), p));
    // Compared in single precision, where a few units in the last place may differ.
    EXPECT_FLOAT_EQ(float(p), 1.5e-5f);
    EXPECT_FALSE(ParseProjectNumber(QStringLiteral("12abc"), p));
    EXPECT_FALSE(ParseProjectNumber(QStringLiteral("1.000,5"), p));
    EXPECT_DOUBLE_EQ(Val(QStringLiteral("-17")), -17);
    EXPECT_DOUBLE_EQ(Val(QStringLiteral("+3")), 3);
}

TEST(TextForms, EveryCharacterEncodedAsItsWindows1252Byte)
{
    // What each byte decodes to, and so the byte of each character.
    std::map<char16_t, char> byteOf;
    for (int b = 0; b < 256; ++b) {
        const QString c = Cp1252Decode(QByteArray(1, char(b)));
        ASSERT_EQ(c.size(), 1);
        EXPECT_EQ(Cp1252Encode(c), QByteArray(1, char(b))) << b;
        byteOf[c[0].unicode()] = char(b);
    }
    EXPECT_EQ(byteOf.size(), 256u);
    EXPECT_EQ(Cp1252Decode(QByteArray("\x80\x81\x9f")), QStringView(u"\u20ac\u0081\u0178").toString());
    // Every other character has no byte: nothing is ever put in its place.
    for (int u = 0; u < 0x10000; ++u) {
        const QString c = QString(QChar(char16_t(u)));
        const auto it = byteOf.find(char16_t(u));
        if (it == byteOf.end()) {
            ASSERT_EQ(Cp1252Encode(c), std::nullopt) << u;
            ASSERT_EQ(Cp1252Unencodable(c), c) << u;
        } else {
            ASSERT_EQ(Cp1252Encode(c), QByteArray(1, it->second)) << u;
            ASSERT_TRUE(Cp1252Unencodable(c).isEmpty()) << u;
        }
    }
    // Long texts, plain ASCII and with other characters at their ends and in between.
    const QString ascii = QString(1000, QLatin1Char('a'));
    EXPECT_EQ(Cp1252Encode(ascii), QByteArray(1000, 'a'));
    const QString mixed = QStringView(u"\u20ac").toString() + ascii + QStringView(u"\u00e9").toString() + ascii + QStringView(u"\u201e").toString();
    EXPECT_EQ(Cp1252Encode(mixed), QByteArray("\x80") + QByteArray(1000, 'a') + QByteArray("\xe9")
                                       + QByteArray(1000, 'a') + QByteArray("\x84"));
    EXPECT_EQ(Cp1252Decode(Cp1252Encode(mixed).value()), mixed);
    EXPECT_EQ(JoinCrLf({QStringLiteral("UV"), QString(), mixed}),
              QByteArray("UV\r\n\r\n") + Cp1252Encode(mixed).value() + QByteArray("\r\n"));
    EXPECT_EQ(Cp1252Encode(QString()), QByteArray());
    // One character that has no byte anywhere refuses the whole text.
    const QString lost = ascii + QStringView(u"\u0100").toString() + ascii;
    EXPECT_EQ(Cp1252Encode(lost), std::nullopt);
    EXPECT_EQ(JoinCrLf({QStringLiteral("UV"), lost}), std::nullopt);
    EXPECT_EQ(FirstUnencodableLine({QStringLiteral("UV"), ascii, lost}), 3);
    EXPECT_EQ(FirstUnencodableLine({QStringLiteral("UV"), mixed}), 0);
}

// The characters a file cannot hold, as messages name them, and as the
// program's boxes drop them.
TEST(TextForms, CharactersOutsideWindows1252AreNamedAndDropped)
{
    const QString name = QStringLiteral("Łódź 🏠 „gut“ Łx");
    EXPECT_EQ(Cp1252Unencodable(name), QStringLiteral("Łź🏠"));  // each once; a character beyond U+FFFF is one
    EXPECT_EQ(CharacterList(Cp1252Unencodable(name)), QStringLiteral("Ł (U+0141), ź (U+017A), 🏠 (U+1F3E0)"));
    // Characters that show nothing by themselves are named by their code.
    EXPECT_EQ(CharacterList(QStringView(u"\u200b\u0301\u2028").toString()), QStringLiteral("U+200B, U+0301, U+2028"));
    // A lone half of a pair counts as one character that cannot be stored.
    EXPECT_EQ(Cp1252Unencodable(QStringView(u"a\xd83c").toString()), QStringView(u"\xd83c").toString());

    QString dropped;
    EXPECT_EQ(StorableText(QStringLiteral("Łódź\r\n Straße\t€"), &dropped), QStringLiteral("ódź Straße€").remove(QChar(0x17A)));
    EXPECT_EQ(dropped, QStringLiteral("Łź"));
    // Control characters and line separators are dropped without being named.
    EXPECT_EQ(StorableText(QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b") + QChar(0x85) + QChar(0x7f), &dropped),
              QStringLiteral("ab"));
    EXPECT_TRUE(dropped.isEmpty());
    EXPECT_EQ(StorableText(QStringLiteral("Größe €5 – „gut“"), &dropped), QStringLiteral("Größe €5 – „gut“"));
    EXPECT_TRUE(dropped.isEmpty());

    // A text file: the first line that cannot be stored, and its characters.
    const EncodedText e = EncodeTextFile(QStringLiteral("one\r\ntwo ä\r\nthree Ł and Ω\r\nfour ź"));
    EXPECT_EQ(e.bytes, std::nullopt);
    EXPECT_EQ(e.line, 3);
    EXPECT_EQ(e.characters, QStringLiteral("ŁΩ"));
}

TEST(TextForms, LinesSplitAtEveryKindOfLineEnd)
{
    QTemporaryDir dir;
    struct Case { QByteArray bytes; QStringList lines; };
    // CR LF counts as one end, but LF CR as two. In "d\r\r\ne" the lone CR ends "d" and the pair
    // after it ends an empty line. A final line end opens no further line, and trailing blanks
    // stay.
    const Case cases[] = {
        {"", {}},
        {"UV", {"UV"}},
        {"UV\r\n", {"UV"}},
        {"a\r\nb\nc\rd\r\r\ne", {"a", "b", "c", "d", "", "e"}},
        {"\r\n\r\n", {"", ""}},
        {"\n\r", {"", ""}},
        {"x\t \r\n\x80y\r\n", {"x\t ", QStringView(u"\u20acy").toString()}},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        const QString path = dir.filePath(QStringLiteral("t%1.txt").arg(k++));
        QFile f(path);
        // Opened without text mode, so the line ends reach the disk unchanged on every platform.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        // Closing flushes the bytes before the file is read back.
        f.close();
        // The old entry must be gone afterwards, even for the empty file: reading replaces the
        // list rather than adding to it.
        QStringList lines{QStringLiteral("old")};
        ASSERT_TRUE(ReadTextLines(path, lines));
        EXPECT_EQ(lines, c.lines);
    }
}
