#include "editor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <QStatusBar>

namespace uvo {

Editor::Editor(AppState& st, QWidget* parent) : QMainWindow(parent), st_(st)
{
    statusBar();
    resize(500, 400);
}

void Editor::setStatusText(const QString& text)
{
    UiServices::setStatusText(text);
    statusBar()->showMessage(text);
}

MsgResult Editor::messageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                             const QString& title)
{
    QMessageBox box(this);
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("UVO") : title);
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
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    default: return MsgResult::Ok;
    }
}

QString Editor::inputBox(const QString& prompt, const QString& title, const QString& def)
{
    bool ok = false;
    const QString r = QInputDialog::getText(this, title.isEmpty() ? QStringLiteral("UVO") : title,
                                            prompt, QLineEdit::Normal, def, &ok);
    return ok ? r : QString();
}

void Editor::processEvents() { QApplication::processEvents(); }

void Editor::beep() { QApplication::beep(); }

void Editor::setWindowCaption(const QString& caption)
{
    UiServices::setWindowCaption(caption);
    setWindowTitle(caption);
}

void Editor::closeEvent(QCloseEvent* e) { e->accept(); }

}  // namespace uvo
