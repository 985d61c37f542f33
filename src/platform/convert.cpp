/*
 * Turns text into numbers and numbers into text. Reading goes through one parser, with a quick
 * path for plain whole numbers, and returns the value together with an error code; shorter helpers
 * reduce that to a flag or an optional. Val stands apart and reads as much of a number as the text
 * starts with. Writing sends whole numbers through NumberText and fractions through gForm, in a
 * plain style with the user's decimal point or a spaced style with a fixed one.
 */
#include "convert.h"

#include "failure.h"

#include <QLocale>
#include <algorithm>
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
    // Text such as "inf" or "nan" can parse with success, yet is no number here; an infinity
    // without success means that the value was too large.
    if (ok) return std::isfinite(v) ? NumberError::None : NumberError::TypeMismatch;
    return std::isinf(v) ? NumberError::Overflow : NumberError::TypeMismatch;
}

const QLocale& PlainLocale()
{
    static const QLocale plain = [] {
        QLocale l = QLocale::c();
        // Without the reject option a comma could pass as a group separator, and "1,000" would be
        // read as 1000.
        l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        return l;
    }();
    return plain;
}

}  // namespace

// Takes an optional sign and 1 to 18 digits, nothing else: "+42" gives 42, while "-", " 7" and
// "1.0" give nullopt, and TextToNumber then tries its full parser.
std::optional<double> PlainIntegerValue(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool negative = false;
    if (n > 0 && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+'))) {
        negative = text[0] == QLatin1Char('-');
        i = 1;
    }
    if (n - i < 1 || n - i > 18) return std::nullopt;  // 18 digits always fit 64 bits
    std::int64_t v = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    // The nearest double, as the parser gives it; "-0" keeps its sign.
    const double d = double(v);
    return negative ? -d : d;
}

Checked<double> TextToNumber(const QString& text, NumberForm form)
{
    if (const std::optional<double> v = PlainIntegerValue(text)) return {*v, NumberError::None};
    const QString t = text.trimmed();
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
        // The first success wins, so the order decides what a comma or a point means. "2,5" is
        // read at once under a locale with a decimal comma; where the first two attempts refuse
        // it, the third sees "2.5".
        for (const auto& [locale, candidate] : {std::pair<QLocale, QString>{QLocale(), t},
                                                std::pair<QLocale, QString>{QLocale::c(), t},
                                                std::pair<QLocale, QString>{QLocale::c(), alt}}) {
            e = Attempt(locale, candidate, v);
            if (e == NumberError::None) break;
            // Remembered, because a later attempt may end in a mismatch; text that one attempt
            // found too large for a double is then still reported as Overflow.
            if (e == NumberError::Overflow) worst = e;
        }
        if (e != NumberError::None) e = worst;
    }
    if (e != NumberError::None) return {0.0, e};
    return {v, NumberError::None};
}

Checked<float> FitSingle(double v)
{
    // Checked before the cast, since converting a double beyond the float range is undefined. A
    // nan is reported as Overflow too.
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

// Ties go towards plus infinity: 2.5 gives 3, but -2.5 + 0.5 = -2 gives -2.
std::int64_t RoundHalfUp(double v) { return FitFloor<std::int64_t>(v + 0.5).get(); }

std::optional<std::int16_t> ToInt16(double v)
{
    const auto r = FitHalfEven<std::int16_t>(v);
    if (!r.ok()) return std::nullopt;
    return r.value;
}

double LocaleToDouble(const QString& text, bool* ok)
{
    // Failure returns 0, so a caller that passes no `ok` cannot tell it from a real zero.
    const Checked<double> n = TextToNumber(text);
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

// Reports no error: it reads the longest number the text starts with, after removing blanks, tabs
// and line ends even between digits. "1 2x" gives 12, and text without a leading number gives 0.
double Val(const QString& text)
{
    QString s;
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')
            && c != QLatin1Char('\r'))
            s += c;
    int i = 0;
    const int n = s.size();
    if (i + 1 < n && s[i] == QLatin1Char('&')) {
        const QChar k = s[i + 1].toUpper();
        int base = k == QLatin1Char('H') ? 16 : k == QLatin1Char('O') ? 8 : 0;
        if (base) {
            i += 2;
            double v = 0;  // a double: no digit count can overflow it
            while (i < n) {
                const int d = QString(s[i]).toInt(nullptr, base);
                bool ok = false;
                // The conversion above returns 0 for a bad digit as well as for "0", so `ok`
                // decides: "&H1G" stops at the G and gives 1.
                QString(s[i]).toInt(&ok, base);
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
    if (!digits) return 0.0;
    // Either exponent letter becomes e, and the exponent counts only if a digit follows: "3D2"
    // gives 300, while "3E+" stays 3.
    if (i < n && (s[i].toUpper() == QLatin1Char('E') || s[i].toUpper() == QLatin1Char('D'))) {
        QString e = QStringLiteral("e");
        int j = i + 1;
        if (j < n && (s[j] == QLatin1Char('-') || s[j] == QLatin1Char('+'))) e += s[j++];
        bool ed = false;
        while (j < n && s[j].isDigit()) { e += s[j++]; ed = true; }
        if (ed) num += e;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(num, &ok);
    return ok ? v : 0.0;
}

// Fills the buffer from its end towards the front, with at_ at the first used place: digits,
// zeros, sign, blanks. `digits` leaves out the sign but `width` includes it: -5 with 3 digits and
// width 6 becomes two blanks and "-005".
NumberText::NumberText(std::int64_t v, int digits, int width, bool blankSign)
{
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart.
    std::uint64_t m = v < 0 ? 0 - std::uint64_t(v) : std::uint64_t(v);
    do {
        buf_[--at_] = char16_t(u'0' + m % 10);
        m /= 10;
    } while (m != 0);
    const int length = kSize - at_;
    const int zeros = std::max(0, digits - length);
    const char16_t sign = v < 0 ? u'-' : blankSign ? u' ' : u'\0';
    const int signs = sign ? 1 : 0;
    const int blanks = std::max(0, width - (signs + zeros + length));
    // Decided before any padding is written, which would otherwise run past the front of the
    // buffer; the digits already in the buffer are copied behind the padding in the string.
    if (blanks + signs + zeros + length > kSize) {
        long_.reserve(blanks + signs + zeros + length);
        long_.resize(blanks, QLatin1Char(' '));
        if (sign) long_ += QChar(sign);
        long_.resize(long_.size() + zeros, QLatin1Char('0'));
        long_ += QStringView(buf_ + at_, length);
        return;
    }
    for (int k = 0; k < zeros; ++k) buf_[--at_] = u'0';
    if (sign) buf_[--at_] = sign;
    for (int k = 0; k < blanks; ++k) buf_[--at_] = u' ';
}

void AppendInt(QString& out, std::int64_t v) { out += NumberText::Int(v).view(); }

void AppendZeros(QString& out, std::int64_t v, int digits) { out += NumberText::Zeros(v, digits).view(); }

void AppendAt(QString& out, std::int64_t v, int width) { out += NumberText::At(v, width).view(); }

QString FormatZeros(std::int64_t v, int digits)
{
    QString s;
    AppendZeros(s, v, digits);
    return s;
}

QString FormatAt(const QString& text, int width) { return text.rightJustified(width, QLatin1Char(' ')); }

QString FormatDateYYMMDD(const QDate& d) { return d.toString(QStringLiteral("yy-MM-dd")); }

namespace {

// Digits of v in "g" form with VB's habits: upper-case exponent with sign and
// two digits, no trailing zeros.
QString gForm(double v, bool single)
{
    if (v == 0.0) return QStringLiteral("0");
    // Seven digits hide the rounding of single precision: 0.1 as a float is slightly more than 0.1
    // but is still written as 0.1.
    const int prec = single ? 7 : 15;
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

namespace {

// A value whose "g" form is its plain digits: a whole number below 10^7
// (single precision, after rounding to single) or 10^15 (double).
std::optional<std::int64_t> WholeNumber(double v, bool single)
{
    const double limit = single ? 1e7 : 1e15;
    if (!(std::fabs(v) < limit)) return std::nullopt;  // nan as well
    if (single) v = double(float(v));
    // Tested again after rounding: 9999999.6 becomes 10000000 as a single, which gForm writes as
    // 1E+07, so it must not count as plain digits here.
    if (!(std::fabs(v) < limit) || v != std::floor(v)) return std::nullopt;
    return std::int64_t(v);
}

}  // namespace

void AppendPlainNumber(QString& out, double v, bool singlePrecision)
{
    if (const auto w = WholeNumber(v, singlePrecision)) {
        AppendInt(out, *w);
        return;
    }
    QString s = gForm(v, singlePrecision);
    const QString dp = QLocale().decimalPoint();
    s.replace(QLatin1Char('.'), dp);
    out += s;
}

void AppendSpacedNumber(QString& out, double v, bool singlePrecision)
{
    if (const auto w = WholeNumber(v, singlePrecision)) {
        out += NumberText::Spaced(*w).view();
        return;
    }
    QString s = gForm(v, singlePrecision);
    const bool neg = s.startsWith(QLatin1Char('-'));
    // The sign comes off first so that the leading 0 is found for negative values too: 0.5 becomes
    // " .5" and -0.25 becomes "-.25". Val reads both back.
    if (neg) s = s.mid(1);
    if (s.startsWith(QStringLiteral("0."))) s = s.mid(1);
    out += neg ? QLatin1Char('-') : QLatin1Char(' ');
    out += s;
}

QString PlainNumber(double v, bool singlePrecision)
{
    QString s;
    AppendPlainNumber(s, v, singlePrecision);
    return s;
}

QString PlainInt(std::int64_t v)
{
    QString s;
    AppendInt(s, v);
    return s;
}

QString SpacedNumber(double v, bool singlePrecision)
{
    QString s;
    AppendSpacedNumber(s, v, singlePrecision);
    return s;
}

QString BoolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<bool> TextToBool(const QString& text)
{
    const QString t = text.trimmed();
    // The words are tried first; after them a number counts, "0" as false and "2" as true, and
    // other text gives nullopt.
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double v = LocaleToDouble(t, &ok);
    if (ok) return v != 0.0;
    return std::nullopt;
}

}  // namespace uvo
