/*
 * Turns a report into text with CR LF line ends, optionally headed by the project's details, and
 * saves it in the project folder. SaveReport needs a project file on disk, then takes a name,
 * checks the folder and asks before replacing a file; a refusal at any of these steps returns
 * before anything is written. ReportFileText supplies the text for both the save and
 * ReportFileBytes.
 */
#include "report.h"

#include "platform/fileio.h"
#include "platform/texts.h"

#include <QRegularExpression>

namespace uvo {

QString ReportFileText(const AppState& st, const QString& report, bool withInfo)
{
    QStringList lines;
    if (withInfo) {
        const ProjectHeader& pj = st.doc.project();
        lines << QStringLiteral("Kestrova") << QString(20, QLatin1Char('-')) << Fso::GetFileName(st.doc.currentFile())
              << QStringLiteral("Description:   ") + pj.MacroDescription
              << QStringLiteral("Designer name: ") + pj.DesignerName
              << QStringLiteral("Project name:  ") + pj.ProjectName << QString();
    }
    // CR LF stands first in the pattern so that the pair counts as one break; with a lone CR tried
    // first, each pair would give an extra empty line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // Empty parts are kept: a report that ends in a line break gets one more, empty line.
    lines << report.split(lineEnd);
    QString text;
    for (const QString& l : lines) text += l + QStringLiteral("\r\n");
    return text;
}

QByteArray ReportFileBytes(const AppState& st, const QString& report, bool withInfo)
{
    // Even an empty report gives one CR LF, so empty bytes can only mean that the encoding failed.
    return Cp1252Encode(ReportFileText(st, report, withInfo)).value_or(QByteArray());
}

bool SaveReport(AppState& st, const QString& report, bool withInfo)
{
    UiServices& ui = st.uiRef();
    const QString title = QStringLiteral("UVO - Save Report");
    if (!Fso::FileExists(st.doc.currentFile())) {
        ui.messageBox(st.text(533));
        return false;
    }
    const QString answer =
        ui.inputBox(QStringLiteral("File name"), title, Fso::GetBaseName(st.doc.currentFile()) + QStringLiteral(".txt"));
    if (answer.isEmpty()) return false;
    // The project folder, when it is one the program uses (an absolute path
    // to an existing folder); never the folder the program was started in.
    const QString folder = WithTrailingSlash(st.setting(QStringLiteral("uvo")));
    if (!Fso::UsableFolder(folder)) {
        ui.messageBox(QStringLiteral("The folder %1 does not exist").arg(folder), MsgButtons::Ok, MsgIcon::Warning,
                      title);
        return false;
    }
    const QString path = folder + answer;
    if (Fso::FileExists(path) &&
        ui.messageBox(QStringLiteral("File %1 does already exist. Do you want to overwrite it?").arg(path),
                      MsgButtons::YesNo, MsgIcon::Question) == MsgResult::No)
        return false;
    QString error;
    if (!WriteTextFileAtomic(path, ReportFileText(st, report, withInfo), st.LanguageOffset, &error)) {
        ui.messageBox(error, MsgButtons::Ok, MsgIcon::Warning, title);
        return false;
    }
    ui.messageBox(st.text(537) + QStringLiteral(" (") + path + QLatin1Char(')'));
    return true;
}

}  // namespace uvo
