/*
 * Builds a modal dialog of three tabbed frames and a fourth frame that covers the whole window for
 * the special options. The constructor creates every control, lets Language() put in the texts and
 * settle the places that depend on them, fills the boxes from the stored settings and keeps that
 * first reading in loaded_. OK reads the controls again through form() and hands both readings to
 * ApplyOptions. The special options go another way: their handlers write straight into st_.opts,
 * past form() and OK. Tab changes and the return from the special options both end in
 * tbsOptions_Click, which decides the frame that shows.
 */
#include "frmoptions.h"

#include "dialoglayout.h"

#include "platform/shellhelpers.h"
#include "platform/storable.h"
#include "widgets/accessible.h"
#include "widgets/changeonset.h"
#include "widgets/fitting.h"
#include "widgets/optiongroup.h"
#include "widgets/storablebox.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

// Q_INIT_RESOURCE declares a function of the global namespace, so this wrapper has to stand
// outside namespace uvo.
static void initDialogResources() { Q_INIT_RESOURCE(dialogs_resources); }

namespace uvo {

namespace {

using layout::Placed;

// A label with its text at its design place, as wide as its text (width 0)
// or as given; with a height its text wraps.
QLabel* Label(QWidget* parent, const QString& text, double left, double top, double width = 0,
              double height = 0)
{
    QLabel* l = layout::MakeLabel(parent, left, top, width, height);
    l->setText(text);
    // Measures the text given now. A label made with an empty text and captioned later has to be
    // sized again, as Language() does with Label2.
    if (width == 0) l->adjustSize();
    return l;
}

// In the order of frames_ and of the tab texts in Language(). The keys are lower case because
// tbsOptions_Click lowers the tab's key before it compares.
const char* const kTabKeys[3] = {"general", "paths", "credits"};
// Caption numbers by folder index: entry i names the box that form() reads into folders[i], so the
// order must follow the folders of OptionsForm.
const int kPathTexts[kFolderCount] = {622, 627, 629, 613, 614, 620, 628};
constexpr int kTextNotSet = 2810;

}  // namespace

void ShowOptions(AppState& st, QWidget* owner)
{
    // Loaded afresh at every opening; OK, Cancel and the close box unload it.
    ShowAndUnload(new frmOptions(st, owner));
}

frmOptions::frmOptions(AppState& st, QWidget* owner)
    : FormDialog(owner, kToolDialog),
      st_(st)
{
    // Has to come before buildSpecialOptions, which loads its picture from these resources.
    initDialogResources();
    setObjectName(QStringLiteral("frmOptions"));
    useDesignFont();
    setWindowTitle(QStringLiteral("UVO Options"));
    setFixedDesignSize(7110, 4770);

    tbsOptions = new QTabBar(this);
    // The tabs get only their keys here; Language() sets their texts. Adding the first tab already
    // makes QTabBar emit currentChanged, which is one reason why the signal is connected further
    // down.
    for (const char* key : kTabKeys) tbsOptions->setTabData(tbsOptions->addTab(QString()), QString::fromLatin1(key));
    tbsOptions->setUsesScrollButtons(false);
    Twips::place(tbsOptions, 0, 0, 7035, 375);
    const int frameTexts[3] = {616, 617, 619};
    for (int i = 0; i < 3; ++i) {
        frames_[i] = new QGroupBox(this);
        // The frames begin where the strip of tabs ends.
        Twips::place(frames_[i], 60, 375, 6915, 3960);
        captions_.tag(frames_[i], frameTexts[i]);
    }
    // The build methods take these pointers as parents, so they are set before the first of them
    // runs.
    fraGeneral = frames_[0];
    fraPaths = frames_[1];
    fraCredits = frames_[2];
    buildGeneral();
    buildPaths();
    buildCredits();

    butHelp = layout::Captioned(captions_, 576, new QPushButton(this), 60, 4440, 975, 315);
    butOK = layout::Captioned(captions_, 544, new QPushButton(this), 5100, 4440, 975, 315);
    butCancel = layout::Captioned(captions_, 545, new QPushButton(this), 6120, 4440, 975, 315);
    connect(butHelp, &QPushButton::clicked, this, [this] { butHelp_Click(); });
    connect(butOK, &QPushButton::clicked, this, [this] { butOK_Click(); });
    connect(butCancel, &QPushButton::clicked, this, [this] { butCancel_Click(); });
    buildSpecialOptions();
    // Runs after all buttons exist, those in the frames included, as findChildren searches the
    // whole tree. Otherwise Enter in a text box could press a button that Qt picked as the
    // default.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    // Connected only now because tbsOptions_Click uses frames_ and fraSpecialOptions, which must
    // exist by then.
    connect(tbsOptions, &QTabBar::currentChanged, this, [this] { tbsOptions_Click(); });

    // The load: captions, the stored settings, the language running now.
    Language();
    const OptionsForm f = OptionsFrom(st_);
    for (int i = 0; i < kFolderCount; ++i) txtPath[i]->setText(f.folders[i]);
    txtCredits->setText(f.credits);
    language_->select(f.english ? 0 : 1);
    // Read back from the controls, not copied from f, because a box may change what it is given:
    // credits longer than kCreditsMax are cut by the box. With the cut text in loaded_, an OK
    // without any typing finds the same credits on both sides.
    loaded_ = form();  // as shown: OK stores only what differs from it
    tbsOptions_Click();
}

void frmOptions::buildGeneral()
{
    QWidget* f = fraGeneral;
    labGenLang = Label(f, QStringLiteral("Language / Sprache"), 600, 900);
    language_ = new OptionGroup(this);
    const QString names[2] = {QStringLiteral("English"), QStringLiteral("Deutsch")};
    for (int i = 0; i < 2; ++i) {
        optGenLang[i] = Placed(new QRadioButton(names[i], f), 780, i == 0 ? 1140 : 1380, 1440, 255);
        language_->add(optGenLang[i]);
    }
    fit::KeepBelow({{optGenLang[0]}, {optGenLang[1]}});
    language_->onClick = [this](int i) { optGenLang_Click(i); };
    // The two notes overlap (this one spans 1140 to 1575, the other 1260 to 1695), so no more than
    // one may show at a time. Both start hidden.
    labLangDesc[1] = Label(f, QStringLiteral("You must restart UVO after changing the language."), 2340, 1140,
                           3615, 435);
    labLangDesc[0] = Label(f,
                           QStringLiteral("Die Sprache ändert sich erst nachdem UVO beendet und wieder gestartet "
                                          "wurde..."),
                           2340, 1260, 3615, 435);
    labLangDesc[0]->hide();
    labLangDesc[1]->hide();
    chkBigToolbar = new ChangeOnSetCheckBox(QStringLiteral("*Use big icons for the toolbar."), f);
    Twips::move(chkBigToolbar, 300, 1920);
    chkBigToolbar->hide();
    butSpecialOptions = Placed(new QPushButton(f), 4740, 3600, 2115, 255);
    captions_.tag(butSpecialOptions, 618);
    connect(butSpecialOptions, &QPushButton::clicked, this, [this] { butSpecialOptions_Click(); });
}

void frmOptions::buildPaths()
{
    QWidget* f = fraPaths;
    for (int i = 0; i < kFolderCount; ++i) {
        // Seven rows, 360 twips apart: the first at 180, the last at 180 + 6 * 360 = 2340. It ends
        // at 2625, above the note at 2820.
        const double y = 180 + 360.0 * i;
        labPath[i] = Label(f, QString(), 60, y + 45, 2100);
        labPath[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        captions_.tag(labPath[i], kPathTexts[i]);
        txtPath[i] = Placed(new QLineEdit(f), 2220, y, 3765, 285);
        LabelFor(labPath[i], txtPath[i]);
        butPath[i] = Placed(new QPushButton(QStringLiteral("..."), f), 6060, y, 795, 255);
        connect(butPath[i], &QPushButton::clicked, this, [this, i] { butPath_Click(i); });
    }
    Label1 = Label(f, QString(), 60, 2820, 6795, 855);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    captions_.tag(Label1, 621);
}

void frmOptions::buildCredits()
{
    QWidget* f = fraCredits;
    Label2 = Label(f, QString(), 120, 600);
    captions_.tag(Label2, 625);
    txtCredits = Placed(new QLineEdit(f), 660, 900, 4575, 615);
    txtCredits->setMaxLength(kCreditsMax);
    // The credits are a line of every project file and macro: line breaks,
    // other control characters and what Windows-1252 cannot hold, typed or
    // pasted, are dropped at once, and the characters that cannot be stored
    // are named.
    KeepStorableText(txtCredits, [this](const QString& dropped) { ReportDroppedCharacters(st_, dropped); });
    LabelFor(Label2, txtCredits);
    labCredits = Label(f, QString(), 660, 1560, 4575);
    labCredits->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    captions_.tag(labCredits, 626);
}

void frmOptions::buildSpecialOptions()
{
    // A child of the dialog, not of a tab's frame, so that it can cover the strip of tabs and the
    // buttons at the bottom.
    fraSpecialOptions = new QGroupBox(QStringLiteral("Special Options"), this);
    QFont title = fraSpecialOptions->font();
    title.setBold(true);
    title.setItalic(true);
    fraSpecialOptions->setFont(title);
    Twips::place(fraSpecialOptions, 0, 0, 7095, 4755);
    fraSpecialOptions->setAutoFillBackground(true);
    QWidget* f = fraSpecialOptions;
    // The frame's title is bold italic; its controls are not.
    QFont plain = font();
    plain.setBold(false);
    plain.setItalic(false);
    imgSpecialOptions = new QLabel(f);
    imgSpecialOptions->setPixmap(QPixmap(QStringLiteral(":/dialogs/special_options.png")));
    Twips::place(imgSpecialOptions, 240, 360, 480, 480);
    labSpecialOptions[0] = Label(f,
                                 QStringLiteral("These options are to solve problems and avoid errors in special "
                                                "cases. Please don't change these settings if you don't know their "
                                                "function."),
                                 900, 300, 5955, 675);
    QFont bold = plain;
    bold.setBold(true);
    labSpecialOptions[0]->setFont(bold);
    labSpecialOptions[1] = Label(f, QStringLiteral("Macro Symbol Type"), 240, 1380);
    labSpecialOptions[1]->setFont(plain);
    cmbSpecialOptions1 = Placed(new QComboBox(f), 1800, 1320, 2115, 315);
    cmbSpecialOptions1->setFont(plain);
    cmbSpecialOptions1->addItems({QStringLiteral("Airport 2.6"), QStringLiteral("SCC")});
    // Connected after addItems: the first item added to an empty combo box moves the index from -1
    // to 0, and the handler would then overwrite MacroSymbolType while the dialog is being built.
    connect(cmbSpecialOptions1, &QComboBox::currentIndexChanged, this,
            [this](int i) { cmbSpecialOptions_Click(i); });
    LabelFor(labSpecialOptions[1], cmbSpecialOptions1);
    // Label() measured the text in the frame's bold italic font; it is measured again in the plain
    // one before the combo box is placed beside it.
    labSpecialOptions[1]->adjustSize();
    fit::FieldAfterLabel(labSpecialOptions[1], cmbSpecialOptions1);
    const QString captions[kSpecialOptionBoxes] = {
        QStringLiteral("Start with Point number 0 for every \"module\""),
        QStringLiteral("Use only ground points for macro symbol calculation"),
        QStringLiteral("No BitBlt in texture selection"), QStringLiteral("Minimize macro code *")};
    for (int i = 0; i < kSpecialOptionBoxes; ++i) {
        chkSpecialOptions[i] = Placed(new ChangeOnSetCheckBox(captions[i], f), 240, 1800 + 300.0 * i, 4155, 255);
        chkSpecialOptions[i]->setFont(plain);
        // A caption wider than the design width of 4155 twips widens its box instead of being cut
        // off.
        if (chkSpecialOptions[i]->sizeHint().width() > chkSpecialOptions[i]->width())
            chkSpecialOptions[i]->resize(chkSpecialOptions[i]->sizeHint().width(), chkSpecialOptions[i]->height());
        chkSpecialOptions[i]->onClick = [this, i] { chkSpecialOptions_Click(i); };
    }
    labSpecialOptions[2] = Label(f, QStringLiteral("* = UVO forgets this setting when you close UVO."), 540, 4440);
    labSpecialOptions[2]->setFont(plain);
    labSpecialOptions[2]->adjustSize();
    butSpecialOptionsBack = Placed(new QPushButton(QStringLiteral("back"), f), 4680, 4320, 2295, 375);
    butSpecialOptionsBack->setFont(bold);
    connect(butSpecialOptionsBack, &QPushButton::clicked, this, [this] { butSpecialOptionsBack_Click(); });
    fraSpecialOptions->hide();
}

// The order matters: the captions come first, because the tool tips quote the folder labels and
// the fitting steps at the end measure the new texts.
void frmOptions::Language()
{
    captions_.apply(st_.LanguageOffset);
    const int tabTexts[3] = {616, 617, 619};
    for (int i = 0; i < 3; ++i) tbsOptions->setTabText(i, st_.text(tabTexts[i]));
    SetToolTipName(imgSpecialOptions, st_.text(2809));
    for (int i = 0; i < kFolderCount; ++i) {
        SetToolTipName(butPath[i], st_.text(2801).replace(QLatin1String("%1"), labPath[i]->text()));
        txtPath[i]->setPlaceholderText(st_.text(kTextNotSet));  // a folder never set
    }
    Label2->adjustSize();
    fit::FitTabs(tbsOptions);
    placePathRows();
    fit::WideFromRight({butCancel, butOK});
    fit::WideEnough(butSpecialOptions, true);
}

// The folder rows as one column: right-aligned labels, every box at one
// place beside them. Labels wider than their design column move every box
// right by as much (its right edge stays); rows below the frame's title.
void frmOptions::placePathRows()
{
    const QList<QLabel*> labels(labPath.begin(), labPath.end());
    // By how many pixels the widest label exceeds its design column. It is added to every row, so
    // the boxes stay in one line.
    const int extra = fit::ColumnExtra(labels, Twips::toPxX(2100));
    // If the title needs 17 pixels and the first row is designed at 12, every row moves down by 5;
    // if the title already ends above the row, by 0.
    const int down = std::max(0, fit::BelowTitle(fraPaths) - Twips::toPxY(180));
    for (int i = 0; i < kFolderCount; ++i) {
        const double y = 180 + 360.0 * i;
        // Each run starts again from the design place, so repeated calls do not add up their
        // shifts.
        Twips::place(txtPath[i], 2220, y, 3765, 285);
        layout::PlaceControl(txtPath[i], 2220, y, 3765, 285);
        // Taken before the shift. A box at 148 with width 251 ends at 399; with an extra of 20 it
        // goes to 168 with width 231 and still ends at 399.
        const int right = txtPath[i]->x() + txtPath[i]->width();
        txtPath[i]->setGeometry(txtPath[i]->x() + extra, txtPath[i]->y() + down, right - txtPath[i]->x() - extra,
                                txtPath[i]->height());
        // Uses the box's new position, so it must follow the box's setGeometry. With the same top
        // and height as the box, the vertically centred text lines up with it.
        labPath[i]->setGeometry(Twips::toPxX(60), txtPath[i]->y(), txtPath[i]->x() - fit::kLabelGap - Twips::toPxX(60),
                                txtPath[i]->height());
        Twips::place(butPath[i], 6060, y, 795, 255);
        butPath[i]->move(butPath[i]->x(), txtPath[i]->y() + (txtPath[i]->height() - butPath[i]->height()) / 2);
    }
    // Only the part of the shift not yet made: with down at 6 the first run moves the note by 6 -
    // 0, a second one by 6 - 6 = 0.
    fit::MoveDown({Label1}, down - (Label1->y() - Twips::toPxY(2820)));
}

// Serves for both sides of the comparison at OK, so a setting added here is read at the load as
// well.
OptionsForm frmOptions::form() const
{
    OptionsForm f;
    for (int i = 0; i < kFolderCount; ++i) f.folders[i] = txtPath[i]->text();
    f.credits = txtCredits->text();
    f.english = optGenLang[0]->isChecked();
    f.bigToolbar = chkBigToolbar->value() != 0;
    return f;
}

void frmOptions::butOK_Click()
{
    OptionsForm f = form();
    ApplyOptions(st_, loaded_, f);
    hideWithTag(QStringLiteral("OK"));
}

// Writes nothing: edits to folders, credits and language exist only in the controls. Changes to
// the special options are already in st_.opts and stay.
void frmOptions::butCancel_Click() { hideKeepingTag(); }

// QDialog sends Esc here. With the special options open, the first Esc only uncovers the tabs and
// a second one cancels; the base method is not called, so the end is the same as with the Cancel
// button.
void frmOptions::reject()
{
    if (fraSpecialOptions->isVisible()) butSpecialOptionsBack_Click();
    else butCancel_Click();
}

void frmOptions::butHelp_Click() { ShowHelpPage(st_, QStringLiteral("konfigurieren.htm")); }

void frmOptions::butPath_Click(int index)
{
    const QString folder = BrowseForFolder(st_, QStringLiteral("Path"));
    // An empty answer leaves the box as it was. A chosen folder only fills the box; it is stored
    // at OK.
    if (!folder.isEmpty()) txtPath[index]->setText(folder);
}

void frmOptions::tbsOptions_Click()
{
    const QString key = tbsOptions->tabData(tbsOptions->currentIndex()).toString().toLower();
    for (int i = 0; i < 3; ++i) {
        const bool front = key == QLatin1String(kTabKeys[i]);
        frames_[i]->setVisible(front);
        if (front) frames_[i]->raise();
    }
    // Raising a tab's frame would otherwise put it above the special options.
    if (fraSpecialOptions->isVisible()) fraSpecialOptions->raise();
}

void frmOptions::optGenLang_Click(int index)
{
    // The notes are numbered against the buttons: English is button 0 and has note 1, German is
    // button 1 and has note 0.
    labLangDesc[1]->setVisible(index == 0);
    labLangDesc[0]->setVisible(index == 1);
}

// The special options cover the whole window. What lies under them is hidden
// while they show, so that neither the keyboard nor a screen reader reaches a
// control nobody can see; back brings it again.
void frmOptions::coverWithSpecialOptions(bool cover)
{
    for (QWidget* w : std::initializer_list<QWidget*>{tbsOptions, butHelp, butOK, butCancel}) w->setVisible(!cover);
    if (cover) {
        for (QGroupBox* f : frames_) f->hide();
    }
    fraSpecialOptions->setVisible(cover);
    // Shows the frame of the selected tab alone; showing all of frames_ again would bring back the
    // other two as well.
    if (!cover) tbsOptions_Click();
}

void frmOptions::butSpecialOptions_Click()
{
    coverWithSpecialOptions(true);
    // The clamp keeps the index on one of the two entries: a stored 5 shows entry 1. If this moves
    // the selection, cmbSpecialOptions_Click runs and stores the shown entry.
    cmbSpecialOptions1->setCurrentIndex(std::clamp(int(st_.opts.MacroSymbolType), 0, 1));
    const auto ticks = SpecialOptionTicks(st_.opts);
    for (int i = 0; i < kSpecialOptionBoxes; ++i) chkSpecialOptions[i]->setValue(ticks[i] ? 1 : 0);
    fraSpecialOptions->raise();
    chkSpecialOptions[0]->setFocus();
}

void frmOptions::butSpecialOptionsBack_Click()
{
    coverWithSpecialOptions(false);
    // Only after the uncovering, since a hidden button cannot take the focus. It puts the keyboard
    // back where the user left the tab.
    butSpecialOptions->setFocus();
}

void frmOptions::chkSpecialOptions_Click(int index)
{
    // The index is the place of the box in chkSpecialOptions, the same numbering that
    // SpecialOptionTicks uses to fill the boxes.
    SetSpecialOption(st_.opts, index, chkSpecialOptions[index]->value() == 1);
}

void frmOptions::cmbSpecialOptions_Click(int index)
{
    // QComboBox reports -1 when nothing is selected; that is no symbol type and leaves the option
    // alone.
    if (index >= 0) st_.opts.MacroSymbolType = Byte(index);
}

}  // namespace uvo
