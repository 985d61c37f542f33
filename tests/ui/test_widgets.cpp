// The control wrappers of the main window: change handlers run when code sets
// a value, a bar may run from a larger Min to a smaller Max, a dragged thumb
// reports on release, and twips are kept as placed.
#include "widgets/changeonset.h"
#include "widgets/twips.h"
#include "model/failure.h"

#include <QApplication>
#include <QWidget>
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
