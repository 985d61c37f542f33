/*
 * Loads the hints text for the session's language and shortens a hint to the limits of its box,
 * both per line and in total.
 */
#include "hints.h"

#include "appstate.h"
#include "fileio.h"
#include "texts.h"

#include <QFile>

namespace uvo {

QString ReadHintsFile(const AppState& st)
{
    QString path;
    if (st.LanguageOffset == kGermanOffset) path = ResolveNoCase(st.programFile(QStringLiteral("data/Hints.de.dat")));
    // Also reached in a German session whose own file is missing.
    if (path.isEmpty()) path = ResolveNoCase(st.programFile(QStringLiteral("data/Hints.dat")));
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return QString();
    return Cp1252Decode(f.readAll());
}

// Line breaks count towards the total but not the line length. If kHintLineLimit were 3,
// "abcdef\ng" would give "abc", an ellipsis, the break and "g".
QString HintBoxText(const QString& text)
{
    const QChar ellipsis(0x2026);
    QString out;
    out.reserve(std::min<qsizetype>(text.size(), kHintTextLimit + 1));
    qsizetype lineLength = 0;
    bool lineCut = false;
    for (const QChar c : text) {
        if (out.size() >= kHintTextLimit) {
            out += ellipsis;
            break;
        }
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lineLength = 0;
            lineCut = false;
            out += c;
            continue;
        }
        // Drops the rest of a cut line; the next line break ends this.
        if (lineCut) continue;
        if (lineLength == kHintLineLimit) {
            out += ellipsis;
            lineCut = true;
            continue;
        }
        out += c;
        ++lineLength;
    }
    return out;
}

}  // namespace uvo
