/*
 * Converts text to numbers and numbers to text. Reading goes through TextToNumber, which returns a
 * value together with an error; the functions around it narrow that to 16 bits, or turn the error
 * into nullopt, a flag or 0. Val stands apart with a scanner of its own that takes the leading
 * number and ignores the rest. Writing of fractions goes through gForm, after which the callers
 * choose the decimal separator and the leading blank.
 */
#include "convert.h"

#include "failure.h"

#include <QLocale>
#include <utility>
#include <cmath>
#include <limits>

namespace uvo {

QString NumberErrorText(NumberError e)
{
    switch (e) {
    case NumberError::TypeMismatch: return QStringLiteral("Type mismatch");
    case NumberError::Overflow: return QStringLiteral("Overflow");
    case NumberError::None: break;
    }
    return QString();
}

void ThrowNumberError(NumberError e, const QString& where)
{
    QString text = NumberErrorText(e);
    // The place is put in brackets after the message, as in "Overflow (Width)" for where =
    // "Width".
    if (!where.isEmpty()) text += QStringLiteral(" (") + where + QLatin1Char(')');
    throw RuntimeFailure(text);
}

namespace {

// One attempt to read a number: fits, no number, or too large for a double
// (Qt then gives an infinity and no success).
NumberError Attempt(const QLocale& locale, const QString& t, double& v)
{
    bool ok = false;
    v = locale.toDouble(t, &ok);
    // Qt also accepts words such as "inf" and "nan" as numbers; they count as text that is no
    // number.
    if (ok) return std::isfinite(v) ? NumberError::None : NumberError::TypeMismatch;
    return std::isinf(v) ? NumberError::Overflow : NumberError::TypeMismatch;
}

const QLocale& PlainLocale()
{
    static const QLocale plain = [] {
        QLocale l = QLocale::c();
        // Without the reject option the C locale would read "1,234" as 1234; in the plain form a
        // comma makes the text invalid.
        l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        return l;
    }();
    return plain;
}

}  // namespace

Checked<double> TextToNumber(const QString& text, NumberForm form)
{
    const QString t = text.trimmed();
    // Empty or blank text is an error and not a zero, which IsNumeric and TextToBool rely on.
    if (t.isEmpty()) return {0.0, NumberError::TypeMismatch};
    double v = 0;
    NumberError e = NumberError::TypeMismatch;
    if (form == NumberForm::Plain) {
        e = Attempt(PlainLocale(), t, v);
    } else {
        // The user's locale first, then the point, then a comma as the point.
        NumberError worst = NumberError::TypeMismatch;
        QString alt = t;
        alt.replace(QLatin1Char(','), QLatin1Char('.'));
        // The order decides what an ambiguous text means: where the comma is the decimal sign,
        // "1,234" is 1.234 by the first attempt and never reaches the C locale, which would make
        // it 1234.
        for (const auto& [locale, candidate] : {std::pair<QLocale, QString>{QLocale(), t},
                                                std::pair<QLocale, QString>{QLocale::c(), t},
                                                std::pair<QLocale, QString>{QLocale::c(), alt}}) {
            e = Attempt(locale, candidate, v);
            if (e == NumberError::None) break;
            // An overflow is remembered over a later mismatch, so "1e999" is reported as too large
            // and not as no number.
            if (e == NumberError::Overflow) worst = e;
        }
        if (e != NumberError::None) e = worst;
    }
    // The value is 0 on every error, never the infinity an attempt may have left in v;
    // LocaleToDouble passes this value on unchecked.
    if (e != NumberError::None) return {0.0, e};
    return {v, NumberError::None};
}

Checked<float> FitSingle(double v)
{
    // Tested before the cast, because converting a double outside the range of float is undefined.
    // 1e39 is refused, as is NaN.
    if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max()))
        return {0.0f, NumberError::Overflow};
    return {float(v), NumberError::None};
}

Checked<std::int16_t> TextToInteger(const QString& text, NumberForm form)
{
    const Checked<double> n = TextToNumber(text, form);
    if (!n.ok()) return {0, n.error};
    return FitHalfEven<std::int16_t>(n.value);
}

std::int64_t RoundHalfEven(double v) { return FitHalfEven<std::int64_t>(v).get(); }

std::int64_t IntFloor(double v) { return FitFloor<std::int64_t>(v).get(); }

// Halves go upwards for negative values too: 2.5 gives 3, but -2.5 gives -2.
std::int64_t RoundHalfUp(double v) { return FitFloor<std::int64_t>(v + 0.5).get(); }

std::optional<std::int16_t> ToInt16(double v)
{
    const auto r = FitHalfEven<std::int16_t>(v);
    if (!r.ok()) return std::nullopt;
    return r.value;
}

double LocaleToDouble(const QString& text, bool* ok)
{
    const Checked<double> n = TextToNumber(text);
    // A caller that passes no flag cannot tell a text of "0" from one that is no number.
    if (ok) *ok = n.ok();
    return n.value;
}

std::optional<std::int16_t> TextToInt16(const QString& text)
{
    const auto n = TextToInteger(text);
    if (!n.ok()) return std::nullopt;
    return n.value;
}

bool IsNumeric(const QString& text) { return TextToNumber(text).ok(); }

double Val(const QString& text)
{
    QString s;
    // Blanks are dropped everywhere, also between digits, so "1 2 3" reads as 123.
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')
            && c != QLatin1Char('\r'))
            s += c;
    int i = 0;
    const int n = s.size();
    if (i + 1 < n && s[i] == QLatin1Char('&')) {
        const QChar k = s[i + 1].toUpper();
        // "&H1F" gives 31 and "&O17" gives 15. The prefix must come first; with a sign before it
        // the text has no leading digits and gives 0.
        int base = k == QLatin1Char('H') ? 16 : k == QLatin1Char('O') ? 8 : 0;
        if (base) {
            i += 2;
            double v = 0;  // a double: no digit count can overflow it
            while (i < n) {
                const int d = QString(s[i]).toInt(nullptr, base);
                bool ok = false;
                QString(s[i]).toInt(&ok, base);
                // The first character that is no digit of the base ends the number: "&O18" gives
                // 1, and "&H" alone gives 0.
                if (!ok) break;
                v = v * base + d;
                ++i;
            }
            return double(v);
        }
    }
    QString num;
    if (i < n && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) num += s[i++];
    bool digits = false;
    while (i < n && s[i].isDigit()) { num += s[i++]; digits = true; }
    if (i < n && s[i] == QLatin1Char('.')) {
        num += s[i++];
        while (i < n && s[i].isDigit()) { num += s[i++]; digits = true; }
    }
    // A lone sign or point is no number, while ".5" and "5." are.
    if (!digits) return 0.0;
    if (i < n && (s[i].toUpper() == QLatin1Char('E') || s[i].toUpper() == QLatin1Char('D'))) {
        QString e = QStringLiteral("e");
        int j = i + 1;
        if (j < n && (s[j] == QLatin1Char('-') || s[j] == QLatin1Char('+'))) e += s[j++];
        bool ed = false;
        while (j < n && s[j].isDigit()) { e += s[j++]; ed = true; }
        // The exponent counts only if it has digits, so "5 east" gives 5. D is taken like E:
        // "1.5D2" gives 150.
        if (ed) num += e;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(num, &ok);
    return ok ? v : 0.0;
}

QString FormatZeros(std::int64_t v, int digits)
{
    const bool neg = v < 0;
    // The sign stands outside the padded width: -5 with 3 digits gives "-005". Longer numbers are
    // not cut, so 1234 with 2 digits stays "1234".
    QString s = QString::number(neg ? -v : v).rightJustified(digits, QLatin1Char('0'));
    return neg ? QStringLiteral("-") + s : s;
}

QString FormatAt(const QString& text, int width) { return text.rightJustified(width, QLatin1Char(' ')); }

QString FormatDateYYMMDD(const QDate& d) { return d.toString(QStringLiteral("yy-MM-dd")); }

namespace {

// Digits of v in "g" form with VB's habits: upper-case exponent with sign and
// two digits, no trailing zeros.
QString gForm(double v, bool single)
{
    // Negative zero compares equal too, so it is written without a sign.
    if (v == 0.0) return QStringLiteral("0");
    const int prec = single ? 7 : 15;
    // Rounded to single first, so that the digits are those of the value a float field would hold;
    // 1234567890 gives "1.234568E+09".
    if (single) v = double(float(v));
    QString s = QString::number(v, 'g', prec);
    const int e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        QChar sign = QLatin1Char('+');
        if (exp.startsWith(QLatin1Char('-')) || exp.startsWith(QLatin1Char('+'))) {
            sign = exp[0];
            exp = exp.mid(1);
        }
        exp = exp.rightJustified(2, QLatin1Char('0'));
        s = mant + QLatin1Char('E') + sign + exp;
    }
    return s;
}

}  // namespace

QString PlainNumber(double v, bool singlePrecision)
{
    QString s = gForm(v, singlePrecision);
    const QString dp = QLocale().decimalPoint();
    s.replace(QLatin1Char('.'), dp);
    return s;
}

QString PlainInt(std::int64_t v) { return QString::number(v); }

QString SpacedNumber(double v, bool singlePrecision)
{
    QString s = gForm(v, singlePrecision);
    const bool neg = s.startsWith(QLatin1Char('-'));
    // The sign comes off before the test for "0.", so that negative fractions lose their zero as
    // well: -0.25 gives "-.25". A plain 0 has no point and stays " 0".
    if (neg) s = s.mid(1);
    if (s.startsWith(QStringLiteral("0."))) s = s.mid(1);
    return (neg ? QStringLiteral("-") : QStringLiteral(" ")) + s;
}

QString BoolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<bool> TextToBool(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double v = LocaleToDouble(t, &ok);
    // Any number other than 0 is true, so both 1 and -1 are.
    if (ok) return v != 0.0;
    return std::nullopt;
}

}  // namespace uvo
