// Number, Boolean and date conversions used throughout the program, each in
// one place. Locale-dependent forms use the default QLocale (the user's
// locale unless a test sets another one).
#pragma once

#include <QDate>
#include <QString>
#include <QStringBuilder>
#include <QStringView>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

namespace uvo {

// ---- The checked conversion ------------------------------------------------
// Every number read from a file or the settings goes through TextToNumber,
// and into its target type through FitHalfEven, FitFloor or FitSingle. A text
// that is no number is the failure "Type mismatch", a value that does not fit
// its target type the failure "Overflow"; "nan" and "inf" are no numbers. No
// conversion is ever left to an undefined cast.
enum class NumberError { None, TypeMismatch, Overflow };
// "Type mismatch", "Overflow" ("" for None): the texts of the run-time failures.
QString NumberErrorText(NumberError e);
[[noreturn]] void ThrowNumberError(NumberError e, const QString& where);

template <typename T>
struct Checked {
    T value{};
    NumberError error = NumberError::None;
    bool ok() const { return error == NumberError::None; }
    // The value; otherwise throws the RuntimeFailure of the error, with
    // `where` after it in brackets when given.
    T get(const QString& where = QString()) const
    {
        if (!ok()) ThrowNumberError(error, where);
        return value;
    }
    T valueOr(T fallback) const { return ok() ? value : fallback; }
};

// The forms of numbers in text.
enum class NumberForm {
    User,   // the user's locale, also read with "." or "," as decimal separator (settings)
    Plain,  // "." as decimal separator, no group separators (data files, the same everywhere)
};
// Blanks around the number are allowed. A finite double, or TypeMismatch
// (no number, "nan", "inf"), or Overflow (beyond the range of a double).
Checked<double> TextToNumber(const QString& text, NumberForm form = NumberForm::User);
// The fast path of TextToNumber, for the texts the program's own files hold:
// an optional sign and 1 to 18 ASCII digits, nothing else (no blank). Such a
// text is the same number in every form and locale and is read here without
// the locale's parser; nullopt for any other text.
std::optional<double> PlainIntegerValue(QStringView text);

// A value rounded halves to even (the rule of every conversion of a fraction
// into an integer field) or down (Int) into an integer type; Overflow when
// the result does not fit, or for nan and inf.
template <typename T>
Checked<T> FitHalfEven(double v);
template <typename T>
Checked<T> FitFloor(double v);
// A value into single precision; Overflow beyond its range.
Checked<float> FitSingle(double v);

// Text to a 16-bit integer (halves to even): the two steps above in one.
Checked<std::int16_t> TextToInteger(const QString& text, NumberForm form = NumberForm::User);

// Rounding rules; each throws the Overflow failure for a result beyond
// 64 bits, nan or inf.
std::int64_t RoundHalfEven(double v);   // every conversion of a fraction to an integer field
std::int64_t IntFloor(double v);        // Int: towards minus infinity
std::int64_t RoundHalfUp(double v);     // halves away from minus infinity (x + 0.5, floored)

// A 16-bit conversion with halves to even; nullopt when the value does not fit.
std::optional<std::int16_t> ToInt16(double v);
// Text (user's locale) to 16-bit integer; nullopt for text that is no number or overflows.
std::optional<std::int16_t> TextToInt16(const QString& text);

// Val: the leading number of a text with "." as decimal separator; blanks are
// ignored, reading stops at the first character that cannot continue a number.
double Val(const QString& text);

// IsNumeric: the text is a number in the user's locale (or with "." as
// decimal separator) that fits a double (TextToNumber gives no error).
bool IsNumeric(const QString& text);
// TextToNumber in the user's form; 0 (and *ok false) when it gives an error.
double LocaleToDouble(const QString& text, bool* ok = nullptr);

// Masks: "0"-digit masks ("00", "000", "0000") pad with zeros after the sign;
// "@"-masks ("@@@", "@@@@") right-align the plain text with blanks and never cut.
QString FormatZeros(std::int64_t v, int digits);
QString FormatAt(const QString& text, int width);
QString FormatDateYYMMDD(const QDate& d);

// The plain form: the ordinary number-to-text conversion in the user's locale
// (single precision: 7 significant digits; double: 15), no leading blank.
QString PlainNumber(double v, bool singlePrecision = true);
QString PlainInt(std::int64_t v);
// The spaced form: "." as separator, a blank before a number that is not
// negative, no 0 before the point of a number between -1 and 1 (0.5 -> " .5").
QString SpacedNumber(double v, bool singlePrecision = true);

// The same forms appended to a text, for the writers that build a whole file
// in one buffer. Whole numbers take a fast path that writes their digits
// directly; the text is the same as the forms above give.
void AppendInt(QString& out, std::int64_t v);                   // PlainInt
void AppendZeros(QString& out, std::int64_t v, int digits);     // FormatZeros
void AppendAt(QString& out, std::int64_t v, int width);         // FormatAt of PlainInt
void AppendPlainNumber(QString& out, double v, bool singlePrecision = true);
void AppendSpacedNumber(QString& out, double v, bool singlePrecision = true);

// A whole number in one of the forms, held in a small buffer of its own: for
// the lines that are joined with QStringBuilder's % in one piece.
class NumberText {
public:
    static NumberText Int(std::int64_t v) { return NumberText(v, 0, 0, false); }               // PlainInt
    static NumberText Zeros(std::int64_t v, int digits) { return NumberText(v, digits, 0, false); }
    static NumberText At(std::int64_t v, int width) { return NumberText(v, 0, width, false); }  // "@@@"
    static NumberText Spaced(std::int64_t v) { return NumberText(v, 0, 0, true); }  // SpacedNumber
    QStringView view() const { return long_.isNull() ? QStringView(buf_ + at_, kSize - at_) : QStringView(long_); }

private:
    // Blanks in front up to `width`, the sign ("-", or a blank when
    // `blankSign` and v is not negative), zeros in front of the digits up to
    // `digits`, the digits.
    NumberText(std::int64_t v, int digits, int width, bool blankSign);
    static constexpr int kSize = 48;
    char16_t buf_[kSize];
    int at_ = kSize;
    QString long_;  // a padding longer than the buffer
};

// Booleans in text: "True"/"False" as settings hold them.
QString BoolText(bool b);
// "True"/"False" (any case) or a number (0 false); nullopt otherwise.
std::optional<bool> TextToBool(const QString& text);
// Booleans as 16-bit values, as a few project file lines keep them: -1 true, 0 false.
inline std::int16_t BoolValue(bool b) { return b ? -1 : 0; }

// ---- template definitions ----

namespace detail {
template <typename T>
Checked<T> FitRounded(double r)
{
    // Both ends as doubles: the lowest value is a power of two (exact), and
    // the first value beyond the highest is max + 1, exact as well (for 64
    // bits the double of max already is 2^63).
    static_assert(std::is_integral_v<T>);
    constexpr double lo = double(std::numeric_limits<T>::min());
    constexpr double beyond = double(std::numeric_limits<T>::max()) + 1.0;
    if (!(r >= lo && r < beyond)) return {T{}, NumberError::Overflow};  // nan fails both
    return {static_cast<T>(r), NumberError::None};
}
}  // namespace detail

template <typename T>
Checked<T> FitHalfEven(double v)
{
    return detail::FitRounded<T>(std::nearbyint(v));  // the default rounding mode: to even
}

template <typename T>
Checked<T> FitFloor(double v)
{
    return detail::FitRounded<T>(std::floor(v));
}

}  // namespace uvo

// A NumberText joins a QStringBuilder expression as the text it holds.
template <>
struct QConcatenable<uvo::NumberText> : private QAbstractConcatenable {
    using type = uvo::NumberText;
    using ConvertTo = QString;
    enum { ExactSize = true };
    static qsizetype size(const type& n) { return n.view().size(); }
    static void appendTo(const type& n, QChar*& out)
    {
        const QStringView v = n.view();
        memcpy(static_cast<void*>(out), v.data(), sizeof(QChar) * size_t(v.size()));
        out += v.size();
    }
};
