// Captions from the string table (SetCaptionFromTag): a control whose tag
// holds a text number shows the text of that number in the current language.
// A window tags its controls where it makes them, keeps them in one
// CaptionTags and applies them in its Language. A control without a caption
// of its own is tagged the same way with the text number of its accessible
// name, or of its tool tip that is also its name (widgets/accessible.h).
#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class QObject;
class QWidget;

namespace uvo {

class CaptionTags {
public:
    // A window's tags are made before its controls: the controls' accessible
    // names and roles are ready for them (InstallAccessibility).
    CaptionTags();
    // The control's tag: the text number of its caption.
    void tag(QObject* control, int textNumber);
    // The text number of the control's accessible name.
    void tagName(QWidget* control, int textNumber);
    // The text number of its tool tip, which is also its name.
    void tagToolTipName(QWidget* control, int textNumber);
    // Every tagged control that still exists gets the caption of its tag.
    void apply(int languageOffset) const;

private:
    enum class Kind { Name, ToolTipName };
    struct NameTag {
        QPointer<QWidget> control;
        int textNumber;
        Kind kind;
    };
    QList<QPointer<QObject>> tagged_;
    QList<NameTag> names_;
};

// The caption of a control as shown: a menu item's or button's text, a
// label's, a group box's or a menu's title; "" for other objects.
QString CaptionOf(const QObject* control);
// Sets that caption.
void SetCaption(QObject* control, const QString& caption);

}  // namespace uvo
