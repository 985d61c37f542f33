#include "frmstart.h"

#include "platform/texts.h"
#include "widgets/accessible.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace uvo {

namespace {
// Places and sizes of the design are in twips.
QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y, QColor colour, double pt)
{
    auto* l = new QLabel(text, parent);
    QFont f = parent->font();
    f.setPointSizeF(pt);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->move(Twips::toPxX(x), Twips::toPxY(y));
    l->adjustSize();
    return l;
}
}  // namespace

// Kept in front of the windows while the program starts; the boxes the
// start-up shows meanwhile are kept in front too (Editor::messageBox).
frmStart::frmStart(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFixedSize(Twips::toPxX(5760), Twips::toPxY(4320));
    setWindowTitle(ProductName());
    SetAccessibleRole(this, QAccessible::Window);
    Label1 = makeLabel(this, QStringLiteral("Kestrova"), 600, 3060, QColor(230, 228, 185), 13.5);
    labVersion = makeLabel(this, VersionText(), 3480, 3060, QColor(186, 194, 216), 13.5);
    // The credit line is in the language of the captions, which the
    // start-up reads after it first shows the splash (setCredit).
    labInfo = makeLabel(this, QString(), 2700, 4020, QColor(224, 224, 224), 7);
    Twips::centreWindow(this);
}

void frmStart::setCredit(const QString& text)
{
    labInfo->setText(text);
    labInfo->adjustSize();
}

void frmStart::paintEvent(QPaintEvent*)
{
    painted_ = true;
    // The product picture: an evening sky over a small airfield building.
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(20, 30, 80));
    sky.setColorAt(0.65, QColor(90, 110, 170));
    sky.setColorAt(1, QColor(40, 50, 70));
    p.fillRect(rect().adjusted(2, 2, -2, -2), sky);
    p.setRenderHint(QPainter::Antialiasing);
    const int ground = height() * 2 / 3;
    p.fillRect(QRect(2, ground, width() - 4, height() - ground - 2), QColor(45, 60, 45));
    // hangar with a curved roof
    QPainterPath hangar;
    hangar.moveTo(60, ground);
    hangar.lineTo(60, ground - 40);
    hangar.quadTo(130, ground - 95, 200, ground - 40);
    hangar.lineTo(200, ground);
    hangar.closeSubpath();
    p.fillPath(hangar, QColor(150, 150, 160));
    p.fillRect(QRect(95, ground - 35, 70, 35), QColor(70, 70, 80));
    // tower
    p.fillRect(QRect(250, ground - 70, 22, 70), QColor(180, 170, 150));
    p.fillRect(QRect(242, ground - 88, 38, 18), QColor(120, 180, 210));
    p.setPen(QPen(QColor(255, 60, 60), 3));
    p.drawPoint(261, ground - 94);
}

}  // namespace uvo
