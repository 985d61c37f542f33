// The tests' view of the main window: its controls by the names the window's
// design gives them (a control array by its index, the value rows also by 99,
// the design row the load copies), its menu items by name, and what the
// window keeps for itself that a test looks at (how often it drew the views,
// what it drew, its timers). The window keeps all of these private; a test
// reaches them only here, as test::View(ed).BoxTab(1), or by their accessible
// names (support/find_named.h). Header only: only the GUI tests link the
// windows.
#pragma once

#include "mainwindow/assistantflash.h"
#include "mainwindow/editor.h"
#include "mainwindow/editor_controls.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <memory>

namespace uvo::test {

class EditorView {
public:
    explicit EditorView(Editor& ed) : ed_(ed), c_(*ed.c_) {}

    // A menu item, tool bar button or control by its name ("mnuSaveAPI",
    // "mnuZoom(0)", "Toolbar2.zoomin", "labDesc(1)"), and its caption as shown.
    QObject* item(const QString& name) const { return ed_.item(name); }
    QString captionOf(const QString& name) const { return ed_.captionOf(name); }

    ViewBox* V(int i) const { return at(c_.V, i); }
    QLabel* labDesc(int i) const { return at(c_.labDesc, i); }
    QToolButton* butMaxV(int i) const { return at(c_.butMaxV, i); }
    ChangeOnSetScrollBar* scrVh(int i) const { return at(c_.scrVh, i); }
    ChangeOnSetScrollBar* scrVv(int i) const { return at(c_.scrVv, i); }
    QWidget* conV() const { return c_.conV; }
    QLabel* labTipOfDay() const { return c_.labTipOfDay; }
    QFrame* fraTabs() const { return c_.fraTabs; }
    QToolButton* BoxTab(int i) const { return at(c_.BoxTab, i); }
    QToolButton* butBoxHelp() const { return c_.butBoxHelp; }
    QFrame* shpBoxTab() const { return c_.shpBoxTab; }
    QWidget* conLibrary() const { return c_.conLibrary; }
    QWidget* conProp() const { return c_.conProp; }
    QWidget* conValues() const { return c_.conValues; }
    QWidget* conOptions() const { return c_.conOptions; }
    QWidget* conEdit() const { return c_.conEdit; }
    QGroupBox* conPoints() const { return c_.conPoints; }
    QLabel* labValue(int i) const { return i == 99 ? c_.labValue99 : at(c_.labValue, i); }
    QLineEdit* txtValue(int i) const { return i == 99 ? c_.txtValue99 : at(c_.txtValue, i); }
    ChangeOnSetScrollBar* SldValue(int i) const { return i == 99 ? c_.SldValue99 : at(c_.SldValue, i); }
    QLabel* labValueMeters(int i) const { return i == 99 ? c_.labValueMeters99 : at(c_.labValueMeters, i); }
    QComboBox* cmbZBias() const { return c_.cmbZBias; }
    QComboBox* cmbShading() const { return c_.cmbShading; }
    QWidget* ToolTop() const { return c_.ToolTop; }
    QWidget* ToolLeft() const { return c_.ToolLeft; }
    QWidget* ToolBottom() const { return c_.ToolBottom; }
    QToolBar* Toolbar1() const { return c_.Toolbar1; }
    QToolBar* Toolbar2() const { return c_.Toolbar2; }
    QWidget* TbrObjects() const { return c_.TbrObjects; }
    // The object toolbar's buttons, one per usable type in the order of the
    // type numbers, and the type pictures keyed by TypeKey, plus "group".
    QList<QToolButton*> objectButtons() const { return c_.tbrObjectButtons; }
    const QHash<QString, QIcon>& objectImages() const { return c_.imlObjects; }
    QComboBox* icbObject() const { return c_.icbObject; }
    ChangeOnSetCheckBox* chkGrid() const { return c_.chkGrid; }
    ChangeOnSetCheckBox* Check1() const { return c_.Check1; }
    QPlainTextEdit* txtHelp() const { return c_.txtHelp; }
    // The hint box's tag: the whole text of data/Hints.dat.
    QString txtHelpTag() const { return c_.txtHelpTag; }
    QPushButton* but3dPrev() const { return c_.but3dPrev; }
    QPushButton* butAPI() const { return c_.butAPI; }
    QPushButton* butSCM() const { return c_.butSCM; }
    QPushButton* butPreview() const { return c_.butPreview; }
    QPushButton* butMacroAssist() const { return c_.butMacroAssist; }

    // How often the views were drawn since the window was made.
    int drawCount() const { return ed_.drawCount_; }
    // What the drawing last put into the three views.
    const ViewCanvas& canvas() const { return ed_.canvas_; }
    // The grid timer (timRaster) and the assistant button's flash (timMacroAssist).
    QTimer& timRaster() const { return ed_.timRaster_; }
    AssistantFlash& assistantFlash() const { return *ed_.flash_; }

private:
    template <typename T, std::size_t N>
    static T at(const std::array<T, N>& a, int i)
    {
        return i >= 0 && i < int(N) ? a[std::size_t(i)] : nullptr;
    }

    Editor& ed_;
    EditorControls& c_;
};

inline EditorView View(Editor& ed) { return EditorView(ed); }
inline EditorView View(Editor* ed) { return EditorView(*ed); }
inline EditorView View(const std::unique_ptr<Editor>& ed) { return EditorView(*ed); }

}  // namespace uvo::test
