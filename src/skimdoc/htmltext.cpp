#include "htmltext.h"

namespace uvo::skimdoc {

QString GetHTMLTitle(const QString& text)
{
    if (text.isEmpty()) return QString();
    static const QString open = QStringLiteral("<title>");
    static const QString close = QStringLiteral("</title>");
    const qsizetype p = text.indexOf(open);
    if (p < 0) return QStringLiteral("?");
    const qsizetype start = p + open.size();
    qsizetype end = text.indexOf(close, p);
    if (end < 0) {
        // No closing tag: the title runs to the end of its line.
        end = start;
        while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
    }
    return text.mid(start, end - start);
}

QString VernichteHTMLTags(const QString& text)
{
    if (text.isEmpty()) return QString();
    // Removing the first tag again and again: the text before a removed "<"
    // holds no "<", so the next one is searched from where the tag ended.
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    for (int removed = 0; removed < kMaxTagsRemoved; ++removed) {
        const qsizetype p = text.indexOf(QLatin1Char('<'), pos);
        if (p < 0) break;
        out += QStringView(text).mid(pos, p - pos);
        const qsizetype q = text.indexOf(QLatin1Char('>'), p);
        if (q < 0) return out;  // an unclosed "<" ends the text
        pos = q + 1;
    }
    out += QStringView(text).mid(pos);
    return out;
}

}  // namespace uvo::skimdoc
