/*
 * Runs the modal project settings dialog: four overlapping frames behind a tab strip, holding the
 * scale, the background picture, the macro options and the file information. ShowFileProperties
 * takes a settings form from the state, fill() spreads it over the controls, and form() gathers it
 * again when OK is pressed, where it is checked and then applied. In between, the handlers keep
 * their edits in the controls and in a few members: the chosen picture's path, the filled form,
 * and two flags that tell a slider moved by the user from one set by code. The constructor builds
 * every tab before Language() writes the captions, because the layout is measured from the
 * finished texts.
 */
#include "frmfileprop.h"

#include "dialoglayout.h"

#include "platform/fileio.h"
#include "platform/scopedflag.h"
#include "platform/shellhelpers.h"
#include "platform/storable.h"
#include "widgets/accessible.h"
#include "widgets/fitting.h"
#include "widgets/optiongroup.h"
#include "widgets/storablebox.h"
#include "widgets/twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>

// Stands outside the namespace because Q_INIT_RESOURCE declares an external function, which inside
// uvo would name a different symbol and fail to link. The explicit call is what registers the
// pictures when they come from a static library.
static void initDialogResources() { Q_INIT_RESOURCE(dialogs_resources); }

namespace uvo {

namespace {

using layout::Placed;

// A label at its design place, as wide as its text (width 0) or as given.
QLabel* Label(QWidget* parent, double left, double top, double width = 0, bool right = false)
{
    // With width 0 the label has no final size yet, since its caption comes later; Language()
    // calls adjustSize on the left-aligned ones once their text is in place.
    QLabel* l = layout::MakeLabel(parent, left, top, width);
    if (right) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Takes the font by value, so the caller's font stays as it was and the result has to be set on
// the control.
QFont Bold(QFont f)
{
    f.setBold(true);
    return f;
}

// The position in this table is the frame's index in frames_, and the constructor stores each key
// as the tab's data. The caption lists in the constructor and in Language() follow the same order,
// so a new tab has to be entered in all of them.
const char* const kTabKeys[4] = {"options", "Bgimage", "scm", "fileinfo"};

}  // namespace

// The window is reused between openings, so fill() runs first and replaces whatever an earlier,
// possibly cancelled, opening left in the controls. The tab is counted from 1 here.
void ShowFileProperties(AppState& st, QWidget* owner, int tab)
{
    frmFileProp& w = frmFileProp::of(st, owner);
    w.fill(ProjectSettingsFrom(st));
    w.selectTab(tab);
    w.showModal();
    st.uiRef().processEvents();
}

frmFileProp& frmFileProp::of(AppState& st, QWidget* owner)
{
    return FirstUse<frmFileProp>::of(st, owner, [&] { return new frmFileProp(st, owner); });
}

frmFileProp::frmFileProp(AppState& st, QWidget* owner)
    : FormDialog(owner, kToolDialog),
      st_(st)
{
    // Has to come before buildScaleTab(), which loads its pixmaps from the ":/dialogs/" resources;
    // a pixmap loaded before the registration would stay empty.
    initDialogResources();
    setObjectName(QStringLiteral("frmFileProp"));
    useDesignFont();
    // Sizes and places are in twips, 1440 to an inch. The frames end at 420 + 3675 = 4095, the
    // buttons start at 4200 and end at 4515, which leaves 45 below them.
    setFixedDesignSize(7530, 4560);

    TabStrip1 = new QTabBar(this);
    // The tabs start without text; TabStrip1_Click finds the frame by the stored key, so a change
    // of language cannot break the match.
    for (const char* key : kTabKeys) TabStrip1->setTabData(TabStrip1->addTab(QString()), QString::fromLatin1(key));
    // All four tabs in the strip's width, their captions shortened where the font needs it.
    TabStrip1->setUsesScrollButtons(false);
    Twips::place(TabStrip1, 0, 0, 7455, 375);
    const QString frameNames[4] = {QStringLiteral("fraOptions"), QStringLiteral("fraBgImage"),
                                   QStringLiteral("fraSCM"), QStringLiteral("fraFileInfo")};
    const int frameTexts[4] = {676, 667, 706, 737};
    // All four frames get the same rectangle and TabStrip1_Click shows one of them at a time.
    for (int i = 0; i < 4; ++i) {
        frames_[i] = new QGroupBox(this);
        frames_[i]->setObjectName(frameNames[i]);
        Twips::place(frames_[i], 60, 420, 7335, 3675);
        captions_.tag(frames_[i], frameTexts[i]);
    }
    fraOptions = frames_[0];
    fraBgImage = frames_[1];
    fraSCM = frames_[2];
    fraFileInfo = frames_[3];
    buildScaleTab();
    buildBackgroundTab();
    buildMacroTab();
    buildFileInfoTab();

    butHelp = layout::Captioned(captions_, 576, new QPushButton(this), 60, 4200, 975, 315);
    butOK = layout::Captioned(captions_, 544, new QPushButton(this), 5280, 4200, 1095, 315);
    butCancel = layout::Captioned(captions_, 545, new QPushButton(this), 6420, 4200, 1035, 315);
    // Runs after all tabs are built so that it also reaches the buttons inside the frames. An
    // auto-default button would take over the Enter key while it has the focus; without that,
    // Enter stays with OK.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    butOK->setDefault(true);
    connect(butHelp, &QPushButton::clicked, this, [this] { butHelp_Click(); });
    connect(butOK, &QPushButton::clicked, this, [this] { butOK_Click(); });
    connect(butCancel, &QPushButton::clicked, this, [this] { butCancel_Click(); });
    // Connected this late because adding the first tab already changes the current index, at a
    // time when the frames do not exist yet. The call at the end of the constructor makes up for
    // that missed signal.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });

    // The load: the top view, the captions, the variable scale's frame.
    viewGroup_->select(2);
    captions_.tag(this, 666);
    Language();
    optScale_Click(0);
    TabStrip1_Click();
}

void frmFileProp::buildScaleTab()
{
    QWidget* f = fraOptions;
    scaleGroup_ = new OptionGroup(this);
    for (int i = 0; i < 2; ++i) {
        // Button 0 stands for the variable scale and button 1 for the fixed one; optScale_Click,
        // fill() and form() rely on this order.
        optScale[i] = Placed(new QRadioButton(f), 240, i == 0 ? 480 : 780, 3795, 255);
        optScale[i]->setFont(Bold(optScale[i]->font()));
        captions_.tag(optScale[i], 677 + i);
        scaleGroup_->add(optScale[i]);
    }
    scaleGroup_->onClick = [this](int i) { optScale_Click(i); };

    fraFixedScale = Placed(new QGroupBox(f), 180, 1200, 4035, 2355);
    captions_.tag(fraFixedScale, 678);
    // The scale text wraps within the frame where the font is wide.
    labScale[0] = layout::MakeLabel(fraFixedScale, 180, 300, 3735, 480);
    labScale[1] = Label(fraFixedScale, 180, 780);
    captions_.tag(labScale[1], 752);
    labScale[2] = Label(fraFixedScale, 2055, 780, 1800, true);
    captions_.tag(labScale[2], 753);
    imgScale = new QLabel(fraFixedScale);
    imgScale->setPixmap(QPixmap(QStringLiteral(":/dialogs/scale_strip.png")));
    imgScale->setScaledContents(true);
    Twips::place(imgScale, 240, 1020, 3615, 195);
    captions_.tagName(imgScale, 2637);
    sldScale = Placed(new QSlider(Qt::Horizontal, fraFixedScale), 120, 1200, 3795, 495);
    sldScale->setRange(kScaleSliderMin, kScaleSliderMax);
    sldScale->setSingleStep(1);
    sldScale->setPageStep(5);
    sldScale->setTickPosition(QSlider::TicksBelow);
    sldScale->setTickInterval(1);
    // Set before the connection below, so this starting value does not count as a move by the user
    // and scaleMoved_ is not touched.
    sldScale->setValue(14);
    connect(sldScale, &QSlider::valueChanged, this, [this] { sldScale_Change(); });

    // Shares its rectangle with fraFixedScale; optScale_Click decides which of the two is visible.
    fraNormalScale = Placed(new QGroupBox(f), 180, 1200, 4035, 2355);
    captions_.tag(fraNormalScale, 677);
    labNormalScale = Label(fraNormalScale, 60, 240, 1815, true);
    captions_.tag(labNormalScale, 730);
    txtNormalScale = Placed(new QLineEdit(QStringLiteral("1"), fraNormalScale), 1920, 180, 735, 285);
    LabelFor(labNormalScale, txtNormalScale);
    labScaleHint = layout::MakeLabel(fraNormalScale, 60, 600, 3915, 1695);
    captions_.tag(labScaleHint, 723);

    Image1 = new QLabel(f);
    Image1->setPixmap(QPixmap(QStringLiteral(":/dialogs/scale_illustration.png")));
    Image1->setScaledContents(true);
    Twips::place(Image1, 4260, 1380, 3000, 2145);
    captions_.tagName(Image1, 2638);
}

void frmFileProp::buildBackgroundTab()
{
    QWidget* f = fraBgImage;
    layout::MakeLine(f, 300, 480, 15, 2640, QStringLiteral("palette(light)"));
    chkBackGroundShow = Placed(new QCheckBox(f), 180, 240, 4455, 255);
    captions_.tag(chkBackGroundShow, 668);
    butBackGroundLoad = Placed(new QPushButton(f), 420, 720, 1935, 315);
    captions_.tag(butBackGroundLoad, 669);
    connect(butBackGroundLoad, &QPushButton::clicked, this, [this] { butBackGroundLoad_Click(); });
    // Pointers to the members let one loop create the three label and box pairs. They are made
    // without a place, since placeBackgroundRows() positions them once the captions are known, and
    // each box is watched by eventFilter, which corrects its text when it loses the focus.
    QLabel** labels[3] = {&labBGX, &labBGY, &labBGWidth};
    QLineEdit** boxes[3] = {&txtBGX, &txtBGY, &txtBGWidth};
    for (int i = 0; i < 3; ++i) {
        *labels[i] = Label(f, 0, 0, 0, true);
        *boxes[i] = new QLineEdit(f);
        (*boxes[i])->installEventFilter(this);
        LabelFor(*labels[i], *boxes[i]);
    }
    txtBGWidth->setText(QStringLiteral("100"));
    captions_.tag(labBGWidth, 672);
    labBGView = Label(f, 0, 0, 0, true);
    captions_.tag(labBGView, 670);
    viewGroup_ = new OptionGroup(this);
    for (int i = 0; i < 3; ++i) {
        optBgVindex[i] = new QRadioButton(f);
        viewGroup_->add(optBgVindex[i]);
    }
    // The view's index picks the X and Y captions, so a click on an option has to rename the
    // labels too.
    viewGroup_->onClick = [this](int i) { optBgVindex_Click(i); };
    labBGFileName = Label(f, 420, 2820);
    captions_.tagName(labBGFileName, 2639);
    ImgPreview = new QLabel(f);
    ImgPreview->setScaledContents(true);
    ImgPreview->setFrameShape(QFrame::Box);
}

// The controls one below the other where the desktop's controls are taller
// than the design's (each row moving as one), the frames as tall as the
// tallest of them needs, the buttons below the frames and the window around
// all of it.
void frmFileProp::placeRows()
{
    // The order runs from the inside out: the rows within the scale frames are spread and those
    // frames grown before the options tab is arranged around them. Measured the other way round,
    // the outer rows would use heights that are still about to change.
    fit::KeepBelow({{labScale[0]}, {labScale[1], labScale[2]}, {imgScale}, {sldScale}});
    fit::HoldContents(fraFixedScale);
    fit::WrapTall(labScaleHint);
    fit::HoldContents(fraNormalScale);
    fit::KeepBelow({{optScale[0]}, {optScale[1]}, {fraFixedScale, fraNormalScale}});
    fit::WrapTall(labFS2kInfo);
    // Listed in order from top to bottom, which for the check boxes is 2, 1, 0 (design tops 900,
    // 1140, 1560), not their index order.
    fit::KeepBelow({{butAssistant}, {chkfs2k[2]}, {chkfs2k[1]}, {chkfs2k[0]}, {chkNoShadows}, {labFS2kInfo},
                    {labSCM0}, {labType, txtscmType}});
    fit::WrapTall(labFileInfo[4]);
    fit::KeepBelow({{labFileInfo[0], txtFileInfo[0]}, {labFileInfo[1], txtFileInfo[1]},
                    {labFileInfo[2], txtFileInfo[2]}, {labFileInfo[3], txtFileInfo[3], butPath3}, {labFileInfo[4]},
                    {butFileInfo}});
    // The tallest frame sets the height for all four. With equal heights the buttons below stay in
    // place when the tab changes; with frames of, say, 245, 260, 250 and 245 pixels, all become
    // 260.
    int height = 0;
    for (QGroupBox* g : frames_) {
        fit::HoldContents(g);
        height = std::max(height, g->height());
    }
    for (QGroupBox* g : frames_) g->resize(g->width(), height);
    fit::KeepBelow({{TabStrip1}, {frames_[0], frames_[1], frames_[2], frames_[3]}, {butHelp, butOK, butCancel}});
    fit::HoldContents(this);
}

// The tab's rows at their design places: the position and width boxes in
// one column beside right-aligned labels, the view options below them, the
// file name below the options, the preview at the right. Labels wider than
// their column move every box right by as much; view options wider than
// theirs, or boxes pushed into them, move the preview right; options taller
// than their design rows move the rows after them down.
void frmFileProp::placeBackgroundRows()
{
    QLabel* const labels[3] = {labBGX, labBGY, labBGWidth};
    QLineEdit* const boxes[3] = {txtBGX, txtBGY, txtBGWidth};
    const double rows[3] = {1140, 1500, 1860};
    // Every control is first put back at its design place, because this method runs again at each
    // change of view or language. Without the reset, the widening below would add up from one call
    // to the next. A label spans 480 to 1960 and its box starts at 1980, 60 above the label's top
    // to centre the text beside it.
    for (int i = 0; i < 3; ++i) {
        Twips::place(labels[i], 480, rows[i], 1480, Twips::fromPxY(labels[i]->sizeHint().height()));
        layout::PlaceControl(boxes[i], 1980, rows[i] - 60, 735, 285);
    }
    // One amount for the whole column keeps the boxes aligned. If the widest label lacks 12
    // pixels, all three labels grow by 12 and all three boxes move right by 12.
    const int extra = fit::ColumnExtra({labBGX, labBGY, labBGWidth}, labBGX->width());
    for (int i = 0; i < 3; ++i) {
        labels[i]->resize(labels[i]->width() + extra, labels[i]->height());
        boxes[i]->move(boxes[i]->x() + extra, boxes[i]->y());
    }
    Twips::place(labBGView, 480, 2160, 1080, Twips::fromPxY(labBGView->sizeHint().height()));
    fit::LabelBeforeField(labBGView, Twips::toPxX(330));
    for (int i = 0; i < 3; ++i) {
        layout::PlaceControl(optBgVindex[i], 1620, 2160 + 240 * i, 1500, 255);
        fit::WideEnough(optBgVindex[i]);
    }
    Twips::move(labBGFileName, 420, 2820);
    Twips::place(ImgPreview, 3240, 720, 1995, 1995);
    // Rows are spread downwards first, then the columns to the right; the file name is part of the
    // first step, so it gives way when the options are tall.
    fit::KeepBelow({{labBGView, optBgVindex[0]}, {optBgVindex[1]}, {optBgVindex[2]}, {labBGFileName}});
    fit::KeepRight({{labBGX, labBGY, labBGWidth, labBGView},
                    {txtBGX, txtBGY, txtBGWidth, optBgVindex[0], optBgVindex[1], optBgVindex[2]},
                    {ImgPreview}});
}

void frmFileProp::buildMacroTab()
{
    QWidget* f = fraSCM;
    butAssistant = Placed(new QPushButton(QStringLiteral("Configuration Assistant"), f), 120, 360, 2775, 375);
    butAssistant->setFont(Bold(butAssistant->font()));
    connect(butAssistant, &QPushButton::clicked, this, [this] { butAssistant_Click(); });
    const double tops[3] = {1560, 1140, 900};
    const int texts[3] = {624, 704, 623};
    // Counts down because Qt's default Tab order follows creation: box 2 is the uppermost at 900,
    // box 0 the lowest at 1560, so the keyboard moves from top to bottom.
    for (int i = 2; i >= 0; --i) {
        chkfs2k[i] = Placed(new QCheckBox(f), 120, tops[i], 7095, i == 0 ? 255 : 195);
        captions_.tag(chkfs2k[i], texts[i]);
    }
    chkNoShadows = Placed(new QCheckBox(f), 120, 1800, 2955, 255);
    captions_.tag(chkNoShadows, 683);
    labFS2kInfo = layout::MakeLabel(f, 120, 2100, 7095, 855);
    captions_.tag(labFS2kInfo, 532);
    labSCM0 = Label(f, 180, 3000);
    captions_.tag(labSCM0, 707);
    labType = Label(f, 240, 3360);
    captions_.tag(labType, 705);
    txtscmType = Placed(new QLineEdit(QStringLiteral("UVO"), f), 900, 3300, 2955, 285);
    LabelFor(labType, txtscmType);
    // The type passes through the same filter for unstorable characters as the file information
    // boxes.
    keepStorable(txtscmType);
}

void frmFileProp::buildFileInfoTab()
{
    QWidget* f = fraFileInfo;
    // Each row holds the label's top, the box's left edge and the box's width. The last box ends
    // at 1920 + 4455 = 6375, which leaves room for the browse button at 6420.
    const double rows[4][3] = {{420, 1560, 5175}, {840, 1560, 5175}, {1260, 1560, 5175}, {1980, 1920, 4455}};
    const int texts[4] = {734, 735, 736, 757};
    for (int i = 0; i < 4; ++i) {
        labFileInfo[i] = Label(f, 120, rows[i][0]);
        txtFileInfo[i] = Placed(new QLineEdit(f), rows[i][1], rows[i][0] - 60, rows[i][2], 285);
        LabelFor(labFileInfo[i], txtFileInfo[i]);
        captions_.tag(labFileInfo[i], texts[i]);
        // The description, the names and the project texture folder are lines of the project file.
        keepStorable(txtFileInfo[i]);
    }
    butPath3 = Placed(new QPushButton(QStringLiteral("..."), f), 6420, 1920, 315, 255);
    // The 3 is the row of the texture folder, the one row butPath_Click accepts.
    connect(butPath3, &QPushButton::clicked, this, [this] { butPath_Click(3); });
    labFileInfo[4] = layout::MakeLabel(f, 1920, 2280, 4425, 855);
    captions_.tag(labFileInfo[4], 758);
    butFileInfo = Placed(new QPushButton(f), 4620, 3240, 2535, 315);
    captions_.tag(butFileInfo, 738);
    connect(butFileInfo, &QPushButton::clicked, this, [this] { butFileInfo_Click(); });
    // The lines that join the three rows "Save as default" stores.
    const QString grey = QStringLiteral("rgb(224, 224, 224)");
    // The upright line runs from 900 to 900 + 2340 = 3240, the top of the button, and the short
    // lines reach it at 6720 + 300 = 7020.
    layout::MakeLine(f, 7020, 900, 15, 2340, grey);
    for (double y : {900.0, 1320.0, 2040.0}) layout::MakeLine(f, 6720, y, 300, 15, grey);
}

void frmFileProp::Language()
{
    // The texts have to be set before anything is measured: the fitting calls further down take
    // their widths and heights from the captions of the current language.
    captions_.apply(st_.LanguageOffset);
    setWindowTitle(st_.text(666));
    const int tabTexts[4] = {676, 667, 706, 737};
    for (int i = 0; i < 4; ++i) TabStrip1->setTabText(i, st_.text(tabTexts[i]));
    // Each option's caption is joined from two texts, one for the view and a common one, so it is
    // built here and not tagged in captions_.
    for (int i = 0; i < 3; ++i)
        optBgVindex[i]->setText(st_.text(561 + i) + QLatin1Char(' ') + st_.text(671));
    SetToolTipName(sldScale, st_.text(676));
    SetToolTipName(butPath3, st_.text(2801).replace(QLatin1String("%1"), st_.text(757)));
    SetToolTipName(ImgPreview, st_.text(2807));
    for (QLabel* l : {labScale[1], labSCM0, labType, labFileInfo[0], labFileInfo[1], labFileInfo[2],
                      labFileInfo[3]})
        l->adjustSize();
    fit::FitTabs(TabStrip1);
    fit::LabelBeforeField(labNormalScale, Twips::toPxX(60));
    fit::FieldAfterLabel(labNormalScale, txtNormalScale);
    placeBackgroundRows();
    placeRows();
    for (int i = 0; i < 4; ++i) fit::FieldAfterLabel(labFileInfo[i], txtFileInfo[i]);
    fit::FieldAfterLabel(labType, txtscmType);
}

// ---- the opening and OK -------------------------------------------------------------

void frmFileProp::showPreview(const QImage& picture)
{
    if (picture.isNull()) ImgPreview->clear();
    else ImgPreview->setPixmap(QPixmap::fromImage(picture));
}

// Keeps the whole form in filled_ so that form() can start from it, and a member without a control
// of its own comes back unchanged.
void frmFileProp::fill(const ProjectSettingsForm& f)
{
    filled_ = f;
    chkBackGroundShow->setChecked(f.bgVisible);
    txtBGX->setText(f.bgX);
    txtBGY->setText(f.bgY);
    txtBGWidth->setText(f.bgWidth);
    tmpBackGroundImageFileName = f.bgFile;
    // A picture that cannot be loaded leaves the preview empty.
    showPreview(f.bgFile.isEmpty() ? QImage() : LoadPictureFile(f.bgFile));
    labBGFileName->setText(f.bgFile);
    labBGFileName->adjustSize();
    viewGroup_->select(f.bgView);
    {
        // Setting the slider emits valueChanged, which would mark the scale as moved by the user;
        // the flag covers just this block. QSlider clamps a value outside its range, so form()
        // would then return the range's end, with scaleMoved_ still false.
        ScopedFlag filling(filling_);
        sldScale->setValue(f.scaleSlider);
    }
    // Called directly because setValue emits nothing when the value stays the same, and the text
    // might then be missing or in the former language.
    sldScale_Click();
    scaleMoved_ = false;
    scaleGroup_->select(f.fixedScale ? 1 : 0);
    chkNoShadows->setChecked(f.noShadows);
    // The boxes' indexes run against their position on the tab: 2 is useLoadBitmap, 1
    // noShadowCorrection and 0 noVectorJump. form() and butAssistant_Click use the same
    // assignment.
    chkfs2k[2]->setChecked(f.useLoadBitmap);
    chkfs2k[1]->setChecked(f.noShadowCorrection);
    chkfs2k[0]->setChecked(f.noVectorJump);
    txtscmType->setText(f.scmType);
    txtNormalScale->setText(f.defScale);
    txtFileInfo[0]->setText(f.description);
    txtFileInfo[1]->setText(f.projectName);
    txtFileInfo[2]->setText(f.designerName);
    txtFileInfo[3]->setText(f.textureFolder);
}

// Reads the controls without checking them; the texts are passed on as typed and butOK_Click has
// them checked.
ProjectSettingsForm frmFileProp::form() const
{
    ProjectSettingsForm f = filled_;
    f.fixedScale = optScale[1]->isChecked();
    f.scaleSlider = sldScale->value();
    // Tells the receiver whether the slider's value is the user's choice or merely the position
    // that fill() gave it.
    f.scaleMoved = scaleMoved_;
    f.defScale = txtNormalScale->text();
    f.bgVisible = chkBackGroundShow->isChecked();
    f.bgX = txtBGX->text();
    f.bgY = txtBGY->text();
    f.bgWidth = txtBGWidth->text();
    f.bgFile = tmpBackGroundImageFileName;
    // View 2 is also the answer when neither of the first two options is checked.
    f.bgView = optBgVindex[0]->isChecked() ? 0 : optBgVindex[1]->isChecked() ? 1 : 2;
    f.noVectorJump = chkfs2k[0]->isChecked();
    f.noShadowCorrection = chkfs2k[1]->isChecked();
    f.useLoadBitmap = chkfs2k[2]->isChecked();
    f.noShadows = chkNoShadows->isChecked();
    f.scmType = txtscmType->text();
    f.description = txtFileInfo[0]->text();
    f.projectName = txtFileInfo[1]->text();
    f.designerName = txtFileInfo[2]->text();
    f.textureFolder = txtFileInfo[3]->text();
    return f;
}

void frmFileProp::selectTab(int tab)
{
    // Any number is accepted: 0 becomes 1 and so index 0, while 7 becomes 4 and so index 3.
    const int index = std::clamp(tab, 1, 4) - 1;
    // The tab bar signals currentChanged just when the index differs, so for the tab already in
    // front the handler is called by hand.
    if (TabStrip1->currentIndex() != index) TabStrip1->setCurrentIndex(index);
    else TabStrip1_Click();
}

void frmFileProp::butOK_Click()
{
    ProjectSettingsForm f = form();
    const QString refusal = ProjectSettingsRefusal(st_, f);
    // A refusal leaves the dialog open with all entries as typed, and nothing is applied.
    if (!refusal.isEmpty()) {
        st_.uiRef().messageBox(refusal, MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    hide();
    ApplyProjectSettings(st_, f);
    // The two boxes are set again from f after the apply, so they show the scale and the folder as
    // f holds them then.
    txtNormalScale->setText(f.defScale);
    txtFileInfo[3]->setText(f.textureFolder);
}

// Writes nothing to the project; the abandoned entries stay in the hidden controls until the next
// fill() replaces them.
void frmFileProp::butCancel_Click() { hide(); }

void frmFileProp::butHelp_Click() { ShowHelpPage(st_, QStringLiteral("prjsettings.htm")); }

// ---- the tabs and the scale ------------------------------------------------------------

void frmFileProp::TabStrip1_Click()
{
    // Both sides are compared in lower case, as the keys in the table are of mixed case.
    const QString key = TabStrip1->tabData(TabStrip1->currentIndex()).toString().toLower();
    for (int i = 0; i < 4; ++i) {
        const bool front = key == QString::fromLatin1(kTabKeys[i]).toLower();
        // The frames lie on each other; the one behind is out of the keyboard's reach.
        frames_[i]->setVisible(front);
        if (front) frames_[i]->raise();
    }
}

void frmFileProp::optScale_Click(int index)
{
    // Takes the button's index: 1 shows the fixed scale, any other value the variable one, so
    // exactly one of the two frames is meant to be seen.
    fraFixedScale->setVisible(index == 1);
    fraNormalScale->setVisible(index != 1);
}

void frmFileProp::sldScale_Change()
{
    // valueChanged fires for moves by mouse and keyboard and for values set by code alike;
    // filling_ is what separates the two.
    if (!filling_) scaleMoved_ = true;
    sldScale_Click();
}

// Refreshes the text alone and leaves scaleMoved_ as it is, which is why fill() can call it.
void frmFileProp::sldScale_Click()
{
    labScale[0]->setText(ScaleText(st_.LanguageOffset, sldScale->value()));
}

// ---- the background picture --------------------------------------------------------------

void frmFileProp::optBgVindex_Click(int index)
{
    labBGX->setText(BgXCaption(st_, index));
    labBGY->setText(BgYCaption(st_, index));
    // The new captions may be wider or narrower than the former ones, so the columns are laid out
    // afresh.
    placeBackgroundRows();
}

// When no picture is chosen, the former picture, path and check box all stay. Otherwise the path
// is kept in the member that form() reads, and the picture is switched on, since loading one
// implies it is to be seen.
void frmFileProp::butBackGroundLoad_Click()
{
    const PictureChoice c = ChooseBackgroundPicture(st_);
    if (!c.chosen) return;
    showPreview(c.picture);
    tmpBackGroundImageFileName = c.path;
    labBGFileName->setText(c.path);
    labBGFileName->adjustSize();
    chkBackGroundShow->setChecked(true);
}

void frmFileProp::txtBGX_LostFocus() { txtBGX->setText(CorrectedBgPosition(txtBGX->text())); }
void frmFileProp::txtBGY_LostFocus() { txtBGY->setText(CorrectedBgPosition(txtBGY->text())); }
void frmFileProp::txtBGWidth_LostFocus() { txtBGWidth->setText(CorrectedBgWidth(txtBGWidth->text())); }

bool frmFileProp::eventFilter(QObject* obj, QEvent* ev)
{
    // The boxes are corrected when the focus leaves them and not at each key, so a half-typed
    // number is not rewritten. The event is then passed on, because the line edit needs its own
    // focus handling.
    if (ev->type() == QEvent::FocusOut) {
        if (obj == txtBGX) txtBGX_LostFocus();
        else if (obj == txtBGY) txtBGY_LostFocus();
        else if (obj == txtBGWidth) txtBGWidth_LostFocus();
    }
    return FormDialog::eventFilter(obj, ev);
}

// ---- the file information and the assistant ---------------------------------------------

void frmFileProp::butPath_Click(int index)
{
    // An empty answer leaves the box as it is. It is tested before StorableName, so that check
    // sees just a folder that was really chosen.
    const QString folder = BrowseForFolder(st_, QStringLiteral("Path"));
    // The project file holds the folder: a name it cannot store is refused.
    if (!folder.isEmpty() && index == 3 && StorableName(st_, folder)) txtFileInfo[3]->setText(folder);
}

// The callback receives the characters that were dropped from the text, so the user is told about
// them and does not lose them unnoticed.
void frmFileProp::keepStorable(QLineEdit* box)
{
    KeepStorableText(box, [this](const QString& dropped) { ReportDroppedCharacters(st_, dropped); });
}

void frmFileProp::butFileInfo_Click()
{
    // The folder box takes the text that the call returns, which may differ from what was typed.
    txtFileInfo[3]->setText(
        SaveProjectDefaults(st_, txtFileInfo[1]->text(), txtFileInfo[2]->text(), txtFileInfo[3]->text()));
}

void frmFileProp::butAssistant_Click()
{
    // The values are given by position, so their order has to follow the members of
    // AssistantBoxes, whereas the check boxes are numbered by chkfs2k.
    AssistantBoxes b{chkfs2k[0]->isChecked(), chkfs2k[1]->isChecked(), chkfs2k[2]->isChecked(),
                     chkNoShadows->isChecked()};
    // The last argument is true while the variable scale is selected in the dialog, even if OK has
    // not been pressed yet. The boxes then take their state from b, and form() reads them from
    // there on OK.
    RunConfigurationAssistant(st_, b, optScale[0]->isChecked());
    chkfs2k[0]->setChecked(b.noVectorJump);
    chkfs2k[1]->setChecked(b.noShadowCorrection);
    chkfs2k[2]->setChecked(b.useLoadBitmap);
    chkNoShadows->setChecked(b.noShadows);
}

}  // namespace uvo
