/*
 * Mixes a colour with three bars and keeps a set of palette cells beside it. The bars are the
 * source: a typed number, a clicked cell or a preset moves them, and scrColor_Change derives the
 * read-outs and the swatch from their values. In the other direction, a swatch dropped on a cell
 * is copied into cells_, shown and saved at once. ShowPalette reuses a loaded dialog, so it
 * empties the Tag and presets the bars before each showing; OK copies the bars into PaletteResult
 * before the dialog hides.
 */
#include "frmpalette.h"

#include "platform/convert.h"
#include "platform/texts.h"
#include "texture/resources.h"
#include "widgets/accessible.h"
#include "widgets/fitting.h"
#include "widgets/changeonset.h"
#include "widgets/draglayer.h"
#include "widgets/picturebox.h"
#include "widgets/shapes.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace uvo {

namespace {

// Own texts of the dialog: the names of the number boxes, the cells and the
// swatch, and the message of a palette that cannot be stored.
constexpr int kTextRed = 2949;        // 2949..2951 the bars
constexpr int kTextRedValue = 2710;   // 2710..2712 the number boxes
constexpr int kTextCell = 2713;
constexpr int kTextSwatch = 2714;
constexpr int kTextNotStored = 2715;

// The result the OK button gives.
const char* const kOk = "ok";

// The rows of the bars, in twips.
constexpr double kRowTop[3] = {300, 600, 900};

QColor ColourOf(const RGBBytes& c) { return QColor(c.Red, c.Green, c.Blue); }

}  // namespace

frmPalette::frmPalette(AppState& st, QWidget* owner)
    : FormDialog(owner, kToolDialog), st_(st)
{
    // build comes first, because Form_Load writes to the controls and the drag layer that it
    // makes.
    build();
    Form_Load();
    // A colour added is kept also when the program ends with the dialog hidden.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { savePalette(); });
}

frmPalette::~frmPalette() = default;

void frmPalette::build()
{
    setObjectName(QStringLiteral("frmPalette"));
    setSizeGripEnabled(false);
    useDesignFont();
    setFixedDesignSize(6870, 3735);

    fraColor = new QGroupBox(this);
    Twips::place(fraColor, 0, 0, 4995, 1335);
    for (int i = 0; i < 3; ++i) {
        auto* bar = new ChangeOnSetScrollBar(Qt::Horizontal, fraColor);
        bar->setMinMax(0, 255);
        bar->setSmallChange(1);
        bar->setLargeChange(32);
        Twips::place(bar, 120, kRowTop[i], 1695, 255);
        SetToolTipName(bar, st_.text(kTextRed + i));
        scrColor[i] = bar;
        auto* box = new ChangeOnSetTextBox(fraColor);
        box->setText(QStringLiteral("0"));
        Twips::place(box, 1860, kRowTop[i], 675, 285);
        SetToolTipName(box, st_.text(kTextRedValue + i));
        txtColor[i] = box;
        auto* lab = new QLabel(fraColor);
        lab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Twips::place(lab, 2550, kRowTop[i] + 60, 525, 195);
        labColor[i] = lab;
        auto* shp = new PictureBox(fraColor);
        shp->setFrameShape(QFrame::Box);
        Twips::place(shp, 3420, kRowTop[i], 315, 255);
        shpColor[i] = shp;
        captions_.tagName(shp, kTextRed + i);
    }
    swatch = new PictureBox(fraColor);
    swatch->setObjectName(QStringLiteral("labColor(3)"));
    swatch->setFrameShape(QFrame::Box);
    swatch->setMouseTracking(true);
    Twips::place(swatch, 4260, 480, 495, 495);
    SetToolTipName(swatch, st_.text(kTextSwatch));
    // From the labels to the component swatches, and from these to the mixed colour.
    for (int i = 0; i < 3; ++i) {
        // 127 is half of a bar's 255 twips, so the lines start at mid-height. The x values are
        // edges: 3420 and 3735 (3420 + 315) are the sides of a component swatch and 4260 is the
        // left side of the mixed one; 727 is the middle of that one (480 + 495 / 2).
        const double y = kRowTop[i] + 127;
        LineColor[i] = new LineShape(fraColor);
        LineColor[i]->setEnds(3180, y, 3420, y);
        LineColor[3 + i] = new LineShape(fraColor);
        LineColor[3 + i]->setEnds(3735, y, 4260, 727);
    }

    fraPalette = new QGroupBox(this);
    Twips::place(fraPalette, 0, 1380, 4995, 1995);
    const std::array<QPoint, kPaletteCells> places = PaletteCellPlaces(Twips::perPixelY());
    for (int i = 0; i < kPaletteCells; ++i) {
        auto* cell = new PictureBox(fraPalette);
        cell->setObjectName(QStringLiteral("labPal(%1)").arg(i));
        cell->setFrameShape(QFrame::Box);
        cell->setBackground(Qt::black);
        Twips::place(cell, places[i].x(), places[i].y(), 255, 255);
        // The code counts cells from 0, the tool tip from 1: labPal(0) gets the number 1.
        SetToolTipName(cell, st_.text(kTextCell).arg(i + 1));
        labPal[i] = cell;
    }

    labHinweis = new QLabel(this);
    labHinweis->setWordWrap(true);
    labHinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::place(labHinweis, 5100, 60, 1695, 3315);
    captions_.tagName(labHinweis, 2630);

    butOK = new QPushButton(this);
    butOK->setDefault(true);
    Twips::place(butOK, 4800, 3420, 975, 315);
    butCancel = new QPushButton(this);
    butCancel->setAutoDefault(false);
    Twips::place(butCancel, 5880, 3420, 975, 315);

    captions_.tag(butCancel, 545);
    captions_.tag(butOK, 544);
    captions_.tag(fraColor, 726);
    captions_.tag(fraPalette, 727);

    // The handlers.
    drag = new DragLayer(this);
    // The handlers are attached only now, when every control exists and holds its first value, so
    // nothing set above can run scrColor_Change or txtColor_Change on a half-built dialog.
    for (int i = 0; i < 3; ++i) {
        scrColor[i]->onChange = [this, i] { scrColor_Change(i); };
        txtColor[i]->onChange = [this, i] { txtColor_Change(i); };
    }
    for (int i = 0; i < kPaletteCells; ++i) {
        labPal[i]->onClick = [this, i] { labPal_Click(i); };
        drag->setTarget(
            labPal[i], [this, i](QWidget* source, const QPoint&, DragState s) { labPal_DragOver(i, source, int(s)); },
            [this, i](QWidget*, const QPoint&) { labPal_DragDrop(i); });
    }
    // Pressing the swatch starts dragging it at once.
    drag->setAutomatic(swatch, true);
    // Without mouse tracking Qt sends moves only while a button is down, and the hint text handled
    // in eventFilter would not follow a plain hover.
    for (QWidget* w : {static_cast<QWidget*>(swatch), static_cast<QWidget*>(fraColor),
                       static_cast<QWidget*>(fraPalette)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    connect(butOK, &QPushButton::clicked, this, [this] { butOK_Click(); });
    connect(butCancel, &QPushButton::clicked, this, [this] { butCancel_Click(); });
}

void frmPalette::Form_Load()
{
    // The captions go in before the two buttons are fitted, so that the fitting sees their final
    // texts.
    captions_.apply(st_.LanguageOffset);
    fit::WideFromRight({butCancel, butOK});
    setWindowTitle(st_.text(729));
    dragCopy_ = DragCursor(QStringLiteral("dragcopy"));
    dragNo_ = DragCursor(QStringLiteral("dragno"));
    drag->setDragIcon(swatch, QStringLiteral("dragcopy"), dragCopy_);
    // No bar has reported a change yet, so this first call fills the read-outs and paints the
    // swatches. It writes only number box 0; the other two keep the "0" from build.
    scrColor_Change(0);
    cells_ = LoadPalette(st_);
    for (int i = 0; i < kPaletteCells; ++i) showCell(i);
}

void frmPalette::showCell(int index) { labPal[size_t(index)]->setBackground(ColourOf(cells_[size_t(index)])); }

// Only the moved bar's number box is rewritten, but the read-outs and colours are set from all
// three bars. Box and bar write to each other through their handlers and agree on the value: a bar
// at 200 writes "200", which txtColor_Change turns back into 200.
void frmPalette::scrColor_Change(int index)
{
    const int r = scrColor[0]->value(), g = scrColor[1]->value(), b = scrColor[2]->value();
    txtColor[size_t(index)]->setText(PlainInt(scrColor[size_t(index)]->value()));
    labColor[0]->setText(QStringLiteral("R ") + PlainInt(r));
    labColor[1]->setText(QStringLiteral("G ") + PlainInt(g));
    labColor[2]->setText(QStringLiteral("B ") + PlainInt(b));
    shpColor[0]->setBackground(QColor(r, 0, 0));
    shpColor[1]->setBackground(QColor(0, g, 0));
    shpColor[2]->setBackground(QColor(0, 0, b));
    swatch->setBackground(QColor(r, g, b));
}

void frmPalette::setMixedColour(const RGBBytes& colour)
{
    // The bars are set one after another, and their onChange handlers do the rest. Until the third
    // is set, the swatch can show a mix of old and new parts.
    scrColor[0]->setValue(colour.Red);
    scrColor[1]->setValue(colour.Green);
    scrColor[2]->setValue(colour.Blue);
}

// A typed number within 0..255 moves its bar; anything else is left as typed.
void frmPalette::txtColor_Change(int index)
{
    const std::optional<std::int16_t> v = TextToInt16(txtColor[size_t(index)]->text());
    // The missing value is tested first, since reading *v without one is undefined. 0 and 255
    // still pass; -1 and 256 stop here and leave the bar where it was.
    if (!v || *v < 0 || *v > 255) return;
    scrColor[size_t(index)]->setValue(*v);
}

void frmPalette::labPal_Click(int index)
{
    // The colour is read from the cell's background, not from cells_. The two agree because
    // showCell paints the background from cells_ after the load and after each drop.
    const QColor c = labPal[size_t(index)]->background();
    const RGBBytes b = SplitColor(RGBValue(c.red(), c.green(), c.blue()));
    scrColor[0]->setValue(b.Red);
    scrColor[1]->setValue(b.Green);
    scrColor[2]->setValue(b.Blue);
}

// Over a cell the swatch can be dropped, elsewhere not; the cursor last set
// stays with the swatch for its next drag.
void frmPalette::labPal_DragOver(int, QWidget* source, int state)
{
    // Only entering and leaving change the cursor; any other drag state keeps the one set last.
    if (state == int(DragState::Enter)) drag->setDragIcon(source, QStringLiteral("dragcopy"), dragCopy_);
    else if (state == int(DragState::Leave)) drag->setDragIcon(source, QStringLiteral("dragno"), dragNo_);
}

void frmPalette::labPal_DragDrop(int index)
{
    const QColor c = swatch->background();
    // The array is changed before showCell, which paints from it, and before savePalette, which
    // writes it out whole.
    cells_[size_t(index)] = SplitColor(RGBValue(c.red(), c.green(), c.blue()));
    showCell(index);
    savePalette();
}

void frmPalette::savePalette()
{
    QString error;
    // A failed save leaves cells_ as it is, so the colour stays in the dialog and the next save
    // tries it again.
    if (!SavePalette(cells_, &error)) st_.uiRef().messageBox(st_.text(kTextNotStored).arg(error));
}

bool frmPalette::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == swatch) {
            // Moves arrive in a stream, so the text is set only when the label is empty.
            if (labHinweis->text().isEmpty()) labHinweis->setText(st_.text(728));
        } else if (watched == fraColor || watched == fraPalette) {
            // The free area of a frame (a move over a label reaches its frame too).
            auto* frame = static_cast<QWidget*>(watched);
            // The event position is relative to the frame, as childAt expects. The swatch is a
            // child of fraColor, so a move over it that also reaches the frame finds a child here
            // and keeps the hint.
            if (!frame->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())) labHinweis->clear();
        }
    }
    return FormDialog::eventFilter(watched, event);
}

void frmPalette::butOK_Click()
{
    // The result must be in place before the dialog hides, because the caller reads it once
    // ShowPalette returns. The bars run from 0 to 255, so each value fits a Byte.
    st_.PaletteResult.Red = Byte(scrColor[0]->value());
    st_.PaletteResult.Green = Byte(scrColor[1]->value());
    st_.PaletteResult.Blue = Byte(scrColor[2]->value());
    hideWithTag(QLatin1String(kOk));
}

// The Tag was emptied by ShowPalette and stays so, which makes that call return false.
// PaletteResult is not touched.
void frmPalette::butCancel_Click() { hideKeepingTag(); }

// Esc is Cancel.
void frmPalette::reject() { butCancel_Click(); }

void frmPalette::Form_Unload() { savePalette(); }

// The close box ends the dialog without a result and unloads it.
void frmPalette::closeEvent(QCloseEvent* e)
{
    FormDialog::closeEvent(e);
    // The base class decides first whether the close goes ahead; a refused close must not count as
    // an unload.
    if (e->isAccepted()) Form_Unload();
}

bool ShowPalette(AppState& st, QWidget* owner, const RGBBytes& start)
{
    // The dialog holds its AppState as a reference, which cannot be bound anew, so a dialog loaded
    // for another state is deleted rather than reused.
    if (frmPalette* w = FirstUse<frmPalette>::loaded(); w && &w->state() != &st) delete w;
    frmPalette& w = FirstUse<frmPalette>::of(owner, [&] { return new frmPalette(st, owner); });
    // A reused dialog still carries "ok" from an earlier OK; without this a Cancel would then
    // count as confirmed.
    w.Tag.clear();
    w.setMixedColour(start);
    return !w.showModal(w.Tag).isEmpty();
}

}  // namespace uvo
