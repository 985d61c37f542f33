#include "frmabout.h"

#include "dialoglayout.h"

#include "platform/shellhelpers.h"
#include "platform/texts.h"
#include "widgets/accessible.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QPushButton>

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one. It must run
// before ":/dialogs/about.png" is loaded; running it again for a later box does no harm.
static void initDialogResources() { Q_INIT_RESOURCE(dialogs_resources); }

namespace uvo {

// The product has no site and no mail address of its own yet: both are
// placeholders.
QString AboutHomePage() { return QStringLiteral("https://uvo.example.org/"); }
QString AboutMailAddress() { return QStringLiteral("uvo-support@tarnwick.example"); }

void ShowAbout(AppState& st, QWidget* owner)
{
    ShowAndUnload(new frmAbout(st, owner));
}

namespace {

// Wraps the text inside a fixed box, so a long translation breaks into more lines instead of
// running sideways. The clear background lets the picture show through.
QLabel* Text(QWidget* parent, double left, double top, double width, double height)
{
    auto* l = new QLabel(parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAttribute(Qt::WA_TranslucentBackground);
    Twips::place(l, left, top, width, height);
    return l;
}

// A link: blue, underlined, as wide as its caption, with the up-arrow
// pointer; its target is its tool tip.
QPushButton* Link(QWidget* parent, const QString& caption, const QString& target, double left, double top,
                  bool bold)
{
    auto* b = new QPushButton(caption, parent);
    b->setFlat(true);
    // An auto-default button becomes the dialog's default when it gets the focus; without this,
    // tabbing to a link would take that role from Command1.
    b->setAutoDefault(false);
    b->setCursor(Qt::UpArrowCursor);
    b->setToolTip(target);
    b->setStyleSheet(QStringLiteral("QPushButton { color: rgb(0, 0, 255); text-decoration: underline;"
                                    " border: none; padding: 0px; text-align: left; background: transparent; }"
                                    "QPushButton:focus { outline: 1px dotted rgb(0, 0, 255); }"));
    QFont f = b->font();
    f.setBold(bold);
    f.setUnderline(true);
    b->setFont(f);
    Twips::move(b, left, top);
    // Measured last, since the bold font set above makes the caption wider.
    b->adjustSize();
    return b;
}

}  // namespace

frmAbout::frmAbout(AppState& st, QWidget* owner)
    : FormDialog(owner, kToolDialog),
      st_(st)
{
    initDialogResources();
    setObjectName(QStringLiteral("frmAbout"));
    useDesignFont();
    setFixedDesignSize(4785, 5700);
    centreOnScreen();
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);

    // The picture lies behind the texts, a drawing that takes no input; it
    // is designed to start 300 twips above the window and reach past its
    // right edge, so the label shows the part of it inside the window.
    Image1 = new QLabel(this);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    {
        const QPixmap picture(QStringLiteral(":/dialogs/about.png"));
        const QRect design(Twips::toPxX(0), Twips::toPxY(-300), Twips::toPxX(4800), Twips::toPxY(3600));
        const QRect shown = design.intersected(rect());
        Image1->setPixmap(picture.scaled(design.size()).copy(shown.translated(-design.topLeft())));
        Image1->setGeometry(shown);
    }
    labText[0] = Text(this, 60, 60, 4635, 975);
    captions_.tag(labText[0], 631);
    labVersion = new QLabel(VersionText(), this);
    labVersion->setAttribute(Qt::WA_TranslucentBackground);
    Twips::move(labVersion, 3480, 1920);
    labVersion->adjustSize();
    labText[3] = Text(this, 60, 2640, 4635, 1335);
    captions_.tag(labText[3], 632);
    labText[1] = Text(this, 1740, 4020, 2985, 255);
    labText[1]->setText(st_.text(2551));
    labText[1]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    labText[2] = new QLabel(QStringLiteral("Internet:"), this);
    Twips::move(labText[2], 60, 4140);
    labText[2]->adjustSize();
    labLink[0] = Link(this, AboutHomePage(), AboutHomePage(), 180, 4440, true);
    labLink[3] = Link(this, AboutMailAddress(), QStringLiteral("mailto:") + AboutMailAddress(), 180, 4680, false);
    for (int i : {0, 3}) connect(labLink[i], &QPushButton::clicked, this, [this, i] { labLink_Click(i); });
    Command1 = layout::Captioned(captions_, 595, new QPushButton(this), 1920, 5340, 1095, 315);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    captions_.tag(this, 630);
    captions_.apply(st_.LanguageOffset);
    setWindowTitle(st_.text(630));
    SetToolTipName(Image1, st_.text(2808));
}

// Close and Esc unload the box; the next opening makes it anew.
void frmAbout::Command1_Click() { hideKeepingTag(); }

void frmAbout::labLink_Click(int index)
{
    // Slots 1 and 2 pass the range test but hold null, so the pointer is tested too.
    if (index >= 0 && index < int(labLink.size()) && labLink[index]) OpenLink(st_, labLink[index]->toolTip());
}

}  // namespace uvo
