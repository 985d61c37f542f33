#include "frmreport.h"

#include "model/report.h"
#include "widgets/accessible.h"
#include "widgets/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace uvo {

void ShowReport(AppState& st, QWidget* owner, const QString& text)
{
    QPointer<frmReport> w = new frmReport(st, owner);
    QString shown = text;
    w->txtReport->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    w->showModal();
    delete w.data();
}

frmReport::frmReport(AppState& st, QWidget* owner)
    : FormDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      st_(st)
{
    setObjectName(QStringLiteral("frmReport"));
    Twips::setWindowSize(this, 4095, 4680);
    setFixedSize(size());
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());

    fraReport = new QGroupBox(this);
    Twips::place(fraReport, 0, 0, 4035, 4215);
    captions_.tag(fraReport, 589);
    txtReport = new QPlainTextEdit(fraReport);
    txtReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    Twips::place(txtReport, 120, 300, 3855, 3495);
    butSave = new QPushButton(fraReport);
    Twips::place(butSave, 120, 3840, 1395, 315);
    captions_.tag(butSave, 104);
    chkFileInfos = new QCheckBox(fraReport);
    Twips::place(chkFileInfos, 1560, 3840, 2415, 315);
    chkFileInfos->setChecked(true);
    captions_.tag(chkFileInfos, 756);
    butClose = new QPushButton(this);
    Twips::place(butClose, 2700, 4320, 1395, 315);
    captions_.tag(butClose, 595);
    for (QPushButton* b : {butSave, butClose}) b->setAutoDefault(false);
    connect(butSave, &QPushButton::clicked, this, [this] { butSave_Click(); });
    connect(butClose, &QPushButton::clicked, this, [this] { butClose_Click(); });

    captions_.tag(this, 589);
    captions_.apply(st_.LanguageOffset);
    setWindowTitle(st_.text(589));
    SetToolTipName(txtReport, st_.text(589));
}

void frmReport::butSave_Click() { SaveReport(st_, txtReport->toPlainText(), chkFileInfos->isChecked()); }

// Close and Esc: the window goes; the next report makes it anew.
void frmReport::butClose_Click() { hideKeepingTag(); }

}  // namespace uvo
