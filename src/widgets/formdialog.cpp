#include "formdialog.h"

#include "twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace uvo {

FormDialog::FormDialog(QWidget* owner, Qt::WindowFlags flags, CloseBox closeBox)
    : QDialog(owner, flags), closeBox_(closeBox)
{
    Twips::keepPlace(this);
}

// A close (the close box, or the unload at the exit) hides the dialog as
// Cancel does, and then destroys it. OK, Cancel and Esc only hide it.
// (WA_DeleteOnClose would not do: a modal run deletes such a dialog however
// it was hidden.)
void FormDialog::keyPressEvent(QKeyEvent* e)
{
    // Enter presses the button that has the focus; anywhere else it goes to
    // the dialog's default button, when it has one. The buttons are made
    // without Qt's automatic default, which would make a button the default
    // merely because it once had the focus.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        QWidget* f = focusWidget();
        auto* b = qobject_cast<QAbstractButton*>(f);
        if (b && (qobject_cast<QPushButton*>(f) || qobject_cast<QToolButton*>(f)) && b->window() == this &&
            b->isVisible() && b->isEnabled()) {
            b->click();
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

void FormDialog::closeEvent(QCloseEvent* e)
{
    QDialog::closeEvent(e);
    if (e->isAccepted() && closeBox_ == CloseBox::Destroys) {
        discarded_ = true;
        deleteLater();
    }
}

void FormDialog::useDesignFont()
{
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
}

void FormDialog::setFixedDesignSize(double widthTwips, double heightTwips)
{
    Twips::setWindowSize(this, widthTwips, heightTwips);
    setFixedSize(size());
}

void FormDialog::centreOnScreen() { Twips::centreWindow(this); }

QString FormDialog::showModal(const QString& preset)
{
    Tag = preset;
    QPointer<FormDialog> self(this);
    exec();
    return self ? self->Tag : QString();
}

void FormDialog::hideWithTag(const QString& tag)
{
    Tag = tag;
    hide();
}

bool BlockedByModal(const QWidget* window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && window && modal->window() != window->window();
}

}  // namespace uvo
