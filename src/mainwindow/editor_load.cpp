// The main window's load, its layout (window, view container, tool bars),
// the captions of the current language and the services for the start-up.
#include "editor.h"

#include "model/catalog_reader.h"
#include "filecommands.h"
#include "objectlist.h"
#include "model/convert.h"
#include "model/fileio.h"
#include "model/hints.h"
#include "model/placement.h"
#include "model/texts.h"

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
#include <QProgressBar>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

namespace uvo {

namespace {

// The product texts of the mouse-position label and of the status line
// notice at load, stored scrambled.
const char* const kScrambledMouseLabel =
    "kbfakcaclgkcdakcdckccildkccckcdgkbjelhkgekbhakbhclbkbfi";
const char* const kScrambledNotice =
    "kbfakcaclckcdakcdckccilckccckcdgkbjelgkgekbhakbhclbkbfikgekjalekgekcdakbjilbkcackccakcaclckccikceckgelhkccckbjgkcbclhkcackbjikcdclckgekcackcaalekcbakcdckccclckcci";

}  // namespace

// DescrambleText: letters to digits, blank and decimal point; the numbers
// between the blanks, times the factor, are the character codes.
QString Editor::DescrambleText(const QString& text)
{
    static const QString letters = QStringLiteral("abcdefghijkl");
    static const QString symbols = QStringLiteral("0123456789 .");
    constexpr double kFactor = 0.5;
    QString mapped;
    for (const QChar c : text) {
        const int k = letters.indexOf(c.toLower());
        if (k >= 0) mapped += symbols[k];
    }
    mapped += QLatin1Char(' ');
    const QStringList parts = mapped.split(QLatin1Char(' '));
    QString out;
    for (int i = 1; i < parts.size(); ++i) {
        if (parts[i].isEmpty()) continue;
        const double v = Val(parts[i]);
        out += QChar(char16_t(RoundHalfEven(v * kFactor)));
    }
    return out;
}

// ---- Form_Load -------------------------------------------------------------

void Editor::FormLoad()
{
    if (loaded_) return;
    ViewState& vw = st_.view;
    st_.guard.KeyboardActive = true;
    vw.MaxView = -1;
    setWindowCaption(QStringLiteral("Kestrova ") + VersionText());
    // Hidden at every load.
    for (const char* n : {"mnuSaveCityBuilder", "mnuDebug2", "mnuAutomatism(0)"})
        if (auto* a = qobject_cast<QAction*>(item(QString::fromLatin1(n)))) a->setVisible(false);
    labMousePos->setText(DescrambleText(QString::fromLatin1(kScrambledMouseLabel)));
    vw.ZoomFactor = 1;
    // The oblique skew (0.25, 0.1) and the object colours are the drawing's
    // constants.
    // Views 0 and 2 start black; the start-up fades them in.
    setViewBackColor(0, Qt::black);
    setViewBackColor(2, Qt::black);
    loaded_ = true;
    FormResize();
    ToolBottom_Resize();
    ToolLeft_Resize();
    conV_Resize();
    // (line breaks are "\n" throughout)
    // The catalogue.
    openCatalogue();
    Zoom(1.5);
    objectListFill();
    // The hint text; a missing file leaves the box empty.
    txtHelpTag = ReadHintsFile(st_);
    txtHelp->setPlainText(HintBoxText(txtHelpTag));
    setStatusText(DescrambleText(QString::fromLatin1(kScrambledNotice)));
    // Panel backgrounds take the colour of the view container.
    const QColor back = conV->palette().color(QPalette::Window);
    for (QWidget* w : std::initializer_list<QWidget*>{conProp, conOptions, conValues, ToolTop, conEdit,
                                                      conPoints, fraBottomButtons}) {
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, back);
        w->setPalette(p);
    }
    Twips::move(fraValuesInfo, 0, Twips::top(fraValuesInfo));
    vw.ShowObjectCentres = true;
    // The twelve value rows from the template row 99.
    {
        const double T = Twips::top(txtValue99);
        const double H = Twips::height(txtValue99);
        for (int i = 0; i < 12; ++i) {
            labValue[i] = new QLabel(fraValues);
            labValue[i]->setObjectName(QStringLiteral("labValue(%1)").arg(i));
            txtValue[i] = new QLineEdit(fraValues);
            txtValue[i]->setObjectName(QStringLiteral("txtValue(%1)").arg(i));
            SldValue[i] = new VbScrollBar(Qt::Horizontal, fraValues);
            SldValue[i]->setObjectName(QStringLiteral("SldValue(%1)").arg(i));
            SldValue[i]->setRange2(SldValue99->min(), SldValue99->max());
            SldValue[i]->setLargeChange(SldValue99->pageStep());
            labValueMeters[i] = new QLabel(fraValues);
            labValueMeters[i]->setObjectName(QStringLiteral("labValueMeters(%1)").arg(i));
            for (QObject* o : std::initializer_list<QObject*>{labValue[i], txtValue[i], SldValue[i],
                                                               labValueMeters[i]})
                named_.insert(o->objectName(), o);
            const double top = float(T + i * (H * 1.1));
            const QRectF tr = Twips::rect(txtValue99), sr = Twips::rect(SldValue99),
                         lr = Twips::rect(labValue99), mr = Twips::rect(labValueMeters99);
            Twips::place(txtValue[i], tr.x(), top, tr.width(), tr.height());
            Twips::place(SldValue[i], sr.x(), top + (sr.y() - T), sr.width(), sr.height());
            const double labTop = top + (lr.y() - T);
            Twips::place(labValue[i], lr.x(), labTop, lr.width(), lr.height());
            Twips::place(labValueMeters[i], mr.x(), labTop, mr.width(), mr.height());
            for (QWidget* w : std::initializer_list<QWidget*>{labValue[i], txtValue[i], SldValue[i],
                                                               labValueMeters[i]})
                w->show();
            labValueMeters[i]->clear();
        }
    }
    cmbZBias->clear();
    cmbZBias->addItem(QStringLiteral("0 - normal (recommended)"));
    for (int i = 1; i <= 14; ++i) cmbZBias->addItem(QString::number(i));
    cmbZBias->addItem(QStringLiteral("15 extremly high"));
    cmbShading->clear();
    for (int n : {742, 743, 744}) cmbShading->addItem(st_.text(n));
    // Menus loaded from their templates.
    for (int g = 0; g < 80; ++g) {
        mnuGroupList[g] = addItem(mnuGroupAdd, QStringLiteral("mnuGroupList(%1)").arg(g),
                                  QStringLiteral("Group %1").arg(g), 0, [this, g] { mnuGroupList_Click(g); });
    }
    for (int k = 0; k <= 80; ++k) {
        mnuSelectObject[k] = addItem(mnuPopupA, QStringLiteral("mnuSelectObject(%1)").arg(k),
                                     QStringLiteral("Select Object %1").arg(k), 0,
                                     [this, k] { mnuSelectObject_Click(k); });
    }
    for (int k = 0; k <= 10; ++k) {
        mnuPopupHelp[k] = addItem(mnuPopupB, QStringLiteral("mnuPopupHelp(%1)").arg(k), QString(), 0,
                                  [this, k] { mnuPopupHelp_Click(k); });
        mnuPopupHelp[k]->setData(QString());
    }
    // (mnuPopupA and mnuPopupB are popups only; they never were in the menu bar.)
    Language();
    timRaster_.start();
}

void Editor::openCatalogue()
{
    QHash<QString, QIcon> icons;
    if (OpenCatalog(st_)) {
        const CatalogImages imgs = ObjFileRead(st_);
        for (const auto& [key, img] : imgs.icons)
            icons.insert(key, QIcon(QPixmap::fromImage(img)));
        if (!imgs.group.isNull()) icons.insert(QStringLiteral("group"), QIcon(QPixmap::fromImage(imgs.group)));
    }
    if (!icons.contains(QStringLiteral("group")))
        icons.insert(QStringLiteral("group"), QIcon(QPixmap::fromImage(GroupImage())));
    buildObjectToolbar(icons);
}

// ---- Language ----------------------------------------------------------------

void Editor::Language()
{
    const int off = st_.LanguageOffset;
    for (const QPointer<QObject>& o : std::as_const(tagged_)) {
        if (!o) continue;
        const QString tag = o->property("uvoTag").toString();
        if (auto* a = qobject_cast<QAction*>(o.data())) a->setText(CaptionFromTag(tag, a->text(), off));
        else if (auto* l = qobject_cast<QLabel*>(o.data())) l->setText(CaptionFromTag(tag, l->text(), off));
        else if (auto* b = qobject_cast<QAbstractButton*>(o.data())) b->setText(CaptionFromTag(tag, b->text(), off));
        else if (auto* g = qobject_cast<QGroupBox*>(o.data())) g->setTitle(CaptionFromTag(tag, g->title(), off));
    }
    for (QLabel* l : labDesc) l->adjustSize();
    auto plain = [this](const char* n) { return captionOf(QString::fromLatin1(n)).remove(QLatin1Char('&')); };
    butAPI->setToolTip(plain("mnuSaveAPI"));
    but3dPrev->setToolTip(plain("mnuPreview3d"));
    butSCM->setToolTip(plain("mnuSaveMacro"));
    butPreview->setToolTip(plain("mnuBGLPrev"));
    if (loaded_) ArrangeViews(st_.view.MaxView);
}

// ---- Form_Resize -------------------------------------------------------------

void Editor::FormResize()
{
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
    inResize_ = true;
    QWidget* c = centralWidget();
    const double W = Twips::fromPxX(c->width());
    const double H = Twips::fromPxY(c->height());
    const QWidget* strip = ToolTop->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const double topH = Twips::fromPxY(std::max(strip ? strip->sizeHint().height() : 0, 26));
    const double bottomH = 615;
    const double leftW = 795;
    Twips::place(ToolTop, 0, 0, W, topH);
    Twips::place(ToolBottom, 0, H - bottomH, W, bottomH);
    Twips::place(ToolLeft, 0, topH, leftW, std::max(0.0, H - topH - bottomH));
    // The view container fills the rest.
    const double left = Twips::left(ToolLeft) + Twips::width(ToolLeft);
    const double top = Twips::top(ToolTop) + Twips::height(ToolTop);
    const double cw = W - left;
    const double ch = H - top - Twips::height(ToolBottom);
    inResize_ = false;
    Twips::place(conV, left, top, std::max(0.0, cw), std::max(0.0, ch));
}

// ---- ArrangeViews ------------------------------------------------------------

void Editor::ArrangeViews(int mode)
{
    if (mode == -1) {
        const float W = float(Twips::innerWidth(conV));
        const float H = float(Twips::innerHeight(conV));
        const float b = float(Twips::height(butMaxV[0]));
        const float v = float(Twips::width(scrVv[0]));
        const float h = float(Twips::height(scrVh[0]));
        const float Wv = W / 2 - v;
        const float Hv = H / 2 - b - h;
        if (Wv < 0 || Hv < 0) {
            beep();
            return;
        }
        V[1]->show();
        Twips::place(V[1], 0, b, Wv, Hv);
        V[0]->show();
        Twips::place(V[0], float(Twips::left(V[1]) + Twips::width(V[1])) + v, b, Wv, Hv);
        V[2]->show();
        Twips::place(V[2], Twips::left(V[0]), float(Twips::top(V[1]) + Twips::height(V[1])) + h + b, Wv, Hv);
        const float v0Bottom = float(Twips::top(V[0]) + Twips::height(V[0]));
        const auto T = ToInt16(double(v0Bottom + h + float(Twips::height(fraTabs))));
        const auto P = ToInt16(double(IntFloor(double(W / 2))));
        if (!T || !P) {
            beep();
            return;
        }
        const auto PH = ToInt16(double(H - float(*T)));
        if (!PH) {
            beep();
            return;
        }
        if (*PH < 0) {
            beep();
            return;
        }
        for (QWidget* w : std::initializer_list<QWidget*>{conProp, conValues, conOptions, conEdit, conPoints})
            Twips::place(w, 0, *T, *P, *PH);
        Twips::place(fraTabs, 0, v0Bottom + h, *P, Twips::height(fraTabs));
        Twips::resize(shpBoxTab, Twips::width(fraTabs), Twips::height(shpBoxTab));
        for (int i = 0; i < 3; ++i) {
            const QRectF r = Twips::rect(V[i]);
            butMaxV[i]->show();
            Twips::move(butMaxV[i], float(r.x() + r.width() - Twips::width(butMaxV[i])),
                        float(r.y() - Twips::height(butMaxV[i])));
            labDesc[i]->show();
            Twips::move(labDesc[i], r.x(), float(r.y() - Twips::height(labDesc[i])));
            Twips::place(scrVv[i], float(r.x() + r.width()), r.y(), Twips::width(scrVv[i]), r.height());
            Twips::place(scrVh[i], r.x(), float(r.y() + r.height()), r.width(), Twips::height(scrVh[i]));
        }
        if (st_.view.LibraryVisible) {
            conLibrary->show();
            Twips::place(conLibrary, Twips::left(V[0]), 0, Twips::width(V[0]),
                         Twips::top(V[0]) + Twips::height(V[0]));
        } else {
            conLibrary->hide();
        }
    }
    Twips::move(butBoxHelp, float(Twips::width(fraTabs) - Twips::width(butBoxHelp) - 30), 30);
}

// ---- resize handlers ----------------------------------------------------------

void Editor::conV_Resize()
{
    ArrangeViews(st_.view.MaxView);
    ScrollbarAnpassen();
    drawShownGrids();
    drawViews();
}

void Editor::V_Resize(int index)
{
    if (index != 1) return;
    labTipOfDay->setGeometry(0, 0, V[1]->scaleWidth(), V[1]->scaleHeight());
}

void Editor::ToolBottom_Resize()
{
    const double m = 3 * Twips::perPixelX();
    const double Ws = Twips::innerWidth(ToolBottom), Hs = Twips::innerHeight(ToolBottom);
    Twips::place(txtHelp, m, m, std::max(0.0, Ws - 2 * m - Twips::width(fraBottomButtons)),
                 std::max(0.0, Hs - 2 * m));
    Twips::move(Progbar, Ws - Twips::width(Progbar), Hs - Twips::height(Progbar));
    Twips::move(fraBottomButtons, Ws - Twips::width(fraBottomButtons), 0);
}

void Editor::ToolLeft_Resize()
{
    const double Ws = Twips::innerWidth(ToolLeft), Hs = Twips::innerHeight(ToolLeft);
    // The zoom toolbar keeps the height of its buttons.
    const double barH = Twips::fromPxY(Toolbar2->sizeHint().height());
    Twips::place(Toolbar2, 0, 0, Ws, std::min(Hs, barH));
    Twips::place(TbrObjects, 0, Twips::top(Toolbar2) + Twips::height(Toolbar2) + 10 * Twips::perPixelY(),
                 Ws, Hs);
    Twips::place(labMousePos, 0, Hs - Twips::height(labMousePos), Ws, Twips::height(labMousePos));
    labMousePos->raise();
}

// ---- object list ---------------------------------------------------------------

void Editor::objectListFill() { ObjectListFill(icbObject, st_, imlObjects); }

// ---- services for the start-up -------------------------------------------------

double Editor::windowTopTwips() const { return float(Twips::fromPxY(geometry().y())); }
double Editor::windowLeftTwips() const { return float(Twips::fromPxX(geometry().x())); }
double Editor::windowWidthTwips() const { return float(Twips::fromPxX(width())); }
double Editor::windowHeightTwips() const { return float(Twips::fromPxY(height())); }
// A stored value replaces one side of the window's rectangle; the whole
// rectangle is then brought within the screen (ClampWindowRect).
void Editor::placeWithinScreen(double left, double top, double width, double height)
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect r = ClampWindowRect(left, top, width, height, s ? s->availableGeometry() : QRect(),
                                    QSize(Twips::toPxX(4000), Twips::toPxY(4000)));
    move(r.topLeft());
    resize(r.size());
}
void Editor::setWindowTopTwips(double t) { placeWithinScreen(x(), t / Twips::perPixelY(), width(), height()); }
void Editor::setWindowLeftTwips(double t) { placeWithinScreen(t / Twips::perPixelX(), y(), width(), height()); }
void Editor::setWindowWidthTwips(double t) { placeWithinScreen(x(), y(), t / Twips::perPixelX(), height()); }
void Editor::setWindowHeightTwips(double t) { placeWithinScreen(x(), y(), width(), t / Twips::perPixelY()); }

int Editor::windowStateValue() const
{
    if (isMinimized()) return 1;
    if (isMaximized()) return 2;
    return 0;
}

void Editor::setWindowStateValue(int state)
{
    if (state == 2) setWindowState(Qt::WindowMaximized);
    else if (state == 1) setWindowState(Qt::WindowMinimized);
    else setWindowState(Qt::WindowNoState);
}

void Editor::setRecentItem(int i, const QString& tag, const QString& caption)
{
    if (i < 0 || i >= 6 || !mnuRecent[i]) return;
    mnuRecent[i]->setData(tag);
    mnuRecent[i]->setText(caption);
    mnuRecent[i]->setVisible(!tag.isEmpty());
}

QString Editor::recentTag(int i) const { return i >= 0 && i < 6 && mnuRecent[i] ? mnuRecent[i]->data().toString() : QString(); }
QString Editor::recentCaption(int i) const { return i >= 0 && i < 6 && mnuRecent[i] ? mnuRecent[i]->text() : QString(); }
bool Editor::recentVisible(int i) const { return i >= 0 && i < 6 && mnuRecent[i] && mnuRecent[i]->isVisible(); }

void Editor::recentFilesChanged() { files->UpdateRecentItems(); }

void Editor::printInView(int view, const QString& text)
{
    if (view >= 0 && view < 3) V[view]->print(text);
}

QColor Editor::viewBackColor(int view) const { return view >= 0 && view < 3 ? V[view]->backColor() : QColor(); }

void Editor::setViewBackColor(int view, const QColor& c)
{
    if (view >= 0 && view < 3) V[view]->setBackColor(c);
}

void Editor::fadeStep(int blue)
{
    setViewBackColor(0, QColor(0, 0, std::clamp(blue, 0, 255)));
    setViewBackColor(2, QColor(0, 0, std::clamp(blue, 0, 255)));
    V[2]->repaint();  // the top view first
    V[0]->repaint();
}

void Editor::endFade()
{
    setViewBackColor(2, viewBackColor(1));
    setViewBackColor(0, viewBackColor(1));
    drawViews();
}

void Editor::selectFirstTab()
{
    BoxTab[0]->setChecked(true);
    for (int k = 1; k < 7; ++k) BoxTab[k]->setChecked(false);
    BoxTab_Click(0);
}

}  // namespace uvo
