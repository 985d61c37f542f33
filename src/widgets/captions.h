// Captions from the string table (SetCaptionFromTag): a control whose tag
// holds a text number shows the text of that number in the current language.
// A window tags its controls where it makes them, keeps them in one
// CaptionTags and applies them in its Language.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class QObject;

namespace uvo {

class CaptionTags {
public:
    // The control's tag: the text number of its caption.
    void tag(QObject* control, int textNumber);
    // Every tagged control that still exists gets the caption of its tag.
    void apply(int languageOffset) const;

private:
    QList<QPointer<QObject>> tagged_;
};

// The caption of a control as shown: a menu item's or button's text, a
// label's, a group box's or a menu's title; "" for other objects.
QString CaptionOf(const QObject* control);
// Sets that caption.
void SetCaption(QObject* control, const QString& caption);

}  // namespace uvo
