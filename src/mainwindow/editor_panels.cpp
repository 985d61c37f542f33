// The controls of the property panels and their handlers: the position and
// rotation bars of Pos., the point bars of Points, the dimension rows of
// Dim., the colour, lamp and line controls of Edit and the Options controls.
// What a control stores is the core's (windowrules/objectedit.h); a handler shows
// the value beside its control and, unless code is filling the panel
// (UpdatingControls, SuppressEditEvents), has it stored.
#include "editor.h"

#include "editor_controls.h"

#include "dialogs/frmpalette.h"
#include "model/catalog_reader.h"
#include "platform/scopedflag.h"
#include "platform/shellhelpers.h"
#include "widgets/accessible.h"
#include "widgets/captions.h"
#include "widgets/twips.h"
#include "windowrules/objectedit.h"
#include "windowrules/proptabs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace uvo {

namespace {

// Text numbers that namePanelControls looks up through st_.text for accessible names and tool
// tips. The texts for kTextSlider and kTextValue are not names by themselves: they are appended to
// the caption of the control they describe.
constexpr int kTextSlider = 2968;
constexpr int kTextValue = 2970;
constexpr int kTextPreviousPoint = 2971;
constexpr int kTextNextPoint = 2972;
constexpr int kTextHelpOnTabs = 2975;
constexpr int kTextRed = 2976;          // 2976..2978: red, green, blue
constexpr int kTextInfoPicture = 2979;
constexpr int kTextInfoText = 2984;
constexpr int kTextChosenColour = 2622;
constexpr int kTextDimensions = 574;

// These limits do double duty for the line bars: they set the travel of the bar, and typedIntoBar
// refuses a typed number outside them. The points have no text boxes, so their limits only bound
// the bars.
constexpr int kLineMin = -200, kLineMax = 200;
constexpr int kPointMin = -600, kPointMax = 600;

void PaintFill(QWidget* w, const QColor& colour)
{
    // A child widget normally lets its parent's background show through, so without this flag the
    // new Window colour would not be painted. The palette is copied and altered in one role, which
    // leaves the widget's other colours as they were.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}


}  // namespace

// ---- construction --------------------------------------------------------------

void Editor::buildPropertyControls()
{
    // The containers, the label map, chkEditLamp, cmbEditLamp and the Options controls are used
    // here without being created, so they have to exist before this runs. Everything built here
    // gets a parent widget, which owns it. The handlers further down dereference these pointers
    // and can only run afterwards.
    EditorControls& c = *c_;
    auto label = [this](QWidget* parent, const QString& n, const QString& text, int tag, double l, double t,
                        double w, double h) { return addLabel(parent, n, text, tag, l, t, w, h); };
    // The pointer is taken by reference, so the member of EditorControls is filled in here. The
    // bar is returned so that the caller can attach onChange last: the range and the steps are set
    // while no handler is attached, and no handler runs on a half-built panel.
    auto bar = [&](ChangeOnSetScrollBar*& b, Qt::Orientation o, QWidget* parent, const QString& n, int min,
                   int max, int small, int large, double l, double t, double w, double h) {
        b = new ChangeOnSetScrollBar(o, parent);
        name(b, n);
        b->setMinMax(min, max);
        b->setSmallChange(small);
        b->setLargeChange(large);
        Twips::place(b, l, t, w, h);
        return b;
    };
    auto textBox = [&](ChangeOnSetTextBox*& box, QWidget* parent, const QString& n, double l, double t, double w,
                       double h) {
        // The starting text is set before the caller attaches onChange, so the "0" is never taken
        // for something typed.
        box = new ChangeOnSetTextBox(parent);
        name(box, n);
        box->setText(QStringLiteral("0"));
        Twips::place(box, l, t, w, h);
        // textBoxFocus clears KeyboardActive while the box has the focus and sets it again
        // afterwards. The two hooks belong together: with only one of them the flag would stay
        // wrong once the user left or entered the box.
        box->onGotFocus = [this] { textBoxFocus(true); };
        box->onLostFocus = [this] { textBoxFocus(false); };
        return box;
    };

    // Pos.: a row per coordinate (caption, bar, text box, read-out), then the
    // heading and the two tilts.
    // The columns stand 600 twips further right than in the design, which
    // had a narrower font for the captions.
    constexpr double kShift = 600;
    label(c.conProp, QStringLiteral("Label4"), QStringLiteral("Object:"), 560, 60, 0, 840, 240);
    c.labObjectName = label(c.conProp, QStringLiteral("labObjectName"), QString(), 0, 900, 0, 4000, 240);
    struct PosRow {
        const char* caption;
        const char* captionName;
        int tag;
        const char* bar;
        const char* readout;
        Qt::Orientation o;
        int min, max;
        double top, barLeft, barTop, barWidth, barHeight, captionWidth, boxTop;
    };
    // The order of the rows is the axis number, 0 to 2, that the handlers receive and cast to
    // Axis. The Y row has its limits reversed, 1500 as minimum and -1500 as maximum, so code that
    // reads min() and max() must not assume which is the larger.
    const PosRow pos[3] = {
        {"X ( - West / + East)", "Label5", 556, "ScrObjX", "labObjX", Qt::Horizontal, -1500, 1500,
         240, 1800 + kShift, 240, 1335, 195, 1740 + kShift, 180},
        {"Y ( - South / + North)", "Label6", 557, "ScrObjY", "labObjY", Qt::Vertical, 1500, -1500,
         780, 2400 + kShift, 480, 195, 855, 2340 + kShift, 720},
        {"Z (Height)", "Label7", 558, "scrObjZ", "labObjZ", Qt::Horizontal, 0, 1500,
         1380, 1800 + kShift, 1380, 1335, 195, 1740 + kShift, 1320},
    };
    // The addresses of the members are listed, not their values, because the bars do not exist
    // yet: bar() creates each one and stores it through the address. The order must match the rows
    // above.
    ChangeOnSetScrollBar** posBars[3] = {&c.ScrObjX, &c.ScrObjY, &c.scrObjZ};
    for (int i = 0; i < 3; ++i) {
        const PosRow& r = pos[i];
        QLabel* caption = label(c.conProp, QString::fromLatin1(r.captionName), QString::fromLatin1(r.caption),
                                r.tag, 60, r.top, r.captionWidth, 240);
        bar(*posBars[i], r.o, c.conProp, QString::fromLatin1(r.bar), r.min, r.max, 1, 50, r.barLeft, r.barTop,
            r.barWidth, r.barHeight)
            ->onChange = [this, i] { posBar_Change(i); };
        textBox(c.txtPos[size_t(i)], c.conProp, QStringLiteral("txtPos(%1)").arg(i), 3180 + kShift, r.boxTop, 735,
                315)
            ->onChange = [this, i] { txtPos_Change(i); };
        // The caption is tied to the text box and not to the bar, which is why namePanelControls
        // gives the position bars a name of their own.
        LabelFor(caption, c.txtPos[size_t(i)]);
        c.labObjPos[size_t(i)] = label(c.conProp, QString::fromLatin1(r.readout), QStringLiteral("0"), 0,
                                       3960 + kShift, r.top, 1600, 240);
    }
    struct RotRow {
        const char* caption;
        const char* captionName;
        int tag;
        const char* bar;
        const char* readout;
        double top;
    };
    const RotRow rot[3] = {
        {"Rotation (in degrees)", "Label1", 559, "scrObjRotate", "labObjRotate", 1680},
        {"Rotate X", "Label3", 713, "scrObjRotateX", "labObjRotateX", 1980},
        {"Rotate Y", "Label9", 714, "scrObjRotateY", "labObjRotateY", 2280},
    };
    // The same order as the rows above and as the array in rotBar_Change, since the index is cast
    // to Rotation there.
    ChangeOnSetScrollBar** rotBars[3] = {&c.scrObjRotate, &c.scrObjRotateX, &c.scrObjRotateY};
    for (int i = 0; i < 3; ++i) {
        const RotRow& r = rot[i];
        QLabel* caption = label(c.conProp, QString::fromLatin1(r.captionName), QString::fromLatin1(r.caption),
                                r.tag, 60, r.top, 1740 + kShift, 240);
        bar(*rotBars[i], Qt::Horizontal, c.conProp, QString::fromLatin1(r.bar), 0, 359, 5, 30, 1800 + kShift, r.top,
            1335, 195)
            ->onChange = [this, i] { rotBar_Change(i); };
        // A rotation has no text box, so the caption names the bar directly and namePanelControls
        // only has to name the read-out.
        LabelFor(caption, *rotBars[i]);
        c.labObjRot[size_t(i)] = label(c.conProp, QString::fromLatin1(r.readout), QStringLiteral("0°"), 0,
                                       3240 + kShift, r.top, 900, 240);
    }
    // Without mouse tracking Qt sends move events only while a button is held, and the event
    // filter would not see the pointer merely passing over the panel.
    c.conProp->setMouseTracking(true);
    c.conProp->installEventFilter(this);

    // Points: the point on show with the stepping buttons, a bar for X and Y.
    c.labPoints[4] = label(c.conPoints, QStringLiteral("labPoints(4)"), QString(), 0, 120, 300, 1500, 240);
    // labPoints is laid out by purpose, not by row: 0 and 1 are the read-outs, 2 and 3 the
    // captions X and Y, 4 the caption of the point on show. Row i therefore uses the entries i and
    // i + 2.
    for (int i = 0; i < 2; ++i) {
        c.butPoints[size_t(i)] = new QPushButton(i == 0 ? QStringLiteral("<") : QStringLiteral(">"), c.conPoints);
        name(c.butPoints[size_t(i)], QStringLiteral("butPoints(%1)").arg(i));
        Twips::place(c.butPoints[size_t(i)], 1740 + i * 420, 270, 375, 300);
        connect(c.butPoints[size_t(i)], &QPushButton::clicked, this, command([this, i] { butPoints_Click(i); }));
        const double top = 720 + i * 360;
        QLabel* caption = c.labPoints[size_t(i + 2)] =
            label(c.conPoints, QStringLiteral("labPoints(%1)").arg(i + 2), i == 0 ? QStringLiteral("X") : QStringLiteral("Y"),
                  0, 120, top, 240, 240);
        bar(c.scrPoint[size_t(i)], Qt::Horizontal, c.conPoints, QStringLiteral("scrPoint(%1)").arg(i), kPointMin,
            kPointMax, 1, 10, 420, top, 1800, 195)
            ->onChange = [this, i] { scrPoint_Change(i); };
        LabelFor(caption, c.scrPoint[size_t(i)]);
        c.labPoints[size_t(i)] = label(c.conPoints, QStringLiteral("labPoints(%1)").arg(i), QStringLiteral("0"), 0,
                                       2340, top, 900, 240);
    }

    // Dim.: the scroll bar at the right edge, the information picture and text.
    bar(c.scrBoxValues, Qt::Vertical, c.conValues, QStringLiteral("scrBoxValues"), 0, 300, 20, 50, 0, 0, 255, 1000)
        ->onChange = [this] { scrBoxValues_Change(); };
    c.ImgValuesInfo = new QLabel(c.fraValuesInfo);
    name(c.ImgValuesInfo, QStringLiteral("ImgValuesInfo"));
    // The pictures are drawn at the box's size and shown 1:1.
    c.ImgValuesInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::place(c.ImgValuesInfo, 120, 240, 1920, 1920);
    c.txtValuesInfo = new QPlainTextEdit(c.fraValuesInfo);
    name(c.txtValuesInfo, QStringLiteral("txtValuesInfo"));
    c.txtValuesInfo->setReadOnly(true);
    c.txtValuesInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Twips::place(c.txtValuesInfo, 2160, 240, 1800, 1980);
    // A resize that arrives while the window is still being set up, before loaded_ is true, is
    // dropped here.
    Twips::onResize(c.conValues, [this] { if (loaded_) conValues_Resize(); });

    // Edit: the colour bars with their swatches, the mixed colour.
    for (int i = 0; i < 3; ++i) {
        const double top = 300 + i * 330;
        bar(c.scrLamp[size_t(i)], Qt::Horizontal, c.fraEditColor, QStringLiteral("scrLamp(%1)").arg(i), 0, 255, 1,
            32, 120, top, 1800, 195)
            ->onChange = [this, i] { scrLamp_Change(i); };
        c.shpColor[size_t(i)] = new QFrame(c.fraEditColor);
        name(c.shpColor[size_t(i)], QStringLiteral("shpColor(%1)").arg(i));
        c.shpColor[size_t(i)]->setFrameShape(QFrame::Box);
        Twips::place(c.shpColor[size_t(i)], 2040, top, 300, 195);
        c.LabColor[size_t(i)] = label(c.fraEditColor, QStringLiteral("LabColor(%1)").arg(i), QString(), 0, 2400,
                                      top, 600, 240);
    }
    c.shpColor[3] = new QFrame(c.fraEditColor);
    name(c.shpColor[3], QStringLiteral("shpColor(3)"));
    c.shpColor[3]->setFrameShape(QFrame::Box);
    Twips::place(c.shpColor[3], 3000, 300, 1080, 690);
    // This has to follow the loop, since it reads all three bars and paints all four frames. It is
    // called directly because scrLamp_Change paints only when the selected slot is in use.
    paintColourSwatches();

    // Edit: the strong-lamp box, which nothing shows.
    c.ChkEditLamp2 = new ChangeOnSetCheckBox(QStringLiteral("Strong lamp"), c.fraEditLamp);
    name(c.ChkEditLamp2, QStringLiteral("ChkEditLamp2"));
    Twips::place(c.ChkEditLamp2, 2400, 270, 1700, 255);
    c.ChkEditLamp2->hide();
    c.ChkEditLamp2->onClick = [this] { ChkEditLamp2_Click(); };
    c.chkEditLamp->onClick = [this] { chkEditLamp_Click(); };
    // The animation list is named by a label of its own.
    LabelFor(label(c.fraEditLamp, QStringLiteral("labEditLamp"), QStringLiteral("Lamp animation"), 2973, 120, 570,
                   3500, 240),
             c.cmbEditLamp);
    // QComboBox sends activated only for a choice made by the user, so code that sets the current
    // entry does not reach the handler this way. The same holds for the two lists of Options
    // below.
    connect(c.cmbEditLamp, QOverload<int>::of(&QComboBox::activated), this, command([this] { cmbEditLamp_Click(); }));

    // Edit: the line's vector, a bar and a text box per component, the length.
    for (int i = 0; i < 3; ++i) {
        const double top = 300 + i * 330;
        const QString axis = QString(QLatin1Char(char('X' + i)));
        // labEditLine holds the captions X, Y and Z at 0 to 2, the read-outs of the components at
        // 3 to 5 and the length of the line at 6. The handlers rely on this layout when they add 3
        // to the index.
        QLabel* caption = c.labEditLine[size_t(i)] =
            label(c.fraEditLine, QStringLiteral("labEditLine(%1)").arg(i), axis, 0, 120, top, 240, 240);
        bar(c.scrEditLine[size_t(i)], Qt::Horizontal, c.fraEditLine, QStringLiteral("scrEditLine(%1)").arg(i),
            kLineMin, kLineMax, 1, 25, 420, top, 1800, 195)
            ->onChange = [this, i] { scrEditLine_Change(i); };
        textBox(c.txtEditLine[size_t(i)], c.fraEditLine, QStringLiteral("txtEditLine(%1)").arg(i), 2340, top - 45,
                600, 285)
            ->onChange = [this, i] { txtEditLine_Change(i); };
        LabelFor(caption, c.txtEditLine[size_t(i)]);
        c.labEditLine[size_t(i + 3)] = label(c.fraEditLine, QStringLiteral("labEditLine(%1)").arg(i + 3),
                                             QStringLiteral("0"), 0, 3000, top, 1140, 240);
    }
    c.labEditLine[6] = label(c.fraEditLine, QStringLiteral("labEditLine(6)"), QString(), 0, 120, 1290, 3960, 240);
    c.labEditLine[6]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Options: the lists store their position, the boxes their flag.
    LabelFor(c.labels.value(QStringLiteral("labShaded")), c.cmbShading);
    LabelFor(c.labels.value(QStringLiteral("labZBias")), c.cmbZBias);
    connect(c.cmbShading, QOverload<int>::of(&QComboBox::activated), this, command([this] { cmbShading_Click(); }));
    connect(c.cmbZBias, QOverload<int>::of(&QComboBox::activated), this, command([this] { cmbZBias_Click(); }));
    c.chkRotateToAircraft->onClick = [this] { chkRotateToAircraft_Click(); };
    c.chkSpinObject->onClick = [this] { chkSpinObject_Click(); };
    c.chkCrash->onClick = [this] { chkCrash_Click(); };

    // The hover hints of the tab strip and of the 3D and grid boxes.
    for (QWidget* w : std::initializer_list<QWidget*>{c.Check1, c.chkGrid}) w->installEventFilter(this);
    for (QToolButton* t : c.BoxTab) {
        t->setMouseTracking(true);
        t->installEventFilter(this);
    }
}

// A row of the Dim. panel: its slider and text box feed each other.
void Editor::wireValueRow(int i)
{
    EditorControls& c = *c_;
    // Both controls of the row must have been created before this is called. The row number is
    // captured by value, so each handler keeps its own. The focus hooks repeat those of the other
    // text boxes because these boxes are not built by buildPropertyControls.
    c.SldValue[size_t(i)]->onChange = [this, i] { SldValue_Change(i); };
    c.txtValue[size_t(i)]->onChange = [this, i] { txtValue_Change(i); };
    c.txtValue[size_t(i)]->onGotFocus = [this] { textBoxFocus(true); };
    c.txtValue[size_t(i)]->onLostFocus = [this] { textBoxFocus(false); };
}

// Composes the names from the captions as they read at the moment of the call, so the controls
// must be built and the captions must already have their final text. A caption changed later does
// not change a name given here.
void Editor::namePanelControls()
{
    EditorControls& c = *c_;
    // Both texts are appended without a separator, so any space between the caption and the word
    // has to be part of the text itself.
    const QString slider = st_.text(kTextSlider), value = st_.text(kTextValue);
    auto captionOfLabel = [&](const char* n) { return CaptionOf(c.labels.value(QString::fromLatin1(n))); };
    const char* posCaptions[3] = {"Label5", "Label6", "Label7"};
    ChangeOnSetScrollBar* posBars[3] = {c.ScrObjX, c.ScrObjY, c.scrObjZ};
    for (int i = 0; i < 3; ++i) {
        posBars[i]->setAccessibleName(captionOfLabel(posCaptions[i]) + slider);
        c.labObjPos[size_t(i)]->setAccessibleName(captionOfLabel(posCaptions[i]) + value);
    }
    const char* rotCaptions[3] = {"Label1", "Label3", "Label9"};
    for (int i = 0; i < 3; ++i) c.labObjRot[size_t(i)]->setAccessibleName(captionOfLabel(rotCaptions[i]) + value);
    for (int i = 0; i < 2; ++i)
        c.labPoints[size_t(i)]->setAccessibleName(c.labPoints[size_t(i + 2)]->text() + value);
    SetToolTipName(c.butPoints[0], st_.text(kTextPreviousPoint));
    SetToolTipName(c.butPoints[1], st_.text(kTextNextPoint));
    for (int i = 0; i < 3; ++i) {
        const QString colour = st_.text(kTextRed + i);
        c.scrLamp[size_t(i)]->setAccessibleName(colour + slider);
        c.shpColor[size_t(i)]->setAccessibleName(colour);
        c.LabColor[size_t(i)]->setAccessibleName(colour + value);
        c.scrEditLine[size_t(i)]->setAccessibleName(c.labEditLine[size_t(i)]->text() + slider);
        c.labEditLine[size_t(i + 3)]->setAccessibleName(c.labEditLine[size_t(i)]->text() + value);
    }
    c.shpColor[3]->setAccessibleName(st_.text(kTextChosenColour));
    c.scrBoxValues->setAccessibleName(st_.text(kTextDimensions) + slider);
    c.ImgValuesInfo->setAccessibleName(st_.text(kTextInfoPicture));
    c.txtValuesInfo->setAccessibleName(st_.text(kTextInfoText));
    SetToolTipName(c.butBoxHelp, st_.text(kTextHelpOnTabs));
}

// ---- Pos. -----------------------------------------------------------------------

void Editor::posBar_Change(int axis)
{
    // Shows the value first and stores it second, so that filling the panel refreshes the read-out
    // and the text box through this same handler without moving the object.
    EditorControls& c = *c_;
    ChangeOnSetScrollBar* bars[3] = {c.ScrObjX, c.ScrObjY, c.scrObjZ};
    ChangeOnSetScrollBar* b = bars[axis];
    const int v = b->value();
    c.labObjPos[size_t(axis)]->setText(UnitsReadout(st_, v));
    // Setting the text runs txtPos_Change, which offers the same number to the bar again. The
    // round can end only because setting a control to what it already holds raises no further
    // change.
    c.txtPos[size_t(axis)]->setText(QString::number(v));
    if (st_.guard.UpdatingControls) return;
    if (MoveSelection(st_, Axis(axis), v) == MoveResult::Refused) {
        // The bar goes back to where the object stands.
        const ObjectRecord& o = st_.doc.scene().Objects[size_t(st_.doc.selection().SelectedObject)];
        const int stored = axis == 0 ? o.X : axis == 1 ? o.Y : o.Z;
        // Setting the bar enters this handler again. The flag lets that second pass refresh the
        // read-out and the text box but stops it before MoveSelection; otherwise the way back
        // would count as a new move. An object stored at X = 2000 puts the bar at its end, 1500,
        // and the record keeps 2000.
        ScopedFlag updating(st_.guard.UpdatingControls);
        b->setValue(b->clamped(stored));
    }
}

// Works like posBar_Change but handles a refusal differently: the bar stays where the user put it
// and the read-out shows an x in place of the degrees.
void Editor::rotBar_Change(int which)
{
    EditorControls& c = *c_;
    ChangeOnSetScrollBar* bars[3] = {c.scrObjRotate, c.scrObjRotateX, c.scrObjRotateY};
    const int v = bars[which]->value();
    c.labObjRot[size_t(which)]->setText(RotationReadout(v));
    if (st_.guard.UpdatingControls) return;
    if (TurnSelection(st_, Rotation(which), v) == MoveResult::Refused) c.labObjRot[size_t(which)]->setText(QStringLiteral("x"));
}

// A number typed into the text box of a bar: the bar takes it when it lies
// within its range. Text that is no number does nothing; a number beyond 16
// bits or outside the range says so in the status line (unless code is
// filling the box) and changes nothing.
void Editor::typedIntoBar(const QString& text, ChangeOnSetScrollBar* bar, int stored, const QString& name,
                          bool filling)
{
    // The two failures are told apart by size: 40000 does not fit 16 bits and is reported as an
    // overflow with the stored value, while 2000 is read correctly and fails the range test of a
    // bar from -1500 to 1500.
    const Checked<Int16> typed = TextToInteger(text);
    if (typed.error == NumberError::TypeMismatch) return;
    if (typed.error == NumberError::Overflow) {
        if (!filling) st_.uiRef().setStatusText(OverflowStatus(stored));
        return;
    }
    // The limits are sorted because the Y bar runs from 1500 down to -1500. Compared unsorted, any
    // number would be either below 1500 or above -1500, and nothing typed for Y would be accepted.
    const int lo = std::min(bar->min(), bar->max()), hi = std::max(bar->min(), bar->max());
    if (typed.value < lo || typed.value > hi) {
        if (!filling) st_.uiRef().setStatusText(RangeMessage(st_, text, float(lo), float(hi), name));
        return;
    }
    // Nothing is stored here. The change of the bar runs its own handler, which updates the
    // read-out and stores the value unless the guard for that panel is set.
    bar->setValue(typed.value);
}

void Editor::txtPos_Change(int index)
{
    EditorControls& c = *c_;
    ChangeOnSetScrollBar* bars[3] = {c.ScrObjX, c.ScrObjY, c.scrObjZ};
    const ObjectRecord& o = st_.doc.scene().Objects[size_t(st_.doc.selection().SelectedObject)];
    // Only the overflow message uses this value. It is copied before the bar is touched, since the
    // bar's handler may move the object.
    const int stored = index == 0 ? o.X : index == 1 ? o.Y : o.Z;
    typedIntoBar(c.txtPos[size_t(index)]->text(), bars[index], stored, AxisCaption(st_, Axis(index)),
                 st_.guard.UpdatingControls);
}

// ---- Points -----------------------------------------------------------------------

void Editor::butPoints_Click(int index)
{
    EditorControls& c = *c_;
    const int sel = st_.doc.selection().SelectedObject;
    // CustomShapes is indexed by the object's own slot number but only covers slots below
    // kShapeSlots, so the bound has to be tested before the shape is read.
    if (sel >= kShapeSlots || !SlotInUse(st_.doc.scene(), sel)) return;
    const CustomShape& shape = st_.doc.scene().CustomShapes[size_t(sel)];
    // The index of the button gives the direction, 0 for the previous point and 1 for the next.
    // The result is used as an index into Pt and kept in the view state, so it is settled before
    // the bars are loaded and the views redrawn.
    const int p = StepPointIndex(st_.view.PointIndex, shape.PointCount, index);
    st_.view.PointIndex = Int16(p);
    c.labPoints[4]->setText(PointCaption(st_, p));
    {
        // The bars show the point; loading them stores nothing.
        ScopedFlag updating(st_.guard.UpdatingControls);
        // A coordinate beyond the bar is shown at the bar's end: 700 appears as 600. The point
        // itself keeps 700, because the flag stops scrPoint_Change before StorePoint.
        c.scrPoint[0]->setValue(c.scrPoint[0]->clamped(shape.Pt[size_t(p)].X));
        c.scrPoint[1]->setValue(c.scrPoint[1]->clamped(shape.Pt[size_t(p)].Y));
    }
    for (int i = 0; i < 2; ++i) c.labPoints[size_t(i)]->setText(QString::number(c.scrPoint[size_t(i)]->value()));
    // The views mark the point on show.
    redraw();
}

void Editor::scrPoint_Change(int index)
{
    EditorControls& c = *c_;
    // Both read-outs are refreshed whichever bar moved, but only the coordinate of the moved bar
    // is stored below.
    for (int i = 0; i < 2; ++i) c.labPoints[size_t(i)]->setText(QString::number(c.scrPoint[size_t(i)]->value()));
    if (st_.guard.UpdatingControls) return;
    StorePoint(st_, index, c.scrPoint[size_t(index)]->value());
}

// ---- Dim. -------------------------------------------------------------------------

void Editor::SldValue_Change(int index)
{
    EditorControls& c = *c_;
    const int v = c.SldValue[size_t(index)]->value();
    // This is how a slider movement gets stored: the new text runs txtValue_Change, which passes
    // it to StoreDimensionText. That handler also tests UpdatingControls, so no guard is needed
    // here.
    c.txtValue[size_t(index)]->setText(QString::number(v));
    const ObjectRecord& o = st_.doc.scene().Objects[size_t(st_.doc.selection().SelectedObject)];
    // The type is looked up only for a slot in use. The result goes to DimensionMetres together
    // with the row, so the read-out can depend on whether the object is round.
    const bool round = o.InUse && IsRoundTypeKey(st_.cat.typeKeyOf(o));
    c.labValueMeters[size_t(index)]->setText(DimensionMetres(st_, round, index, v));
}

void Editor::txtValue_Change(int index)
{
    EditorControls& c = *c_;
    const QString text = c.txtValue[size_t(index)]->text();
    // The number is read once: by the store, or while the panel is filled
    // (nothing to store). The slider follows a number within its range (it
    // then writes the number back in plain digits, which stores nothing new).
    const Checked<Int16> typed =
        st_.guard.UpdatingControls ? TextToInteger(text) : StoreDimensionText(st_, index, text);
    ChangeOnSetScrollBar* slider = c.SldValue[size_t(index)];
    // Clamping leaves a number unchanged only when it lies within the slider's range. With a
    // slider that ends at 300, a typed 450 would clamp to 300, so the slider stays put and does
    // not overwrite the text with 300.
    if (typed.ok() && typed.value == slider->clamped(typed.value)) slider->setValue(typed.value);
}

// ---- Edit -------------------------------------------------------------------------

void Editor::paintColourSwatches()
{
    // The colours come from the bars, not from the object, so the bars must be set first. At 200,
    // 100 and 0 the single swatches show pure red at 200, pure green at 100 and black, and the
    // fourth shows the three mixed.
    EditorControls& c = *c_;
    const int r = c.scrLamp[0]->value(), g = c.scrLamp[1]->value(), b = c.scrLamp[2]->value();
    PaintFill(c.shpColor[0], QColor(r, 0, 0));
    PaintFill(c.shpColor[1], QColor(0, g, 0));
    PaintFill(c.shpColor[2], QColor(0, 0, b));
    PaintFill(c.shpColor[3], QColor(r, g, b));
    const char* letters[3] = {"R ", "G ", "B "};
    for (int i = 0; i < 3; ++i)
        c.LabColor[size_t(i)]->setText(QString::fromLatin1(letters[i]) + QString::number(c.scrLamp[size_t(i)]->value()));
}

void Editor::scrLamp_Change(int)
{
    const EditorControls& c = *c_;
    // The index of the bar is ignored because a colour is stored as a whole. With no object in the
    // selected slot nothing is painted either; with one, the swatches follow even while the panel
    // is being filled, and only the storing is held back.
    if (!SlotInUse(st_.doc.scene(), st_.doc.selection().SelectedObject)) return;
    paintColourSwatches();
    if (st_.guard.SuppressEditEvents) return;
    StoreColour(st_, c.scrLamp[0]->value(), c.scrLamp[1]->value(), c.scrLamp[2]->value());
}

void Editor::scrEditLine_Change(int index)
{
    EditorControls& c = *c_;
    const int v = c.scrEditLine[size_t(index)]->value();
    c.labEditLine[size_t(index + 3)]->setText(UnitsReadout(st_, v));
    // The length depends on all three components, so it is worked out again from the three bars
    // whichever one moved.
    c.labEditLine[6]->setText(LineLengthReadout(st_, c.scrEditLine[0]->value(), c.scrEditLine[1]->value(),
                                                c.scrEditLine[2]->value()));
    c.txtEditLine[size_t(index)]->setText(QString::number(v));
    // The Edit controls are guarded by SuppressEditEvents, not by UpdatingControls as on Pos. and
    // Points. Code that fills this panel must set this flag, or each value it loads would be
    // stored again.
    if (st_.guard.SuppressEditEvents) return;
    StoreLineComponent(st_, index, v);
}

void Editor::txtEditLine_Change(int index)
{
    EditorControls& c = *c_;
    const ObjectRecord& o = st_.doc.scene().Objects[size_t(st_.doc.selection().SelectedObject)];
    // The components of a line stand in Dims from index 1 on, so the Y box with index 1 reads
    // Dims[2]. The value serves only the overflow message; the caption of the row names the
    // component in the range message.
    typedIntoBar(c.txtEditLine[size_t(index)]->text(), c.scrEditLine[size_t(index)], o.Dims[size_t(index + 1)],
                 c.labEditLine[size_t(index)]->text(), st_.guard.SuppressEditEvents);
}

void Editor::chkEditLamp_Click()
{
    // The three lamp handlers differ in the setting number they pass: 4 for this box, 5 for the
    // animation list and 6 for the hidden box.
    if (!st_.guard.SuppressEditEvents) StoreLampSetting(st_, 4, c_->chkEditLamp->value());
}

void Editor::ChkEditLamp2_Click()
{
    if (!st_.guard.SuppressEditEvents) StoreLampSetting(st_, 6, c_->ChkEditLamp2->value());
}

void Editor::cmbEditLamp_Click()
{
    // What is stored is the position in the list, so reordering its entries would change the
    // meaning of lamps already stored.
    if (!st_.guard.SuppressEditEvents) StoreLampSetting(st_, 5, c_->cmbEditLamp->currentIndex());
}

// The colour bars through the palette dialog, preset with their colour.
void Editor::butPalette_Click()
{
    EditorControls& c = *c_;
    RGBBytes start;
    // The bars run from 0 to 255, so their values fit a byte without loss.
    start.Red = Byte(c.scrLamp[0]->value());
    start.Green = Byte(c.scrLamp[1]->value());
    start.Blue = Byte(c.scrLamp[2]->value());
    // When the dialog reports no choice, the bars and the stored colour stay untouched.
    if (!ShowPalette(st_, this, start)) return;
    // SuppressEditEvents is not set here, because the bars' own handler is what stores the choice.
    // Each changed bar stores all three values, so going from 10, 20, 30 to 200, 100, 0 passes
    // through 200, 20, 30 and 200, 100, 30 before the final colour is stored.
    c.scrLamp[0]->setValue(st_.PaletteResult.Red);
    c.scrLamp[1]->setValue(st_.PaletteResult.Green);
    c.scrLamp[2]->setValue(st_.PaletteResult.Blue);
}

// ---- Options ---------------------------------------------------------------------------

void Editor::cmbShading_Click()
{
    // As with the lamp animation, the position in the list is the stored value, so the order of
    // the entries matters.
    if (!st_.guard.UpdatingControls) StoreOption(st_, ObjectOption::Shading, c_->cmbShading->currentIndex());
}

void Editor::cmbZBias_Click()
{
    if (!st_.guard.UpdatingControls) StoreOption(st_, ObjectOption::ZBias, c_->cmbZBias->currentIndex());
}

void Editor::chkRotateToAircraft_Click()
{
    // Code that loads the options of an object into these boxes has to hold UpdatingControls, so
    // that a box changed by loading is not passed on to StoreOption as a choice of the user.
    if (!st_.guard.UpdatingControls)
        StoreOption(st_, ObjectOption::RotateToAircraft, c_->chkRotateToAircraft->value());
}

void Editor::chkSpinObject_Click()
{
    if (!st_.guard.UpdatingControls) StoreOption(st_, ObjectOption::Spin, c_->chkSpinObject->value());
}

void Editor::chkCrash_Click()
{
    if (!st_.guard.UpdatingControls) StoreOption(st_, ObjectOption::Crash, c_->chkCrash->value());
}

// ---- the text boxes' focus -----------------------------------------------------------------

void Editor::textBoxFocus(bool got) { st_.guard.KeyboardActive = !got; }

}  // namespace uvo
