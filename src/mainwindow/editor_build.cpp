// Construction of the main window: menus, tool bars, views and panels, each
// control named as the window's design names it and carrying the text number
// of its caption as its tag.
#include "editor.h"

#include "editor_controls.h"

#include "widgets/accessible.h"
#include "widgets/captions.h"
#include "widgets/toolbaritems.h"
#include "widgets/twips.h"
#include "windowrules/filecommands.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>

// The tool bar pictures live in the windows' library; registered at the
// window's construction (Q_INIT_RESOURCE must be called outside a namespace).
static void InitToolbarPictures() { Q_INIT_RESOURCE(toolbar_pictures); }

namespace uvo {

namespace {

// Design colours.
const QColor kContainerColour(128, 128, 128);  // conV and the panels
const QColor kTabStripColour(64, 64, 64);      // fraTabs
const QColor kViewColour(0, 0, 192);           // V(0..2)

// Qt leaves a child widget's background unpainted unless autoFillBackground is on, so the palette
// colour alone would not show. The palette is copied, changed in its Window role and set again,
// which leaves the widget's other colours as they were.
void paintBackground(QWidget* w, const QColor& c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

// Tab strip: captions, tool tips and colours of BoxTab(0..6).
struct TabDesign {
    // English design text, put on the tab when it is built.
    const char* caption;
    // An empty string means that the tab gets no tool tip, as for Groups.
    const char* tip;
    // Fills the tab's button; the first entry's colour also starts the line under the tabs.
    QColor colour;
};
// The position in this table is the tab number that BoxTab(i) and BoxTab_Click(i) use, so rows may
// not be reordered on their own. The loop in buildViewContainer runs to the 7 written here and has
// to change with it.
const TabDesign kTabs[7] = {
    {"Pos.", "Position", QColor(192, 192, 255)},
    {"Dim.", "Dimensions", QColor(255, 255, 192)},
    {"Options", "Object options", QColor(255, 224, 192)},
    {"Texture", "Opens texture dialog box", QColor(255, 192, 192)},
    {"Edit", "Edit object", QColor(255, 255, 128)},
    {"Groups", "", QColor(192, 255, 192)},
    {"Points", "Adjust single points", QColor(230, 228, 185)},
};

// A picture of the tool bars, from the program's resources.
QIcon ToolbarPicture(const char* key)
{
    // The function-local static runs the registration once, when the first picture is asked for
    // and before its path is looked up. The comma expression supplies a value, because the
    // registration itself returns none and the variable needs one.
    static const bool registered = (InitToolbarPictures(), true);
    (void)registered;
    // The key is the file name without its ending: zoomin gives :/mainwindow/zoomin.png. Resource
    // paths are case-sensitive, so a key such as zoomOut must be spelled exactly as in the
    // resource.
    return QIcon(QStringLiteral(":/mainwindow/") + QString::fromLatin1(key) + QStringLiteral(".png"));
}

}  // namespace

// ---- naming and tags -----------------------------------------------------

void Editor::name(QObject* o, const QString& n)
{
    o->setObjectName(n);
    // Inserting replaces an earlier entry, so of two objects with one name the last one named is
    // found; addMenu relies on this. The table holds QPointers and owns nothing: an object deleted
    // later reads back as null.
    named_.insert(n, o);
}

void Editor::setTag(QObject* o, int tag) { captions_.tag(o, tag); }

// The label is also filed in c_->labels under the same name, so one without a field of its own can
// be fetched later, as buildPanels does for labValue(99). The parent owns the label.
QLabel* Editor::addLabel(QWidget* parent, const QString& n, const QString& text, int tag, double left, double top,
                         double width, double height)
{
    auto* lab = new QLabel(text, parent);
    name(lab, n);
    if (tag > 0) setTag(lab, tag);
    Twips::place(lab, left, top, width, height);
    c_->labels.insert(n, lab);
    return lab;
}

// An unknown name and a deleted object both give null, so a caller must be sure of the name or
// test the result.
QObject* Editor::item(const QString& n) const { return named_.value(n).data(); }

QString Editor::captionOf(const QString& n) const { return CaptionOf(item(n)); }

// A null handler leaves the item without a connection, and an empty key leaves it without a
// shortcut. The handler runs through command(), so it is skipped while a modal window is open,
// whether the menu or the shortcut triggered it.
QAction* Editor::addItem(QMenu* m, const QString& n, const QString& caption, int tag,
                         std::function<void()> handler, const QKeySequence& key)
{
    QAction* a = m->addAction(caption);
    name(a, n);
    if (tag > 0) setTag(a, tag);
    if (!key.isEmpty()) a->setShortcut(key);
    // The handler is moved into the lambda, so the parameter may not be used after this line.
    if (handler) connect(a, &QAction::triggered, this, command([h = std::move(handler)] { h(); }));
    return a;
}

// A menu is two objects in Qt: the QMenu and the action that shows it in its parent. Caption, tag
// and visibility in the bar belong to the action, so the name, first registered for the menu, is
// then pointed at the action. item("mnuEdit") therefore gives a QAction, while both objects carry
// the same object name.
QMenu* Editor::addMenu(QMenu* parent, const QString& n, const QString& caption, int tag)
{
    QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    name(m, n);
    named_.insert(n, m->menuAction());
    m->menuAction()->setObjectName(n);
    if (tag > 0) setTag(m->menuAction(), tag);
    return m;
}

// ---- menus -----------------------------------------------------------------

// The File menu: its items run the File commands of the core; the menu's
// opening prepares the last macro's item and the recent projects.
void Editor::buildFileMenu()
{
    EditorControls& c = *c_;
    c.mnuFile = addMenu(nullptr, QStringLiteral("mnuFile"), QStringLiteral("&File"), 101);
    // The signal is sent before the menu appears, so what mnuFile_Click changes is seen in this
    // very opening. The connection is direct and does not pass through command().
    connect(c.mnuFile, &QMenu::aboutToShow, this, [this] { mnuFile_Click(); });
    addItem(c.mnuFile, "mnuNew", "New", 102, [this] { FileNew(st_); }, QKeySequence("Ctrl+N"));
    addItem(c.mnuFile, "mnuOpen", "&Open...", 103, [this] { FileOpen(st_); }, QKeySequence("Ctrl+O"));
    addItem(c.mnuFile, "mnuSave", "&Save", 104, [this] { FileSave(st_); }, QKeySequence("Ctrl+S"));
    addItem(c.mnuFile, "mnuSaveAs", "Save &as...", 105, [this] { FileSaveAs(st_); }, QKeySequence("Ctrl+R"));
    c.mnuFile->addSeparator();
    addItem(c.mnuFile, "mnuSaveAPI", "Create A&PI", 107, [this] { FileExport(st_, MacroKind::Api); },
            QKeySequence("Ctrl+P"));
    // Hidden and disabled for good: it has no command behind it.
    QAction* fs2k = addItem(c.mnuFile, "mnuSaveAPIFS2k", "API FS2000", 0, nullptr);
    fs2k->setVisible(false);
    fs2k->setEnabled(false);
    addItem(c.mnuFile, "mnuSaveMacro", "Create ASD Macro (SCM)", 108, [this] { FileExport(st_, MacroKind::Asd); },
            QKeySequence("Ctrl+A"));
    // Hidden at every load; a hidden item's shortcut does not fire, so Ctrl+J
    // lives on the window.
    const auto cityBuilder = [this] { FileExport(st_, MacroKind::CityBuilder); };
    addItem(c.mnuFile, "mnuSaveCityBuilder", "Create CityBuilder Object (OB&J)", 110, cityBuilder);
    auto* ctrlJ = new QAction(this);
    name(ctrlJ, QStringLiteral("shortcutSaveCityBuilder"));
    ctrlJ->setShortcut(QKeySequence(QStringLiteral("Ctrl+J")));
    ctrlJ->setShortcutContext(Qt::WindowShortcut);
    // Being the action's parent is not enough: a shortcut works once the action has been added to
    // a widget, and here that is the window.
    addAction(ctrlJ);
    // This action does not come from addItem, so the guard against open modal windows has to be
    // put on here. The menu item and the shortcut share one handler and cannot drift apart.
    connect(ctrlJ, &QAction::triggered, this, command(cityBuilder));
    // Shown by the macro writer after a macro; its caption is prepared when the menu opens.
    c.mnuViewMacro = addItem(c.mnuFile, "mnuViewMacro", "Open macro with Notepad", 112,
                             [this] { FileViewMacro(st_); }, QKeySequence("Ctrl+T"));
    // This is the state before any news: buildControls ends with a stateChanged call that shows
    // the item if a last macro is already known. The item must exist by then.
    c.mnuViewMacro->setVisible(false);
    addItem(c.mnuFile, "mnuBGLPrev", "Preview (FS2000)", 109, [this] { FileBglPreview(st_); },
            QKeySequence("Ctrl+B"));
    c.mnuFile->addSeparator();
    // Each lambda copies its own i, so slot 3 still opens recent entry 3 after the loop has ended.
    // Slot 0 alone has a shortcut. The slots start hidden and without a caption, so unused ones
    // leave no blank lines in the menu.
    for (int i = 0; i < 6; ++i) {
        c.mnuRecent[i] = addItem(c.mnuFile, QStringLiteral("mnuRecent(%1)").arg(i), QString(), 0,
                                 [this, i] { FileOpenRecent(st_, i); },
                                 i == 0 ? QKeySequence("Ctrl+L") : QKeySequence());
        c.mnuRecent[i]->setVisible(false);
    }
    c.mnuFile->addSeparator();
    addItem(c.mnuFile, "mnuEnd", "&Exit", 111, [this] { FileExit(st_); });
}

void Editor::buildMenus()
{
    EditorControls& c = *c_;
    // The two helpers differ in the parent they give addMenu: null puts the menu in the menu bar,
    // a menu makes it a submenu.
    auto topMenu = [this](const QString& n, const QString& caption, int tag) {
        return addMenu(nullptr, n, caption, tag);
    };
    auto subMenu = [this](QMenu* parent, const QString& n, const QString& caption, int tag) {
        return addMenu(parent, n, caption, tag);
    };

    buildFileMenu();

    // Edit
    c.mnuEdit = topMenu(QStringLiteral("mnuEdit"), QStringLiteral("&Edit"), 113);
    addItem(c.mnuEdit, "mnuCopy", "Copy", 114, [this] { mnuCopy_Click(); }, QKeySequence("Ctrl+C"));
    addItem(c.mnuEdit, "mnuPaste", "Paste", 115, [this] { mnuPaste_Click(); }, QKeySequence("Ctrl+V"));
    addItem(c.mnuEdit, "mnuDelete", "&Delete", 118, [this] { mnuDelete_Click(); });
    c.mnuEdit->addSeparator();
    addItem(c.mnuEdit, "mnuDuplicateObject", "Duplicate object", 141,
            [this] { mnuDuplicateObject_Click(); }, QKeySequence("Ctrl+D"));
    addItem(c.mnuEdit, "mnuDuplicateGroup", "Duplicate group", 142,
            [this] { mnuDuplicateGroup_Click(); }, QKeySequence("Ctrl+G"));
    addItem(c.mnuEdit, "mnuRename", "Rename", 143, [this] { mnuRename_Click(); });
    c.mnuEdit->addSeparator();
    c.mnuConvertObj = subMenu(c.mnuEdit, QStringLiteral("mnuConvertObj"),
                            QStringLiteral("Convert object into"), 116);
    connect(c.mnuConvertObj, &QMenu::aboutToShow, this, [this] { mnuConvertObj_Click(); });
    // Five fixed slots with a placeholder caption, disabled so that none can be chosen as it
    // stands. The handler gets the slot number and not the caption, so the order of the slots
    // matters.
    for (int i = 0; i < 5; ++i) {
        c.mnuConvertObjList[i] = addItem(c.mnuConvertObj, QStringLiteral("mnuConvertObjList(%1)").arg(i),
                                       QStringLiteral(" - n/a - "), 0,
                                       [this, i] { mnuConvertObjList_Click(i); });
        c.mnuConvertObjList[i]->setEnabled(false);
    }
    QAction* prop = addItem(c.mnuEdit, "mnuProp", "&Properties...", 117, [this] { mnuProp_Click(); });
    prop->setVisible(false);

    // View
    c.mnuView = topMenu(QStringLiteral("mnuView"), QStringLiteral("&View"), 125);
    connect(c.mnuView, &QMenu::aboutToShow, this, [this] { mnuView_Click(); });
    addItem(c.mnuView, "mnuBackGroundBMP", "Background &image...", 131,
            [this] { mnuBackGroundBMP_Click(); });
    addItem(c.mnuView, "mnuvMittelpunkt", "Show &centerpoint", 126, [this] { mnuvMittelpunkt_Click(); });
    addItem(c.mnuView, "mnuView3D", "&3D", 127, [this] { mnuView3D_Click(); });
    addItem(c.mnuView, "mnuViewObjPoints", "Show centerpoints of the &objects", 128,
            [this] { mnuViewObjPoints_Click(); });
    addItem(c.mnuView, "mnuViewGrid", "Show &grid", 129, [this] { mnuViewGrid_Click(); });
    addItem(c.mnuView, "mnuViewObjNames", "Show object &names", 130, [this] { mnuViewObjNames_Click(); });
    // The items are fetched back by name because the results of addItem were not kept. Each name
    // must match one added above to the letter: item() gives null for another spelling, and the
    // call on it would crash.
    for (const char* n : {"mnuvMittelpunkt", "mnuView3D", "mnuViewObjPoints", "mnuViewGrid",
                          "mnuViewObjNames"})
        qobject_cast<QAction*>(item(QString::fromLatin1(n)))->setCheckable(true);
    QAction* lib = addItem(c.mnuView, "mnuLibrary", "*Library#", 0, [this] { mnuLibrary_Click(); });
    lib->setCheckable(true);
    lib->setVisible(false);
    c.mnuView->addSeparator();
    c.mnuObjVisibleParent = subMenu(c.mnuView, QStringLiteral("mnuObjVisibleParent"),
                                  QStringLiteral("Hide objects"), 136);
    // The text numbers follow the index, from 145 for slot 0 to 150 for slot 5, and the captions
    // stay empty until the language's texts are put in. The separator before slot 3 splits the six
    // into two groups of three.
    for (int i = 0; i < 6; ++i) {
        if (i == 3) c.mnuObjVisibleParent->addSeparator();
        c.mnuObjVisible[i] = addItem(c.mnuObjVisibleParent, QStringLiteral("mnuObjVisible(%1)").arg(i),
                                   QString(), 145 + i, [this, i] { mnuObjVisible_Click(i); });
    }
    c.mnuView->addSeparator();
    const char* zoomCaptions[3] = {"Zoom in", "Zoom out", "Center scrollbars"};
    // The text numbers are 133, 134 and 135. The last, for Center scrollbars, also serves as the
    // tool tip of the center button in Toolbar2, so a change to that text shows in both places.
    for (int i = 0; i < 3; ++i)
        c.mnuZoom[i] = addItem(c.mnuView, QStringLiteral("mnuZoom(%1)").arg(i),
                             QString::fromLatin1(zoomCaptions[i]), 133 + i,
                             [this, i] { mnuZoom_Click(i); });
    c.mnuView->addSeparator();
    addItem(c.mnuView, "mnuPreview3d", "3d Preview", 699, [this] { mnuPreview3d_Click(); },
            QKeySequence(Qt::Key_F3));

    // Project
    c.mnuProjectSettings = topMenu(QStringLiteral("mnuProjectSettings"), QStringLiteral("&Project"), 119);
    addItem(c.mnuProjectSettings, "mnuFileInfo", "File information...", 123, [this] { mnuFileInfo_Click(); });
    addItem(c.mnuProjectSettings, "mnuScale", "Scale...", 124, [this] { mnuScale_Click(); });
    addItem(c.mnuProjectSettings, "mnuMacroOptions", "API/SCM Macro Settings...", 132,
            [this] { mnuMacroOptions_Click(); });
    c.mnuProjectSettings->addSeparator();
    addItem(c.mnuProjectSettings, "mnuObjOrder", "&Object list...", 120, [this] { mnuObjOrder_Click(); });
    const char* autoCaptions[3] = {"Scale up all objects...", "Texture list...",
                                   "Activate all LM, SP, FA and WI textures..."};
    // Entry 2 has the text number 151. The 0 of the other two makes addItem skip the tag, so their
    // captions given here are not tied to a text number.
    for (int i = 0; i < 3; ++i)
        c.mnuAutomatism[i] = addItem(c.mnuProjectSettings, QStringLiteral("mnuAutomatism(%1)").arg(i),
                                   QString::fromLatin1(autoCaptions[i]), i == 2 ? 151 : 0,
                                   [this, i] { mnuAutomatism_Click(i); });
    c.mnuProjectSettings->addSeparator();
    addItem(c.mnuProjectSettings, "mnuOptions", "O&ptions...", 122, [this] { mnuOptions_Click(); });

    // Help
    c.mnuHelp = topMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"), 138);
    connect(c.mnuHelp, &QMenu::aboutToShow, this, [this] { mnuHelp_Click(); });
    addItem(c.mnuHelp, "mnuHtmlHelp", "HTML-&Help...", 139, [this] { mnuHtmlHelp_Click(); },
            QKeySequence(Qt::Key_F1));
    addItem(c.mnuHelp, "mnuSkimdoc", "Search in help", 144, [this] { mnuSkimdoc_Click(); });
    c.mnuHelp->addSeparator();
    addItem(c.mnuHelp, "mnuAbout", "&About UVO...", 140, [this] { mnuAbout_Click(); });

    // Debugging (hidden)
    c.mnuDebugging = topMenu(QStringLiteral("mnuDebugging"), QStringLiteral("Debugging"), 0);
    addItem(c.mnuDebugging, "mnuDbgTime", "Time", 0, [this] { mnuDbgTime_Click(); });
    // A menu in the bar is taken out of sight through its action; hiding the QMenu itself would
    // just close its popup.
    c.mnuDebugging->menuAction()->setVisible(false);

    // The views' popup (not in the menu bar)
    c.mnuPopupA = new QMenu(this);
    name(c.mnuPopupA, QStringLiteral("mnuPopupA"));
    connect(c.mnuPopupA, &QMenu::aboutToShow, this, [this] { mnuPopupA_Click(); });
    c.mnuGroupAdd = c.mnuPopupA->addMenu(QStringLiteral("Add to Group"));
    name(c.mnuGroupAdd, QStringLiteral("mnuGroupAdd"));
    // The index 99 stands in the name and is passed to the handler too; the two have to be changed
    // together.
    c.mnuGroupList99 = addItem(c.mnuGroupAdd, "mnuGroupList(99)", "> Create new group <", 0,
                             [this] { mnuGroupList_Click(99); });
    addItem(c.mnuPopupA, "mnuGroupRemove", "Remove from group", 0, [this] { mnuGroupRemove_Click(); });
    addItem(c.mnuPopupA, "mnuGroupDisintegrate", "Disintegrate group", 137,
            [this] { mnuGroupDisintegrate_Click(); });
    addItem(c.mnuPopupA, "mnuDebug2", "Debug#ScaleUP", 0, [this] { mnuDebug2_Click(); });
    c.mnuPopupA->addSeparator();
    c.mnuSelectObject99 = addItem(c.mnuPopupA, "mnuSelectObject(99)", "Select Object", 0,
                                [this] { mnuSelectObject_Click(99); });
    c.mnuSelectObject99->setVisible(false);

    // The tabs' help popup (not in the menu bar)
    c.mnuPopupB = new QMenu(this);
    name(c.mnuPopupB, QStringLiteral("mnuPopupB"));
    c.mnuPopupHelp99 = addItem(c.mnuPopupB, "mnuPopupHelp(99)", "Help", 0, [this] { mnuPopupHelp_Click(99); });
    c.mnuPopupHelp99->setVisible(false);
}

// ---- tool bars -----------------------------------------------------------

void Editor::buildToolTop()
{
    EditorControls& c = *c_;
    // The central widget has to be set already, which buildControls does before it calls the tool
    // bar builders. With a null parent this strip would become a window of its own.
    c.ToolTop = new QWidget(centralWidget());
    name(c.ToolTop, QStringLiteral("ToolTop"));
    // The controls keep their sizes; where the window is too narrow for all
    // of them, the strip's extension (its arrow at the right) offers the rest.
    auto* strip = new QToolBar(c.ToolTop);
    strip->setObjectName(QStringLiteral("ToolTopBar"));
    strip->setMovable(false);
    strip->setFloatable(false);
    strip->setIconSize(QSize(16, 16));
    strip->setContentsMargins(2, 0, 2, 0);
    c.ToolTopBar = strip;
    captions_.tagName(strip, 2520);
    c.ToolTopItems = std::make_unique<ToolBarItems>(strip);
    ToolBarItems& items = *c.ToolTopItems;

    c.Toolbar1 = new QToolBar(strip);
    name(c.Toolbar1, QStringLiteral("Toolbar1"));
    captions_.tagName(c.Toolbar1, 2613);
    c.Toolbar1->setIconSize(QSize(16, 16));
    const struct { const char* key; const char* tip; } files[3] = {
        {"new", "New File"},
        {"open", "Open File"},
        {"save", "Save File"},
    };
    // The key does four jobs: it names the picture, is stored as the action's data, ends the
    // object name and tells FileToolbarButton what to do. For "open" these are open.png, the data
    // "open", the name Toolbar1.open and the same key as the command.
    for (const auto& f : files) {
        QAction* a = c.Toolbar1->addAction(ToolbarPicture(f.key), QString::fromLatin1(f.tip));
        a->setToolTip(QString::fromLatin1(f.tip));
        const QString key = QString::fromLatin1(f.key);
        a->setData(key);
        a->setObjectName(QStringLiteral("Toolbar1.") + key);
        named_.insert(a->objectName(), a);
        connect(a, &QAction::triggered, this, command([this, key] { FileToolbarButton(st_, key); }));
    }
    // The bar's events then pass through Editor::eventFilter first, which compares the object with
    // c.Toolbar1 and runs Toolbar1_MouseMove.
    c.Toolbar1->installEventFilter(this);
    items.addToolBar(c.Toolbar1);

    auto* selection = new QWidget(strip);
    auto* row = new QHBoxLayout(selection);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(4);
    c.labSelection = new QLabel(QStringLiteral("Select object"), selection);
    name(c.labSelection, QStringLiteral("labSelection"));
    setTag(c.labSelection, 681);
    row->addWidget(c.labSelection);
    c.icbObject = new QComboBox(selection);
    name(c.icbObject, QStringLiteral("icbObject"));
    LabelFor(c.labSelection, c.icbObject);
    c.icbObject->setMinimumWidth(200);
    c.icbObject->setIconSize(QSize(16, 16));
    c.icbObject->setToolTip(QStringLiteral("Select object"));
    // activated is sent for a choice the user makes and not for setCurrentIndex, so filling the
    // list or following the selection from code does not run the handler. QOverload picks the int
    // form, which is needed where Qt has a QString form as well.
    connect(c.icbObject, QOverload<int>::of(&QComboBox::activated), this, command([this] { icbObject_Click(); }));
    row->addWidget(c.icbObject);
    items.addList(selection, c.icbObject);

    // Previous, next, delete and duplicate; their tool tips come with the
    // captions (Language).
    const struct { QToolButton** button; const char* name; const char* pic; void (Editor::*click)(); }
        objectButtons[4] = {
            {&c.butPrev, "butPrev", "prev", &Editor::butPrev_Click},
            {&c.butNext, "butNext", "next", &Editor::butNext_Click},
            {&c.butDel, "butDel", "delete", &Editor::butDel_Click},
            {&c.butDuplicate, "butDuplicate", "duplicate", &Editor::butDuplicate_Click},
        };
    // The table holds the addresses of the fields in c, so the loop creates each button straight
    // into its field. A row ties field, name, picture and handler together, and the order of the
    // rows is the order in which the buttons are added.
    for (const auto& b : objectButtons) {
        *b.button = new QToolButton(strip);
        name(*b.button, QString::fromLatin1(b.name));
        (*b.button)->setIcon(ToolbarPicture(b.pic));
        (*b.button)->setAutoRaise(true);
        // The member pointer is copied into the lambda because the table is local and gone by the
        // time the button is pressed.
        connect(*b.button, &QToolButton::clicked, this, command([this, click = b.click] { (this->*click)(); }));
        items.addButton(*b.button);
    }
    // Of the four buttons above, this one alone is watched for hovering: the event filter passes
    // it to hoverHint.
    c.butDel->installEventFilter(this);

    c.chkSelGroup = new ChangeOnSetCheckBox(QStringLiteral("Select whole group"), strip);
    setTag(c.chkSelGroup, 2530);
    name(c.chkSelGroup, QStringLiteral("chkSelGroup"));
    // The handler is set as a callback on the box and does not go through command(), so the test
    // for an open modal window is not made for it. The same holds for Check1 and chkGrid below.
    c.chkSelGroup->onClick = [this] { chkSelGroup_Click(); };
    items.addButton(c.chkSelGroup);

    c.butRename = new QToolButton(strip);
    name(c.butRename, QStringLiteral("butRename"));
    c.butRename->setText(QStringLiteral("Rename"));
    setTag(c.butRename, 2531);
    c.butRename->setToolTip(QStringLiteral("Rename"));
    connect(c.butRename, &QToolButton::clicked, this, command([this] { butRename_Click(); }));
    items.addButton(c.butRename);

    c.Check1 = new ChangeOnSetCheckBox(QStringLiteral("3D"), strip);
    name(c.Check1, QStringLiteral("Check1"));
    c.Check1->onClick = [this] { Check1_Click(); };
    items.addButton(c.Check1);
    c.chkGrid = new ChangeOnSetCheckBox(QStringLiteral("Grid"), strip);
    name(c.chkGrid, QStringLiteral("chkGrid"));
    setTag(c.chkGrid, 564);
    c.chkGrid->onClick = [this] { chkGrid_Click(); };
    items.addButton(c.chkGrid);

    c.butCenterObject = new QToolButton(strip);
    name(c.butCenterObject, QStringLiteral("butCenterObject"));
    c.butCenterObject->setText(QStringLiteral("Center"));
    setTag(c.butCenterObject, 2532);
    c.butCenterObject->setToolTip(QStringLiteral("Center view to object"));
    connect(c.butCenterObject, &QToolButton::clicked, this, command([this] { butCenterObject_Click(); }));
    items.addButton(c.butCenterObject);
    c.butObjVisibility = new QToolButton(strip);
    name(c.butObjVisibility, QStringLiteral("butObjVisibility"));
    c.butObjVisibility->setText(QStringLiteral("Hide"));
    setTag(c.butObjVisibility, 2534);
    c.butObjVisibility->setToolTip(QStringLiteral("Object visibility"));
    connect(c.butObjVisibility, &QToolButton::clicked, this, command([this] { butObjVisibility_Click(); }));
    items.addButton(c.butObjVisibility);
    // The strip is a plain child with no layout around it, so its place has to be given.
    strip->move(0, 0);
}

void Editor::buildToolLeft()
{
    EditorControls& c = *c_;
    c.ToolLeft = new QWidget(centralWidget());
    name(c.ToolLeft, QStringLiteral("ToolLeft"));
    // Its controls scroll where the window is too low for all of them.
    c.scrToolLeft = new QScrollArea(c.ToolLeft);
    c.scrToolLeft->setObjectName(QStringLiteral("scrToolLeft"));
    // With its default policy the scroll area could take the keyboard focus, by a click or the Tab
    // key, from the view or control that has it.
    c.scrToolLeft->setFocusPolicy(Qt::NoFocus);
    captions_.tagName(c.scrToolLeft, 2521);
    c.scrToolLeft->setFrameShape(QFrame::NoFrame);
    c.scrToolLeft->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.scrToolLeft->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The viewport would otherwise paint a background of its own over that of ToolLeft.
    c.scrToolLeft->viewport()->setAutoFillBackground(false);
    // Made without a parent because setWidget hands it to the scroll area, which then owns and
    // deletes it.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ToolLeftContent"));
    c.scrToolLeft->setWidget(content);
    // The area leaves the content at its own size, so the code that lays out ToolLeft has to size
    // it. A content left too small would cut off its controls without a scroll bar appearing.
    c.scrToolLeft->setWidgetResizable(false);
    c.Toolbar2 = new QToolBar(content);
    name(c.Toolbar2, QStringLiteral("Toolbar2"));
    captions_.tagName(c.Toolbar2, 2614);
    c.Toolbar2->setOrientation(Qt::Vertical);
    c.Toolbar2->setIconSize(QSize(16, 16));
    c.Toolbar2->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const struct { const char* key; const char* tip; const char* text; } zoom[4] = {
        {"zoomin", "Zoom +", "+"},
        {"zoomOut", "Zoom -", "-"},
        {"zoom1-1", "Zoom 1:1", "1:1"},
        {"center", "", "0"},
    };
    // The key is passed on as it stands, mixed case included, to the picture path, the object name
    // and Toolbar2_ButtonClick. The short text is the action's own text; the bar is set to show
    // icons alone.
    for (const auto& z : zoom) {
        QAction* a = c.Toolbar2->addAction(ToolbarPicture(z.key), QString::fromLatin1(z.text));
        a->setToolTip(QString::fromLatin1(z.tip));
        a->setObjectName(QStringLiteral("Toolbar2.") + QString::fromLatin1(z.key));
        named_.insert(a->objectName(), a);
        const QString key = QString::fromLatin1(z.key);
        connect(a, &QAction::triggered, this, command([this, key] { Toolbar2_ButtonClick(key); }));
        // The bar makes the button as soon as the action is added, so widgetForAction has one to
        // give here. An empty tip marks the button whose tool tip comes from the text table:
        // center gets number 135, the other three get their fixed tip.
        if (*z.tip) SetToolTipName(c.Toolbar2->widgetForAction(a), a->toolTip());
        else captions_.tagToolTipName(c.Toolbar2->widgetForAction(a), 135);
    }
    c.Toolbar2->installEventFilter(this);

    c.TbrObjects = new QWidget(content);
    name(c.TbrObjects, QStringLiteral("TbrObjects"));
    captions_.tagName(c.TbrObjects, 2615);
    // The grid stays empty here. buildObjectToolbar fills it later and finds it again through
    // layout(), where it expects a QGridLayout; another kind of layout would give it a null
    // pointer.
    auto* grid = new QGridLayout(c.TbrObjects);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    grid->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    c.TbrObjects->installEventFilter(this);
    // Without tracking, Qt sends mouse moves only while a button is held down, and the event
    // filter would get no moves from plain hovering.
    c.TbrObjects->setMouseTracking(true);

    c.labMousePos = new QLabel(content);
    name(c.labMousePos, QStringLiteral("labMousePos"));
    captions_.tagName(c.labMousePos, 2621);
    c.labMousePos->setAlignment(Qt::AlignCenter);
    c.labMousePos->setWordWrap(true);
    QFont f = c.labMousePos->font();
    // Four fifths of the default size: 10 points become 8.
    f.setPointSizeF(f.pointSizeF() * 0.8);
    c.labMousePos->setFont(f);
    // The label starts 60 twips left of the content's edge and ends at -60 + 960 = 900.
    Twips::place(c.labMousePos, -60, 2100, 960, 435);
}

void Editor::buildToolBottom()
{
    EditorControls& c = *c_;
    c.ToolBottom = new QWidget(centralWidget());
    name(c.ToolBottom, QStringLiteral("ToolBottom"));
    c.txtHelp = new QPlainTextEdit(c.ToolBottom);
    name(c.txtHelp, QStringLiteral("txtHelp"));
    captions_.tagName(c.txtHelp, 2618);
    c.txtHelp->setReadOnly(true);
    // Locked, borderless, Arial 8.25 on the button face colour.
    c.txtHelp->setFrameShape(QFrame::NoFrame);
    {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(8.25);
        c.txtHelp->setFont(f);
        QPalette p = c.txtHelp->palette();
        // An edit fills its text area with the Base role, so that role has to take the button
        // colour; changing Window or Button would leave the area as it was.
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        c.txtHelp->setPalette(p);
    }
    c.fraBottomButtons = new QFrame(c.ToolBottom);
    name(c.fraBottomButtons, QStringLiteral("fraBottomButtons"));
    Twips::place(c.fraBottomButtons, 0, 0, 2835, 435);
    auto* lay = new QHBoxLayout(c.fraBottomButtons);
    lay->setContentsMargins(1, 1, 1, 1);
    lay->setSpacing(1);
    // The reference parameter is the field in c itself, which the helper fills. The Ignored policy
    // makes the layout disregard the width of the text, so the buttons share the row evenly. At 15
    // twips to a pixel the frame is 2835 / 15 = 189 pixels wide; less 2 for the margins and 4 for
    // the gaps, 183 remain for five buttons, about 36 each.
    auto button = [&](QPushButton*& b, const QString& n, const QString& text,
                      std::function<void()> h) {
        b = new QPushButton(text, c.fraBottomButtons);
        name(b, n);
        b->setMinimumWidth(10);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        connect(b, &QPushButton::clicked, this, command([h = std::move(h)] { h(); }));
        lay->addWidget(b);
    };
    // The order of these calls is the order in the row. but3dPrev also lends its normal face
    // colour to the flash of butMacroAssist, set up in buildControls, so colouring it would change
    // what the flash goes back to.
    button(c.but3dPrev, QStringLiteral("but3dPrev"), QStringLiteral("3D"), [this] { but3dPrev_Click(); });
    button(c.butAPI, QStringLiteral("butAPI"), QStringLiteral("API"), [this] { butAPI_Click(); });
    button(c.butSCM, QStringLiteral("butSCM"), QStringLiteral("SCM"), [this] { butSCM_Click(); });
    button(c.butPreview, QStringLiteral("butPreview"), QStringLiteral("BGL"), [this] { butPreview_Click(); });
    button(c.butMacroAssist, QStringLiteral("butMacroAssist"), QStringLiteral("?!"),
           [this] { butMacroAssist_Click(); });
    c.butMacroAssist->setToolTip(QStringLiteral("Tips, hints and warnings..."));
    c.Progbar = new QProgressBar(c.ToolBottom);
    name(c.Progbar, QStringLiteral("Progbar"));
    captions_.tagName(c.Progbar, 2619);
    c.Progbar->setRange(0, 100);
    c.Progbar->setTextVisible(false);
    // At this design place the bar, being the later child, would cover the top 165 of the button
    // frame's 435 twips, so it is hidden to begin with.
    Twips::place(c.Progbar, 0, 0, 2835, 165);
    c.Progbar->hide();
}

void Editor::buildViewContainer()
{
    EditorControls& c = *c_;
    c.conV = new QWidget(centralWidget());
    name(c.conV, QStringLiteral("conV"));
    paintBackground(c.conV, kContainerColour);

    // Siblings made later lie above earlier ones, so the view comes first and its label, button
    // and bars follow; the other way round the view would cover the label. The text numbers run in
    // adjacent blocks of three, 2600 + i, 2603 + i, 2606 + i and 2609 + i. A fourth view would get
    // 2603, which belongs to the horizontal bar of view 0.
    for (int i = 0; i < 3; ++i) {
        c.V[i] = new ViewBox(i, c.conV);
        name(c.V[i], QStringLiteral("V(%1)").arg(i));
        SetAccessibleRole(c.V[i], QAccessible::Canvas);
        captions_.tagName(c.V[i], 2600 + i);
        c.V[i]->setBackColor(kViewColour);
        // Unlike the resize callbacks set in buildControls, this one does not test loaded_, so
        // V_Resize has to allow for a window that is not loaded yet.
        Twips::onResize(c.V[i], [this, i] { V_Resize(i); });
        c.V[i]->onMouseDown = [this](int k, QMouseEvent* e) { V_MouseDown(k, e); };
        c.V[i]->onMouseMove = [this](int k, QMouseEvent* e) { V_MouseMove(k, e); };
        c.V[i]->onMouseUp = [this](int k, QMouseEvent* e) { V_MouseUp(k, e); };

        c.labDesc[i] = new QLabel(c.conV);
        name(c.labDesc[i], QStringLiteral("labDesc(%1)").arg(i));
        c.labDesc[i]->setText(i == 0 ? QStringLiteral("South") : i == 1 ? QStringLiteral("East")
                                                                       : QStringLiteral("Top"));
        // Keeps the label from painting a background of its own over the view beneath it.
        c.labDesc[i]->setAttribute(Qt::WA_TranslucentBackground);
        QPalette lp = c.labDesc[i]->palette();
        lp.setColor(QPalette::WindowText, Qt::white);
        c.labDesc[i]->setPalette(lp);
        // This gives 561 for South, 562 for East and 563 for Top, so the order of the views and
        // that of the texts must agree.
        setTag(c.labDesc[i], 561 + i);

        c.butMaxV[i] = new QToolButton(c.conV);
        name(c.butMaxV[i], QStringLiteral("butMaxV(%1)").arg(i));
        captions_.tagToolTipName(c.butMaxV[i], 2609 + i);
        c.butMaxV[i]->setText(QStringLiteral("\u25a1"));
        c.butMaxV[i]->setEnabled(false);
        Twips::place(c.butMaxV[i], 0, 0, 255, 240);
        connect(c.butMaxV[i], &QToolButton::clicked, this, command([this, i] { butMaxV_Click(i); }));

        c.scrVh[i] = new ChangeOnSetScrollBar(Qt::Horizontal, c.conV);
        name(c.scrVh[i], QStringLiteral("scrVh(%1)").arg(i));
        captions_.tagName(c.scrVh[i], 2603 + i);
        c.scrVh[i]->setMinMax(-1600, 1600);
        c.scrVh[i]->setSmallChange(4);
        c.scrVh[i]->setLargeChange(20);
        Twips::place(c.scrVh[i], 0, 0, 1000, 195);
        // The callback is set last, so nothing that setting the range or the steps may trigger can
        // reach scrVh_Change while later controls are still missing. The vertical bar below keeps
        // the same order.
        c.scrVh[i]->onChange = [this, i] { scrVh_Change(i); };

        c.scrVv[i] = new ChangeOnSetScrollBar(Qt::Vertical, c.conV);
        name(c.scrVv[i], QStringLiteral("scrVv(%1)").arg(i));
        captions_.tagName(c.scrVv[i], 2606 + i);
        // The Top view's vertical bar covers both directions about 0, like the horizontal bars.
        // The South and East views get 600 as the first bound and 0 as the second, so their values
        // stay between the two and do not go negative.
        if (i == 2) c.scrVv[i]->setMinMax(-1600, 1600);
        else c.scrVv[i]->setMinMax(600, 0);
        c.scrVv[i]->setSmallChange(4);
        c.scrVv[i]->setLargeChange(20);
        Twips::place(c.scrVv[i], 0, 0, 195, 1000);
        c.scrVv[i]->onChange = [this, i] { scrVv_Change(i); };
    }

    // The tip scrolls where the view is too small for all of it.
    c.scrTipOfDay = new QScrollArea(c.V[1]);
    // The area is a child of the East view, so it moves and hides with that view and lies above
    // its picture. The view has to exist first, which is why this follows the loop.
    c.scrTipOfDay->setObjectName(QStringLiteral("scrTipOfDay"));
    c.scrTipOfDay->setFocusPolicy(Qt::NoFocus);
    captions_.tagName(c.scrTipOfDay, 2522);
    c.scrTipOfDay->setFrameShape(QFrame::NoFrame);
    c.scrTipOfDay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label then takes the width of the viewport and wraps its text to it. With the horizontal
    // bar switched off, text wider than the viewport could not be reached.
    c.scrTipOfDay->setWidgetResizable(true);
    // The label needs no parent here, since setWidget gives it to the scroll area.
    c.labTipOfDay = new QLabel;
    c.scrTipOfDay->setWidget(c.labTipOfDay);
    name(c.labTipOfDay, QStringLiteral("labTipOfDay"));
    c.labTipOfDay->setWordWrap(true);
    c.labTipOfDay->setAlignment(Qt::AlignCenter);
    c.labTipOfDay->setMargin(12);
    paintBackground(c.labTipOfDay, QColor(0, 0, 64));
    {
        QPalette p = c.labTipOfDay->palette();
        p.setColor(QPalette::WindowText, QColor(192, 255, 192));
        c.labTipOfDay->setPalette(p);
    }
    c.scrTipOfDay->hide();

    // The drop marker of the top view: a grey ellipse, hidden until a drag moves.
    c.shpVDrag2 = new QLabel(c.V[2]);
    name(c.shpVDrag2, QStringLiteral("shpVDrag(2)"));
    Twips::place(c.shpVDrag2, 0, 0, 195, 135);
    {
        // The pixmap takes the label's size, so the label must have been placed before. Its 195 by
        // 135 twips are 13 by 9 pixels at 15 twips to a pixel.
        QPixmap pm(c.shpVDrag2->size());
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setPen(QColor(64, 64, 64));
        p.setBrush(QColor(128, 128, 128));
        // The outline reaches one pixel beyond the given rectangle at the right and at the bottom,
        // so the rectangle is made one pixel smaller each way: 12 by 8 for a pixmap of 13 by 9. At
        // full size the two edges would be cut off.
        p.drawEllipse(QRect(QPoint(0, 0), pm.size() - QSize(1, 1)));
        c.shpVDrag2->setPixmap(pm);
    }
    // During a drag the marker can lie under the pointer; without this it would take the moves and
    // the release away from the view.
    c.shpVDrag2->setAttribute(Qt::WA_TransparentForMouseEvents);
    c.shpVDrag2->hide();

    c.fraTabs = new QFrame(c.conV);
    name(c.fraTabs, QStringLiteral("fraTabs"));
    paintBackground(c.fraTabs, kTabStripColour);
    Twips::place(c.fraTabs, 0, 0, 6000, 375);
    // The tabs stand in a row of the strip, in the strip's own places; where
    // the strip is too narrow for them, the row scrolls with two buttons
    // before the help button (placeTabRow).
    c.tabRow = new ScrollingContents(c.fraTabs);
    c.tabRow->setObjectName(QStringLiteral("tabRow"));
    QWidget* tabs = c.tabRow->contents();
    tabs->setObjectName(QStringLiteral("tabRowTabs"));
    SetAccessibleRole(tabs, QAccessible::PageTabList);
    captions_.tagName(tabs, 2616);
    // Button 0 points left and button 1 right, with the text numbers 2523 and 2524. They are
    // children of the strip and not of the row's contents, so they stay in place while the tabs
    // scroll. Both must exist before setScrollButtons gets them, and both repeat while held down.
    for (int i = 0; i < 2; ++i) {
        QToolButton* b = c.butTabsScroll[size_t(i)] = new QToolButton(c.fraTabs);
        name(b, QStringLiteral("butTabsScroll(%1)").arg(i));
        b->setArrowType(i == 0 ? Qt::LeftArrow : Qt::RightArrow);
        b->setAutoRepeat(true);
        captions_.tagToolTipName(b, 2523 + i);
        Twips::place(b, 0, 30, 240, 300);
        b->hide();
    }
    // A click brings the next tab in, a tab's pitch at a time.
    c.tabRow->setScrollButtons(c.butTabsScroll[0], c.butTabsScroll[1], Twips::toPxX(882));
    // The tabs are option buttons: selecting one raises its click.
    c.boxTabs = new OptionGroup(this);
    c.boxTabs->onClick = [this](int i) { BoxTab_Click(i); };
    // Tab i starts at 120 + i * 882 and is 735 wide, which leaves 147 twips between tabs. Tab 6
    // starts at 5412 and ends at 6147, past the strip's design width of 6000, so all seven do not
    // fit at that width. The pitch of 882 is also the scroll step given above, and the two must
    // stay equal. ArrangeBoxTabs decides later which tabs are offered.
    for (int i = 0; i < 7; ++i) {
        c.BoxTab[i] = new QToolButton(tabs);
        name(c.BoxTab[i], QStringLiteral("BoxTab(%1)").arg(i));
        SetAccessibleRole(c.BoxTab[i], QAccessible::PageTab);
        c.BoxTab[i]->setText(QString::fromLatin1(kTabs[i].caption));
        if (*kTabs[i].tip) c.BoxTab[i]->setToolTip(QString::fromLatin1(kTabs[i].tip));
        // The tabs are added in the order of i, so that the group's numbers agree with BoxTab(i);
        // selectFirstTab counts on 0 being the Pos. tab.
        c.boxTabs->add(c.BoxTab[i]);
        c.BoxTab[i]->setAutoRaise(false);
        QPalette p = c.BoxTab[i]->palette();
        p.setColor(QPalette::Button, kTabs[i].colour);
        p.setColor(QPalette::ButtonText, Qt::black);
        c.BoxTab[i]->setPalette(p);
        c.BoxTab[i]->setAutoFillBackground(true);
        Twips::place(c.BoxTab[i], 120 + i * 882, 30, 735, 300);
        c.BoxTab[i]->hide();
    }
    c.butBoxHelp = new QToolButton(c.fraTabs);
    name(c.butBoxHelp, QStringLiteral("butBoxHelp"));
    c.butBoxHelp->setText(QStringLiteral("?"));
    Twips::place(c.butBoxHelp, 5000, 30, 375, 300);
    connect(c.butBoxHelp, &QToolButton::clicked, this, command([this] { butBoxHelp_Click(); }));
    c.shpBoxTab = new QFrame(c.fraTabs);
    name(c.shpBoxTab, QStringLiteral("shpBoxTab"));
    captions_.tagName(c.shpBoxTab, 2617);
    paintBackground(c.shpBoxTab, kTabs[0].colour);
    // The tabs end at 30 + 300 = 330, where this line starts, and 330 + 45 = 375 is the height of
    // the strip. It therefore fills the bottom edge right under the tabs.
    Twips::place(c.shpBoxTab, 0, 330, 6000, 45);

    c.conLibrary = new QWidget(c.conV);
    name(c.conLibrary, QStringLiteral("conLibrary"));
    paintBackground(c.conLibrary, QColor(192, 192, 192));
    auto* libRefresh = new QPushButton(QStringLiteral("Refresh"), c.conLibrary);
    name(libRefresh, QStringLiteral("butLibRefresh"));
}

// ---- property panels -------------------------------------------------------

void Editor::buildPanels()
{
    EditorControls& c = *c_;
    // The reference parameter is the field in c, filled by the helper. The panels share one
    // container and start hidden, so that none shows before a tab opens it.
    auto panel = [&](QWidget*& w, const QString& n) {
        w = new QWidget(c.conV);
        name(w, n);
        w->hide();
    };
    panel(c.conProp, QStringLiteral("conProp"));
    panel(c.conValues, QStringLiteral("conValues"));
    panel(c.conOptions, QStringLiteral("conOptions"));
    panel(c.conEdit, QStringLiteral("conEdit"));
    // This panel is a group box with a caption, so the helper, which makes plain widgets, cannot
    // build it; it is hidden in the same way.
    c.conPoints = new QGroupBox(QStringLiteral("Edit points"), c.conV);
    name(c.conPoints, QStringLiteral("conPoints"));
    setTag(c.conPoints, 740);
    c.conPoints->hide();

    auto label = [this](QWidget* parent, const QString& n, const QString& text, int tag, double l, double t,
                        double w, double h) { return addLabel(parent, n, text, tag, l, t, w, h); };
    // The helper sets no onClick, so a box made with it does nothing on a click until a handler is
    // given to it. A tag of 0 leaves the box without a text number, and the same goes for the
    // frames of the next helper.
    auto check = [&](ChangeOnSetCheckBox*& box, QWidget* parent, const QString& n, const QString& text, int tag,
                     double l, double t, double w, double h) {
        box = new ChangeOnSetCheckBox(text, parent);
        name(box, n);
        if (tag > 0) setTag(box, tag);
        Twips::place(box, l, t, w, h);
    };
    auto group = [&](QGroupBox*& g, QWidget* parent, const QString& n, const QString& text, int tag,
                     double l, double t, double w, double h) {
        g = new QGroupBox(text, parent);
        name(g, n);
        if (tag > 0) setTag(g, tag);
        Twips::place(g, l, t, w, h);
    };

    // Dim.
    group(c.fraValues, c.conValues, QStringLiteral("fraValues"), QStringLiteral("Dimensions (Parameter)"),
          574, 0, 0, 4000, 4000);
    // The controls numbered 99 are the hidden pattern of a value row: label, text box, bar and
    // read-out in metres. valueRowTop counts from the pattern's top, so moving the pattern moves
    // the rows.
    label(c.fraValues, QStringLiteral("labValue(99)"), QString(), 0, 120, 270, 2600, 240);
    // Fetched from c.labels, where addLabel has filed it under its name. A name that differs from
    // the one in the line above would give null, and the next line would crash.
    c.labValue99 = c.labels.value(QStringLiteral("labValue(99)"));
    c.labValue99->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.txtValue99 = new ChangeOnSetTextBox(c.fraValues);
    name(c.txtValue99, QStringLiteral("txtValue(99)"));
    Twips::place(c.txtValue99, 2800, 240, 600, 285);
    c.SldValue99 = new ChangeOnSetScrollBar(Qt::Horizontal, c.fraValues);
    name(c.SldValue99, QStringLiteral("SldValue(99)"));
    c.SldValue99->setMinMax(0, 400);
    c.SldValue99->setLargeChange(10);
    Twips::place(c.SldValue99, 3460, 270, 1200, 225);
    label(c.fraValues, QStringLiteral("labValueMeters(99)"), QString(), 0, 4720, 270, 1100, 240);
    c.labValueMeters99 = c.labels.value(QStringLiteral("labValueMeters(99)"));
    for (QWidget* w : std::initializer_list<QWidget*>{c.labValue99, c.txtValue99, c.SldValue99, c.labValueMeters99})
        w->hide();
    // The values frame ends at 4000 and this one starts at 4100, which leaves 100 twips between
    // them.
    group(c.fraValuesInfo, c.conValues, QStringLiteral("fraValuesInfo"), QStringLiteral("Information"), 0,
          0, 4100, 4000, 2400);

    // Options
    label(c.conOptions, QStringLiteral("labShaded"), QStringLiteral("Shade polygons"), 588, 120, 120, 3000, 240);
    c.cmbShading = new QComboBox(c.conOptions);
    name(c.cmbShading, QStringLiteral("cmbShading"));
    Twips::place(c.cmbShading, 120, 360, 3000, 315);
    check(c.chkCrash, c.conOptions, QStringLiteral("chkCrash"), QStringLiteral("Crash control"), 586, 120,
          780, 3000, 255);
    c.chkCrash->hide();
    label(c.conOptions, QStringLiteral("labAnim"), QStringLiteral("Object animation:"), 680, 120, 1140,
          3000, 240);
    check(c.chkRotateToAircraft, c.conOptions, QStringLiteral("chkRotateToAircraft"),
          QStringLiteral("RotateToAircraft (rotates to face aircraft position)."), 580, 120, 1380, 6000, 255);
    check(c.chkSpinObject, c.conOptions, QStringLiteral("chkSpinObject"),
          QStringLiteral("Constant object rotation"), 679, 120, 1680, 4500, 255);
    label(c.conOptions, QStringLiteral("labZBias"), QStringLiteral("Drawing priority (ZBias)"), 685, 120,
          2040, 3000, 240);
    c.cmbZBias = new QComboBox(c.conOptions);
    name(c.cmbZBias, QStringLiteral("cmbZBias"));
    c.cmbZBias->setToolTip(QStringLiteral(
        "Please leave it to 0 as long as you don't have trouble with glimmering objects in FS2000"));
    Twips::place(c.cmbZBias, 120, 2280, 3000, 315);

    // Edit
    group(c.fraEditColor, c.conEdit, QStringLiteral("fraEditColor"), QStringLiteral("Color"), 710, 60, 60,
          4200, 1500);
    c.butPalette = new QPushButton(QStringLiteral("Palette"), c.fraEditColor);
    name(c.butPalette, QStringLiteral("butPalette"));
    setTag(c.butPalette, 727);
    Twips::place(c.butPalette, 3000, 1080, 1080, 330);
    connect(c.butPalette, &QPushButton::clicked, this, command([this] { butPalette_Click(); }));
    // The colour frame ends at 60 + 1500 = 1560. This frame and fraEditLine both start at 1620 and
    // cover the same place, so at most one of them may be visible; the line frame is therefore
    // hidden below.
    group(c.fraEditLamp, c.conEdit, QStringLiteral("fraEditLamp"), QStringLiteral("Lamp"), 712, 60, 1620,
          4200, 1200);
    check(c.chkEditLamp, c.fraEditLamp, QStringLiteral("chkEditLamp"),
          QStringLiteral("Invisible during the day"), 715, 120, 270, 3500, 255);
    // The list is left empty here: buildControls ends with a stateChanged call whose LampTable
    // part fills it, and that call needs the box to exist.
    c.cmbEditLamp = new QComboBox(c.fraEditLamp);
    name(c.cmbEditLamp, QStringLiteral("cmbEditLamp"));
    Twips::place(c.cmbEditLamp, 120, 810, 3500, 315);
    group(c.fraEditLine, c.conEdit, QStringLiteral("fraEditLine"), QStringLiteral("Line"), 711, 60, 1620,
          4200, 1500);
    c.fraEditLine->hide();

    // The position, points and edit controls and the Dim. panel's frame parts.
    buildPropertyControls();

    // Each panel's controls scroll where the column is too small for them.
    c.scrProp = ScrollingContents::inside(c.conProp);
    c.scrOptions = ScrollingContents::inside(c.conOptions);
    c.scrEdit = ScrollingContents::inside(c.conEdit);
    c.scrPoints = ScrollingContents::inside(c.conPoints);
    // The Dim. panel's frames scroll down with the panel's own bar, and
    // across in an area left of it (conValues_Resize places it).
    c.scrValues = new ScrollingContents(c.conValues);
    c.scrValues->take(c.fraValues);
    c.scrValues->take(c.fraValuesInfo);
    // The bar has to exist by now, so buildPropertyControls must have run before this line.
    c.scrValues->setScrolledBy(Qt::Vertical, c.scrBoxValues);
    // The names are derived from the panels, so the panels must be named first: a panel called
    // conProp gives conPropArea.
    for (ScrollingContents* a : {c.scrProp, c.scrOptions, c.scrEdit, c.scrPoints, c.scrValues})
        a->setObjectName(a->panel()->objectName() + QStringLiteral("Area"));
}

// ---- the object toolbar ------------------------------------------------------

void Editor::buildObjectToolbar(const QHash<QString, QIcon>& icons)
{
    EditorControls& c = *c_;
    auto* grid = qobject_cast<QGridLayout*>(c.TbrObjects->layout());
    // The method can run again with other icons, so the old buttons go first. They are deleted at
    // once and not with deleteLater, so it may not be called from the click of one of these
    // buttons.
    for (QToolButton* b : c.tbrObjectButtons) {
        grid->removeWidget(b);
        delete b;
    }
    // The event filter searches this list, so pointers to deleted buttons may not stay in it. Its
    // size also gives the place of the next button and has to start at 0.
    c.tbrObjectButtons.clear();
    c.imlObjects = icons;
    for (int k = 0; k < st_.cat.ObjTypeCount; ++k) {
        const CatalogEntry* entry = st_.cat.entry(k);
        if (!entry) continue;  // a type the catalogue refused has no button
        const CatalogEntry& e = *entry;
        auto* b = new QToolButton(c.TbrObjects);
        b->setObjectName(QStringLiteral("TbrObjects.") + e.TypeKey);
        b->setIcon(c.imlObjects.value(e.TypeKey));
        b->setIconSize(QSize(20, 20));
        b->setAutoRaise(true);
        SetToolTipName(b, e.ToolTip);
        // A type key without a picture gives an empty icon; the button then shows the first three
        // letters of the key, so that it is not blank.
        if (b->icon().isNull()) b->setText(e.TypeKey.left(3));
        // Type numbers start at 1, the catalogue's index at 0. The number comes from k and not
        // from the button's place, so it stays right when a type is left out.
        const int typeNo = k + 1;
        connect(b, &QToolButton::clicked, this, command([this, typeNo] { TbrObjects_ButtonClick(typeNo); }));
        // Pointer events over a button go to the button and not to TbrObjects behind it, so each
        // button needs the filter as well.
        b->installEventFilter(this);
        // The place counts the buttons made so far, two to a row, so a refused type leaves no gap.
        // If the type at k = 1 is refused, the one at k = 2 becomes the second button: at is 1,
        // which is row 0 and column 1, while its type number is 3.
        const int at = int(c.tbrObjectButtons.size());
        grid->addWidget(b, at / 2, at % 2);
        c.tbrObjectButtons << b;
    }
}

}  // namespace uvo
