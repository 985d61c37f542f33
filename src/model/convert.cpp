#include "convert.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace uvo {

std::int64_t RoundHalfEven(double v)
{
    return static_cast<std::int64_t>(std::nearbyint(v));  // default rounding mode: to even
}

std::int64_t IntFloor(double v) { return static_cast<std::int64_t>(std::floor(v)); }

std::int64_t RoundHalfUp(double v) { return static_cast<std::int64_t>(std::floor(v + 0.5)); }

std::optional<std::int16_t> ToInt16(double v)
{
    if (!std::isfinite(v)) return std::nullopt;
    const double r = std::nearbyint(v);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

double LocaleToDouble(const QString& text, bool* ok)
{
    const QString t = text.trimmed();
    bool good = false;
    double v = QLocale().toDouble(t, &good);
    if (!good) v = QLocale::c().toDouble(t, &good);
    if (!good) {
        QString alt = t;
        alt.replace(QLatin1Char(','), QLatin1Char('.'));
        v = QLocale::c().toDouble(alt, &good);
    }
    if (ok) *ok = good;
    return good ? v : 0.0;
}

std::optional<std::int16_t> TextToInt16(const QString& text)
{
    bool ok = false;
    const double v = LocaleToDouble(text, &ok);
    if (!ok) return std::nullopt;
    return ToInt16(v);
}

bool IsNumeric(const QString& text)
{
    bool ok = false;
    LocaleToDouble(text, &ok);
    return ok;
}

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
            long long v = 0;
            while (i < n) {
                const int d = QString(s[i]).toInt(nullptr, base);
                bool ok = false;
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

QString FormatZeros(std::int64_t v, int digits)
{
    const bool neg = v < 0;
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
    if (v == 0.0) return QStringLiteral("0");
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
    if (ok) return v != 0.0;
    return std::nullopt;
}

}  // namespace uvo
