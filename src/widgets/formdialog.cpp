#include "formdialog.h"

#include "twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace uvo {

FormDialog::FormDialog(QWidget* owner, Qt::WindowFlags flags, CloseBox closeBox)
    : QDialog(owner, flags), closeBox_(closeBox)
{
}

// A close (the close box, or the unload at the exit) hides the dialog as
// Cancel does, and then destroys it. OK, Cancel and Esc only hide it.
// (WA_DeleteOnClose would not do: a modal run deletes such a dialog however
// it was hidden.)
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

void FormDialog::centreOnScreen()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s) move(s->availableGeometry().center() - rect().center());
}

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

}  // namespace uvo
