/*
 * Holds the text numbers of a window's controls and turns them into captions, accessible names and
 * tool tips for a given language. Tagging shows nothing by itself: the number is stored until
 * apply() looks it up, so apply() must run after tagging and again after each change of language.
 * Both lists hold guarded pointers, so a control deleted in between is skipped.
 */
#include "captions.h"

#include "accessible.h"

#include "platform/texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace uvo {

namespace {
const char* const kTagProperty = "uvoTag";
}  // namespace

void CaptionTags::tag(QObject* control, int textNumber)
{
    if (!control) return;
    // The number lives on the control, so a second tag() replaces the first; the control is then
    // listed twice and apply() visits it twice.
    control->setProperty(kTagProperty, QString::number(textNumber));
    tagged_ << control;
}

CaptionTags::CaptionTags() { InstallAccessibility(); }

void CaptionTags::tagName(QWidget* control, int textNumber)
{
    if (control) names_.append({control, textNumber, Kind::Name});
}

void CaptionTags::tagToolTipName(QWidget* control, int textNumber)
{
    if (control) names_.append({control, textNumber, Kind::ToolTipName});
}

void CaptionTags::apply(int languageOffset) const
{
    for (const NameTag& t : names_) {
        if (!t.control) continue;
        const QString text = Text(t.textNumber, languageOffset);
        if (t.kind == Kind::Name) SetAccessibleName(t.control, text);
        else SetToolTipName(t.control, text);
    }
    for (const QPointer<QObject>& o : tagged_) {
        if (!o) continue;
        const QString tag = o->property(kTagProperty).toString();
        // The caption now shown is passed along with the tag, so it must be read before it is
        // overwritten.
        SetCaption(o, CaptionFromTag(tag, CaptionOf(o), languageOffset));
    }
}

QString CaptionOf(const QObject* control)
{
    if (auto* a = qobject_cast<const QAction*>(control)) return a->text();
    if (auto* m = qobject_cast<const QMenu*>(control)) return m->title();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(control)) return g->title();
    return QString();
}

// Must cover the same kinds as CaptionOf(), since apply() reads with one and writes with the
// other. Other objects are left untouched.
void SetCaption(QObject* control, const QString& caption)
{
    if (auto* a = qobject_cast<QAction*>(control)) a->setText(caption);
    else if (auto* m = qobject_cast<QMenu*>(control)) m->setTitle(caption);
    else if (auto* l = qobject_cast<QLabel*>(control)) l->setText(caption);
    else if (auto* b = qobject_cast<QAbstractButton*>(control)) b->setText(caption);
    else if (auto* g = qobject_cast<QGroupBox*>(control)) g->setTitle(caption);
}

}  // namespace uvo
