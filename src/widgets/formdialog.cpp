#include "formdialog.h"

#include <QCloseEvent>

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
