// Names for screen readers and GUI tests, set once where a control is made.
// A control with a caption is named by it; a field is named by the label
// beside it, its buddy; a picture button or a bare field by its tool tip.
// The names follow the captions when the language changes, as long as the
// window's Language sets the captions (and tool tips) through these helpers.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace uvo {

// The label names `field`: it becomes the label's buddy (screen readers read
// the label's text as the field's name, and a mnemonic in the label focuses
// the field).
void LabelFor(QLabel* label, QWidget* field);

// A control without a caption of its own: the tool tip is also its name.
void SetToolTipName(QWidget* control, const QString& toolTip);

}  // namespace uvo
