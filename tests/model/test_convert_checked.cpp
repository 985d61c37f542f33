// The checked conversion of numbers read from files and the settings, at the
// edges of every target type.
#include "platform/convert.h"
#include "platform/failure.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace uvo;

namespace {

constexpr auto None = NumberError::None;
constexpr auto Mismatch = NumberError::TypeMismatch;
constexpr auto Overflow = NumberError::Overflow;

class CheckedConversion : public ::testing::Test {
protected:
    // Pins Qt's default locale, which holds for the whole process, to C, so that a result that
    // depends on it does not change with the regional settings of the machine.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(CheckedConversion, TextToNumberAcceptsFiniteNumbersOnly)
{
    // The value column counts for rows with None; the zeros beside an error are filler. 3.4e39 is
    // too large for a single but fine for a double, while 1e400 lies beyond the double range
    // (about 1.8e308) and gives Overflow. The words for infinity and NaN are not taken as numbers
    // at all, hence Mismatch.
    const struct {
        const char* text;
        NumberError error;
        double value;
    } cases[] = {
        {"12", None, 12},          {" -7.25 ", None, -7.25},  {"1,5", None, 1.5},
        {"1E-05", None, 1e-5},     {"1e38", None, 1e38},      {"-1e308", None, -1e308},
        {"3.4e39", None, 3.4e39},  {"1e400", Overflow, 0},    {"-1e400", Overflow, 0},
        {"inf", Mismatch, 0},      {"-inf", Mismatch, 0},     {"nan", Mismatch, 0},
        {"NaN", Mismatch, 0},      {"infinity", Mismatch, 0}, {"", Mismatch, 0},
        {"  ", Mismatch, 0},       {"abc", Mismatch, 0},      {"12abc", Mismatch, 0},
    };
    for (const auto& c : cases) {
        const Checked<double> n = TextToNumber(QString::fromLatin1(c.text));
        EXPECT_EQ(n.error, c.error) << c.text;
        if (c.error == None) {
            EXPECT_DOUBLE_EQ(n.value, c.value) << c.text;
        }
        // IsNumeric has to agree with the conversion: it is false for both kinds of error, so
        // "1e400" is not numeric although it is written like a number.
        EXPECT_EQ(IsNumeric(QString::fromLatin1(c.text)), c.error == None) << c.text;
    }
    // The plain form of the data files: a point only, no group separators.
    EXPECT_EQ(TextToNumber(QStringLiteral(" 3 "), NumberForm::Plain).value, 3.0);
    // The default form reads this same text as 1.5, so the result hangs on the form passed in.
    EXPECT_EQ(TextToNumber(QStringLiteral("1,5"), NumberForm::Plain).error, Mismatch);
    EXPECT_EQ(TextToNumber(QStringLiteral("1,500"), NumberForm::Plain).error, Mismatch);
    EXPECT_EQ(TextToNumber(QStringLiteral("nan"), NumberForm::Plain).error, Mismatch);
    EXPECT_EQ(TextToNumber(QStringLiteral("1e999"), NumberForm::Plain).error, Overflow);
}

TEST_F(CheckedConversion, IntegerTypesAtTheirEdges)
{
    // Both powers of two are exact as doubles. Doubles are 1024 apart just below 2^63 and 2048
    // apart just above it, so the 64-bit rows step by these amounts; -2^63 - 1 would round back to
    // -2^63 and test nothing new.
    const double two31 = 2147483648.0, two63 = 9223372036854775808.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // One expected error per target type. The range is checked after rounding to even: 32767.5
    // becomes 32768 and overflows 16 bits, while 32766.5 becomes 32766 and fits. NaN and the
    // infinities count as Overflow here, since Mismatch is kept for text.
    const struct {
        double v;
        NumberError i16, i32, i64, u8;
    } cases[] = {
        {0, None, None, None, None},
        {255, None, None, None, None},
        {255.5, None, None, None, Overflow},        // halves to even: 256
        {256, None, None, None, Overflow},
        {-0.5, None, None, None, None},             // -0 is 0
        {-1, None, None, None, Overflow},
        {32767, None, None, None, Overflow},
        {32767.5, Overflow, None, None, Overflow},  // 32768
        {32766.5, None, None, None, Overflow},      // 32766
        {32768, Overflow, None, None, Overflow},
        {-32768, None, None, None, Overflow},
        {-32768.5, None, None, None, Overflow},     // -32768
        {-32769, Overflow, None, None, Overflow},
        {two31 - 1, Overflow, None, None, Overflow},
        {two31, Overflow, Overflow, None, Overflow},
        {-two31, Overflow, None, None, Overflow},
        {-two31 - 1, Overflow, Overflow, None, Overflow},
        {two63 - 1024, Overflow, Overflow, None, Overflow},  // the last double below 2^63
        {two63, Overflow, Overflow, Overflow, Overflow},
        {-two63, Overflow, Overflow, None, Overflow},
        {-two63 - 2048, Overflow, Overflow, Overflow, Overflow},
        {1e38, Overflow, Overflow, Overflow, Overflow},
        {inf, Overflow, Overflow, Overflow, Overflow},
        {-inf, Overflow, Overflow, Overflow, Overflow},
        {nan, Overflow, Overflow, Overflow, Overflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(FitHalfEven<std::int16_t>(c.v).error, c.i16);
        EXPECT_EQ(FitHalfEven<std::int32_t>(c.v).error, c.i32);
        EXPECT_EQ(FitHalfEven<std::int64_t>(c.v).error, c.i64);
        EXPECT_EQ(FitHalfEven<std::uint8_t>(c.v).error, c.u8);
        // ToInt16 tells success by holding a value, so it must be filled exactly where the 16-bit
        // column says None.
        EXPECT_EQ(ToInt16(c.v).has_value(), c.i16 == None);
        // RoundHalfEven returns a bare 64-bit number with no room for an error. It throws where
        // the checked form reports Overflow, so the i64 column decides for both.
        if (c.i64 == None) {
            EXPECT_EQ(RoundHalfEven(c.v), FitHalfEven<std::int64_t>(c.v).value);
        } else {
            EXPECT_THROW(RoundHalfEven(c.v), RuntimeFailure);
        }
    }
    EXPECT_EQ(FitHalfEven<std::int16_t>(-32768.5).value, -32768);
    // The range is not symmetric: -2^63 is the lowest 64-bit value, while +2^63 already overflows
    // in the table.
    EXPECT_EQ(FitHalfEven<std::int64_t>(-two63).value, std::numeric_limits<std::int64_t>::min());
}

TEST_F(CheckedConversion, FloorAndSingleAtTheirEdges)
{
    // Floor drops the fraction before the range check, so 32767.9 fits; rounding to even would
    // make it 32768 and overflow.
    EXPECT_EQ(FitFloor<std::int16_t>(32767.9).value, 32767);
    EXPECT_EQ(FitFloor<std::int16_t>(-32768.1).error, Overflow);  // Int gives -32769
    // Floor goes towards minus infinity, hence -1, where rounding to even gives 0.
    EXPECT_EQ(FitFloor<std::int16_t>(-0.5).value, -1);
    EXPECT_EQ(IntFloor(-2.5), -3);
    // 9.3e18 is just above 2^63, about 9.22e18.
    EXPECT_THROW(IntFloor(9.3e18), RuntimeFailure);
    EXPECT_THROW(IntFloor(-std::numeric_limits<double>::infinity()), RuntimeFailure);
    EXPECT_THROW(RoundHalfUp(std::numeric_limits<double>::quiet_NaN()), RuntimeFailure);
    // A tie goes up, towards plus infinity; rounding away from zero would give -3.
    EXPECT_EQ(RoundHalfUp(-2.5), -2);

    EXPECT_EQ(FitSingle(1e38).error, None);
    // The largest single is about 3.403e38, so this value just fits.
    EXPECT_EQ(FitSingle(-3.4e38).error, None);
    EXPECT_EQ(FitSingle(3.4e39).error, Overflow);
    // A single could hold infinity and NaN, yet both are refused, so a result without an error is
    // a finite number.
    EXPECT_EQ(FitSingle(std::numeric_limits<double>::infinity()).error, Overflow);
    EXPECT_EQ(FitSingle(std::numeric_limits<double>::quiet_NaN()).error, Overflow);
}

TEST_F(CheckedConversion, TextToIntegerAndTheFailureTexts)
{
    // The target has 16 bits and ties go to even: "2.5" gives 2 and "3.5" gives 4. "1e38" is a
    // valid double and fails at the integer range, "1e400" is already too large for a double; both
    // end as Overflow.
    const struct {
        const char* text;
        NumberError error;
        int value;
    } cases[] = {
        {"32767", None, 32767},  {"-32768", None, -32768}, {"32768", Overflow, 0}, {"-32769", Overflow, 0},
        {"2.5", None, 2},        {"3.5", None, 4},         {"1e38", Overflow, 0},  {"3.4e39", Overflow, 0},
        {"1e400", Overflow, 0},  {"inf", Mismatch, 0},     {"nan", Mismatch, 0},   {"x", Mismatch, 0},
    };
    for (const auto& c : cases) {
        const auto n = TextToInteger(QString::fromLatin1(c.text));
        EXPECT_EQ(n.error, c.error) << c.text;
        // Checked for failing rows too: the value beside an error must be 0.
        EXPECT_EQ(n.value, c.value) << c.text;
    }
    try {
        // 40000 is above 32767, so get throws; its argument says where the number came from and
        // appears in brackets after the error's name.
        TextToInteger(QStringLiteral("40000")).get(QStringLiteral("first line of tips.txt"));
        // Reached when get returns normally, which would otherwise let the test pass unnoticed.
        ADD_FAILURE() << "no failure";
    } catch (const RuntimeFailure& f) {
        EXPECT_EQ(f.text, QStringLiteral("Overflow (first line of tips.txt)"));
    }
    try {
        TextToInteger(QStringLiteral("inf")).get();
        ADD_FAILURE() << "no failure";
    } catch (const RuntimeFailure& f) {
        EXPECT_EQ(f.text, QStringLiteral("Type mismatch"));
    }
}

}  // namespace
