// Construction of the main window: menus, tool bars, views and panels.
#include "editor.h"
#include "model/fileio.h"
#include "model/hints.h"

#include "filecommands.h"
#include "model/texts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace uvo {

namespace {

// Design colours.
const QColor kContainerColour(128, 128, 128);  // conV and the panels
const QColor kTabStripColour(64, 64, 64);      // fraTabs
const QColor kViewColour(0, 0, 192);           // V(0..2)

void paintBackground(QWidget* w, const QColor& c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

// Tab strip: captions, tool tips and colours of BoxTab(0..6).
struct TabDesign {
    const char* caption;
    const char* tip;
    QColor colour;
};
const TabDesign kTabs[7] = {
    {"Pos.", "Position", QColor(192, 192, 255)},
    {"Dim.", "Dimensions", QColor(255, 255, 192)},
    {"Options", "Object options", QColor(255, 224, 192)},
    {"Texture", "Opens texture dialog box", QColor(255, 192, 192)},
    {"Edit", "Edit object", QColor(255, 255, 128)},
    {"Groups", "", QColor(192, 255, 192)},
    {"Points", "Adjust single points", QColor(230, 228, 185)},
};

// The pictures of the zoom toolbar: a magnifying glass with "+", "-" or
// "1:1", and a cross for the home position.
QIcon zoomPicture(const QString& key)
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (key == QLatin1String("center")) {
        p.setPen(QPen(QColor(0, 0, 160), 2));
        p.drawLine(10, 2, 10, 18);
        p.drawLine(2, 10, 18, 10);
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawEllipse(QPointF(10, 10), 3, 3);
        return QIcon(pm);
    }
    p.setPen(QPen(QColor(90, 60, 20), 3));
    p.drawLine(12, 12, 18, 18);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(220, 240, 255));
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.setPen(QPen(Qt::black, 1.6));
    if (key == QLatin1String("zoomin")) {
        p.drawLine(5, 8, 11, 8);
        p.drawLine(8, 5, 8, 11);
    } else if (key == QLatin1String("zoomOut")) {
        p.drawLine(5, 8, 11, 8);
    } else {
        QFont f;
        f.setPixelSize(6);
        p.setFont(f);
        p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("1:1"));
    }
    return QIcon(pm);
}

}  // namespace

Editor::Editor(AppState& st, QWidget* parent) : QMainWindow(parent), st_(st)
{
    setWindowTitle(QStringLiteral("UVO"));
    buildMenus();

    auto* central = new QWidget(this);
    setCentralWidget(central);
    buildToolTop();
    buildToolLeft();
    buildToolBottom();
    buildViewContainer();
    buildPanels();

    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(StatusBar1, 1);
    statusBar()->setSizeGripEnabled(true);

    // The File menu's commands work on this window's items.
    files = new FileCommands(st_, this, this);
    {
        FileMenuActions fa;
        auto act = [this](const char* n) { return qobject_cast<QAction*>(item(QString::fromLatin1(n))); };
        fa.mnuNew = act("mnuNew");
        fa.mnuOpen = act("mnuOpen");
        fa.mnuSave = act("mnuSave");
        fa.mnuSaveAs = act("mnuSaveAs");
        fa.mnuSaveAPI = act("mnuSaveAPI");
        fa.mnuSaveAPIFS2k = act("mnuSaveAPIFS2k");
        fa.mnuSaveMacro = act("mnuSaveMacro");
        fa.mnuSaveCityBuilder = act("mnuSaveCityBuilder");
        fa.mnuViewMacro = act("mnuViewMacro");
        fa.mnuBGLPrev = act("mnuBGLPrev");
        for (int i = 0; i < 6; ++i) fa.mnuRecent[i] = mnuRecent[i];
        fa.mnuEnd = act("mnuEnd");
        // Ctrl+J stays offered although its menu item is hidden.
        fa.cityBuilderShortcut = new QAction(this);
        fa.cityBuilderShortcut->setObjectName(QStringLiteral("shortcutSaveCityBuilder"));
        fa.cityBuilderShortcut->setShortcut(QKeySequence(QStringLiteral("Ctrl+J")));
        fa.cityBuilderShortcut->setShortcutContext(Qt::WindowShortcut);
        addAction(fa.cityBuilderShortcut);
        connect(fa.cityBuilderShortcut, &QAction::triggered, this, [this] { mnuSaveCityBuilder_Click(); });
        files->UseFileMenu(fa);
    }
    files->hooks.zoomNothing = [this] { Zoom(QStringLiteral("nothing")); };
    files->hooks.resetViewScroll = [this] { ResetViewScroll(); };
    files->hooks.exitProgram = [this] {
        if (exitHook) exitHook();
    };
    files->setAssistantButtons(butMacroAssist, but3dPrev);

    timRaster_.setInterval(200);
    connect(&timRaster_, &QTimer::timeout, this, [this] { timRaster_Timer(); });

    Twips::onResize(conV, [this] { if (loaded_) conV_Resize(); });
    Twips::onResize(ToolBottom, [this] { if (loaded_) ToolBottom_Resize(); });
    Twips::onResize(ToolLeft, [this] { if (loaded_) ToolLeft_Resize(); });
    resize(500, 400);
}

Editor::~Editor() = default;

// ---- naming and tags -----------------------------------------------------

void Editor::name(QObject* o, const QString& n)
{
    o->setObjectName(n);
    named_.insert(n, o);
}

void Editor::setTag(QObject* o, int tag)
{
    o->setProperty("uvoTag", QString::number(tag));
    tagged_ << o;
}

QObject* Editor::item(const QString& n) const { return named_.value(n).data(); }

QString Editor::captionOf(const QString& n) const
{
    QObject* o = item(n);
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    if (auto* m = qobject_cast<QMenu*>(o)) return m->title();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    return QString();
}

QAction* Editor::addItem(QMenu* m, const QString& n, const QString& caption, int tag,
                         std::function<void()> handler, const QKeySequence& key)
{
    QAction* a = m->addAction(caption);
    name(a, n);
    if (tag > 0) setTag(a, tag);
    if (!key.isEmpty()) a->setShortcut(key);
    if (handler) connect(a, &QAction::triggered, this, [h = std::move(handler)] { h(); });
    return a;
}

// ---- menus -----------------------------------------------------------------

void Editor::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto topMenu = [&](const QString& n, const QString& caption, int tag) {
        QMenu* m = bar->addMenu(caption);
        name(m, n);
        named_.insert(n, m->menuAction());
        m->menuAction()->setObjectName(n);
        if (tag > 0) setTag(m->menuAction(), tag);
        return m;
    };
    auto subMenu = [&](QMenu* parent, const QString& n, const QString& caption, int tag) {
        QMenu* m = parent->addMenu(caption);
        name(m, n);
        named_.insert(n, m->menuAction());
        m->menuAction()->setObjectName(n);
        if (tag > 0) setTag(m->menuAction(), tag);
        return m;
    };

    // File
    mnuFile = topMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"), 101);
    connect(mnuFile, &QMenu::aboutToShow, this, [this] { mnuFile_Click(); });
    addItem(mnuFile, "mnuNew", "New", 102, [this] { mnuNew_Click(); }, QKeySequence("Ctrl+N"));
    addItem(mnuFile, "mnuOpen", "&Open...", 103, [this] { mnuOpen_Click(); }, QKeySequence("Ctrl+O"));
    addItem(mnuFile, "mnuSave", "&Save", 104, [this] { mnuSave_Click(); }, QKeySequence("Ctrl+S"));
    addItem(mnuFile, "mnuSaveAs", "Save &as...", 105, [this] { mnuSaveAs_Click(); },
            QKeySequence("Ctrl+R"));
    mnuFile->addSeparator();
    addItem(mnuFile, "mnuSaveAPI", "Create A&PI", 107, [this] { mnuSaveAPI_Click(); },
            QKeySequence("Ctrl+P"));
    QAction* fs2k = addItem(mnuFile, "mnuSaveAPIFS2k", "API FS2000", 0, nullptr);
    fs2k->setVisible(false);
    fs2k->setEnabled(false);
    addItem(mnuFile, "mnuSaveMacro", "Create ASD Macro (SCM)", 108, [this] { mnuSaveMacro_Click(); },
            QKeySequence("Ctrl+A"));
    addItem(mnuFile, "mnuSaveCityBuilder", "Create CityBuilder Object (OB&J)", 110,
            [this] { mnuSaveCityBuilder_Click(); }, QKeySequence("Ctrl+J"));
    addItem(mnuFile, "mnuViewMacro", "Open macro with Notepad", 0, [this] { mnuViewMacro_Click(); },
            QKeySequence("Ctrl+T"));
    addItem(mnuFile, "mnuBGLPrev", "Preview (FS2000)", 109, [this] { mnuBGLPrev_Click(); },
            QKeySequence("Ctrl+B"));
    mnuFile->addSeparator();
    for (int i = 0; i < 6; ++i) {
        mnuRecent[i] = addItem(mnuFile, QStringLiteral("mnuRecent(%1)").arg(i), QString(), 0,
                               [this, i] { mnuRecent_Click(i); },
                               i == 0 ? QKeySequence("Ctrl+L") : QKeySequence());
        mnuRecent[i]->setVisible(false);
    }
    mnuFile->addSeparator();
    addItem(mnuFile, "mnuEnd", "&Exit", 111, [this] { mnuEnd_Click(); });

    // Edit
    mnuEdit = topMenu(QStringLiteral("mnuEdit"), QStringLiteral("&Edit"), 113);
    addItem(mnuEdit, "mnuCopy", "Copy", 114, [this] { mnuCopy_Click(); }, QKeySequence("Ctrl+C"));
    addItem(mnuEdit, "mnuPaste", "Paste", 115, [this] { mnuPaste_Click(); }, QKeySequence("Ctrl+V"));
    addItem(mnuEdit, "mnuDelete", "&Delete", 118, [this] { mnuDelete_Click(); });
    mnuEdit->addSeparator();
    addItem(mnuEdit, "mnuDuplicateObject", "Duplicate object", 141,
            [this] { mnuDuplicateObject_Click(); }, QKeySequence("Ctrl+D"));
    addItem(mnuEdit, "mnuDuplicateGroup", "Duplicate group", 142,
            [this] { mnuDuplicateGroup_Click(); }, QKeySequence("Ctrl+G"));
    addItem(mnuEdit, "mnuRename", "Rename", 143, [this] { mnuRename_Click(); });
    mnuEdit->addSeparator();
    mnuConvertObj = subMenu(mnuEdit, QStringLiteral("mnuConvertObj"),
                            QStringLiteral("Convert object into"), 116);
    connect(mnuConvertObj, &QMenu::aboutToShow, this, [this] { mnuConvertObj_Click(); });
    for (int i = 0; i < 5; ++i) {
        mnuConvertObjList[i] = addItem(mnuConvertObj, QStringLiteral("mnuConvertObjList(%1)").arg(i),
                                       QStringLiteral(" - n/a - "), 0,
                                       [this, i] { mnuConvertObjList_Click(i); });
        mnuConvertObjList[i]->setEnabled(false);
    }
    QAction* prop = addItem(mnuEdit, "mnuProp", "&Properties...", 117, [this] { mnuProp_Click(); });
    prop->setVisible(false);

    // View
    mnuView = topMenu(QStringLiteral("mnuView"), QStringLiteral("&View"), 125);
    connect(mnuView, &QMenu::aboutToShow, this, [this] { mnuView_Click(); });
    addItem(mnuView, "mnuBackGroundBMP", "Background &image...", 131,
            [this] { mnuBackGroundBMP_Click(); });
    addItem(mnuView, "mnuvMittelpunkt", "Show &centerpoint", 126, [this] { mnuvMittelpunkt_Click(); });
    addItem(mnuView, "mnuView3D", "&3D", 127, [this] { mnuView3D_Click(); });
    addItem(mnuView, "mnuViewObjPoints", "Show centerpoints of the &objects", 128,
            [this] { mnuViewObjPoints_Click(); });
    addItem(mnuView, "mnuViewGrid", "Show &grid", 129, [this] { mnuViewGrid_Click(); });
    addItem(mnuView, "mnuViewObjNames", "Show object &names", 130, [this] { mnuViewObjNames_Click(); });
    for (const char* n : {"mnuvMittelpunkt", "mnuView3D", "mnuViewObjPoints", "mnuViewGrid",
                          "mnuViewObjNames"})
        qobject_cast<QAction*>(item(QString::fromLatin1(n)))->setCheckable(true);
    QAction* lib = addItem(mnuView, "mnuLibrary", "*Library#", 0, [this] { mnuLibrary_Click(); });
    lib->setCheckable(true);
    lib->setVisible(false);
    mnuView->addSeparator();
    mnuObjVisibleParent = subMenu(mnuView, QStringLiteral("mnuObjVisibleParent"),
                                  QStringLiteral("Hide objects"), 136);
    for (int i = 0; i < 6; ++i) {
        if (i == 3) mnuObjVisibleParent->addSeparator();
        mnuObjVisible[i] = addItem(mnuObjVisibleParent, QStringLiteral("mnuObjVisible(%1)").arg(i),
                                   QString(), 145 + i, [this, i] { mnuObjVisible_Click(i); });
    }
    mnuView->addSeparator();
    const char* zoomCaptions[3] = {"Zoom in", "Zoom out", "Center scrollbars"};
    for (int i = 0; i < 3; ++i)
        mnuZoom[i] = addItem(mnuView, QStringLiteral("mnuZoom(%1)").arg(i),
                             QString::fromLatin1(zoomCaptions[i]), 133 + i,
                             [this, i] { mnuZoom_Click(i); });
    mnuView->addSeparator();
    addItem(mnuView, "mnuPreview3d", "3d Preview", 699, [this] { mnuPreview3d_Click(); },
            QKeySequence(Qt::Key_F3));

    // Project
    mnuProjectSettings = topMenu(QStringLiteral("mnuProjectSettings"), QStringLiteral("&Project"), 119);
    addItem(mnuProjectSettings, "mnuFileInfo", "File information...", 123, [this] { mnuFileInfo_Click(); });
    addItem(mnuProjectSettings, "mnuScale", "Scale...", 124, [this] { mnuScale_Click(); });
    addItem(mnuProjectSettings, "mnuMacroOptions", "API/SCM Macro Settings...", 132,
            [this] { mnuMacroOptions_Click(); });
    mnuProjectSettings->addSeparator();
    addItem(mnuProjectSettings, "mnuObjOrder", "&Object list...", 120, [this] { mnuObjOrder_Click(); });
    const char* autoCaptions[3] = {"Scale up all objects...", "Texture list...",
                                   "Activate all LM, SP, FA and WI textures..."};
    for (int i = 0; i < 3; ++i)
        mnuAutomatism[i] = addItem(mnuProjectSettings, QStringLiteral("mnuAutomatism(%1)").arg(i),
                                   QString::fromLatin1(autoCaptions[i]), i == 2 ? 151 : 0,
                                   [this, i] { mnuAutomatism_Click(i); });
    mnuProjectSettings->addSeparator();
    addItem(mnuProjectSettings, "mnuOptions", "O&ptions...", 122, [this] { mnuOptions_Click(); });

    // Help
    mnuHelp = topMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"), 138);
    connect(mnuHelp, &QMenu::aboutToShow, this, [this] { mnuHelp_Click(); });
    addItem(mnuHelp, "mnuHtmlHelp", "HTML-&Help...", 139, [this] { mnuHtmlHelp_Click(); },
            QKeySequence(Qt::Key_F1));
    addItem(mnuHelp, "mnuSkimdoc", "Search in help", 144, [this] { mnuSkimdoc_Click(); });
    mnuHelp->addSeparator();
    addItem(mnuHelp, "mnuAbout", "&About UVO...", 140, [this] { mnuAbout_Click(); });

    // Debugging (hidden)
    mnuDebugging = topMenu(QStringLiteral("mnuDebugging"), QStringLiteral("Debugging"), 0);
    addItem(mnuDebugging, "mnuDbgTime", "Time", 0, [this] { mnuDbgTime_Click(); });
    mnuDebugging->menuAction()->setVisible(false);

    // The views' popup (not in the menu bar)
    mnuPopupA = new QMenu(this);
    name(mnuPopupA, QStringLiteral("mnuPopupA"));
    connect(mnuPopupA, &QMenu::aboutToShow, this, [this] { mnuPopupA_Click(); });
    mnuGroupAdd = mnuPopupA->addMenu(QStringLiteral("Add to Group"));
    name(mnuGroupAdd, QStringLiteral("mnuGroupAdd"));
    mnuGroupList99 = addItem(mnuGroupAdd, "mnuGroupList(99)", "> Create new group <", 0,
                             [this] { mnuGroupList_Click(99); });
    addItem(mnuPopupA, "mnuGroupRemove", "Remove from group", 0, [this] { mnuGroupRemove_Click(); });
    addItem(mnuPopupA, "mnuGroupDisintegrate", "Disintegrate group", 137,
            [this] { mnuGroupDisintegrate_Click(); });
    addItem(mnuPopupA, "mnuDebug2", "Debug#ScaleUP", 0, [this] { mnuDebug2_Click(); });
    mnuPopupA->addSeparator();
    mnuSelectObject99 = addItem(mnuPopupA, "mnuSelectObject(99)", "Select Object", 0,
                                [this] { mnuSelectObject_Click(99); });
    mnuSelectObject99->setVisible(false);

    // The tabs' help popup (not in the menu bar)
    mnuPopupB = new QMenu(this);
    name(mnuPopupB, QStringLiteral("mnuPopupB"));
    mnuPopupHelp99 = addItem(mnuPopupB, "mnuPopupHelp(99)", "Help", 0, [this] { mnuPopupHelp_Click(99); });
    mnuPopupHelp99->setVisible(false);
}

// ---- tool bars -----------------------------------------------------------

void Editor::buildToolTop()
{
    ToolTop = new QWidget(centralWidget());
    name(ToolTop, QStringLiteral("ToolTop"));
    // The controls keep their sizes; a narrow window cuts the strip off on the right.
    auto* strip = new QWidget(ToolTop);
    auto* lay = new QHBoxLayout(strip);
    lay->setContentsMargins(2, 1, 2, 1);
    lay->setSpacing(4);

    Toolbar1 = new QToolBar(strip);
    name(Toolbar1, QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(16, 16));
    const struct { const char* key; const char* tip; QStyle::StandardPixmap pic; } files[3] = {
        {"new", "New File", QStyle::SP_FileIcon},
        {"open", "Open File", QStyle::SP_DialogOpenButton},
        {"save", "Save File", QStyle::SP_DialogSaveButton},
    };
    for (const auto& f : files) {
        QAction* a = Toolbar1->addAction(style()->standardIcon(f.pic), QString::fromLatin1(f.tip));
        a->setToolTip(QString::fromLatin1(f.tip));
        const QString key = QString::fromLatin1(f.key);
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
    Toolbar1->installEventFilter(this);
    lay->addWidget(Toolbar1);

    labSelection = new QLabel(QStringLiteral("Select object"), strip);
    name(labSelection, QStringLiteral("labSelection"));
    setTag(labSelection, 681);
    lay->addWidget(labSelection);
    icbObject = new QComboBox(strip);
    name(icbObject, QStringLiteral("icbObject"));
    icbObject->setMinimumWidth(200);
    icbObject->setIconSize(QSize(16, 16));
    icbObject->setToolTip(QStringLiteral("Select object"));
    connect(icbObject, QOverload<int>::of(&QComboBox::activated), this, [this] { icbObject_Click(); });
    lay->addWidget(icbObject);

    chkSelGroup = new VbCheckBox(QStringLiteral("Select whole group"), strip);
    name(chkSelGroup, QStringLiteral("chkSelGroup"));
    chkSelGroup->onClick = [this] { chkSelGroup_Click(); };
    lay->addWidget(chkSelGroup);

    butRename = new QToolButton(strip);
    name(butRename, QStringLiteral("butRename"));
    butRename->setText(QStringLiteral("Rename"));
    butRename->setToolTip(QStringLiteral("Rename"));
    connect(butRename, &QToolButton::clicked, this, [this] { butRename_Click(); });
    lay->addWidget(butRename);

    Check1 = new VbCheckBox(QStringLiteral("3D"), strip);
    name(Check1, QStringLiteral("Check1"));
    Check1->onClick = [this] { Check1_Click(); };
    lay->addWidget(Check1);
    chkGrid = new VbCheckBox(QStringLiteral("Grid"), strip);
    name(chkGrid, QStringLiteral("chkGrid"));
    setTag(chkGrid, 564);
    chkGrid->onClick = [this] { chkGrid_Click(); };
    lay->addWidget(chkGrid);

    butCenterObject = new QToolButton(strip);
    name(butCenterObject, QStringLiteral("butCenterObject"));
    butCenterObject->setText(QStringLiteral("Center"));
    butCenterObject->setToolTip(QStringLiteral("Center view to object"));
    connect(butCenterObject, &QToolButton::clicked, this, [this] { butCenterObject_Click(); });
    lay->addWidget(butCenterObject);
    butObjVisibility = new QToolButton(strip);
    name(butObjVisibility, QStringLiteral("butObjVisibility"));
    butObjVisibility->setText(QStringLiteral("Hide"));
    butObjVisibility->setToolTip(QStringLiteral("Object visibility"));
    connect(butObjVisibility, &QToolButton::clicked, this, [this] { butObjVisibility_Click(); });
    lay->addWidget(butObjVisibility);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    strip->move(0, 0);
}

void Editor::buildToolLeft()
{
    ToolLeft = new QWidget(centralWidget());
    name(ToolLeft, QStringLiteral("ToolLeft"));
    Toolbar2 = new QToolBar(ToolLeft);
    name(Toolbar2, QStringLiteral("Toolbar2"));
    Toolbar2->setOrientation(Qt::Vertical);
    Toolbar2->setIconSize(QSize(16, 16));
    Toolbar2->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const struct { const char* key; const char* tip; const char* text; } zoom[4] = {
        {"zoomin", "Zoom +", "+"},
        {"zoomOut", "Zoom -", "-"},
        {"zoom1-1", "Zoom 1:1", "1:1"},
        {"center", "", "0"},
    };
    for (const auto& z : zoom) {
        QAction* a = Toolbar2->addAction(zoomPicture(QString::fromLatin1(z.key)), QString::fromLatin1(z.text));
        a->setToolTip(QString::fromLatin1(z.tip));
        a->setObjectName(QStringLiteral("Toolbar2.") + QString::fromLatin1(z.key));
        named_.insert(a->objectName(), a);
        const QString key = QString::fromLatin1(z.key);
        connect(a, &QAction::triggered, this, [this, key] { Toolbar2_ButtonClick(key); });
    }
    Toolbar2->installEventFilter(this);

    TbrObjects = new QWidget(ToolLeft);
    name(TbrObjects, QStringLiteral("TbrObjects"));
    auto* grid = new QGridLayout(TbrObjects);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    grid->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    TbrObjects->installEventFilter(this);
    TbrObjects->setMouseTracking(true);

    labMousePos = new QLabel(ToolLeft);
    name(labMousePos, QStringLiteral("labMousePos"));
    labMousePos->setAlignment(Qt::AlignCenter);
    labMousePos->setWordWrap(true);
    QFont f = labMousePos->font();
    f.setPointSizeF(f.pointSizeF() * 0.8);
    labMousePos->setFont(f);
    Twips::place(labMousePos, -60, 2100, 960, 435);
}

void Editor::buildToolBottom()
{
    ToolBottom = new QWidget(centralWidget());
    name(ToolBottom, QStringLiteral("ToolBottom"));
    txtHelp = new QPlainTextEdit(ToolBottom);
    name(txtHelp, QStringLiteral("txtHelp"));
    txtHelp->setReadOnly(true);
    // Locked, borderless, Arial 8.25 on the button face colour.
    txtHelp->setFrameShape(QFrame::NoFrame);
    {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(8.25);
        txtHelp->setFont(f);
        QPalette p = txtHelp->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        txtHelp->setPalette(p);
    }
    fraBottomButtons = new QFrame(ToolBottom);
    name(fraBottomButtons, QStringLiteral("fraBottomButtons"));
    Twips::place(fraBottomButtons, 0, 0, 2835, 435);
    auto* lay = new QHBoxLayout(fraBottomButtons);
    lay->setContentsMargins(1, 1, 1, 1);
    lay->setSpacing(1);
    auto button = [&](QPushButton*& b, const QString& n, const QString& text,
                      std::function<void()> h) {
        b = new QPushButton(text, fraBottomButtons);
        name(b, n);
        b->setMinimumWidth(10);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        connect(b, &QPushButton::clicked, this, [h = std::move(h)] { h(); });
        lay->addWidget(b);
    };
    button(but3dPrev, QStringLiteral("but3dPrev"), QStringLiteral("3D"), [this] { but3dPrev_Click(); });
    button(butAPI, QStringLiteral("butAPI"), QStringLiteral("API"), [this] { butAPI_Click(); });
    button(butSCM, QStringLiteral("butSCM"), QStringLiteral("SCM"), [this] { butSCM_Click(); });
    button(butPreview, QStringLiteral("butPreview"), QStringLiteral("BGL"), [this] { butPreview_Click(); });
    button(butMacroAssist, QStringLiteral("butMacroAssist"), QStringLiteral("?!"),
           [this] { butMacroAssist_Click(); });
    butMacroAssist->setToolTip(QStringLiteral("Tips, hints and warnings..."));
    Progbar = new QProgressBar(ToolBottom);
    name(Progbar, QStringLiteral("Progbar"));
    Progbar->setRange(0, 100);
    Progbar->setTextVisible(false);
    Twips::place(Progbar, 0, 0, 2835, 165);
    Progbar->hide();
}

void Editor::buildViewContainer()
{
    conV = new QWidget(centralWidget());
    name(conV, QStringLiteral("conV"));
    paintBackground(conV, kContainerColour);

    for (int i = 0; i < 3; ++i) {
        V[i] = new ViewBox(i, conV);
        name(V[i], QStringLiteral("V(%1)").arg(i));
        V[i]->setBackColor(kViewColour);
        Twips::onResize(V[i], [this, i] { V_Resize(i); });
        V[i]->onMouseDown = [this](int k, QMouseEvent* e) { V_MouseDown(k, e); };
        V[i]->onMouseMove = [this](int k, QMouseEvent* e) { V_MouseMove(k, e); };
        V[i]->onMouseUp = [this](int k, QMouseEvent* e) { V_MouseUp(k, e); };

        labDesc[i] = new QLabel(conV);
        name(labDesc[i], QStringLiteral("labDesc(%1)").arg(i));
        labDesc[i]->setText(i == 0 ? QStringLiteral("South") : i == 1 ? QStringLiteral("East")
                                                                       : QStringLiteral("Top"));
        labDesc[i]->setAttribute(Qt::WA_TranslucentBackground);
        QPalette lp = labDesc[i]->palette();
        lp.setColor(QPalette::WindowText, Qt::white);
        labDesc[i]->setPalette(lp);
        setTag(labDesc[i], 561 + i);

        butMaxV[i] = new QToolButton(conV);
        name(butMaxV[i], QStringLiteral("butMaxV(%1)").arg(i));
        butMaxV[i]->setText(QStringLiteral("\u25a1"));
        butMaxV[i]->setEnabled(false);
        Twips::place(butMaxV[i], 0, 0, 255, 240);
        connect(butMaxV[i], &QToolButton::clicked, this, [this, i] { butMaxV_Click(i); });

        scrVh[i] = new VbScrollBar(Qt::Horizontal, conV);
        name(scrVh[i], QStringLiteral("scrVh(%1)").arg(i));
        scrVh[i]->setRange2(-1600, 1600);
        scrVh[i]->setSmallChange(4);
        scrVh[i]->setLargeChange(20);
        Twips::place(scrVh[i], 0, 0, 1000, 195);
        scrVh[i]->onChange = [this, i] { scrVh_Change(i); };

        scrVv[i] = new VbScrollBar(Qt::Vertical, conV);
        name(scrVv[i], QStringLiteral("scrVv(%1)").arg(i));
        if (i == 2) scrVv[i]->setRange2(-1600, 1600);
        else scrVv[i]->setRange2(600, 0);
        scrVv[i]->setSmallChange(4);
        scrVv[i]->setLargeChange(20);
        Twips::place(scrVv[i], 0, 0, 195, 1000);
        scrVv[i]->onChange = [this, i] { scrVv_Change(i); };
    }

    labTipOfDay = new QLabel(V[1]);
    name(labTipOfDay, QStringLiteral("labTipOfDay"));
    labTipOfDay->setWordWrap(true);
    labTipOfDay->setAlignment(Qt::AlignCenter);
    labTipOfDay->setMargin(12);
    paintBackground(labTipOfDay, QColor(0, 0, 64));
    {
        QPalette p = labTipOfDay->palette();
        p.setColor(QPalette::WindowText, QColor(192, 255, 192));
        labTipOfDay->setPalette(p);
    }
    labTipOfDay->hide();

    fraTabs = new QFrame(conV);
    name(fraTabs, QStringLiteral("fraTabs"));
    paintBackground(fraTabs, kTabStripColour);
    Twips::place(fraTabs, 0, 0, 6000, 375);
    for (int i = 0; i < 7; ++i) {
        BoxTab[i] = new QToolButton(fraTabs);
        name(BoxTab[i], QStringLiteral("BoxTab(%1)").arg(i));
        BoxTab[i]->setText(QString::fromLatin1(kTabs[i].caption));
        if (*kTabs[i].tip) BoxTab[i]->setToolTip(QString::fromLatin1(kTabs[i].tip));
        BoxTab[i]->setCheckable(true);
        BoxTab[i]->setAutoRaise(false);
        QPalette p = BoxTab[i]->palette();
        p.setColor(QPalette::Button, kTabs[i].colour);
        p.setColor(QPalette::ButtonText, Qt::black);
        BoxTab[i]->setPalette(p);
        BoxTab[i]->setAutoFillBackground(true);
        Twips::place(BoxTab[i], 120 + i * 882, 30, 735, 300);
        connect(BoxTab[i], &QToolButton::clicked, this, [this, i](bool checked) {
            // An option button: a click selects it (and raises its click).
            if (!checked) BoxTab[i]->setChecked(true);
            for (int k = 0; k < 7; ++k)
                if (k != i) BoxTab[k]->setChecked(false);
            BoxTab_Click(i);
        });
        BoxTab[i]->hide();
    }
    butBoxHelp = new QToolButton(fraTabs);
    name(butBoxHelp, QStringLiteral("butBoxHelp"));
    butBoxHelp->setText(QStringLiteral("?"));
    Twips::place(butBoxHelp, 5000, 30, 375, 300);
    connect(butBoxHelp, &QToolButton::clicked, this, [this] { butBoxHelp_Click(); });
    shpBoxTab = new QFrame(fraTabs);
    name(shpBoxTab, QStringLiteral("shpBoxTab"));
    paintBackground(shpBoxTab, kTabs[0].colour);
    Twips::place(shpBoxTab, 0, 330, 6000, 45);

    conLibrary = new QWidget(conV);
    name(conLibrary, QStringLiteral("conLibrary"));
    paintBackground(conLibrary, QColor(192, 192, 192));
    auto* libRefresh = new QPushButton(QStringLiteral("Refresh"), conLibrary);
    name(libRefresh, QStringLiteral("butLibRefresh"));
}

// ---- property panels -------------------------------------------------------

void Editor::buildPanels()
{
    auto panel = [&](QWidget*& w, const QString& n) {
        w = new QWidget(conV);
        name(w, n);
        w->hide();
    };
    panel(conProp, QStringLiteral("conProp"));
    panel(conValues, QStringLiteral("conValues"));
    panel(conOptions, QStringLiteral("conOptions"));
    panel(conEdit, QStringLiteral("conEdit"));
    conPoints = new QGroupBox(QStringLiteral("Edit points"), conV);
    name(conPoints, QStringLiteral("conPoints"));
    setTag(conPoints, 740);
    conPoints->hide();

    auto label = [&](QWidget* parent, const QString& n, const QString& text, int tag, double l,
                     double t, double w, double h) {
        auto* lab = new QLabel(text, parent);
        name(lab, n);
        if (tag > 0) setTag(lab, tag);
        Twips::place(lab, l, t, w, h);
        labels.insert(n, lab);
        return lab;
    };
    auto check = [&](VbCheckBox*& c, QWidget* parent, const QString& n, const QString& text, int tag,
                     double l, double t, double w, double h) {
        c = new VbCheckBox(text, parent);
        name(c, n);
        if (tag > 0) setTag(c, tag);
        Twips::place(c, l, t, w, h);
    };
    auto group = [&](QGroupBox*& g, QWidget* parent, const QString& n, const QString& text, int tag,
                     double l, double t, double w, double h) {
        g = new QGroupBox(text, parent);
        name(g, n);
        if (tag > 0) setTag(g, tag);
        Twips::place(g, l, t, w, h);
    };

    // Pos.
    label(conProp, QStringLiteral("Label4"), QStringLiteral("Object:"), 560, 120, 60, 900, 240);
    label(conProp, QStringLiteral("Label5"), QStringLiteral("X ( - West / + East)"), 556, 120, 360, 3000, 240);
    label(conProp, QStringLiteral("Label6"), QStringLiteral("Y ( - South / + North)"), 557, 120, 900, 3000, 240);
    label(conProp, QStringLiteral("Label7"), QStringLiteral("Z (Height)"), 558, 120, 1440, 3000, 240);
    label(conProp, QStringLiteral("Label1"), QStringLiteral("Rotation (in degrees)"), 559, 120, 1980, 3000, 240);
    label(conProp, QStringLiteral("Label3"), QStringLiteral("Rotate X"), 713, 120, 2520, 1500, 240);
    label(conProp, QStringLiteral("Label9"), QStringLiteral("Rotate Y"), 714, 1800, 2520, 1500, 240);

    // Dim.
    group(fraValues, conValues, QStringLiteral("fraValues"), QStringLiteral("Dimensions (Parameter)"),
          574, 0, 0, 4000, 4000);
    label(fraValues, QStringLiteral("labValue(99)"), QString(), 0, 120, 270, 1500, 240);
    labValue99 = labels.value(QStringLiteral("labValue(99)"));
    txtValue99 = new QLineEdit(fraValues);
    name(txtValue99, QStringLiteral("txtValue(99)"));
    Twips::place(txtValue99, 1680, 240, 600, 285);
    SldValue99 = new VbScrollBar(Qt::Horizontal, fraValues);
    name(SldValue99, QStringLiteral("SldValue(99)"));
    SldValue99->setRange2(0, 400);
    SldValue99->setLargeChange(10);
    Twips::place(SldValue99, 2340, 270, 1200, 225);
    label(fraValues, QStringLiteral("labValueMeters(99)"), QString(), 0, 3600, 270, 900, 240);
    labValueMeters99 = labels.value(QStringLiteral("labValueMeters(99)"));
    for (QWidget* w : std::initializer_list<QWidget*>{labValue99, txtValue99, SldValue99, labValueMeters99})
        w->hide();
    group(fraValuesInfo, conValues, QStringLiteral("fraValuesInfo"), QStringLiteral("Information"), 0,
          0, 4100, 4000, 2400);

    // Options
    label(conOptions, QStringLiteral("labShaded"), QStringLiteral("Shade polygons"), 588, 120, 120, 3000, 240);
    cmbShading = new QComboBox(conOptions);
    name(cmbShading, QStringLiteral("cmbShading"));
    Twips::place(cmbShading, 120, 360, 3000, 315);
    check(chkCrash, conOptions, QStringLiteral("chkCrash"), QStringLiteral("Crash control"), 586, 120,
          780, 3000, 255);
    chkCrash->hide();
    label(conOptions, QStringLiteral("labAnim"), QStringLiteral("Object animation:"), 680, 120, 1140,
          3000, 240);
    check(chkRotateToAircraft, conOptions, QStringLiteral("chkRotateToAircraft"),
          QStringLiteral("RotateToAircraft (rotates to face aircraft position)."), 580, 120, 1380, 4500, 255);
    check(chkSpinObject, conOptions, QStringLiteral("chkSpinObject"),
          QStringLiteral("Constant object rotation"), 679, 120, 1680, 4500, 255);
    label(conOptions, QStringLiteral("labZBias"), QStringLiteral("Drawing priority (ZBias)"), 685, 120,
          2040, 3000, 240);
    cmbZBias = new QComboBox(conOptions);
    name(cmbZBias, QStringLiteral("cmbZBias"));
    cmbZBias->setToolTip(QStringLiteral(
        "Please leave it to 0 as long as you don't have trouble with glimmering objects in FS2000"));
    Twips::place(cmbZBias, 120, 2280, 3000, 315);

    // Edit
    group(fraEditColor, conEdit, QStringLiteral("fraEditColor"), QStringLiteral("Color"), 710, 60, 60,
          4200, 1500);
    butPalette = new QPushButton(QStringLiteral("Palette"), fraEditColor);
    name(butPalette, QStringLiteral("butPalette"));
    setTag(butPalette, 727);
    Twips::place(butPalette, 3000, 1080, 1080, 330);
    connect(butPalette, &QPushButton::clicked, this, [this] {
        // The palette dialog is opened by the Edit panel's own handler.
    });
    group(fraEditLamp, conEdit, QStringLiteral("fraEditLamp"), QStringLiteral("Lamp"), 712, 60, 1620,
          4200, 1200);
    check(chkEditLamp, fraEditLamp, QStringLiteral("chkEditLamp"),
          QStringLiteral("Invisible during the day"), 715, 120, 270, 3500, 255);
    cmbEditLamp = new QComboBox(fraEditLamp);
    name(cmbEditLamp, QStringLiteral("cmbEditLamp"));
    Twips::place(cmbEditLamp, 120, 600, 3500, 315);
    group(fraEditLine, conEdit, QStringLiteral("fraEditLine"), QStringLiteral("Line"), 711, 60, 1620,
          4200, 1200);
    fraEditLine->hide();
}

// ---- the object toolbar ------------------------------------------------------

void Editor::buildObjectToolbar(const QHash<QString, QIcon>& icons)
{
    auto* grid = qobject_cast<QGridLayout*>(TbrObjects->layout());
    for (QToolButton* b : tbrObjectButtons) {
        grid->removeWidget(b);
        delete b;
    }
    tbrObjectButtons.clear();
    imlObjects = icons;
    for (int k = 0; k < st_.cat.ObjTypeCount; ++k) {
        const CatalogEntry& e = st_.cat.Catalog[k];
        auto* b = new QToolButton(TbrObjects);
        b->setObjectName(QStringLiteral("TbrObjects.") + e.TypeKey);
        b->setIcon(imlObjects.value(e.TypeKey));
        b->setIconSize(QSize(20, 20));
        b->setAutoRaise(true);
        b->setToolTip(e.ToolTip);
        if (b->icon().isNull()) b->setText(e.TypeKey.left(3));
        const int typeNo = k + 1;
        connect(b, &QToolButton::clicked, this, [this, typeNo] { TbrObjects_ButtonClick(typeNo); });
        b->installEventFilter(this);
        grid->addWidget(b, k / 2, k % 2);
        tbrObjectButtons << b;
    }
}

// ---- events ----------------------------------------------------------------

bool Editor::eventFilter(QObject* obj, QEvent* ev)
{
    if (ev->type() == QEvent::MouseMove || ev->type() == QEvent::HoverMove ||
               ev->type() == QEvent::Enter) {
        if (obj == Toolbar2) Toolbar2_MouseMove();
        else if (obj == Toolbar1) Toolbar1_MouseMove();
        else if (obj == TbrObjects || tbrObjectButtons.contains(qobject_cast<QToolButton*>(obj)))
            TbrObjects_MouseMove();
    }
    return QMainWindow::eventFilter(obj, ev);
}

void Editor::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    FormResize();
}

void Editor::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) FormResize();
}

void Editor::closeEvent(QCloseEvent* e)
{
    if (closeHook) closeHook(e);
    else e->accept();
}

void Editor::focusV0()
{
    if (V[0]) V[0]->setFocus();
}

// ---- UiServices --------------------------------------------------------------

void Editor::setStatusText(const QString& text)
{
    UiServices::setStatusText(text);
    StatusBar1->setText(text);
}

QString Editor::statusText() const { return StatusBar1->text(); }

MsgResult Editor::messageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                             const QString& title)
{
    // With an answer callback (tests) no dialog is shown.
    if (answer) return UiServices::messageBox(text, buttons, icon, title);
    QMessageBox box(this);
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("UVO") : title);
    box.setText(text);
    switch (icon) {
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::None: break;
    }
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    default: return MsgResult::Ok;
    }
}

QString Editor::inputBox(const QString& prompt, const QString& title, const QString& def)
{
    bool ok = false;
    const QString r = QInputDialog::getText(this, title.isEmpty() ? QStringLiteral("UVO") : title,
                                            prompt, QLineEdit::Normal, def, &ok);
    return ok ? r : QString();
}

void Editor::processEvents() { QApplication::processEvents(); }

void Editor::beep() { QApplication::beep(); }

void Editor::setWindowCaption(const QString& caption)
{
    UiServices::setWindowCaption(caption);
    setWindowTitle(caption);
}

void Editor::setProgress(bool visible, int value)
{
    Progbar->setValue(std::clamp(value, 0, 100));
    Progbar->setVisible(visible);
    if (visible) Progbar->raise();
}

void Editor::setHintText(const QString& text)
{
    UiServices::setHintText(text);
    txtHelp->setPlainText(HintBoxText(text));
}

void Editor::showViewMacroItem(bool visible)
{
    if (auto* a = qobject_cast<QAction*>(item(QStringLiteral("mnuViewMacro")))) a->setVisible(visible);
}

void Editor::fillLampCombo(const QStringList& entries)
{
    cmbEditLamp->clear();
    cmbEditLamp->addItems(entries);
}

void Editor::setTipOfDay(const QString& caption)
{
    UiServices::setTipOfDay(caption);
    labTipOfDay->setText(caption);
}

void Editor::startAssistantFlash()
{
    UiServices::startAssistantFlash();
    files->startAssistantFlash();
}

void Editor::hideViewMacroItem() { showViewMacroItem(false); }

namespace {
// "Description|*.ext|..." into a Qt filter list.
QString qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                   QLatin1Char(')');
    return out.join(QStringLiteral(";;"));
}
}  // namespace

QString Editor::saveFileDialog(const QString& filter, const QString& initDir, const QString& defaultName)
{
    // The one common dialog: its name box keeps the last chosen name.
    QFileDialog dlg(this, QString(), initDir, qtFilter(filter));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setOption(QFileDialog::DontConfirmOverwrite);  // the caller asks its own question
    // A name typed without extension gets the one of the first file type.
    const QString firstPattern = filter.section(QLatin1Char('|'), 1, 1).section(QLatin1Char(';'), 0, 0);
    const QString ext = firstPattern.mid(2);
    if (firstPattern.startsWith(QLatin1String("*.")) && !ext.isEmpty() && !ext.contains(QLatin1Char('*')))
        dlg.setDefaultSuffix(ext);
    const QString seed = defaultName.isEmpty() ? Fso::GetFileName(cmdFileName_) : defaultName;
    if (!seed.isEmpty()) dlg.selectFile(seed);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
    cmdFileName_ = dlg.selectedFiles().constFirst();
    return cmdFileName_;
}

QString Editor::openFileDialog(const QString& filter, const QString& initDir)
{
    const QString r = QFileDialog::getOpenFileName(this, QString(), initDir, qtFilter(filter));
    if (!r.isEmpty()) cmdFileName_ = r;
    return r;
}

}  // namespace uvo
