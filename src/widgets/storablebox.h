// The typed boxes whose text project files and macros store: what such a
// file cannot hold (the characters outside Windows-1252, and control
// characters such as line breaks) is dropped as it is typed or pasted, by
// the one rule of the core (StorableText), and the window is told which
// characters that Windows-1252 cannot hold were left out, so that it can say so.
#pragma once

#include <QString>
#include <functional>

class QLineEdit;

namespace uvo {

// `dropped` runs from the event loop after the change, with the characters
// left out that Windows-1252 cannot hold (control characters are dropped
// without a word, as ever).
void KeepStorableText(QLineEdit* box, std::function<void(const QString& dropped)> dropped);

}  // namespace uvo
