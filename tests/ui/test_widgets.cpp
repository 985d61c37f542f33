// The platform layer of the windows: change handlers run when code sets a
// value, a bar may run from a larger Min to a smaller Max, a dragged thumb
// reports on release, twips are kept as placed and windows read back their
// places; option buttons, the dialogs' lifetime and result, accessible names
// and the file filters.
#include "platform/failure.h"
#include "platform/texts.h"
#include "widgets/accessible.h"
#include "widgets/captions.h"
#include "widgets/changeonset.h"
#include "widgets/fitting.h"
#include "widgets/formdialog.h"
#include "widgets/optiongroup.h"
#include "widgets/scrollingcontents.h"
#include "widgets/standarddialogs.h"
#include "widgets/twips.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QPushButton>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <vector>
#include "support/find_named.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace uvo {
namespace {

void EnsureApp() { test::EnsureApp<QApplication>(); }

TEST(ChangeOnSetScrollBarTest, CodeSetsRunTheHandlerOnlyOnChange)
{
    EnsureApp();
    ChangeOnSetScrollBar bar(Qt::Horizontal);
    bar.setMinMax(-1600, 1600);
    int calls = 0;
    bar.onChange = [&] { ++calls; };
    bar.setValue(100);
    EXPECT_EQ(calls, 1);
    bar.setValue(100);
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(bar.setValue(1601), RuntimeFailure);
    EXPECT_EQ(bar.value(), 100);
}

TEST(ChangeOnSetScrollBarTest, MinAboveMaxHoldsTheLargerValueAtTheTop)
{
    EnsureApp();
    ChangeOnSetScrollBar bar(Qt::Vertical);
    bar.setMinMax(600, 0);
    bar.setValue(600);
    EXPECT_EQ(bar.value(), 600);
    // The thumb stands at the top end.
    EXPECT_EQ(bar.sliderPosition(), bar.minimum());
    EXPECT_THROW(bar.setValue(-1), RuntimeFailure);
    // Widening the range keeps the value; narrowing it moves the value to the
    // nearest end and runs the handler.
    int calls = 0;
    bar.onChange = [&] { ++calls; };
    bar.setMax(-600);
    EXPECT_EQ(calls, 0);
    bar.setValue(-300);
    EXPECT_EQ(calls, 1);
    bar.setMax(0);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(calls, 2);
}

TEST(ChangeOnSetScrollBarTest, MinAboveMaxArrowsAndTroughMoveTowardsTheirEnd)
{
    EnsureApp();
    ChangeOnSetScrollBar bar(Qt::Vertical);
    bar.setMinMax(600, 0);
    bar.setSmallChange(4);
    bar.setLargeChange(20);
    bar.setValue(300);
    int calls = 0;
    bar.onChange = [&] { ++calls; };
    // The lower arrow and a click into the trough below the thumb go towards
    // Max at the bottom end: the value falls and the thumb moves down.
    const int before = bar.sliderPosition();
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.value(), 296);
    EXPECT_GT(bar.sliderPosition(), before);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.value(), 276);
    // The upper arrow goes towards Min at the top.
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(bar.value(), 280);
    EXPECT_EQ(calls, 3);
    // The bottom end stops at Max.
    bar.setValue(2);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(bar.sliderPosition(), bar.maximum());
}

TEST(ChangeOnSetScrollBarTest, AScreenReaderReadsAndSetsTheBarsOwnValues)
{
    EnsureApp();
    ChangeOnSetScrollBar north(Qt::Vertical);  // north at the top
    north.setMinMax(1500, -1500);
    north.setValue(60);
    int changes = 0;
    north.onChange = [&] { ++changes; };
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&north);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::ScrollBar);
    QAccessibleValueInterface* v = a->valueInterface();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->currentValue().toInt(), 60);
    EXPECT_EQ(v->minimumValue().toInt(), -1500);
    EXPECT_EQ(v->maximumValue().toInt(), 1500);
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("60"));
    v->setCurrentValue(-200);  // set by the screen reader: the user's change
    EXPECT_EQ(north.value(), -200);
    EXPECT_EQ(changes, 1);
    v->setCurrentValue(99999);  // beyond the range: its end
    EXPECT_EQ(north.value(), 1500);
    EXPECT_EQ(changes, 2);
}

TEST(ChangeOnSetScrollBarTest, ADraggedThumbReportsOnRelease)
{
    EnsureApp();
    ChangeOnSetScrollBar bar(Qt::Horizontal);
    bar.setMinMax(-1600, 1600);
    int calls = 0;
    bar.onChange = [&] { ++calls; };
    bar.setSliderDown(true);
    bar.setSliderPosition(50);
    bar.setSliderPosition(80);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(bar.value(), 0);
    bar.setSliderDown(false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bar.value(), 80);
    // An arrow step reports at once.
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(calls, 2);
}

TEST(ChangeOnSetCheckBoxTest, CodeSetsRunTheClickOnChange)
{
    EnsureApp();
    ChangeOnSetCheckBox box(QStringLiteral("Grid"));
    int clicks = 0;
    box.onClick = [&] { ++clicks; };
    box.setValue(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(box.isChecked());
    box.setValue(1);
    EXPECT_EQ(clicks, 1);
    box.click();   // the user
    EXPECT_EQ(box.value(), 0);
    EXPECT_EQ(clicks, 2);
    box.toggle();  // a screen reader's Toggle action: no click, the same change
    EXPECT_EQ(box.value(), 1);
    EXPECT_EQ(clicks, 3);
    box.setValue(2);  // grey, from code
    EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(clicks, 4);
}

TEST(TwipsTest, PlacedRectanglesReadBackInTwips)
{
    EnsureApp();
    QWidget parent;
    QWidget child(&parent);
    int resizes = 0;
    Twips::onResize(&child, [&] { ++resizes; });
    Twips::place(&child, 100.5, 200, 4305, 2565);
    EXPECT_EQ(Twips::rect(&child), QRectF(100.5, 200, 4305, 2565));
    EXPECT_EQ(resizes, 1);
    Twips::move(&child, 300, 400);
    EXPECT_EQ(resizes, 1);   // a move is no resize
    EXPECT_EQ(child.geometry().topLeft(), QPoint(Twips::toPxX(300), Twips::toPxY(400)));
    // A widget moved behind the table's back reports its pixel place.
    child.setGeometry(10, 10, 20, 20);
    EXPECT_NEAR(Twips::left(&child), 10 * Twips::perPixelX(), 1e-9);
}

}  // namespace
}  // namespace uvo

namespace uvo {
namespace {

TEST(OptionGroupTest, SelectingRaisesTheClickUnselectingNothing)
{
    EnsureApp();
    QWidget parent;
    OptionGroup group;
    QRadioButton a(QStringLiteral("Solid"), &parent), b(QStringLiteral("Transparent"), &parent);
    EXPECT_EQ(group.add(&a), 0);
    EXPECT_EQ(group.add(&b), 1);
    QList<int> clicks;
    group.onClick = [&](int i) { clicks << i; };
    EXPECT_EQ(group.selected(), -1);
    group.select(1);  // from code
    EXPECT_EQ(clicks, QList<int>{1});
    EXPECT_TRUE(b.isChecked());
    a.click();  // the user: the other one is unselected without a click of its own
    EXPECT_EQ(clicks, (QList<int>{1, 0}));
    EXPECT_FALSE(b.isChecked());
    EXPECT_EQ(group.selected(), 0);
    a.click();  // selecting the selected one again still raises its click
    group.select(0);
    EXPECT_EQ(clicks, (QList<int>{1, 0, 0, 0}));
    EXPECT_TRUE(a.isChecked());
    group.select(7);  // no such option
    EXPECT_EQ(clicks.size(), 4);
    // A screen reader's Toggle action selects without a click: the click is raised once.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&b);
    ASSERT_NE(access, nullptr);
    ASSERT_NE(access->actionInterface(), nullptr);
    access->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(b.isChecked());
    EXPECT_EQ(clicks, (QList<int>{1, 0, 0, 0, 1}));
    b.setChecked(false);  // an exclusive group keeps its selection
    a.setChecked(true);   // from code, past select()
    EXPECT_EQ(clicks, (QList<int>{1, 0, 0, 0, 1, 0}));
    QCoreApplication::processEvents();
    b.click();
    b.click();
    EXPECT_EQ(clicks, (QList<int>{1, 0, 0, 0, 1, 0, 1, 1}));
    group.clearSelection();  // from code, without a click
    EXPECT_EQ(group.selected(), -1);
    EXPECT_EQ(clicks.size(), 8);
    a.click();
    EXPECT_EQ(clicks.size(), 9);
    EXPECT_EQ(group.selected(), 0);
}

// A dialog with an OK that gives the result "ok" and a Cancel.
class TagDialog : public FormDialog {
public:
    explicit TagDialog(QWidget* owner, CloseBox closeBox = CloseBox::Destroys) : FormDialog(owner, {}, closeBox)
    {
        kept = 0;
    }
    int kept;  // state that lives as long as the dialog
};

TEST(FormDialogTest, OkGivesTheTagCancelKeepsItAndBothOnlyHide)
{
    EnsureApp();
    QWidget owner;
    QPointer<TagDialog> d = new TagDialog(&owner);
    d->kept = 7;
    QTimer::singleShot(0, d, [d] { d->hideWithTag(QStringLiteral("ok")); });
    EXPECT_EQ(d->showModal(), QStringLiteral("ok"));
    QTimer::singleShot(0, d, [d] { d->reject(); });  // Cancel, or Esc
    EXPECT_EQ(d->showModal(QStringLiteral("preset")), QStringLiteral("preset"));
    QTimer::singleShot(0, d, [d] { d->hideKeepingTag(); });
    EXPECT_EQ(d->showModal(), QString());  // an empty tag: no result
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->kept, 7);  // the dialog and its state are still there
    delete d;
}

TEST(FormDialogTest, TheCloseBoxDestroysUnlessTheWindowIsKept)
{
    EnsureApp();
    QWidget owner;
    QPointer<TagDialog> closed = new TagDialog(&owner);
    closed->show();
    closed->close();  // the close box
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(closed);

    QPointer<TagDialog> kept = new TagDialog(&owner, FormDialog::CloseBox::Hides);
    kept->show();
    kept->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->isVisible());
}

// A kept dialog opens again where it was when it was hidden: where it was
// first put, where the user moved it, also after its owner moved.
TEST(FormDialogTest, AKeptDialogOpensAgainWhereItWasHidden)
{
    EnsureApp();
    QWidget owner;
    owner.resize(600, 450);
    owner.show();
    QApplication::processEvents();
    TagDialog d(&owner, FormDialog::CloseBox::Hides);
    d.resize(300, 200);
    d.show();
    QApplication::processEvents();
    const QRect first = d.frameGeometry();
    ASSERT_NE(d.geometry(), first) << "the platform draws no frame";
    d.hide();
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.frameGeometry(), first);

    // The user drags it by its title bar (the window system moves it).
    const QPoint dragged = first.topLeft() + QPoint(90, 70);
    d.windowHandle()->setFramePosition(dragged);
    QApplication::processEvents();
    ASSERT_EQ(d.frameGeometry().topLeft(), dragged);
    d.hide();
    owner.move(owner.pos() + QPoint(40, 30));
    QApplication::processEvents();
    for (int round = 0; round < 3; ++round) {
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.frameGeometry(), QRect(dragged, first.size())) << round;
        d.hide();
    }
}

// A dialog centred on the screen stands in the middle with its frame, at its
// design size, when it is centred before its first showing and again later.
// (The main window, placed before, shows the frame windows get.)
TEST(FormDialogTest, ACentredDialogStandsInTheMiddleFrameIncluded)
{
    EnsureApp();
    QWidget owner;
    Twips::setWindowRect(&owner, QRectF(600, 450, 9000, 7500));
    owner.show();
    QApplication::processEvents();
    TagDialog d(&owner, FormDialog::CloseBox::Hides);
    d.setFixedDesignSize(4260, 3315);
    const QSize inside = d.size();
    const QRect avail = owner.screen()->availableGeometry();
    for (int round = 0; round < 3; ++round) {
        d.centreOnScreen();
        d.show();
        QApplication::processEvents();
        ASSERT_NE(d.geometry(), d.frameGeometry()) << "the platform draws no frame";
        EXPECT_EQ(d.size(), inside) << round;
        EXPECT_LE(std::abs(d.frameGeometry().center().x() - avail.center().x()), 1) << round;
        EXPECT_LE(std::abs(d.frameGeometry().center().y() - avail.center().y()), 1) << round;
        d.hide();
    }
}

TEST(FirstUseTest, OneWindowMadeAtItsFirstUseAndAnewAfterItWasDestroyed)
{
    EnsureApp();
    QWidget owner, other;
    int made = 0;
    auto make = [&] {
        ++made;
        return new TagDialog(&owner);
    };
    EXPECT_EQ(FirstUse<TagDialog>::loaded(), nullptr);
    TagDialog& first = FirstUse<TagDialog>::of(&owner, make);
    EXPECT_EQ(&FirstUse<TagDialog>::of(&owner, make), &first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(FirstUse<TagDialog>::loaded(), &first);
    first.show();
    first.close();  // destroyed by its close box
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FirstUse<TagDialog>::loaded(), nullptr);
    FirstUse<TagDialog>::of(&owner, make);
    EXPECT_EQ(made, 2);
    // A window for another owner replaces the one there is.
    TagDialog& third = FirstUse<TagDialog>::of(&other, [&] {
        ++made;
        return new TagDialog(&other);
    });
    EXPECT_EQ(made, 3);
    EXPECT_EQ(third.parentWidget(), &other);
    delete &third;
}

TEST(TwipsTest, AWindowPlacedFromItsSettingsReadsBackTheSameValues)
{
    EnsureApp();
    QWidget window;
    window.show();
    Twips::setWindowWidth(&window, 9000);
    Twips::setWindowHeight(&window, 7500);
    Twips::setWindowLeft(&window, 1200);
    Twips::setWindowTop(&window, 900);
    QApplication::processEvents();
    EXPECT_NEAR(Twips::windowLeft(&window), 1200, Twips::perPixelX());
    EXPECT_NEAR(Twips::windowTop(&window), 900, Twips::perPixelY());
    EXPECT_NEAR(Twips::windowWidth(&window), 9000, Twips::perPixelX());
    EXPECT_NEAR(Twips::windowHeight(&window), 7500, Twips::perPixelY());
    // The rectangle is the whole window's, its frame included; the inside is
    // smaller by the frame.
    const QRect outer(Twips::toPxX(1200), Twips::toPxY(900), Twips::toPxX(9000), Twips::toPxY(7500));
    EXPECT_EQ(window.frameGeometry(), outer);
    const QMargins frame(window.geometry().left() - outer.left(), window.geometry().top() - outer.top(),
                         outer.right() - window.geometry().right(), outer.bottom() - window.geometry().bottom());
    EXPECT_EQ(window.size(), outer.size().shrunkBy(frame));
}

// Before a window is first shown its frame is not known: the rectangle set
// reads back as it was set, and once the window is framed its outside is that
// rectangle. A window placed later is made for the frame seen.
TEST(TwipsTest, AWindowPlacedBeforeItIsShownGetsItsOuterSizeOnceFramed)
{
    EnsureApp();
    const QRectF twips(1500, 1200, 9000, 7500);
    const QRect outer(Twips::toPxX(1500), Twips::toPxY(1200), Twips::toPxX(9000), Twips::toPxY(7500));
    QWidget first;
    Twips::setWindowRect(&first, twips);
    EXPECT_EQ(Twips::windowWidth(&first), 9000);
    EXPECT_EQ(Twips::windowHeight(&first), 7500);
    EXPECT_EQ(Twips::windowLeft(&first), 1500);
    first.show();
    QApplication::processEvents();
    EXPECT_EQ(first.frameGeometry(), outer);
    ASSERT_NE(first.geometry(), first.frameGeometry()) << "the platform draws no frame";
    for (int round = 0; round < 3; ++round) {
        // What the settings keep of it places it again at the same place.
        const QRectF kept(Twips::windowLeft(&first), Twips::windowTop(&first), Twips::windowWidth(&first),
                          Twips::windowHeight(&first));
        EXPECT_EQ(kept, twips);
        Twips::setWindowRect(&first, kept);
        QApplication::processEvents();
        EXPECT_EQ(first.frameGeometry(), outer) << round;
    }

    QWidget second;
    Twips::setWindowRect(&second, twips);
    second.show();
    EXPECT_EQ(second.frameGeometry(), outer);  // right before the frame came
}

// A window centred on its screen and a rectangle beyond the screen, both
// within the available area, frame and all.
TEST(TwipsTest, CentredAndClampedWindowsLieOnTheScreenWithTheirFrames)
{
    EnsureApp();
    QWidget w;
    w.show();
    QApplication::processEvents();
    const QRect avail = w.screen()->availableGeometry();
    Twips::centreWindow(&w, QSizeF(6000, 4500));
    QApplication::processEvents();
    EXPECT_EQ(w.frameGeometry().size(), QSize(Twips::toPxX(6000), Twips::toPxY(4500)));
    EXPECT_LE(std::abs(w.frameGeometry().center().x() - avail.center().x()), 1);
    EXPECT_LE(std::abs(w.frameGeometry().center().y() - avail.center().y()), 1);
    Twips::setWindowRect(&w, QRectF(-1e6, 3e5, 1e9, 1e9));
    QApplication::processEvents();
    EXPECT_EQ(w.frameGeometry(), avail);
}

TEST(AccessibleNames, ALabelNamesItsFieldAPictureButtonItsToolTip)
{
    EnsureApp();
    QWidget w;
    QLabel label(QStringLiteral("&Zoom"), &w);
    QScrollBar bar(Qt::Horizontal, &w);
    LabelFor(&label, &bar);
    EXPECT_EQ(label.buddy(), &bar);
    QToolButton picture(&w);
    SetToolTipName(&picture, QStringLiteral("&Center scrollbars"));
    EXPECT_EQ(picture.toolTip(), QStringLiteral("&Center scrollbars"));
    EXPECT_EQ(picture.accessibleName(), QStringLiteral("Center scrollbars"));
}

TEST(StandardDialogs, FiltersInTheDesignsFormBecomeQtFilters)
{
    EXPECT_EQ(QtFileFilter(QStringLiteral("UVO files|*.uvo|All files|*.*")),
              QStringLiteral("UVO files (*.uvo);;All files (*.*)"));
    EXPECT_EQ(QtFileFilter(QStringLiteral("Pictures|*.bmp;*.jpg")), QStringLiteral("Pictures (*.bmp *.jpg)"));
    EXPECT_EQ(QtFileFilter(QString()), QString());
}

}  // namespace
}  // namespace uvo

namespace uvo {
namespace {

TEST(CaptionTagsTest, TaggedControlsShowTheTextOfTheirNumberInTheLanguage)
{
    EnsureApp();
    QWidget w;
    QLabel label(QStringLiteral("Grid"), &w);
    QPushButton button(QStringLiteral("Palette"), &w);
    QAction item(QStringLiteral("Copy"), &w);
    QLabel untagged(QStringLiteral("stays"), &w);
    CaptionTags tags;
    tags.tag(&label, 564);
    tags.tag(&button, 727);
    tags.tag(&item, 114);
    tags.apply(kGermanOffset);
    EXPECT_EQ(label.text(), QStringLiteral("Raster"));
    EXPECT_EQ(CaptionOf(&item), QStringLiteral("Kopieren"));
    EXPECT_EQ(untagged.text(), QStringLiteral("stays"));
    tags.apply(kEnglishOffset);
    EXPECT_EQ(label.text(), QStringLiteral("Grid"));
    EXPECT_EQ(CaptionOf(&button), QStringLiteral("Palette"));
    EXPECT_EQ(CaptionOf(&item), QStringLiteral("Copy"));
    {
        QLabel gone(&w);
        tags.tag(&gone, 564);
    }
    tags.apply(kGermanOffset);  // a control that no longer exists is passed over
    EXPECT_EQ(label.text(), QStringLiteral("Raster"));
}

}  // namespace
}  // namespace uvo

namespace uvo {
namespace {

// A question that lists many lines (the members of a group of 80 objects)
// keeps its box and its buttons on the screen: the text scrolls inside the
// box. A short question, or one long line that the box wraps, stays as it was.
TEST(MessageBoxTest, ATextTallerThanTheScreenScrollsAndTheButtonsStayOnTheScreen)
{
    QString many = QStringLiteral("Do you really want to delete this group?\r\n");
    for (int i = 1; i <= 80; ++i) many += QStringLiteral("    Hangar %1\r\n").arg(i);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        QString text;
        bool scrolls;
    };
    const QString wide = QStringLiteral("The texture folder could not be read. ").repeated(12);
    for (const Case& c : {Case{many, true}, Case{QStringLiteral("Delete Cube  1?"), false}, Case{wide, false}}) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            shown = true;
            EXPECT_LE(box->frameGeometry().height(), screen.height());
            auto* yes = qobject_cast<QPushButton*>(test::FindByName(box, QStringLiteral("Yes"), QAccessible::Button));
            ASSERT_NE(yes, nullptr);
            const QRect onScreen(yes->mapToGlobal(QPoint(0, 0)), yes->size());
            EXPECT_TRUE(screen.contains(onScreen)) << onScreen.y();
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), c.text);  // the whole text, nothing cut
            EXPECT_EQ(box->findChild<QScrollArea*>() != nullptr, c.scrolls);
            yes->click();
        });
        EXPECT_EQ(ShowMessageBox(nullptr, c.text, MsgButtons::YesNo, MsgIcon::Warning, QStringLiteral("UVO - Delete")),
                  MsgResult::Yes);
        EXPECT_TRUE(shown);
    }
}

}  // namespace
}  // namespace uvo

// ---- the fitting rules ------------------------------------------------------------------

namespace uvo {
namespace {

QWidget* Box(QWidget* parent, int x, int y, int w, int h)
{
    auto* b = new QWidget(parent);
    b->setGeometry(x, y, w, h);
    return b;
}

// Rows keep apart downwards as one, and move only what lies in the columns
// of what reached into them; columns keep apart across, with their gap.
TEST(FittingTest, WhatFollowsAGrownControlMovesByAsMuchAndNoMore)
{
    test::EnsureApp<QApplication>();
    QWidget w;
    // A row of two, a single row below the first (3 px into it), a row
    // below both with a gap of 6, and one beside everything that never moves.
    QWidget* a = Box(&w, 0, 0, 50, 20);
    QWidget* b = Box(&w, 60, 0, 50, 20);
    QWidget* c = Box(&w, 0, 17, 50, 20);
    QWidget* d = Box(&w, 0, 43, 110, 20);
    QWidget* beside = Box(&w, 200, 10, 30, 30);
    EXPECT_EQ(fit::KeepBelow({{a, b}, {c}, {d, beside}}), 3);
    EXPECT_EQ(c->y(), 20);
    EXPECT_EQ(d->y(), 46);  // as far as the row above, the gap of 6 kept
    EXPECT_EQ(beside->y(), 13);  // in the row of d, which moves as one
    EXPECT_EQ(fit::KeepBelow({{a, b}, {c}, {d, beside}}), 0);  // once apart, nothing moves again

    QWidget* left = Box(&w, 0, 100, 52, 20);
    QWidget* right = Box(&w, 50, 100, 20, 20);
    QWidget* below = Box(&w, 50, 130, 20, 20);  // shares no row with `left`
    EXPECT_EQ(fit::KeepRight({{left}, {right}}), 2 + fit::kLabelGap);
    EXPECT_EQ(right->x(), 52 + fit::kLabelGap);
    EXPECT_EQ(fit::KeepRight({{left}, {below}}), 0);
    right->move(50, 100);
    EXPECT_EQ(fit::KeepRight({{left}, {right}}, 0), 2);
    // From a right edge inwards: the one further in moves left.
    QWidget* cancel = Box(&w, 300, 200, 70, 20);
    QWidget* ok = Box(&w, 240, 200, 64, 20);
    EXPECT_EQ(fit::KeepLeft({{cancel}, {ok}}), 4 + fit::kLabelGap);
    EXPECT_EQ(ok->x(), 240 - 4 - fit::kLabelGap);
}

// A control grows to its text; a frame's contents clear its title and the
// frame holds them.
TEST(FittingTest, AControlGrowsToItsTextAndItsFrameHoldsIt)
{
    test::EnsureApp<QApplication>();
    QWidget w;
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), &w);
    cancel->setGeometry(100, 0, 20, 24);
    const int grew = fit::WideEnough(cancel, true);
    EXPECT_EQ(cancel->width(), fit::CaptionWidth(cancel));
    EXPECT_EQ(cancel->x() + cancel->width(), 120);  // its right edge stays
    EXPECT_GT(grew, 0);
    EXPECT_EQ(fit::WideEnough(cancel, true), 0);
    EXPECT_GT(fit::CaptionWidth(cancel), cancel->fontMetrics().horizontalAdvance(cancel->text()));

    auto* note = new QLabel(QStringLiteral("A text long enough to need three or four lines in this box."), &w);
    note->setWordWrap(true);
    note->setGeometry(0, 40, 80, 10);
    EXPECT_GT(fit::WrapTall(note), 0);
    EXPECT_EQ(note->height(), note->heightForWidth(80));

    auto* frame = new QGroupBox(QStringLiteral("Frame"), &w);
    frame->setGeometry(0, 100, 200, 40);
    QWidget* inside = Box(frame, 8, 2, 100, 30);
    const int down = fit::ClearTitle(frame);
    EXPECT_GT(down, 0);
    EXPECT_EQ(inside->y(), fit::BelowTitle(frame));
    EXPECT_GT(fit::HoldContents(frame), 0);
    EXPECT_GT(frame->height(), inside->y() + inside->height());
    EXPECT_EQ(fit::ClearTitle(frame), 0);
    EXPECT_EQ(fit::HoldContents(frame), 0);
}

// A panel's controls keep their places and nothing of the area shows while
// they fit; where the panel is too small, a bar scrolls to every one of them
// and the keyboard's control comes into view.
TEST(ScrollingContentsTest, APanelTooSmallForItsControlsScrollsToEachOfThem)
{
    test::EnsureApp<QApplication>();
    QWidget w;
    w.resize(300, 300);
    QWidget* panel = Box(&w, 10, 10, 200, 200);
    auto* top = new QPushButton(QStringLiteral("Top"), panel);
    top->setGeometry(10, 10, 80, 24);
    auto* low = new QPushButton(QStringLiteral("Low"), panel);
    low->setGeometry(10, 150, 80, 24);
    ScrollingContents* area = ScrollingContents::inside(panel);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(low->parentWidget(), area->contents());
    EXPECT_EQ(low->mapTo(panel, QPoint(0, 0)), QPoint(10, 150));
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->overflows(Qt::Vertical));

    panel->resize(200, 100);
    QApplication::processEvents();
    EXPECT_TRUE(area->overflows(Qt::Vertical));
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->overflows(Qt::Horizontal));
    EXPECT_TRUE(area->reachRect().contains(low->geometry()));  // with the margin below as above
    EXPECT_EQ(area->reachRect().bottom() + 1, 150 + 24 + 10);
    low->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(area->viewRect().contains(low->geometry()));
    top->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(area->viewRect().contains(top->geometry()));
    EXPECT_EQ(area->verticalScrollBar()->value(), 10);  // as little as brings it in

    panel->resize(200, 200);
    QApplication::processEvents();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(low->mapTo(panel, QPoint(0, 0)), QPoint(10, 150));
}

// A row of controls a pitch apart, in a view as wide as three of them,
// scrolls with its own buttons by whole pitches: no control shows cut.
TEST(ScrollingContentsTest, ARowScrolledByItsButtonsMovesByWholePitches)
{
    test::EnsureApp<QApplication>();
    QWidget w;
    w.resize(400, 100);
    auto* back = new QToolButton(&w);
    auto* forward = new QToolButton(&w);
    auto* area = new ScrollingContents(&w);
    std::vector<QWidget*> tabs;
    for (int i = 0; i < 6; ++i) tabs.push_back(Box(area->contents(), 8 + 60 * i, 2, 50, 20));
    area->setScrollButtons(back, forward, 60);
    area->setRoom(QRect(0, 0, 8 + 60 * 2 + 50 + 8, 24));
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(area->overflows(Qt::Horizontal));
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    auto whole = [&] {
        for (QWidget* t : tabs) {
            const QRect g = t->geometry(), v = area->viewRect();
            if (g.intersects(v) && !v.contains(g)) return false;
        }
        return true;
    };
    forward->click();
    EXPECT_EQ(area->horizontalScrollBar()->value(), 60);
    EXPECT_TRUE(whole());
    area->ensureVisible(tabs[5]);
    EXPECT_EQ(area->horizontalScrollBar()->value(), 180);
    EXPECT_TRUE(area->viewRect().contains(tabs[5]->geometry()));
    EXPECT_TRUE(whole());
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_TRUE(back->isEnabled());
    area->ensureVisible(tabs[1]);
    EXPECT_EQ(area->horizontalScrollBar()->value(), 60);
    EXPECT_TRUE(whole());
}

}  // namespace
}  // namespace uvo
