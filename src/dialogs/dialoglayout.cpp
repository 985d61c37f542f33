/*
 * Turns design places in twips into pixel geometry for controls, labels and separator lines, with
 * the help of Twips. The labels and lines made here belong to the parent they are given, as Qt
 * children.
 */
#include "dialoglayout.h"

#include "widgets/accessible.h"
#include "widgets/fitting.h"
#include "widgets/twips.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>

namespace uvo::layout {

QWidget* PlaceControl(QWidget* w, double left, double top, double width, double height)
{
    Twips::place(w, left, top, width, height);
    fit::TallEnough(w);
    return w;
}

QLabel* MakeLabel(QWidget* parent, double left, double top, double width, double height)
{
    auto* l = new QLabel(parent);
    Twips::move(l, left, top);
    // A height makes a wrapping box; a width alone fixes the width and takes the height from the
    // size hint; with neither, the label is only moved and keeps its size.
    if (height > 0) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->resize(Twips::toPxX(width), Twips::toPxY(height));
    } else if (width > 0) {
        l->resize(Twips::toPxX(width), l->sizeHint().height());
    }
    return l;
}

QFrame* MakeLine(QWidget* parent, double left, double top, double width, double height, const QString& colour)
{
    auto* l = new QFrame(parent);
    SetAccessibleRole(l, QAccessible::Separator);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);  // a drawing only
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour));
    Twips::place(l, left, top, width, height);
    return l;
}

}  // namespace uvo::layout
