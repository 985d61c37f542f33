// Number, Boolean and date conversions used throughout the program, each in
// one place. Locale-dependent forms use the default QLocale (the user's
// locale unless a test sets another one).
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

namespace uvo {

// Rounding rules.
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

// IsNumeric: the text is a number in the user's locale (or with "." as decimal separator).
bool IsNumeric(const QString& text);
// A number in the user's locale (also accepted with "." or "," as separator); 0 when none.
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

// Booleans in text: "True"/"False" as settings hold them.
QString BoolText(bool b);
// "True"/"False" (any case) or a number (0 false); nullopt otherwise.
std::optional<bool> TextToBool(const QString& text);
// Booleans as 16-bit values: -1 true, 0 false.
inline std::int16_t BoolValue(bool b) { return b ? -1 : 0; }

}  // namespace uvo
