// The area of the bitmap chosen in the texture dialog with the mouse on the
// picture and with the fine-tuning buttons, the read-outs, the previews and
// the magnifier; the colour page's palette and the transparency read-out;
// the copy of another side's texture or colour through the copy dialog.
#include "texture_dialog.h"

#include "support/find_named.h"
#include "support/texcopy_test_view.h"
#include "support/texture_test_view.h"
#include "texture/frmtexcopy.h"

#include <QEventLoop>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

using namespace uvo;
using namespace uvo::test;

namespace {

class TextureArea : public TextureDialog {
protected:
    // The mouse over the picture at (x, y) of the picture, with `held` pressed.
    static void over(frmTexture& w, double x, double y, Qt::MouseButtons held = Qt::NoButton)
    {
        const QPointF at = QPointF(x, y) + View(w).picBild->contentsRect().topLeft();
        QMouseEvent e(QEvent::MouseMove, at, View(w).picBild->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(View(w).picBild, &e);
    }
    static void button(QWidget* target, QEvent::Type type, const QPointF& at, Qt::MouseButton which,
                       Qt::MouseButtons held)
    {
        QMouseEvent e(type, at, target->mapToGlobal(at), which, held, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    }
    // A left-button drag over the picture from (x0, y0), where the pointer
    // rested, to (x1, y1).
    static void dragOver(frmTexture& w, double x0, double y0, double x1, double y1)
    {
        over(w, x0, y0);
        const QPointF at = QPointF(x0, y0) + View(w).picBild->contentsRect().topLeft();
        button(View(w).picBild, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        over(w, x1, y1, Qt::LeftButton);
        const QPointF end = QPointF(x1, y1) + View(w).picBild->contentsRect().topLeft();
        button(View(w).picBild, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    }
    static void areaIs(frmTexture& w, double x1, double y1, double x2, double y2)
    {
        EXPECT_EQ(View(w).area.X1, x1);
        EXPECT_EQ(View(w).area.Y1, y1);
        EXPECT_EQ(View(w).area.X2, x2);
        EXPECT_EQ(View(w).area.Y2, y2);
    }
    static void setArea(frmTexture& w, double x1, double y1, double x2, double y2)
    {
        View(w).area.X1 = x1;
        View(w).area.Y1 = y1;
        View(w).area.X2 = x2;
        View(w).area.Y2 = y2;
        w.FangpunkteAusrichten();
    }
    // The control of the dialog that has this accessible name.
    template <typename T>
    static T* named(QWidget& root, const QString& name)
    {
        return qobject_cast<T*>(FindNamed(&root, name, [](QObject* o) { return qobject_cast<T*>(o) != nullptr; }));
    }
    static void wait(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

// ---- the mouse on the picture ---------------------------------------------------

TEST_F(TextureArea, HandlesFollowTheLeftButtonWithinTheirLimits)
{
    ObjectRecord& o = object(1);
    paint(o.Sides[0], "c.bmp", 16, 32, 143, 95);
    ASSERT_TRUE(open([&](frmTexture& w) {
        // Resting on handle 0 picks it; the read-outs show the area.
        over(w, 16, 32);
        EXPECT_EQ(View(w).area.DragMode, 0);
        EXPECT_EQ(View(w).picBild->cursor().shape(), Qt::SizeFDiagCursor);
        const QString values[6] = {"16", "32", "143", "95", "127", "63"};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(View(w).labPoint[i]->text(), values[i]) << i;
        EXPECT_EQ(View(w).labPoint[6]->text(), "16");
        EXPECT_EQ(View(w).labFineTPos->text(),
                  "X1: 016      X2: 143\r\nY1: 032      Y2: 095\r\nWidth: 127\r\nHeight: 063\r\n");

        // Dragged to the right beyond X2 it stops one pixel before it; the
        // handles hide while the button is held.
        const QPointF at = QPointF(16, 32) + View(w).picBild->contentsRect().topLeft();
        button(View(w).picBild, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        over(w, 200, 40, Qt::LeftButton);
        areaIs(w, 142, 40, 143, 95);
        EXPECT_FALSE(View(w).area.HandlesVisible);
        EXPECT_TRUE(View(w).labFineTPos->text().contains("Width: 001"));
        // Out of the picture to the left and top it stops at 0.
        over(w, -30, -30, Qt::LeftButton);
        areaIs(w, 0, 0, 143, 95);
        button(View(w).picBild, QEvent::MouseButtonRelease, QPointF(-30, -30), Qt::LeftButton, Qt::NoButton);
        over(w, 60, 60);
        EXPECT_TRUE(View(w).area.HandlesVisible);

        // Handle 2 out of the picture to the right and bottom gives 255.
        dragOver(w, 143, 95, 400, 300);
        areaIs(w, 0, 0, 255, 255);
        // Handle 1 and handle 3 pick with the other diagonal cursor.
        over(w, 255, 0);
        EXPECT_EQ(View(w).area.DragMode, 1);
        EXPECT_EQ(View(w).picBild->cursor().shape(), Qt::SizeBDiagCursor);
        View(w).butCancel->click();
    }));
}

TEST_F(TextureArea, TheWholeAreaMovesAndStopsAtTheEdgeWithItsSizeKept)
{
    ObjectRecord& o = object(1);
    paint(o.Sides[0], "c.bmp", 40, 50, 120, 90);
    ASSERT_TRUE(open([&](frmTexture& w) {
        over(w, 80, 70);
        EXPECT_EQ(View(w).area.DragMode, kAreaDragWhole);
        EXPECT_EQ(View(w).picBild->cursor().shape(), Qt::SizeAllCursor);
        const QPointF at = QPointF(80, 70) + View(w).picBild->contentsRect().topLeft();
        button(View(w).picBild, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        over(w, 10, 75, Qt::LeftButton);  // 70 to the left: it stops after 40
        areaIs(w, 0, 55, 80, 95);
        over(w, 30, 75, Qt::LeftButton);  // the pointer has not come back to where it stopped
        areaIs(w, 0, 55, 80, 95);
        over(w, 45, 75, Qt::LeftButton);  // 5 beyond that point
        areaIs(w, 5, 55, 85, 95);
        button(View(w).picBild, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);

        // The left and top border pixels are not inside; the right and bottom ones are.
        over(w, 5, 75);
        EXPECT_EQ(View(w).area.DragMode, kAreaDragNone);
        EXPECT_EQ(View(w).picBild->cursor().shape(), Qt::ArrowCursor);
        over(w, 85, 75);
        EXPECT_EQ(View(w).area.DragMode, kAreaDragWhole);
        over(w, 40, 55);
        EXPECT_EQ(View(w).area.DragMode, kAreaDragNone);
        over(w, 40, 95);
        EXPECT_EQ(View(w).area.DragMode, kAreaDragWhole);

        // The right button drags nothing, and the handles stay.
        over(w, 40, 75);
        over(w, 200, 200, Qt::RightButton);
        areaIs(w, 5, 55, 85, 95);
        EXPECT_TRUE(View(w).area.HandlesVisible);
        // A left drag that starts outside changes nothing but hides the handles.
        over(w, 200, 200);
        over(w, 10, 10, Qt::LeftButton);
        areaIs(w, 5, 55, 85, 95);
        EXPECT_FALSE(View(w).area.HandlesVisible);
        View(w).butOK->click();
    }));
    const SideRecord& s = sideOf(0);
    EXPECT_EQ(s.X1, 5);
    EXPECT_EQ(s.Y1, 55);
    EXPECT_EQ(s.X2, 85);
    EXPECT_EQ(s.Y2, 95);
}

TEST_F(TextureArea, AMovePreviewsTheAreaMagnifiesAndTheReleasePaintsTheThumbnail)
{
    WriteQuarters(tex0("q.bmp"), kRed, kGreen, kBlue, kYellow);
    ObjectRecord& o = object(1);
    paint(o.Sides[0], "q.bmp", 0, 0, 255, 255);
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_TRUE(View(w).fraPreview->isHidden());
        // Handle 2 dragged to the middle: the area is the red quarter.
        dragOver(w, 255, 255, 127, 127);
        areaIs(w, 0, 0, 127, 127);
        EXPECT_FALSE(View(w).fraPreview->isHidden());
        EXPECT_FALSE(View(w).picPreview->isHidden());
        EXPECT_FALSE(View(w).picZoom->isHidden());
        // The shortened list ends where the preview begins (its design height,
        // 200 twips less than the preview's top, would reach 100 twips into it).
        EXPECT_EQ(View(w).lstFiles->y() + View(w).lstFiles->height(), View(w).picPreview->y());
        EXPECT_TRUE(View(w).fraOptions->isHidden());  // beneath the preview page, out of Tab's reach
        EXPECT_TRUE(View(w).Timer1.isActive());
        EXPECT_TRUE(AllOf(View(w).picPreview->picture(), kRed));
        EXPECT_TRUE(AllOf(View(w).ImgTex[0]->picture(), kRed));
        // The magnifier shows the dialog around the pointer at twice the size:
        // its middle is the picture's pixel under the pointer.
        over(w, 60, 200);
        const QImage zoom = View(w).picZoom->picture();
        ASSERT_EQ(zoom.size(), View(w).picZoom->contentsRect().size());
        EXPECT_EQ(QColor(zoom.pixel(zoom.width() / 2 + 4, zoom.height() / 2 + 4)), QColor(kBlue));
        // Mirrored left to right, the preview shows what lies in the rectangle on screen.
        View(w).chkFlipH->setValue(1);
        over(w, 60, 60);
        EXPECT_TRUE(AllOf(View(w).picPreview->picture(), kGreen));
        // The timer takes the previews away again and the pointer read-out goes.
        w.Timer1_Timer();
        EXPECT_TRUE(View(w).fraPreview->isHidden());
        EXPECT_EQ(View(w).labPoint[6]->text(), "-");
        View(w).butCancel->click();
    }));

    // Without the magnifier feature the box shows but stays empty.
    st.opts.NoBltFeature = true;
    ASSERT_TRUE(open([&](frmTexture& w) {
        View(w).picZoom->clearPicture();
        over(w, 60, 60);
        EXPECT_FALSE(View(w).picZoom->isHidden());
        EXPECT_FALSE(View(w).picZoom->hasPicture());
        EXPECT_EQ(View(w).picZoom->background(), QColor(64, 64, 64));
        View(w).butCancel->click();
    }));
}

TEST_F(TextureArea, AnEmptyRangeIsShownAndStoredOnePixelHigh)
{
    ObjectRecord& o = object(2);
    paint(o.Sides[0], "c.bmp", 10, 100, 50, 100);
    paint(o.Sides[1], "c.bmp", 60, 20, 30, 80);  // X2 below X1: corrected as Y is
    ASSERT_TRUE(open([&](frmTexture& w) {
        areaIs(w, 10, 99, 50, 100);
        click(View(w).ImgTex[1]);
        areaIs(w, 29, 20, 30, 80);
        View(w).butOK->click();
    }));
    EXPECT_EQ(sideOf(0).Y1, 99);
    EXPECT_EQ(sideOf(0).Y2, 100);
    EXPECT_EQ(sideOf(1).X1, 29);
}

// ---- fine tuning ----------------------------------------------------------------

TEST_F(TextureArea, FineTuningButtonsStepOneEdgeAndStopAtTheLimits)
{
    ObjectRecord& o = object(1);
    paint(o.Sides[0], "c.bmp", 0, 10, 255, 20);
    ASSERT_TRUE(open([&](frmTexture& w) {
        View(w).tabBottomRight->setCurrentIndex(1);
        ASSERT_FALSE(View(w).fraFineT->isHidden());
        struct Case {
            const char* name;
            double x1, y1, x2, y2;
        } cases[] = {
            {"Right edge one pixel to the right", 0, 10, 255, 20},  // X2 = 255 stays
            {"Left edge one pixel to the left", 0, 10, 255, 20},    // X1 = 0 stays
            {"Top edge one pixel up", 0, 9, 255, 20},
            {"Bottom edge one pixel down", 0, 9, 255, 21},
            {"Right edge one pixel to the left", 0, 9, 254, 21},
            {"Left edge one pixel to the right", 1, 9, 254, 21},
            {"Top edge one pixel down", 1, 10, 254, 21},
            {"Bottom edge one pixel up", 1, 10, 254, 20},
        };
        for (const Case& c : cases) {
            QPushButton* b = named<QPushButton>(w, QString::fromLatin1(c.name));
            ASSERT_NE(b, nullptr) << c.name;
            EXPECT_FALSE(b->icon().isNull());
            click(b);
            areaIs(w, c.x1, c.y1, c.x2, c.y2);
        }
        EXPECT_EQ(View(w).labFineTPos->text(),
                  "X1: 001      X2: 254\r\nY1: 010      Y2: 020\r\nWidth: 253\r\nHeight: 010\r\n");
        EXPECT_TRUE(View(w).Timer1.isActive());
        // A left edge one pixel before the right one moves no further.
        setArea(w, 99, 10, 100, 20);
        click(named<QPushButton>(w, "Left edge one pixel to the right"));
        areaIs(w, 99, 10, 100, 20);
        View(w).butOK->click();
    }));
    EXPECT_EQ(sideOf(0).X1, 99);
}

TEST_F(TextureArea, AHeldButtonRepeatsAfterASecondUntilTheDialogHides)
{
    ObjectRecord& o = object(1);
    paint(o.Sides[0], "c.bmp", 0, 0, 100, 100);
    ASSERT_TRUE(open([&](frmTexture& w) {
        View(w).tabBottomRight->setCurrentIndex(1);
        QPushButton* right = named<QPushButton>(w, "Right edge one pixel to the right");
        ASSERT_NE(right, nullptr);
        const QPointF mid = QRectF(right->rect()).center();
        // A short click is one step.
        button(right, QEvent::MouseButtonPress, mid, Qt::LeftButton, Qt::LeftButton);
        wait(200);
        button(right, QEvent::MouseButtonRelease, mid, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(View(w).area.X2, 101);
        EXPECT_FALSE(View(w).FineTuneHeld);

        // Held with the right button: steps after the first second, without a release click.
        button(right, QEvent::MouseButtonPress, mid, Qt::RightButton, Qt::RightButton);
        EXPECT_TRUE(View(w).FineTuneHeld);
        wait(600);
        EXPECT_EQ(View(w).area.X2, 101);
        wait(800);
        const double held = View(w).area.X2;
        EXPECT_GT(held, 102);
        // The dialog hides while the button is still held: the repeat ends.
        w.hide();
        EXPECT_FALSE(View(w).FineTuneHeld);
        EXPECT_FALSE(View(w).fineTuneRepeat.isActive());
        wait(150);
        EXPECT_EQ(View(w).area.X2, held);
    }));
}

// ---- the colour page ------------------------------------------------------------

TEST_F(TextureArea, APalettePickSetsTheBarsAndTheThumbnail)
{
    ObjectRecord& o = object(2);
    o.Sides[1].TextureFile = "*";
    ASSERT_TRUE(open([&](frmTexture& w) {
        click(View(w).ImgTex[1]);
        ASSERT_FALSE(View(w).conFarbWahl->isHidden());
        QImage pal = View(w).PicPalette->picture();
        pal.setPixel(20, 30, qRgb(128, 96, 96));
        View(w).PicPalette->setPicture(pal);
        // Moving over the palette only shows the colour under the pointer.
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 30), View(w).PicPalette->mapToGlobal(QPointF(20, 30)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(View(w).PicPalette, &move);
        EXPECT_EQ(View(w).ShpColor[4]->background(), QColor(128, 96, 96));
        EXPECT_EQ(View(w).scrColor[0]->value(), 0);
        // A right click picks it as a left click does.
        button(View(w).PicPalette, QEvent::MouseButtonPress, QPointF(20, 30), Qt::RightButton, Qt::RightButton);
        EXPECT_EQ(View(w).scrColor[0]->value(), 128);
        EXPECT_EQ(View(w).scrColor[1]->value(), 96);
        EXPECT_EQ(View(w).scrColor[2]->value(), 96);
        EXPECT_EQ(View(w).LabColR->text(), "R 128");
        EXPECT_EQ(View(w).LabColG->text(), "G 96");
        EXPECT_EQ(View(w).LabColB->text(), "B 96");
        EXPECT_EQ(View(w).ShpColor[3]->background(), QColor(128, 96, 96));
        EXPECT_EQ(View(w).ImgTex[1]->background(), QColor(128, 96, 96));
        // Outside the picture (the button held on it) nothing is taken.
        button(View(w).PicPalette, QEvent::MouseButtonPress, QPointF(300, 30), Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(View(w).scrColor[0]->value(), 128);

        // The hidden transparency bar's read-out.
        View(w).scrAlpha->setValue(128);
        EXPECT_EQ(View(w).labAlpha[0]->text(), "Transparence: 50%");
        View(w).scrAlpha->setValue(0);
        EXPECT_EQ(View(w).labAlpha[0]->text(), "Transparence: opaque");
        View(w).butOK->click();
    }));
    EXPECT_EQ(sideOf(1).Red, 128);
    EXPECT_EQ(sideOf(1).Blue, 96);
}

// ---- the copy dialog --------------------------------------------------------------

TEST_F(TextureArea, CopyingAColourOntoTheSideOnShowAndOkOnlyForAnotherSide)
{
    ObjectRecord& o = object(3);
    paint(o.Sides[0], "c.bmp", 16, 32, 143, 95);
    o.Sides[1].TextureFile = "*";
    o.Sides[1].Red = 10;
    o.Sides[1].Green = 20;
    o.Sides[1].Blue = 30;
    bool copyShown = false;
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_TRUE(View(w).butTexCopy->isEnabled());
        test::WhenShown<frmTexCopy>(
            [&](frmTexCopy& c) {
                const auto v = View(c);
                EXPECT_EQ(c.windowTitle(), "Copy texture from...");
                EXPECT_EQ(v.cmbObject->currentText(), "Tower");
                EXPECT_EQ(v.lstTextur->count(), 3);
                EXPECT_EQ(v.lstTextur->currentRow(), 0);
                EXPECT_EQ(v.txtTextur->toPlainText(), "Side 0\nc.bmp\nX1= 016   X2= 143\nY1= 032   Y2= 095\n");
                EXPECT_FALSE(v.butOK->isEnabled());  // the side being edited itself
                v.lstTextur->setCurrentRow(2);
                EXPECT_EQ(v.txtTextur->toPlainText(), "No texture");
                EXPECT_FALSE(v.butOK->isEnabled());
                v.lstTextur->setCurrentRow(1);
                EXPECT_EQ(v.txtTextur->toPlainText(), "Side 1\nColor:\nR 010\nG 020\nB 030\n");
                EXPECT_TRUE(v.butOK->isEnabled());
                v.butOK->click();
            },
            &copyShown);
        View(w).butTexCopy->click();
        EXPECT_TRUE(copyShown);
        // The colour page with the copied colour, not yet stored.
        EXPECT_EQ(View(w).texColor->selected(), 1);
        EXPECT_FALSE(View(w).conFarbWahl->isHidden());
        EXPECT_EQ(View(w).scrColor[0]->value(), 10);
        EXPECT_EQ(View(w).scrColor[2]->value(), 30);
        EXPECT_EQ(View(w).ImgTex[0]->background(), QColor(10, 20, 30));
        EXPECT_EQ(sideOf(0).TextureFile, "c.bmp");
        View(w).butOK->click();
    }));
    EXPECT_EQ(sideOf(0).TextureFile, "*");
    EXPECT_EQ(sideOf(0).Green, 20);
}

TEST_F(TextureArea, CopyingATextureTakesFileAreaFlipsAndFlags)
{
    WriteQuarters(tex0("q.bmp"), kRed, kGreen, kBlue, kYellow);
    ObjectRecord& o = object(2);
    o.Sides[0].TextureFile = "*";
    paint(o.Sides[1], "q.bmp", 128, 0, 255, 127);
    o.Sides[1].FlipV = true;
    o.Sides[1].Transparent = true;
    o.Sides[1].Alpha = 77;
    ASSERT_TRUE(open([&](frmTexture& w) {
        test::WhenShown<frmTexCopy>([&](frmTexCopy& c) {
            View(c).lstTextur->setCurrentRow(1);
            View(c).butOK->click();
        });
        View(w).butTexCopy->click();
        EXPECT_EQ(View(w).texColor->selected(), 0);
        EXPECT_TRUE(View(w).conFarbWahl->isHidden());
        EXPECT_EQ(selectedFile(w), "q.bmp");
        areaIs(w, 128, 0, 255, 127);
        EXPECT_EQ(View(w).chkFlipV->value(), 1);
        EXPECT_EQ(View(w).chkTrans->value(), 1);
        // Mirrored top to bottom the area shows the yellow quarter.
        EXPECT_TRUE(AllOf(View(w).ImgTex[0]->picture(), kYellow));
        View(w).butOK->click();
    }));
    const SideRecord& s = sideOf(0);
    EXPECT_EQ(s.TextureFile, "q.bmp");
    EXPECT_EQ(s.X1, 128);
    EXPECT_TRUE(s.FlipV);
    EXPECT_TRUE(s.Transparent);
    EXPECT_EQ(s.Alpha, 0);  // the transparency byte is not copied
}

TEST_F(TextureArea, CancelEscAndTheCloseBoxOfTheCopyDialogChangeNothing)
{
    ObjectRecord& o = object(2);
    paint(o.Sides[0], "a.bmp", 1, 2, 30, 40);
    paint(o.Sides[1], "b.bmp", 5, 6, 70, 80);
    ASSERT_TRUE(open([&](frmTexture& w) {
        const auto unchanged = [&] {
            EXPECT_EQ(selectedFile(w), "a.bmp");
            areaIs(w, 1, 2, 30, 40);
        };
        test::WhenShown<frmTexCopy>([&](frmTexCopy& c) {
            View(c).lstTextur->setCurrentRow(1);
            View(c).butCancel->click();
        });
        View(w).butTexCopy->click();
        unchanged();
        test::WhenShown<frmTexCopy>([&](frmTexCopy& c) {
            View(c).lstTextur->setCurrentRow(1);
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&c, &esc);
            EXPECT_FALSE(c.isVisible());
            EXPECT_EQ(c.Tag, "False");
        });
        View(w).butTexCopy->click();
        unchanged();
        EXPECT_NE(FirstUse<frmTexCopy>::loaded(), nullptr);  // kept, hidden
        test::WhenShown<frmTexCopy>([&](frmTexCopy& c) {
            View(c).lstTextur->setCurrentRow(1);
            c.close();
        });
        View(w).butTexCopy->click();
        unchanged();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FirstUse<frmTexCopy>::loaded(), nullptr);  // the close box unloaded it
        // The next opening makes it anew, with the other object listed too.
        bool shown = false;
        test::WhenShown<frmTexCopy>(
            [&](frmTexCopy& c) {
                EXPECT_EQ(View(c).lstTextur->currentRow(), 0);
                EXPECT_FALSE(View(c).butOK->isEnabled());
                View(c).butCancel->click();
            },
            &shown);
        View(w).butTexCopy->click();
        EXPECT_TRUE(shown);
        View(w).butCancel->click();
    }));
}

// The copy dialog opens in the middle of the screen, frame and all, and at
// its next opening where the user moved it.
TEST_F(TextureArea, TheCopyDialogOpensInTheMiddleAndAgainWhereTheUserLeftIt)
{
    paint(object(2).Sides[0], "a.bmp", 1, 2, 30, 40);
    ASSERT_TRUE(open([&](frmTexture& w) {
        QPoint moved;
        test::WhenShown<frmTexCopy>([&](frmTexCopy& c) {
            const QRect avail = c.screen()->availableGeometry();
            EXPECT_LE(std::abs(c.frameGeometry().center().x() - avail.center().x()), 1);
            EXPECT_LE(std::abs(c.frameGeometry().center().y() - avail.center().y()), 1);
            moved = c.frameGeometry().topLeft() + QPoint(70, -50);
            c.windowHandle()->setFramePosition(moved);  // dragged by its title bar
            QApplication::processEvents();
            View(c).butCancel->click();
        });
        View(w).butTexCopy->click();
        for (int round = 0; round < 2; ++round) {
            bool shown = false;
            test::WhenShown<frmTexCopy>(
                [&](frmTexCopy& c) {
                    EXPECT_EQ(c.frameGeometry().topLeft(), moved) << round;
                    View(c).butCancel->click();
                },
                &shown);
            View(w).butTexCopy->click();
            EXPECT_TRUE(shown);
        }
        View(w).butCancel->click();
    }));
}

TEST_F(TextureArea, ACopiedTextureInNoFolderKeepsItsNameAndTheExitUnloadsTheCopyDialog)
{
    ObjectRecord& o = object(2);
    paint(o.Sides[0], "a.bmp", 1, 2, 30, 40);
    paint(o.Sides[1], "Lost.bmp", 5, 6, 70, 80);
    ASSERT_TRUE(open([&](frmTexture& w) {
        test::WhenShown<frmTexCopy>([&](frmTexCopy& c) {
            EXPECT_EQ(View(c).Label[0]->buddy(), View(c).cmbObject);  // the object list is named by its label
            View(c).lstTextur->setCurrentRow(1);
            View(c).butOK->click();
        });
        View(w).butTexCopy->click();
        // No other file stands for it.
        EXPECT_EQ(selectedFile(w), "");
        EXPECT_EQ(View(w).labHinweis->text(), "File Lost.bmp not found");
        areaIs(w, 5, 6, 70, 80);
        View(w).butOK->click();
    }));
    EXPECT_EQ(sideOf(0).TextureFile, "Lost.bmp");
    EXPECT_EQ(sideOf(0).X2, 70);

    // The exit unloads the hidden copy dialog with the texture dialog.
    ASSERT_NE(FirstUse<frmTexCopy>::loaded(), nullptr);
    UnloadWindows(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FirstUse<frmTexCopy>::loaded(), nullptr);
    EXPECT_EQ(FirstUse<frmTexture>::loaded(), nullptr);
}

}  // namespace
