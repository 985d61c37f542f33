// The lifetime and the result of the editor's dialogs, kept in one place:
//  - a dialog is made at its first use in a run (FirstUse) and kept;
//  - OK and Cancel only hide it, so it keeps its state for its next opening
//    in the same run, and its opener refills what must be fresh; it also
//    keeps its place: shown again, it opens where it was when it was hidden
//    (where it was first put, or where the user moved it), unless its opener
//    places it;
//  - closing it with the window's close box destroys it, and its next use
//    makes it anew (a window the program keeps for the whole run is made
//    with CloseBox::Hides instead);
//  - a modal dialog reports its result in its Tag text: the caller empties
//    (or presets) it, shows the dialog modally and reads it afterwards; an
//    empty Tag means no result.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <type_traits>
#include <utility>

namespace uvo {

// The border of the editor's dialogs: a tool window (no task-bar entry) with
// a title and a close box, without minimise and maximise boxes.
inline constexpr Qt::WindowFlags kToolDialog =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

class FormDialog : public QDialog {
    Q_OBJECT
public:
    enum class CloseBox { Destroys, Hides };

    explicit FormDialog(QWidget* owner, Qt::WindowFlags flags = {}, CloseBox closeBox = CloseBox::Destroys);

    // The dialog's result text.
    QString Tag;

    // Sets the Tag to `preset` (empty by default), shows the dialog modally
    // and returns the Tag it was hidden with.
    QString showModal(const QString& preset = QString());
    // The end of OK (or of any button that gives a result): the Tag, then hide.
    void hideWithTag(const QString& tag);
    // The end of Cancel: hide, the Tag as it is.
    void hideKeepingTag() { hide(); }
    // The close box (or the exit's unload) closed it: it is about to be
    // destroyed, and its result is none.
    bool discarded() const { return discarded_; }

    // The font the places and sizes of a dialog's controls are made for, an
    // 8-point one (the controls made afterwards take it).
    void useDesignFont();
    // A dialog of a fixed size: its inside at its design size (twips).
    void setFixedDesignSize(double widthTwips, double heightTwips);
    // In the middle of the screen's available area, its frame included.
    void centreOnScreen();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    CloseBox closeBox_;
    bool discarded_ = false;
};

// A dialog unloaded after every use: shown modally, then destroyed (also
// when its close box already discarded it).
template <typename W>
void ShowAndUnload(W* dialog)
{
    QPointer<W> w(dialog);
    w->showModal();
    delete w.data();
}

// The one window of kind W in a run, made by `make` (which returns a new W)
// at its first use and kept until it is destroyed (by its close box, or by
// the program's exit). A window made for another owner is replaced.
template <typename W>
class FirstUse {
public:
    template <typename Make>
    static W& of(QWidget* owner, Make&& make)
    {
        if (instance_ && instance_->parentWidget() != owner) delete instance_.data();
        // A window its close box discarded is gone, also before its deletion came round.
        if constexpr (std::is_base_of_v<FormDialog, W>)
            if (instance_ && instance_->discarded()) delete instance_.data();
        if (!instance_) instance_ = std::forward<Make>(make)();
        return *instance_;
    }
    // The same for a window that works on a program state (W::state()): a
    // window made for another state (a test's) is made anew.
    template <typename State, typename Make>
    static W& of(const State& st, QWidget* owner, Make&& make)
    {
        if (instance_ && &instance_->state() != &st) delete instance_.data();
        return of(owner, std::forward<Make>(make));
    }
    // The window when it exists (is loaded), else nullptr.
    static W* loaded() { return instance_.data(); }

private:
    static inline QPointer<W> instance_;
};

// While a modal window is open, the commands of every other window do not
// run, whatever triggers them (a click that the window system lets through,
// a shortcut, a screen reader's "press"): true for `window` then. The
// windows' command handlers ask it first.
bool BlockedByModal(const QWidget* window);

}  // namespace uvo
