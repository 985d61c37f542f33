/*
 * Filters a line edit on each textChanged: the text is replaced by its storable form, and the
 * characters reported as bad go to the callback.
 */
#include "storablebox.h"

#include "platform/fileio.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace uvo {

void KeepStorableText(QLineEdit* box, std::function<void(const QString& dropped)> dropped)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box, dropped](const QString& text) {
        QString bad;
        const QString clean = StorableText(text, &bad);
        if (clean != text) {
            // The cursor stays where the typing was, less what was dropped.
            const int cursor = std::clamp(box->cursorPosition() - int(text.size() - clean.size()), 0,
                                          int(clean.size()));
            // This emits textChanged again, so the handler runs nested with the cleaned text
            // before the cursor is set.
            box->setText(clean);
            box->setCursorPosition(cursor);
        }
        if (!bad.isEmpty() && dropped) {
            // The callback may outlive this signal but not the box: the timer and the pointer both
            // guard against its destruction.
            QPointer<QLineEdit> alive(box);
            QTimer::singleShot(0, box, [alive, dropped, bad] {
                if (alive) dropped(bad);
            });
        }
    });
}

}  // namespace uvo
