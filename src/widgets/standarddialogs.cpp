/*
 * Runs Qt's standard dialogs, blocking until the user answers, and turns the answer into a
 * MsgResult or a string that is empty after Cancel. Filters reach the file dialogs through
 * QtFileFilter. FileDialogMemory holds the only lasting state, and the dialog functions do not
 * consult it: start() gives the folder and name to open with, chosen() stores the path that came
 * back.
 */
#include "standarddialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>

namespace uvo {

namespace {
QString TitleOrProgram(const QString& title) { return title.isEmpty() ? QStringLiteral("UVO") : title; }

// A text taller than the screen (the member list of a large group) scrolls
// inside the box, so that the box and its buttons stay on the screen.
void FitTextToScreen(QMessageBox& box)
{
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    // Qt's own name for the label that holds the text; if it is not found, the box stays as it is.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!screen || !label || !box.layout()) return;
    // An available area of 1920 x 1080 gives a room of 1280 x 720: a text 900 high then goes into
    // a scroll area 720 high.
    const QSize room = screen->availableGeometry().size() * 2 / 3;
    const QSize text = label->sizeHint();
    // A long line alone is left to the box, which wraps it.
    if (text.height() <= room.height()) return;
    auto* area = new QScrollArea(&box);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // replaceWidget hands back the label's old layout item, which is ours to delete; the label
    // itself survives and moves into the area next.
    delete box.layout()->replaceWidget(label, area);
    area->setWidget(label);
    const int bar = area->verticalScrollBar()->sizeHint().width();
    // The box keeps itself narrower than the screen less some 480 pixels.
    const int width = std::min(text.width() + bar, screen->availableGeometry().width() / 2);
    area->setMinimumSize(width, std::min(text.height() + bar, room.height()));
}
}  // namespace

MsgResult ShowMessageBox(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                         const QString& title, std::optional<MsgResult> defaultButton, bool inFront)
{
    QMessageBox box(parent);
    if (inFront) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(TitleOrProgram(title));
    box.setText(text);
    switch (icon) {
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::None: break;
    }
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Must come after setStandardButtons: Qt looks for the button among those the box already has,
    // and one that is not there is ignored.
    if (defaultButton) {
        switch (*defaultButton) {
        case MsgResult::Ok: box.setDefaultButton(QMessageBox::Ok); break;
        case MsgResult::Cancel: box.setDefaultButton(QMessageBox::Cancel); break;
        case MsgResult::Yes: box.setDefaultButton(QMessageBox::Yes); break;
        case MsgResult::No: box.setDefaultButton(QMessageBox::No); break;
        }
    }
    FitTextToScreen(box);  // after the icon: setting it lays the box out anew
    // Escape counts as Cancel where the box has that button, else as No, else as the lone Ok, so
    // it needs no case of its own.
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    default: return MsgResult::Ok;
    }
}

QString ShowInputBox(QWidget* parent, const QString& prompt, const QString& title, const QString& def)
{
    bool ok = false;
    const QString r = QInputDialog::getText(parent, TitleOrProgram(title), prompt, QLineEdit::Normal, def, &ok);
    // An empty answer confirmed with OK is empty too, so isEmpty() alone does not tell it from
    // Cancel.
    return ok ? r : QString();
}

QString QtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Takes the parts in pairs: "Text|*.txt;*.log|All|*" becomes "Text (*.txt *.log);;All (*)". A
    // last part without a partner is dropped, and an empty filter gives an empty result.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '))
                   + QLatin1Char(')');
    return out.join(QStringLiteral(";;"));
}

QString ShowOpenFileDialog(QWidget* parent, const QString& filter, const QString& initDir)
{
    return QFileDialog::getOpenFileName(parent, QString(), initDir, QtFileFilter(filter));
}

QString ShowSaveFileDialog(QWidget* parent, const QString& filter, const QString& initDir, const QString& seed)
{
    QFileDialog dlg(parent, QString(), initDir, QtFileFilter(filter));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    // The second field holds the first type's patterns: "Text|*.txt;*.log" gives "*.txt" here and
    // "txt" as the suffix. With "*.*" the rest is "*", which is no extension, so no suffix is set.
    const QString firstPattern = filter.section(QLatin1Char('|'), 1, 1).section(QLatin1Char(';'), 0, 0);
    const QString ext = firstPattern.mid(2);
    if (firstPattern.startsWith(QLatin1String("*.")) && !ext.isEmpty() && !ext.contains(QLatin1Char('*')))
        dlg.setDefaultSuffix(ext);
    if (!seed.isEmpty()) dlg.selectFile(seed);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
    return dlg.selectedFiles().constFirst();
}

FileDialogMemory::Start FileDialogMemory::start(FileDialogKind kind, const QString& initDir,
                                                const QString& proposal) const
{
    // The kind's value is the index, so it must stay below the size of last_, which is 2.
    const Last& l = last_[size_t(kind)];
    Start s{l.folder.isEmpty() ? initDir : l.folder, l.name};
    if (!proposal.isEmpty()) {
        const QFileInfo p(proposal);
        s.name = p.fileName();
        // A bare "a.txt" keeps the folder chosen above; without this test absolutePath() would put
        // the process's working directory in its place. "/data/a.txt" opens in "/data".
        if (proposal.contains(QLatin1Char('/'))) s.folder = p.absolutePath();
    }
    return s;
}

void FileDialogMemory::chosen(FileDialogKind kind, const QString& path)
{
    if (path.isEmpty()) return;
    const QFileInfo p(path);
    last_[size_t(kind)] = {p.absolutePath(), p.fileName()};
}

QString ShowFolderDialog(QWidget* parent, const QString& title)
{
    return QFileDialog::getExistingDirectory(parent, title, QDir::rootPath(), QFileDialog::ShowDirsOnly);
}

}  // namespace uvo
