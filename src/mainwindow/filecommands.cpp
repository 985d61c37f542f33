/*
 * Carries out the commands of the File menu and the file toolbar and keeps the menu items in step
 * with the program state. Commands that read, save or export turn back while a project read or an
 * export is running, and those that replace the project first ask about unsaved changes. Reading a
 * project sets the current file, whose base name later names the exported macros. The three
 * exports share one path that writes the macro, shows its menu item and may start the timer that
 * flashes the assistant button. Work of the main window goes through hooks with a fallback on the
 * shared state, except Exit, which does nothing without its hook.
 */
#include "filecommands.h"

#include "export/assistant.h"
#include "export/bglpreview.h"
#include "export/macro.h"
#include "model/failure.h"
#include "model/fileio.h"
#include "model/projectfile.h"
#include "model/recent.h"
#include "model/texteditor.h"
#include "model/texts.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace uvo {

namespace {

// Ties an export to the setting that holds its output folder and to its file extension, dot
// included.
struct ExportKind {
    const char* setting;
    const char* extension;
};
// ExportPath indexes this table with the number of the MacroKind, so the rows must stay in the
// order API, ASD, CityBuilder.
constexpr ExportKind kExports[3] = {
    {"API", ".api"},
    {"SCM", ".scm"},
    {"CityBuilderOBJ", ".obj"},
};

// Labels and patterns alternate between the bars, which makes two filter entries here.
const QString kProjectFilter = QStringLiteral("UVO files|*.uvo|All files|*.*");

}  // namespace

FileCommands::FileCommands(AppState& st, QWidget* dialogParent, QObject* parent)
    : QObject(parent), st_(st), dialogParent_(dialogParent)
{
    // This is the wait before the first tick only. The timer repeats until timMacroAssist_Timer
    // stops it at the fifth tick.
    timMacroAssist_.setInterval(500);
    timMacroAssist_.setSingleShot(false);
    connect(&timMacroAssist_, &QTimer::timeout, this, &FileCommands::timMacroAssist_Timer);
}

// Reading a project or writing a macro lets window events run; a second file
// command arriving meanwhile is ignored, as the text files share one stream.
bool FileCommands::busy() const { return st_.ProjectReadBusy || st_.exp.Busy; }

QString FileCommands::caption(int n) const
{
    // A number without a row in the text table raises RuntimeFailure. It is caught here so that
    // building the menu goes on, with an empty caption for any number but 102.
    try {
        return st_.text(n);
    } catch (const RuntimeFailure&) {
        // 102 of the table is the product name, so "New" has no row of its own.
        if (n == 102) return st_.LanguageOffset == kGermanOffset ? QStringLiteral("Neu") : QStringLiteral("New");
        return QString();
    }
}

// ---- project commands ----------------------------------------------------

void FileCommands::mnuNew_Click()
{
    if (busy()) return;
    // A false answer ends the command before ResetProject, so the open project and its name stay
    // untouched.
    if (!AskSaveChanges(st_)) return;
    ResetProject(st_);
    // With the name cleared, the next Save hands over an empty name, just as Save As does.
    st_.CurrentFile.clear();
    st_.Modified = false;
    if (hooks.showFileProperties) hooks.showFileProperties(1);
    else st_.uiRef().showFileProperties(1);
    if (hooks.resetViewScroll) hooks.resetViewScroll();
    else st_.uiRef().drawViews();
}

void FileCommands::readProject(const QString& path)
{
    const QString r = OpenProjectFile(st_, path);
    // OpenProjectFile answers with a word: "ok" means the project was read, "import" passes the
    // path on to ImportProjectFile, whose result then decides, and any other answer counts as
    // refused.
    bool read = r == QLatin1String("ok");
    if (r == QLatin1String("import")) read = ImportProjectFile(st_, path);
    // A file that was refused never becomes the current file, so that the
    // next Save asks for a name.
    st_.CurrentFile = read ? path : QString();
}

// mnuOpen_Click runs this even after a cancelled dialog, mnuRecent_Click only after a file was
// handed to readProject. Without hooks each of the two steps falls back to drawing the views.
void FileCommands::afterOpen()
{
    if (hooks.zoomNothing) hooks.zoomNothing();
    else st_.uiRef().drawViews();
    if (hooks.resetViewScroll) hooks.resetViewScroll();
    else st_.uiRef().drawViews();
}

void FileCommands::mnuOpen_Click()
{
    if (busy()) return;
    if (!AskSaveChanges(st_)) return;
    // The dialog starts in the folder kept under the "UVO" setting, or gets an empty folder when
    // there are no settings.
    const QString folder =
        st_.settings ? ToLocalSeparators(st_.settings->read(QStringLiteral("UVO"))) : QString();
    const QString name = st_.uiRef().openFileDialog(kProjectFilter, folder);
    bool read = false;
    if (!name.isEmpty()) {
        if (Fso::FileExists(name)) {
            // The resolved path is the one that readProject stores, so CurrentFile holds it rather
            // than the name typed in the dialog.
            readProject(ResolveNoCase(name));
            read = true;
        } else {
            st_.uiRef().messageBox(st_.text(568), MsgButtons::Ok, MsgIcon::Warning);
        }
    }
    afterOpen();
    // Nothing was read after a cancelled dialog or a missing file: the
    // project keeps its changes and its save question.
    if (read) st_.Modified = false;
}

void FileCommands::mnuRecent_Click(int index)
{
    // The index is checked against the tags before anything is asked, so a number outside the list
    // has no effect.
    if (busy() || index < 0 || index >= int(st_.RecentFileTags.size())) return;
    if (!AskSaveChanges(st_)) return;
    // A copy is needed, because the path is still used below while RecentFiles changes the list of
    // tags.
    const QString path = st_.RecentFileTags[size_t(index)];
    if (path.isEmpty()) return;
    if (Fso::FileExists(path)) {
        readProject(ResolveNoCase(path));
        afterOpen();
        st_.Modified = false;
    } else {
        st_.uiRef().messageBox(st_.text(568), MsgButtons::Ok, MsgIcon::Warning);
        // A file that is gone is taken off the list and the menu items are refreshed at once. The
        // open project keeps its name and its changes.
        RecentFiles(st_, QStringLiteral("del"), path);
        UpdateRecentItems();
    }
}

void FileCommands::mnuSave_Click()
{
    if (busy()) return;
    SaveProjectFile(st_, st_.CurrentFile);
}

void FileCommands::mnuSaveAs_Click()
{
    if (busy()) return;
    // The empty name makes SaveProjectFile ask for one, even when the project already has a file.
    QString name;
    SaveProjectFile(st_, name);
}

// ---- exports ---------------------------------------------------------------

QString FileCommands::ExportPath(MacroKind kind) const
{
    const ExportKind& k = kExports[int(kind)];
    const QString folder = st_.settings
                               ? ToLocalSeparators(st_.settings->read(QString::fromLatin1(k.setting)))
                               : QString();
    // Nothing is put between folder and name, so the folder setting must bring its closing
    // separator. With the folder "macros/", the project "tower.uvo" and the API kind, the path is
    // "macros/tower.api".
    return folder + Fso::GetBaseName(st_.CurrentFile) + QString::fromLatin1(k.extension);
}

void FileCommands::exportMacro(MacroKind kind)
{
    if (busy()) return;
    // The macro is named after the project file, so the project must have one.
    if (!Fso::FileExists(st_.CurrentFile)) {
        st_.uiRef().messageBox(st_.text(522), MsgButtons::Ok, MsgIcon::None);
        return;
    }
    // A failed write leaves the item as it was, so a macro from an earlier export can still be
    // viewed.
    if (SaveMacro(st_, ExportPath(kind), kind)) ShowViewMacroItem(true);
    // The checks run also when the macro writer refused the folder. A
    // CityBuilder export checks for its own version without replacing the
    // designer's chosen one.
    if (AssistantAfterExport(st_, kind)) startAssistantFlash();
}

void FileCommands::mnuSaveAPI_Click() { exportMacro(MacroKind::Api); }
void FileCommands::mnuSaveMacro_Click() { exportMacro(MacroKind::Asd); }
void FileCommands::mnuSaveCityBuilder_Click() { exportMacro(MacroKind::CityBuilder); }

void FileCommands::mnuBGLPrev_Click()
{
    if (busy()) return;
    if (hooks.bglPreview) hooks.bglPreview();
    else BglPreview(st_);
}

void FileCommands::mnuViewMacro_Click()
{
    const QString path = ResolveNoCase(st_.exp.LastMacroFile);
    // Without a last macro, or when its file is gone, the command ends quietly.
    if (st_.exp.LastMacroFile.isEmpty() || !Fso::FileExists(path)) return;
    // The desktop's text editor, whatever the macro's extension; no shell.
    QString message;
    // Whichever opener runs fills in the message, which is shown only when it returns false.
    const bool opened = hooks.openTextEditor ? hooks.openTextEditor(path, message)
                                             : OpenInTextEditor(st_, path, message);
    if (!opened) st_.uiRef().messageBox(message, MsgButtons::Ok, MsgIcon::Warning);
}

void FileCommands::mnuEnd_Click()
{
    if (hooks.exitProgram) hooks.exitProgram();
}

// ---- menu ----------------------------------------------------------------

void FileCommands::mnuFile_Click()
{
    // Caption and state are worked out at each opening of the menu, because the macro file may
    // have been deleted since the export. Visibility is not touched here; ShowViewMacroItem sets
    // that.
    if (QAction* a = actions_.mnuViewMacro) {
        const QString file = st_.exp.LastMacroFile;
        if (!file.isEmpty() && Fso::FileExists(file)) {
            // The text carries a %1 that gives way to the bare file name, without its folder.
            a->setText(caption(112).replace(QLatin1String("%1"), Fso::GetFileName(file)));
            a->setEnabled(true);
        } else {
            a->setText(QStringLiteral(" "));
            a->setEnabled(false);
        }
    }
    UpdateRecentItems();
}

void FileCommands::UpdateRecentItems()
{
    const std::vector<RecentMenuItem> items = RecentFileMenuItems(st_);
    for (size_t i = 0; i < actions_.mnuRecent.size(); ++i) {
        QAction* a = actions_.mnuRecent[i];
        if (!a) continue;
        // The list may be shorter than the row of actions; with two items, the actions from index
        // 2 on are hidden and lose their text.
        const bool visible = i < items.size() && items[i].visible;
        a->setVisible(visible);
        a->setText(visible ? items[i].caption : QString());
        // The tag has the same index that mnuRecent_Click receives, so item and path stay paired.
        // RecentFileTags needs an entry for each action, as no size is tested here.
        a->setData(st_.RecentFileTags[i]);
    }
}

void FileCommands::ShowViewMacroItem(bool visible)
{
    if (actions_.mnuViewMacro) actions_.mnuViewMacro->setVisible(visible);
}

const FileMenuActions& FileCommands::BuildFileMenu(QMenu* menu)
{
    // Creates one item and wires it to its command. A text number of 0 would leave caption and tag
    // unset, and an empty key sequence sets no shortcut, as for mnuSaveCityBuilder and mnuEnd.
    auto add = [&](const QString& objectName, int text, const QKeySequence& key, auto slot) {
        QAction* a = menu->addAction(text > 0 ? caption(text) : QString());
        a->setObjectName(objectName);
        if (text > 0) a->setProperty("tag", text);
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    actions_.mnuNew = add(QStringLiteral("mnuNew"), 102, QKeySequence(QStringLiteral("Ctrl+N")),
                          &FileCommands::mnuNew_Click);
    actions_.mnuOpen = add(QStringLiteral("mnuOpen"), 103, QKeySequence(QStringLiteral("Ctrl+O")),
                           &FileCommands::mnuOpen_Click);
    actions_.mnuSave = add(QStringLiteral("mnuSave"), 104, QKeySequence(QStringLiteral("Ctrl+S")),
                           &FileCommands::mnuSave_Click);
    actions_.mnuSaveAs = add(QStringLiteral("mnuSaveAs"), 105, QKeySequence(QStringLiteral("Ctrl+R")),
                             &FileCommands::mnuSaveAs_Click);
    menu->addSeparator();
    actions_.mnuSaveAPI = add(QStringLiteral("mnuSaveAPI"), 107, QKeySequence(QStringLiteral("Ctrl+P")),
                              &FileCommands::mnuSaveAPI_Click);
    // Hidden and disabled for good: it has no command behind it.
    actions_.mnuSaveAPIFS2k = menu->addAction(QString());
    actions_.mnuSaveAPIFS2k->setObjectName(QStringLiteral("mnuSaveAPIFS2k"));
    actions_.mnuSaveAPIFS2k->setVisible(false);
    actions_.mnuSaveAPIFS2k->setEnabled(false);
    actions_.mnuSaveMacro = add(QStringLiteral("mnuSaveMacro"), 108, QKeySequence(QStringLiteral("Ctrl+A")),
                                &FileCommands::mnuSaveMacro_Click);
    // Hidden at every start; a hidden item's shortcut does not fire, so Ctrl+J
    // lives on the window (below).
    actions_.mnuSaveCityBuilder = add(QStringLiteral("mnuSaveCityBuilder"), 110, QKeySequence(),
                                      &FileCommands::mnuSaveCityBuilder_Click);
    actions_.mnuSaveCityBuilder->setVisible(false);
    actions_.mnuViewMacro = add(QStringLiteral("mnuViewMacro"), 112, QKeySequence(QStringLiteral("Ctrl+T")),
                                &FileCommands::mnuViewMacro_Click);
    // Shown from the start only if a last macro is already known; otherwise the first successful
    // export brings it up.
    actions_.mnuViewMacro->setVisible(!st_.exp.LastMacroFile.isEmpty());
    actions_.mnuBGLPrev = add(QStringLiteral("mnuBGLPrev"), 109, QKeySequence(QStringLiteral("Ctrl+B")),
                              &FileCommands::mnuBGLPrev_Click);
    menu->addSeparator();
    // The count must match the size of the mnuRecent array in FileMenuActions.
    for (int i = 0; i < 6; ++i) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(QStringLiteral("mnuRecent(%1)").arg(i));
        if (i == 0) a->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
        // The index is captured by value, since the loop variable is gone by the time the item is
        // triggered.
        connect(a, &QAction::triggered, this, [this, i] { mnuRecent_Click(i); });
        actions_.mnuRecent[size_t(i)] = a;
    }
    menu->addSeparator();
    actions_.mnuEnd = add(QStringLiteral("mnuEnd"), 111, QKeySequence(), &FileCommands::mnuEnd_Click);

    // Without a parent window there is nothing to carry the shortcut, and cityBuilderShortcut
    // stays null.
    if (dialogParent_) {
        actions_.cityBuilderShortcut = new QAction(dialogParent_);
        actions_.cityBuilderShortcut->setObjectName(QStringLiteral("shortcutSaveCityBuilder"));
        actions_.cityBuilderShortcut->setShortcut(QKeySequence(QStringLiteral("Ctrl+J")));
        actions_.cityBuilderShortcut->setShortcutContext(Qt::WindowShortcut);
        dialogParent_->addAction(actions_.cityBuilderShortcut);
        connect(actions_.cityBuilderShortcut, &QAction::triggered, this,
                &FileCommands::mnuSaveCityBuilder_Click);
    }
    // The signal comes just before the menu appears, so it opens with fresh captions. The recent
    // items are also filled right away, because Ctrl+L depends on the first one being visible
    // before the menu was ever opened.
    connect(menu, &QMenu::aboutToShow, this, &FileCommands::mnuFile_Click);
    UpdateRecentItems();
    return actions_;
}

QToolBar* FileCommands::BuildToolbar1(QWidget* parent)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setMouseTracking(true);
    const struct {
        const char* key;
        const char* tip;
        QStyle::StandardPixmap icon;
    } buttons[] = {
        {"new", "New File", QStyle::SP_FileIcon},
        {"open", "Open File", QStyle::SP_DialogOpenButton},
        {"save", "Save File", QStyle::SP_DialogSaveButton},
    };
    for (const auto& b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        QAction* a = bar->addAction(bar->style()->standardIcon(b.icon), QString::fromLatin1(b.tip));
        a->setObjectName(QStringLiteral("Toolbar1.") + key);
        a->setData(key);
        a->setToolTip(QString::fromLatin1(b.tip));
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
        // Mouse events over a button go to the button's own widget and not to the bar, so each one
        // needs the filter too. Tracking makes moves arrive without a pressed mouse button.
        if (QWidget* w = bar->widgetForAction(a)) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }
    bar->installEventFilter(this);
    toolbar1_ = bar;
    return bar;
}

void FileCommands::Toolbar1_ButtonClick(const QString& key)
{
    // Each button runs the same command as its menu item, including the busy check. Unknown keys
    // are ignored.
    const QString k = key.toLower();
    if (k == QLatin1String("new")) mnuNew_Click();
    else if (k == QLatin1String("open")) mnuOpen_Click();
    else if (k == QLatin1String("save")) mnuSave_Click();
}

void FileCommands::Toolbar1_MouseMove() { st_.uiRef().setHintText(st_.text(503)); }

bool FileCommands::eventFilter(QObject* obj, QEvent* ev)
{
    if (ev->type() == QEvent::MouseMove || ev->type() == QEvent::HoverMove ||
        ev->type() == QEvent::Enter)
        Toolbar1_MouseMove();
    // The events are only watched: the base class returns false, so they still reach the button or
    // the bar.
    return QObject::eventFilter(obj, ev);
}

// ---- assistant button flash -------------------------------------------------

void FileCommands::setAssistantButtons(QPushButton* butMacroAssist, QWidget* but3dPrev)
{
    // Both are kept as QPointers, which turn null when a button is destroyed; setAssistFace tests
    // for that before using them.
    butMacroAssist_ = butMacroAssist;
    but3dPrev_ = but3dPrev;
}

void FileCommands::startAssistantFlash()
{
    // Enabling a running timer changes nothing.
    if (!timMacroAssist_.isActive()) timMacroAssist_.start();
}

void FileCommands::setAssistFace(bool flash)
{
    if (!butMacroAssist_) return;
    QPalette pal = butMacroAssist_->palette();
    // The normal colour comes from the neighbouring button, or else from the style, because the
    // button's own palette may hold the flash green at this moment.
    const QColor normal = but3dPrev_ ? but3dPrev_->palette().color(QPalette::Button)
                                     : butMacroAssist_->style()->standardPalette().color(QPalette::Button);
    pal.setColor(QPalette::Button, flash ? QColor(0, 255, 0) : normal);
    butMacroAssist_->setPalette(pal);
    butMacroAssist_->setAutoFillBackground(flash);
    QFont f = butMacroAssist_->font();
    f.setBold(flash);
    butMacroAssist_->setFont(f);
    butMacroAssist_->update();
}

void FileCommands::timMacroAssist_Timer()
{
    UiServices& ui = st_.uiRef();
    ui.processEvents();
    ++flashCounter_;
    // Even counts are green: ticks 1, 3 and 5 show the normal face, ticks 2 and 4 the flash, so
    // one run gives two green phases.
    setAssistFace(flashCounter_ % 2 == 0);
    // The interval is never set back: every later flash starts with 300 ms.
    if (flashCounter_ < 5) timMacroAssist_.setInterval(300);
    ui.processEvents();
    if (flashCounter_ == 5) {
        timMacroAssist_.stop();
        // Starting again from 0 gives the next run the same sequence of faces.
        flashCounter_ = 0;
        setAssistFace(false);
    }
    ui.processEvents();
}

}  // namespace uvo
