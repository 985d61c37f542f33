/*
 * Shows a report text in an editable box, from which it can be saved. ShowReport makes a new
 * window for each call, fills it and passes it to ShowAndUnload. The constructor applies the
 * captions before it measures them, because the room for the check box depends on their width.
 */
#include "frmreport.h"

#include "dialoglayout.h"

#include "widgets/accessible.h"
#include "widgets/twips.h"
#include "windowrules/report.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace uvo {

void ShowReport(AppState& st, QWidget* owner, const QString& text)
{
    auto* w = new frmReport(st, owner);
    // The text goes in before the window is shown, and w is not used here after ShowAndUnload has
    // it.
    w->setReport(text);
    ShowAndUnload(w);
}

frmReport::frmReport(AppState& st, QWidget* owner)
    : FormDialog(owner, kToolDialog),
      st_(st)
{
    setObjectName(QStringLiteral("frmReport"));
    useDesignFont();
    setFixedDesignSize(4095, 4680);
    centreOnScreen();

    fraReport = layout::Captioned(captions_, 589, new QGroupBox(this), 0, 0, 4035, 4215);
    txtReport = new QPlainTextEdit(fraReport);
    txtReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtReport->setTabChangesFocus(true);  // Tab moves on to the buttons, as in every other box
    Twips::place(txtReport, 120, 300, 3855, 3495);
    butSave = layout::Captioned(captions_, 104, new QPushButton(fraReport), 120, 3840, 1395, 315);
    chkFileInfos = layout::Captioned(captions_, 756, new QCheckBox(fraReport), 1560, 3900, 2415, 195);
    chkFileInfos->setChecked(true);
    butClose = layout::Captioned(captions_, 595, new QPushButton(this), 2700, 4320, 1395, 315);
    for (QPushButton* b : {butSave, butClose}) b->setAutoDefault(false);
    connect(butSave, &QPushButton::clicked, this, [this] { butSave_Click(); });
    connect(butClose, &QPushButton::clicked, this, [this] { butClose_Click(); });

    captions_.tag(this, 589);
    captions_.apply(st_.LanguageOffset);
    setWindowTitle(st_.text(589));
    // Where the font makes the box's caption longer than its place, the box
    // moves left towards the Save button, which gives up its spare width.
    const int want = chkFileInfos->sizeHint().width();
    const int room = fraReport->width() - 2 - chkFileInfos->x();
    // Example: a frame 269 wide with the box at 104 has room for 163. A wanted 180 is 17 short, so
    // a Save button of 93 shrinks to 76 and the box moves to 87.
    if (want > room) {
        QString caption = butSave->text();
        // The ampersand only marks the shortcut letter and is not drawn, so it is left out of the
        // measured width.
        const int least = butSave->fontMetrics().horizontalAdvance(caption.remove(QLatin1Char('&'))) + 20;
        const int saveWidth = std::max(least, butSave->width() - (want - room));
        butSave->resize(saveWidth, butSave->height());
        // The first value keeps the box clear of the button; where that one wins, the box gets
        // less than it wants.
        const int left = std::max(butSave->x() + saveWidth + 2, fraReport->width() - 2 - want);
        chkFileInfos->setGeometry(left, chkFileInfos->y(), fraReport->width() - 2 - left, chkFileInfos->height());
    }
    SetToolTipName(txtReport, st_.text(589));
}

void frmReport::setReport(const QString& text)
{
    QString shown = text;
    txtReport->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Saves what the box holds now, including the user's edits, with "\n" line ends.
void frmReport::butSave_Click() { SaveReport(st_, txtReport->toPlainText(), chkFileInfos->isChecked()); }

// Close and Esc: the window goes; the next report makes it anew.
void frmReport::butClose_Click() { hideKeepingTag(); }

}  // namespace uvo
