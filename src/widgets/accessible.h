// Names for screen readers and GUI tests, set once where a control is made.
// A control with a caption is named by it; a field is named by the label
// beside it, its buddy; a picture button or a bare field by its tool tip.
// The names follow the captions when the language changes, as long as the
// window's Language sets the captions (and tool tips) through these helpers
// or through CaptionTags (widgets/captions.h).
//
// Two kinds of control read differently from what Qt makes of them:
//  - a label named for what it shows (a read-out: "X value", "Status line")
//    keeps its text as its description, so the reader speaks both;
//  - a control given a role of its own (SetAccessibleRole) reads as that:
//    a drawn view as a canvas, a tab button as a page tab (selected while
//    it is checked, pressed by the reader's Press action), the strip of
//    tabs as a page tab list.
// Both work through one accessibility factory. A control's interface is made
// when it is first asked for, which a screen reader does as soon as the
// control is made: the factory is installed, after the application's own,
// by the first window's CaptionTags or the first use of a helper here.
#pragma once

#include <QAccessible>
#include <QString>

class QLabel;
class QWidget;

namespace uvo {

// Installs the factory (once, when the application exists).
void InstallAccessibility();

// The label names `field`: it becomes the label's buddy (screen readers read
// the label's text as the field's name, and a mnemonic in the label focuses
// the field). A combo box on Linux speaks its entry as its name and its
// label through this relation.
void LabelFor(QLabel* label, QWidget* field);

// A control without a caption of its own: the tool tip is also its name.
void SetToolTipName(QWidget* control, const QString& toolTip);

// A control that says what it is by its name alone (a view, a bar, a
// read-out label); "&" marks no mnemonic here and is dropped.
void SetAccessibleName(QWidget* control, const QString& name);

// The control reads as `role` (QAccessible::Canvas, PageTab, PageTabList).
void SetAccessibleRole(QWidget* control, QAccessible::Role role);

}  // namespace uvo
