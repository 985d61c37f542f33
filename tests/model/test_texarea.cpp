// The texture area selection: handles, the move of the whole area, limits,
// fine tuning, the read-outs and the magnifier's source.
#include "windowrules/texarea.h"

#include <gtest/gtest.h>

using namespace uvo;

namespace {

// The area (16, 32)-(143, 95), as the dialog would hold it after a side was loaded.
TexAreaEdit Area(double x1 = 16, double y1 = 32, double x2 = 143, double y2 = 95)
{
    TexAreaEdit a;
    a.X1 = x1;
    a.Y1 = y1;
    a.X2 = x2;
    a.Y2 = y2;
    FangpunkteAusrichten(a);
    return a;
}

// Hover at (hx, hy), then drag with the left button through the points.
void Drag(TexAreaEdit& a, double hx, double hy, std::initializer_list<QPointF> path)
{
    AreaPointerMove(a, Qt::NoButton, hx, hy);
    for (const QPointF& p : path) AreaPointerMove(a, Qt::LeftButton, p.x(), p.y());
}

}  // namespace

TEST(TexAreaTest, CornerHandlesStopAtTheirLimits)
{
    TexAreaEdit a = Area();
    Drag(a, 16, 32, {{100, 40}, {200, 40}});  // handle 0 past the right edge
    EXPECT_EQ(a.X1, 142);                    // X2 - 1: one pixel wide
    EXPECT_EQ(a.Y1, 40);
    EXPECT_TRUE(FineTunePositionText(a, 1000).contains("Width: 001"));
    Drag(a, 142, 40, {{-30, -10}});  // out of the picture to the left and top
    EXPECT_EQ(a.X1, 0);
    EXPECT_EQ(a.Y1, 0);

    a = Area();
    Drag(a, 143, 95, {{400, 300}});  // handle 2 outside to the right and bottom
    EXPECT_EQ(a.X2, 255);
    EXPECT_EQ(a.Y2, 255);
    a = Area();
    Drag(a, 143, 32, {{10, 120}});  // handle 1: X2 and Y1
    EXPECT_EQ(a.X2, 17);
    EXPECT_EQ(a.Y1, 94);
    a = Area();
    Drag(a, 16, 95, {{-5, 10}});  // handle 3: X1 and Y2
    EXPECT_EQ(a.X1, 0);
    EXPECT_EQ(a.Y2, 33);
}

TEST(TexAreaTest, TheWholeAreaMovesWithItsSizeKept)
{
    TexAreaEdit a = Area();
    Drag(a, 80, 60, {{-100, 60}});
    EXPECT_EQ(a.X1, 0);
    EXPECT_EQ(a.X2, 127);
    EXPECT_EQ(a.Y1, 32);
    EXPECT_EQ(a.AnchorX, 64);  // moved by the shift applied, not to the pointer
    // It follows to the right again only from where it stopped.
    AreaPointerMove(a, Qt::LeftButton, 50, 60);
    EXPECT_EQ(a.X1, 0);
    AreaPointerMove(a, Qt::LeftButton, 70, 60);
    EXPECT_EQ(a.X1, 6);
    EXPECT_EQ(a.X2, 133);
    AreaPointerMove(a, Qt::LeftButton, 500, 500);
    EXPECT_EQ(a.X2, 255);
    EXPECT_EQ(a.X2 - a.X1, 127);
    EXPECT_EQ(a.Y2, 255);
    EXPECT_EQ(a.Y2 - a.Y1, 63);
}

TEST(TexAreaTest, HitTestOfHandlesAndInside)
{
    struct Case {
        double x, y;
        int mode;
        AreaCursor cursor;
    };
    const Case cases[] = {
        {16, 60, kAreaDragNone, AreaCursor::Arrow},     // x = X1 is not inside
        {17, 60, kAreaDragWhole, AreaCursor::SizeAll},
        {143, 60, kAreaDragWhole, AreaCursor::SizeAll}, // x = X2 is
        {144, 60, kAreaDragNone, AreaCursor::Arrow},
        {80, 32, kAreaDragNone, AreaCursor::Arrow},     // y = Y1 is not inside
        {80, 95, kAreaDragWhole, AreaCursor::SizeAll},
        {19, 35, 0, AreaCursor::SizeFDiag},             // inside, but within 4 pixels of a corner
        {12, 28, 0, AreaCursor::SizeFDiag},
        {11.5, 32, kAreaDragNone, AreaCursor::Arrow},   // on the handle's border
        {147, 32, 1, AreaCursor::SizeBDiag},
        {143, 99, 2, AreaCursor::SizeFDiag},
        {16, 95, 3, AreaCursor::SizeBDiag},
        {300, 300, kAreaDragNone, AreaCursor::Arrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        TexAreaEdit a = Area();
        const AreaMoveResult r = AreaPointerMove(a, Qt::NoButton, c.x, c.y);
        EXPECT_TRUE(r.setCursor);
        EXPECT_EQ(a.DragMode, c.mode);
        EXPECT_EQ(r.cursor, c.cursor);
        EXPECT_EQ(r.placed, c.mode != kAreaDragNone);
    }
    // Overlapping handles of a narrow area: the lower number wins.
    TexAreaEdit n = Area(100, 100, 104, 104);
    AreaPointerMove(n, Qt::NoButton, 102, 102);
    EXPECT_EQ(n.DragMode, 0);
}

TEST(TexAreaTest, OtherButtonsChangeNothingAndTheLeftOneHidesTheHandles)
{
    TexAreaEdit a = Area();
    AreaPointerMove(a, Qt::NoButton, 16, 32);
    AreaMoveResult r = AreaPointerMove(a, Qt::RightButton, 200, 200);
    EXPECT_EQ(a.X1, 16);
    EXPECT_EQ(a.Y1, 32);
    EXPECT_TRUE(a.HandlesVisible);
    EXPECT_FALSE(r.handlesChanged);
    EXPECT_FALSE(r.setCursor);
    AreaPointerMove(a, Qt::LeftButton | Qt::RightButton, 200, 200);
    EXPECT_EQ(a.X1, 16);

    // A left drag that begins outside the area and the handles only hides the handles.
    AreaPointerMove(a, Qt::NoButton, 250, 250);
    r = AreaPointerMove(a, Qt::LeftButton, 100, 100);
    EXPECT_EQ(a.X1, 16);
    EXPECT_EQ(a.X2, 143);
    EXPECT_FALSE(a.HandlesVisible);
    EXPECT_TRUE(r.handlesChanged);
    EXPECT_FALSE(r.placed);
    r = AreaPointerMove(a, Qt::NoButton, 100, 100);
    EXPECT_TRUE(a.HandlesVisible);
    EXPECT_TRUE(r.handlesChanged);

    // The very first drag of a new dialog, without a move before it, takes the top-left corner.
    TexAreaEdit fresh;
    AreaPointerMove(fresh, Qt::LeftButton, 30, 40);
    EXPECT_EQ(fresh.X1, 30);
    EXPECT_EQ(fresh.Y1, 40);
}

TEST(TexAreaTest, ReadOutsAndShapes)
{
    const TexAreaEdit a = Area();
    EXPECT_EQ(FineTunePositionText(a, 1000),
              "X1: 016      X2: 143\r\nY1: 032      Y2: 095\r\nWidth: 127\r\nHeight: 063\r\n");
    EXPECT_EQ(FineTunePositionText(a, 4000),
              QString::fromUtf8("X1: 016      X2: 143\r\nY1: 032      Y2: 095\r\nBreite: 127\r\nHöhe: 063\r\n"));
    EXPECT_EQ(AreaValueTexts(a), (std::array<QString, 6>{"16", "32", "143", "95", "127", "63"}));
    const AreaShapes s = AreaShapesOf(a);
    EXPECT_EQ(s.outline, QRectF(16, 32, 128, 64));
    EXPECT_EQ(s.handles[0], QRectF(11.5, 27.5, 9, 9));
    EXPECT_EQ(s.handles[2], QRectF(138.5, 90.5, 9, 9));
}

TEST(TexAreaTest, EmptyOrInvertedRangesAreCorrectedBeforeDrawing)
{
    TexAreaEdit a = Area(10, 100, 50, 100);  // Y1 = Y2
    EXPECT_EQ(a.Y1, 99);
    EXPECT_EQ(a.Y2, 100);
    a = Area(50, 10, 40, 20);  // a stored X2 below X1 + 1
    EXPECT_EQ(a.X1, 39);
    EXPECT_EQ(a.X2, 40);
    a = Area(0, 0, 0, 0);
    EXPECT_EQ(a.X1, 0);
    EXPECT_EQ(a.X2, 1);
    EXPECT_EQ(a.Y1, 0);
    EXPECT_EQ(a.Y2, 1);
    const AreaShapes s = AreaShapesOf(a);
    EXPECT_GT(s.outline.width(), 0);
    EXPECT_GT(s.outline.height(), 0);
}

TEST(TexAreaTest, FineTuningStopsAtTheLimits)
{
    struct Case {
        int button;
        TexAreaEdit from;
        double x1, y1, x2, y2;
    };
    const Case cases[] = {
        {0, Area(0, 10, 50, 60), 0, 10, 50, 60},     // X1 at 0 stays
        {0, Area(5, 10, 50, 60), 4, 10, 50, 60},
        {2, Area(49, 10, 50, 60), 49, 10, 50, 60},   // X1 = X2 - 1 stays
        {6, Area(5, 10, 255, 60), 5, 10, 255, 60},   // X2 at 255 stays
        {1, Area(5, 10, 50, 60), 5, 9, 50, 60},
        {3, Area(5, 10, 50, 60), 5, 11, 50, 60},
        {4, Area(5, 10, 50, 60), 5, 10, 49, 60},
        {5, Area(5, 10, 50, 11), 5, 10, 50, 11},     // Y2 = Y1 + 1 stays
        {7, Area(5, 10, 50, 255), 5, 10, 50, 255},
        {9, Area(5, 10, 50, 60), 5, 10, 50, 60},     // no such button
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TexAreaEdit a = c.from;
        FineTuneStep(a, c.button);
        EXPECT_EQ(a.X1, c.x1);
        EXPECT_EQ(a.Y1, c.y1);
        EXPECT_EQ(a.X2, c.x2);
        EXPECT_EQ(a.Y2, c.y2);
    }
}

TEST(TexAreaTest, MagnifierSourceIsHalfTheBoxAroundThePointer)
{
    // A magnifier of 178 x 186 pixels; the picture at (176, 4) of the dialog.
    EXPECT_EQ(MagnifierSource(100, 50, QSize(178, 186), QPoint(176, 4)), QRect(232, 8, 89, 93));
    // Near the dialog's edge the rectangle may reach beyond it.
    EXPECT_EQ(MagnifierSource(0, 0, QSize(100, 100), QPoint(0, 0)), QRect(-25, -25, 50, 50));
}
