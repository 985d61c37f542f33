// The main window's load, its layout (window, view container, tool bars) and
// the captions of the current language.
#include "editor.h"

#include "editor_controls.h"
#include "objectlist.h"

#include "model/catalog_reader.h"
#include "platform/convert.h"
#include "platform/fileio.h"
#include "platform/scopedflag.h"
#include "platform/texts.h"
#include "widgets/accessible.h"
#include "widgets/fitting.h"
#include "widgets/twips.h"
#include "windowrules/hints.h"

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

namespace uvo {

namespace {

// The product texts of the mouse-position label and of the status line
// notice at load (in English and in German), stored scrambled.
const char* const kScrambledMouseLabel =
    "kbfakcaclgkcdakcdckccildkccckcdgkbjelhkgekbhakbhclbkbfi";
const char* const kScrambledNotice =
    "kbfakcaclckcdakcdckccilckccckcdgkbjelgkgekbhakbhclbkbfikgekjalekgekcdakbjilbkcackccakcaclckccikceckgelhkccckbjgkcbclhkcackbjikcdclckgekcackcaalekcbakcdckccclckcci";
const char* const kScrambledNoticeGerman =
    "kbfakcackcdakcdckccikccckcdgkbjekgekbhakbhckbfikgekjakgekbdikcaakcbakcdckccckccikgekcaekfaekccikgekbggkceekcackccakcackccikcbakcackccckbjgkcbckcackcbekcdckcac";

}  // namespace

// DescrambleText: letters to digits, blank and decimal point; the numbers
// between the blanks, times the factor, are the character codes.
QString Editor::DescrambleText(const QString& text)
{
    // The two strings pair up by position: a to j stand for the digits 0 to 9, k for the blank and
    // l for the decimal point. They must keep the same length and order, since an index found in
    // the first is used unchecked in the second.
    static const QString letters = QStringLiteral("abcdefghijkl");
    static const QString symbols = QStringLiteral("0123456789 .");
    constexpr double kFactor = 0.5;
    QString mapped;
    for (const QChar c : text) {
        const int k = letters.indexOf(c.toLower());
        // A character outside the twelve letters is dropped without notice. Upper case counts as
        // lower case.
        if (k >= 0) mapped += symbols[k];
    }
    mapped += QLatin1Char(' ');
    const QStringList parts = mapped.split(QLatin1Char(' '));
    QString out;
    // Starts at 1, so whatever stands before the first blank is ignored; a scrambled text has to
    // begin with a blank for its first number to count. Empty parts, from doubled blanks or the
    // one added at the end, are skipped.
    for (int i = 1; i < parts.size(); ++i) {
        if (parts[i].isEmpty()) continue;
        const double v = Val(parts[i]);
        // A number is twice its character code: 130 times 0.5 gives 65, the letter A.
        out += QChar(char16_t(RoundHalfEven(v * kFactor)));
    }
    return out;
}

// ---- Form_Load -------------------------------------------------------------

void Editor::FormLoad()
{
    if (loaded_) return;
    buildControls();
    EditorControls& c = *c_;
    ViewState& vw = st_.view;
    st_.guard.KeyboardActive = true;
    vw.MaxView = -1;
    showCaption();
    // Hidden at every load.
    for (const char* n : {"mnuSaveCityBuilder", "mnuDebug2", "mnuAutomatism(0)"})
        if (auto* a = qobject_cast<QAction*>(item(QString::fromLatin1(n)))) a->setVisible(false);
    c.labMousePos->setText(DescrambleText(QString::fromLatin1(kScrambledMouseLabel)));
    vw.ZoomFactor = 1;
    // The oblique skew (0.25, 0.1) and the object colours are the drawing's
    // constants.
    // Views 0 and 2 start black; the start-up fades them in.
    c.V[0]->setBackColor(Qt::black);
    c.V[2]->setBackColor(Qt::black);
    loaded_ = true;
    FormResize();
    ToolBottom_Resize();
    ToolLeft_Resize();
    conV_Resize();
    // The catalogue.
    openCatalogue();
    Zoom(1.5);
    objectListFill();
    // The hint text; a missing file leaves the box empty.
    c.txtHelpTag = ReadHintsFile(st_);
    c.txtHelp->setPlainText(HintBoxText(c.txtHelpTag));
    setStatusText(DescrambleText(QString::fromLatin1(st_.LanguageOffset == kGermanOffset ? kScrambledNoticeGerman
                                                                                          : kScrambledNotice)));
    // Panel backgrounds take the colour of the view container.
    const QColor back = c.conV->palette().color(QPalette::Window);
    for (QWidget* w : std::initializer_list<QWidget*>{c.conProp, c.conOptions, c.conValues, c.ToolTop, c.conEdit,
                                                      c.conPoints, c.fraBottomButtons}) {
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, back);
        w->setPalette(p);
    }
    Twips::move(c.fraValuesInfo, 0, Twips::top(c.fraValuesInfo));
    vw.ShowObjectCentres = true;
    makeValueRows();
    c.cmbZBias->clear();
    c.cmbZBias->addItem(QStringLiteral("0 - normal (recommended)"));
    for (int i = 1; i <= 14; ++i) c.cmbZBias->addItem(QString::number(i));
    c.cmbZBias->addItem(QStringLiteral("15 extremly high"));
    c.cmbShading->clear();
    for (int n : {742, 743, 744}) c.cmbShading->addItem(st_.text(n));
    // Menus loaded from their templates.
    for (int g = 0; g < 80; ++g) {
        c.mnuGroupList[g] = addItem(c.mnuGroupAdd, QStringLiteral("mnuGroupList(%1)").arg(g),
                                  QStringLiteral("Group %1").arg(g), 0, [this, g] { mnuGroupList_Click(g); });
    }
    for (int k = 0; k <= 80; ++k) {
        c.mnuSelectObject[k] = addItem(c.mnuPopupA, QStringLiteral("mnuSelectObject(%1)").arg(k),
                                     QStringLiteral("Select Object %1").arg(k), 0,
                                     [this, k] { mnuSelectObject_Click(k); });
    }
    for (int k = 0; k <= 10; ++k) {
        c.mnuPopupHelp[k] = addItem(c.mnuPopupB, QStringLiteral("mnuPopupHelp(%1)").arg(k), QString(), 0,
                                  [this, k] { mnuPopupHelp_Click(k); });
        c.mnuPopupHelp[k]->setData(QString());
    }
    Language();
    timRaster_.start();
}

// The twelve value rows of the Dim. panel, copied from the design row 99 and
// standing evenly below it.
void Editor::makeValueRows()
{
    EditorControls& c = *c_;
    for (int i = 0; i < 12; ++i) {
        c.labValue[i] = new QLabel(c.fraValues);
        c.labValue[i]->setObjectName(QStringLiteral("labValue(%1)").arg(i));
        c.txtValue[i] = new ChangeOnSetTextBox(c.fraValues);
        c.txtValue[i]->setObjectName(QStringLiteral("txtValue(%1)").arg(i));
        c.SldValue[i] = new ChangeOnSetScrollBar(Qt::Horizontal, c.fraValues);
        c.SldValue[i]->setObjectName(QStringLiteral("SldValue(%1)").arg(i));
        c.SldValue[i]->setMinMax(c.SldValue99->min(), c.SldValue99->max());
        c.SldValue[i]->setLargeChange(c.SldValue99->pageStep());
        LabelFor(c.labValue[i], c.txtValue[i]);
        c.labValueMeters[i] = new QLabel(c.fraValues);
        c.labValueMeters[i]->setAlignment(c.labValueMeters99->alignment());
        c.labValue[i]->setAlignment(c.labValue99->alignment());
        wireValueRow(i);
        c.labValueMeters[i]->setObjectName(QStringLiteral("labValueMeters(%1)").arg(i));
        for (QObject* o : std::initializer_list<QObject*>{c.labValue[i], c.txtValue[i], c.SldValue[i],
                                                           c.labValueMeters[i]})
            named_.insert(o->objectName(), o);
        const double top = valueRowTop(i);
        const QRectF tr = Twips::rect(c.txtValue99), sr = Twips::rect(c.SldValue99),
                     lr = Twips::rect(c.labValue99), mr = Twips::rect(c.labValueMeters99);
        Twips::place(c.txtValue[i], tr.x(), top, tr.width(), tr.height());
        Twips::place(c.SldValue[i], sr.x(), top + (sr.y() - tr.y()), sr.width(), sr.height());
        const double labTop = top + (lr.y() - tr.y());
        Twips::place(c.labValue[i], lr.x(), labTop, lr.width(), lr.height());
        Twips::place(c.labValueMeters[i], mr.x(), labTop, mr.width(), mr.height());
        for (QWidget* w : std::initializer_list<QWidget*>{c.labValue[i], c.txtValue[i], c.SldValue[i],
                                                           c.labValueMeters[i]})
            w->show();
        c.labValueMeters[i]->clear();
    }
}

double Editor::valueRowTop(int i) const
{
    const double T = Twips::top(c_->txtValue99), H = Twips::height(c_->txtValue99);
    return float(T + i * (H * 1.1));
}

// Collects the icons of the object tool bar by key and then builds the bar. When the catalogue
// does not open, the bar is still built, with the group icon as its only image.
void Editor::openCatalogue()
{
    QHash<QString, QIcon> icons;
    if (OpenCatalog(st_)) {
        const CatalogImages imgs = ObjFileRead(st_);
        for (const auto& [key, img] : imgs.icons)
            icons.insert(key, QIcon(QPixmap::fromImage(img)));
        // Inserted after the catalogue's own icons, so it replaces one that has the same key.
        if (!imgs.group.isNull()) icons.insert(QStringLiteral("group"), QIcon(QPixmap::fromImage(imgs.group)));
    }
    // Covers both a catalogue that did not open and one without a group image.
    if (!icons.contains(QStringLiteral("group")))
        icons.insert(QStringLiteral("group"), QIcon(QPixmap::fromImage(GroupImage())));
    buildObjectToolbar(icons);
}

// ---- Language ----------------------------------------------------------------

void Editor::Language()
{
    EditorControls& c = *c_;
    captions_.apply(st_.LanguageOffset);
    for (QLabel* l : c.labDesc) l->adjustSize();
    auto plain = [this](const char* n) { return captionOf(QString::fromLatin1(n)).remove(QLatin1Char('&')); };
    c.butAPI->setToolTip(plain("mnuSaveAPI"));
    c.but3dPrev->setToolTip(plain("mnuPreview3d"));
    c.butSCM->setToolTip(plain("mnuSaveMacro"));
    c.butPreview->setToolTip(plain("mnuBGLPrev"));
    c.butRename->setToolTip(st_.text(2531));
    c.butCenterObject->setToolTip(st_.text(2533));
    c.butObjVisibility->setToolTip(st_.text(2535));
    // The object buttons of the top tool bar are named by their tool tips.
    SetToolTipName(c.butPrev, st_.text(2985));
    SetToolTipName(c.butNext, st_.text(2986));
    SetToolTipName(c.butDel, st_.text(2987));
    SetToolTipName(c.butDuplicate, st_.text(2988));
    namePanelControls();
    // Frames whose title or contents need more room than the design gave.
    for (QGroupBox* g : {c.fraValuesInfo, c.fraEditColor, c.fraEditLamp, c.fraEditLine}) {
        fit::ClearTitle(g);
        fit::HoldContents(g);
    }
    if (loaded_) ArrangeViews(st_.view.MaxView);
}

// ---- Form_Resize -------------------------------------------------------------

void Editor::FormResize()
{
    EditorControls& c = *c_;
    if (!loaded_ || inResize_) return;
    if (isMinimized()) return;
    const double minTw = 4000;
    if (Twips::fromPxX(width()) < minTw || Twips::fromPxY(height()) < minTw) {
        const int w = std::max(width(), Twips::toPxX(minTw));
        const int h = std::max(height(), Twips::toPxY(minTw));
        resize(w, h);   // raises the resize again
        return;
    }
    // The aligned tool bars: ToolTop at the top, ToolLeft at the left,
    // ToolBottom at the bottom (the status bar lies below the client area).
    double left = 0, top = 0, cw = 0, ch = 0;
    {
        ScopedFlag placing(inResize_);
        const QWidget* central = centralWidget();
        const double W = Twips::fromPxX(central->width());
        const double H = Twips::fromPxY(central->height());
        const double topH = Twips::fromPxY(std::max(c.ToolTopBar->sizeHint().height(), 26));
        const double bottomH = 615;
        const double leftW = toolLeftWidth(H - topH - bottomH);
        Twips::place(c.ToolTop, 0, 0, W, topH);
        c.ToolTopBar->setGeometry(0, 0, c.ToolTop->width(), c.ToolTop->height());
        Twips::place(c.ToolBottom, 0, H - bottomH, W, bottomH);
        Twips::place(c.ToolLeft, 0, topH, leftW, std::max(0.0, H - topH - bottomH));
        // The view container fills the rest.
        left = Twips::left(c.ToolLeft) + Twips::width(c.ToolLeft);
        top = Twips::top(c.ToolTop) + Twips::height(c.ToolTop);
        cw = W - left;
        ch = H - top - Twips::height(c.ToolBottom);
    }
    Twips::place(c.conV, left, top, std::max(0.0, cw), std::max(0.0, ch));
}

// ---- ArrangeViews ------------------------------------------------------------

void Editor::ArrangeViews(int mode)
{
    EditorControls& c = *c_;
    if (mode == -1) {
        const float W = float(Twips::innerWidth(c.conV));
        const float H = float(Twips::innerHeight(c.conV));
        const float b = float(Twips::height(c.butMaxV[0]));
        const float v = float(Twips::width(c.scrVv[0]));
        const float h = float(Twips::height(c.scrVh[0]));
        const float Wv = W / 2 - v;
        const float Hv = H / 2 - b - h;
        if (Wv < 0 || Hv < 0) {
            QApplication::beep();
            return;
        }
        c.V[1]->show();
        Twips::place(c.V[1], 0, b, Wv, Hv);
        c.V[0]->show();
        Twips::place(c.V[0], float(Twips::left(c.V[1]) + Twips::width(c.V[1])) + v, b, Wv, Hv);
        c.V[2]->show();
        Twips::place(c.V[2], Twips::left(c.V[0]), float(Twips::top(c.V[1]) + Twips::height(c.V[1])) + h + b, Wv, Hv);
        const float v0Bottom = float(Twips::top(c.V[0]) + Twips::height(c.V[0]));
        const auto T = ToInt16(double(v0Bottom + h + float(Twips::height(c.fraTabs))));
        const auto P = ToInt16(double(IntFloor(double(W / 2))));
        if (!T || !P) {
            QApplication::beep();
            return;
        }
        const auto PH = ToInt16(double(H - float(*T)));
        if (!PH) {
            QApplication::beep();
            return;
        }
        if (*PH < 0) {
            QApplication::beep();
            return;
        }
        // The panels begin on the screen where the strip ends: at some sizes
        // the strip's foot and the whole twips of their top round to
        // neighbouring pixels.
        double panelTop = *T;
        const int stripEnd = Twips::toPxY(double(v0Bottom + h) + Twips::height(c.fraTabs));
        if (Twips::toPxY(panelTop) < stripEnd) panelTop = Twips::fromPxY(stripEnd);
        for (QWidget* w : std::initializer_list<QWidget*>{c.conProp, c.conValues, c.conOptions, c.conEdit, c.conPoints})
            Twips::place(w, 0, panelTop, *P, *T + *PH - panelTop);
        Twips::place(c.fraTabs, 0, v0Bottom + h, *P, Twips::height(c.fraTabs));
        Twips::resize(c.shpBoxTab, Twips::width(c.fraTabs), Twips::height(c.shpBoxTab));
        for (int i = 0; i < 3; ++i) {
            const QRectF r = Twips::rect(c.V[i]);
            c.butMaxV[i]->show();
            Twips::move(c.butMaxV[i], float(r.x() + r.width() - Twips::width(c.butMaxV[i])),
                        float(r.y() - Twips::height(c.butMaxV[i])));
            c.labDesc[i]->show();
            Twips::move(c.labDesc[i], r.x(), float(r.y() - Twips::height(c.labDesc[i])));
            Twips::place(c.scrVv[i], float(r.x() + r.width()), r.y(), Twips::width(c.scrVv[i]), r.height());
            Twips::place(c.scrVh[i], r.x(), float(r.y() + r.height()), r.width(), Twips::height(c.scrVh[i]));
        }
        if (st_.view.LibraryVisible) {
            c.conLibrary->show();
            Twips::place(c.conLibrary, Twips::left(c.V[0]), 0, Twips::width(c.V[0]),
                         Twips::top(c.V[0]) + Twips::height(c.V[0]));
        } else {
            c.conLibrary->hide();
        }
    }
    Twips::move(c.butBoxHelp, float(Twips::width(c.fraTabs) - Twips::width(c.butBoxHelp) - 30), 30);
    placeTabRow();
}

// The tabs' row ends before the help button (with the help button's own
// distance from the strip's end) and above the bar of the open tab. Where
// the shown tabs need more room, the two scroll buttons stand before the
// help button and the row ends before them, after the last tab that fits whole.
void Editor::placeTabRow()
{
    EditorControls& c = *c_;
    const QRect help = c.butBoxHelp->geometry();
    const int gap = Twips::toPxX(30);
    const int height = c.shpBoxTab->y();
    c.tabRow->setRoom(QRect(0, 0, std::max(0, help.left() - gap), height));
    const bool scrolls = c.tabRow->overflows(Qt::Horizontal);
    int right = help.left() - gap;
    for (int i = 1; i >= 0; --i) {
        QToolButton* b = c.butTabsScroll[size_t(i)];
        if (scrolls) {
            right -= b->width();
            b->move(right, help.top());
        }
        b->setVisible(scrolls);
    }
    if (scrolls) {
        // The row shows as many tabs whole as fit before the buttons, with
        // the first tab's margin after the last; a click moves it a tab's
        // pitch, so no tab shows cut.
        const int first = c.BoxTab[0]->x();
        int width = 0;
        for (QToolButton* t : c.BoxTab)
            if (!t->isHidden() && t->geometry().right() + 1 + first <= right - gap)
                width = std::max(width, t->geometry().right() + 1 + first);
        c.tabRow->setRoom(QRect(0, 0, width > 0 ? width : std::max(0, right - gap), height));
    }
    if (const int open = c.boxTabs->selected(); open >= 0) c.tabRow->ensureVisible(c.BoxTab[size_t(open)]);
}

// ---- resize handlers ----------------------------------------------------------

void Editor::conV_Resize()
{
    // The views take their new sizes first, so that the scroll bars, grids and drawing that follow
    // work with them.
    ArrangeViews(st_.view.MaxView);
    ScrollbarAnpassen();
    drawShownGrids();
    redraw();
}

void Editor::V_Resize(int index)
{
    EditorControls& c = *c_;
    if (index != 1) return;
    c.scrTipOfDay->setGeometry(0, 0, c.V[1]->scaleWidth(), c.V[1]->scaleHeight());
    // A hidden area lays its tip out when it shows; until then the tip covers the view.
    if (!c.scrTipOfDay->isVisible()) c.labTipOfDay->setGeometry(c.scrTipOfDay->rect());
}

void Editor::ToolBottom_Resize()
{
    EditorControls& c = *c_;
    const double m = 3 * Twips::perPixelX();
    const double Ws = Twips::innerWidth(c.ToolBottom), Hs = Twips::innerHeight(c.ToolBottom);
    // The hint box takes what the buttons leave, with a margin of three pixels: 12000 - 2 * 45 -
    // 3000 = 8910 twips. The lower limit of 0 catches a bar narrower than its buttons.
    Twips::place(c.txtHelp, m, m, std::max(0.0, Ws - 2 * m - Twips::width(c.fraBottomButtons)),
                 std::max(0.0, Hs - 2 * m));
    Twips::move(c.Progbar, Ws - Twips::width(c.Progbar), Hs - Twips::height(c.Progbar));
    Twips::move(c.fraBottomButtons, Ws - Twips::width(c.fraBottomButtons), 0);
}

// The left tool bar's controls one below the other: the zoom buttons, the
// object types, the mouse position under them. Where the bar is lower than
// they are, they scroll, and the bar grows by the scroll bar's width.
double Editor::toolLeftContentHeight() const
{
    const EditorControls& c = *c_;
    return Twips::fromPxY(c.Toolbar2->sizeHint().height() + 10 + c.TbrObjects->sizeHint().height()) +
           Twips::height(c.labMousePos);
}

double Editor::toolLeftWidth(double height) const
{
    const double design = 795;
    if (toolLeftContentHeight() <= height) return design;
    return design + Twips::fromPxX(c_->scrToolLeft->verticalScrollBar()->sizeHint().width());
}

void Editor::ToolLeft_Resize()
{
    EditorControls& c = *c_;
    const double Ws = Twips::innerWidth(c.ToolLeft), Hs = Twips::innerHeight(c.ToolLeft);
    Twips::place(c.scrToolLeft, 0, 0, Ws, Hs);
    const double content = toolLeftContentHeight();
    const double Wc = content > Hs ? Ws - Twips::fromPxX(c.scrToolLeft->verticalScrollBar()->sizeHint().width()) : Ws;
    // The zoom toolbar keeps the height of its buttons.
    const double barH = Twips::fromPxY(c.Toolbar2->sizeHint().height());
    Twips::place(c.Toolbar2, 0, 0, Wc, barH);
    const double objectsTop = barH + 10 * Twips::perPixelY();
    const double objectsH = Twips::fromPxY(c.TbrObjects->sizeHint().height());
    Twips::place(c.TbrObjects, 0, objectsTop, Wc, objectsH);
    Twips::place(c.labMousePos, 0, objectsTop + objectsH, Wc, Twips::height(c.labMousePos));
    c.scrToolLeft->widget()->resize(Twips::toPxX(Wc), Twips::toPxY(std::max(content, Hs)));
}

// ---- object list ---------------------------------------------------------------

void Editor::objectListFill() { ObjectListFill(c_->icbObject, st_, c_->imlObjects); }

}  // namespace uvo
