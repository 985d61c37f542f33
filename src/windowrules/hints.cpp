/*
 * Reads the hint file for the session's language and, separately, shortens a text for display;
 * reading itself cuts nothing.
 */
#include "hints.h"

#include "model/appstate.h"
#include "platform/fileio.h"
#include "platform/texts.h"

#include <QFile>

namespace uvo {

QString ReadHintsFile(const AppState& st)
{
    // A German session reads the German hints, where they are shipped.
    QByteArray bytes;
    // The read is part of the condition: if the German file cannot be read, this is false and the
    // general file is tried.
    const bool german = st.LanguageOffset == kGermanOffset &&
                        ReadRegularFile(st.programFile(QStringLiteral("data/Hints.de.dat")), bytes);
    if (!german && !ReadRegularFile(st.programFile(QStringLiteral("data/Hints.dat")), bytes)) return QString();
    return Cp1252Decode(bytes);
}

QString HintBoxText(const QString& text)
{
    const QChar ellipsis(0x2026);
    QString out;
    out.reserve(std::min<qsizetype>(text.size(), kHintTextLimit + 1));
    qsizetype lineLength = 0;
    bool lineCut = false;
    for (const QChar c : text) {
        // Counts the output, so line breaks and ellipses count but the dropped rest of a cut line
        // does not.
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
        if (lineCut) continue;
        // A line of 1500 characters comes out as 1000 and one ellipsis.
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
