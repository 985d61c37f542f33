#include "formdialog.h"

namespace uvo {

FormDialog::FormDialog(QWidget* owner, Qt::WindowFlags flags, CloseBox closeBox) : QDialog(owner, flags)
{
    // A closed dialog (its close box, or the window's close request) is
    // deleted after it has been hidden; hide() by OK, Cancel or Esc is no close.
    setAttribute(Qt::WA_DeleteOnClose, closeBox == CloseBox::Destroys);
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
