// The colour palette dialog as the lamp and line panel opens it: the cells
// from the user's palette file or the shipped one, the bars, the number
// boxes and the swatch, the swatch dragged onto a cell, the cell clicked,
// the hint, OK, Cancel and the close box, and the palette file written.
#include "dialogs/frmpalette.h"

#include "mainwindow/runeditor.h"

#include "support/modal.h"
#include "support/mouse.h"
#include "support/palette_test_view.h"
#include "support/test_app.h"
#include "support/texture_fixture.h"
#include "widgets/changeonset.h"
#include "widgets/draglayer.h"
#include "widgets/picturebox.h"
#include "widgets/twips.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

using namespace uvo;
using namespace uvo::test;

namespace {

// Opens the palette over the fixture's temporary folders, so that a test decides which palette
// files exist. The dialog outlives an opening when it is only hidden, and reads its cells when it
// is built; tests that change the file or the language therefore delete it first.
class Palette : public TextureFixture {
protected:
    void SetUp() override
    {
        EnsureApp<QApplication>();
        TextureFixture::SetUp();
    }
    void TearDown() override
    {
        // A hidden palette would otherwise be carried into the next test. It goes before the base
        // class takes down the state it was opened with; deleting null does nothing when none is
        // loaded.
        delete FirstUse<frmPalette>::loaded();
        TextureFixture::TearDown();
    }
    // Shows the palette preset with `start` and runs `steps` in its modal run
    // (which end it; else it is hidden after them). Returns ShowPalette's result.
    bool show(const RGBBytes& start, const std::function<void(frmPalette&)>& steps)
    {
        // Has to exist before ShowPalette blocks, and needs a name: an unnamed temporary would be
        // destroyed at the end of this line, before the dialog appears.
        const test::OnShow<frmPalette> on(steps);
        return ShowPalette(st, nullptr, start);
    }
    static RGBBytes Rgb(int r, int g, int b)
    {
        RGBBytes c;
        c.Red = Byte(r);
        c.Green = Byte(g);
        c.Blue = Byte(b);
        return c;
    }
    // The event goes to receiver while the position lies over another widget. That is how Qt
    // delivers a drag, where the widget that was pressed keeps getting the mouse events.
    static void mouse(QWidget* receiver, QEvent::Type type, QWidget* over, Qt::MouseButtons held)
    {
        MouseAt(receiver, type, over, held);
    }
    static void click(QWidget* w) { ClickOn(w); }
    QByteArray userFile() const { return Read(UserPaletteFile()); }
};

TEST_F(Palette, NoPaletteFileGives64BlackCellsInRowsOf14AndTheCallersColour)
{
    // The colours below are expected to be black only because there is no file to read them from.
    ASSERT_FALSE(QFile::exists(ShippedPaletteFile(st)));
    show(Rgb(10, 20, 30), [&](frmPalette& w) {
        const auto v = View(w);
        EXPECT_EQ(w.windowTitle(), "Colors");
        EXPECT_EQ(v.fraColor->title(), "Your color");
        EXPECT_EQ(v.fraPalette->title(), "Palette");
        // Counts cells by their top edge. QMap sorts its keys, so the values come out from the top
        // row to the bottom one: four rows of 14 and the remaining 8 make 64.
        QMap<int, int> perRow;
        for (PictureBox* cell : v.labPal) {
            EXPECT_EQ(cell->background(), QColor(Qt::black));
            ++perRow[cell->y()];
        }
        ASSERT_EQ(perRow.size(), 5);
        const QList<int> counts = perRow.values();
        EXPECT_EQ(counts, (QList<int>{14, 14, 14, 14, 8}));
        // Bars 0, 1 and 2 are red, green and blue, here 10, 20 and 30.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(v.scrColor[i]->value(), 10 * (i + 1));
        EXPECT_EQ(v.txtColor[1]->text(), "20");
        EXPECT_EQ(v.labColor[2]->text(), "B 30");
        // Each small shape shows its own channel alone, with the other two at 0, while the swatch
        // shows the mixed colour.
        EXPECT_EQ(v.shpColor[0]->background(), QColor(10, 0, 0));
        EXPECT_EQ(v.swatch->background(), QColor(10, 20, 30));
        // Every control has a name.
        for (QWidget* c : w.findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QAbstractSlider*>(c)
                                 || qobject_cast<ChangeOnSetTextBox*>(c) || qobject_cast<PictureBox*>(c);
            // The three shapes are picture boxes too, but they only display a colour, so the check
            // for a name leaves them out.
            const bool shape = std::find(v.shpColor.begin(), v.shpColor.end(), c) != v.shpColor.end();
            if (!control || shape) continue;
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(c)->text(QAccessible::Name).isEmpty())
                << c->objectName().toStdString();
        }
        v.butCancel->click();
    });
}

TEST_F(Palette, TheUsersFileComesFirstAndTheShippedOneOtherwise)
{
    // Puts the shipped palette into the fixture's program folder. No user file exists yet, so this
    // one has to be used.
    QFile::copy(QStringLiteral(UVO_PROGRAM_DIR "/data/uvopal.dat"), path("program/data/uvopal.dat"));
    const PaletteCells shipped = ParsePaletteFile(Read(path("program/data/uvopal.dat")));
    show(Rgb(0, 0, 0), [&](frmPalette& w) {
        const auto v = View(w);
        for (int i = 0; i < kPaletteCells; ++i)
            EXPECT_EQ(v.labPal[i]->background(), QColor(shipped[i].Red, shipped[i].Green, shipped[i].Blue)) << i;
        v.butCancel->click();
    });
    // Without this the next show() would reuse the hidden dialog with the cells it has already
    // read.
    delete FirstUse<frmPalette>::loaded();

    // A file of count 10 fills 10 cells.
    QByteArray ten = PaletteFileBytes(PaletteCells{});
    // Byte 0 holds the number of cells. The cells start at byte 2 and take four bytes each with
    // red first, so cell 3 has its red at 2 + 4 * 3 = 14, and 64 cells make 258 bytes.
    ten[0] = 10;
    for (int i = 0; i < 10; ++i) ten[2 + 4 * i] = char(100 + i);
    QDir().mkpath(UserDataFolder());
    Write(UserPaletteFile(), ten);
    // Both files exist now and the user's wins. Cells 10 to 63 turn black and are not filled up
    // from the shipped file.
    show(Rgb(0, 0, 0), [&](frmPalette& w) {
        const auto v = View(w);
        for (int i = 0; i < kPaletteCells; ++i)
            EXPECT_EQ(v.labPal[i]->background(), i < 10 ? QColor(100 + i, 0, 0) : QColor(Qt::black)) << i;
        v.butCancel->click();
    });
    delete FirstUse<frmPalette>::loaded();

    // A count of 70, and a file of 20 bytes: no fault, the cells the file holds.
    ten[0] = 70;
    // The count now promises more than the 64 cells of the dialog, while the bytes stay the same;
    // reading has to stop at the last cell.
    Write(UserPaletteFile(), ten);
    show(Rgb(0, 0, 0), [&](frmPalette& w) {
        const auto v = View(w);
        EXPECT_EQ(v.labPal[9]->background(), QColor(109, 0, 0));
        EXPECT_EQ(v.labPal[63]->background(), QColor(Qt::black));
        v.butCancel->click();
    });
    delete FirstUse<frmPalette>::loaded();
    // 20 bytes hold (20 - 2) / 4 = 4 whole cells, 0 to 3, and two bytes of the fifth, although the
    // count still says 70.
    Write(UserPaletteFile(), ten.left(20));
    show(Rgb(0, 0, 0), [&](frmPalette& w) {
        const auto v = View(w);
        EXPECT_EQ(v.labPal[3]->background(), QColor(103, 0, 0));   // bytes 14..17
        EXPECT_EQ(v.labPal[4]->background(), QColor(Qt::black));   // only two bytes of it
        v.butCancel->click();
    });
}

TEST_F(Palette, OkGivesTheColourCancelAndTheCloseBoxLeaveIt)
{
    // A value that no opening below uses as its start or choice, so any write to the result would
    // show.
    st.PaletteResult = Rgb(1, 2, 3);
    EXPECT_FALSE(show(Rgb(9, 9, 9), [&](frmPalette& w) {
        View(w).scrColor[0]->setValue(200);
        View(w).butCancel->click();
    }));
    EXPECT_EQ(st.PaletteResult, Rgb(1, 2, 3));
    EXPECT_FALSE(show(Rgb(9, 9, 9), [&](frmPalette& w) {
        // Escape has to act like Cancel: the dialog is hidden and show() returns false.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &esc);
        EXPECT_FALSE(w.isVisible());
    }));
    EXPECT_TRUE(show(Rgb(9, 9, 9), [&](frmPalette& w) {
        const auto v = View(w);
        // Starting from 9, 9, 9 all three bars are moved, including to both ends of the range, 0
        // and 255.
        v.scrColor[0]->setValue(255);
        v.scrColor[1]->setValue(128);
        v.scrColor[2]->setValue(0);
        v.butOK->click();
    }));
    EXPECT_EQ(st.PaletteResult, Rgb(255, 128, 0));
    // OK and Cancel only hide it: the next opening is the same dialog.
    frmPalette* kept = FirstUse<frmPalette>::loaded();
    EXPECT_FALSE(show(Rgb(9, 9, 9), [&](frmPalette& w) {
        EXPECT_EQ(&w, kept);
        // Unlike the buttons, the close box gets rid of the dialog, but the result of the earlier
        // OK must stay.
        w.close();
    }));
    EXPECT_EQ(st.PaletteResult, Rgb(255, 128, 0));
    // The closed dialog is deleted later, and only this call carries that out here; the check for
    // null depends on it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FirstUse<frmPalette>::loaded(), nullptr);
    // The close box wrote the palette: 64 cells, 258 bytes.
    EXPECT_EQ(userFile().size(), 258);
}

// Follows one colour through the dialog: from the bars to the swatch, by dragging into a cell and
// the user's file, by a click back to the bars, and into a newly built dialog.
TEST_F(Palette, TheSwatchDroppedOnACellIsKeptAndAClickTakesItBack)
{
    show(Rgb(0, 0, 0), [&](frmPalette& w) {
        const auto v = View(w);
        DragLayer& d = *v.drag;
        v.scrColor[0]->setValue(40);
        v.scrColor[1]->setValue(50);
        v.scrColor[2]->setValue(60);
        EXPECT_EQ(d.dragIconName(v.swatch), "dragcopy");
        // From here on every event goes to the swatch, and only the position moves over the cells.
        mouse(v.swatch, QEvent::MouseButtonPress, v.swatch, Qt::LeftButton);
        ASSERT_TRUE(d.dragging());
        // Cell 4 is merely crossed. It must be black again or still at the end, since only the
        // release decides which cell is filled.
        mouse(v.swatch, QEvent::MouseMove, v.labPal[4], Qt::LeftButton);
        mouse(v.swatch, QEvent::MouseMove, v.labHinweis, Qt::LeftButton);  // leaves cell 4
        // The icon follows what lies under the mouse: "dragno" over the hint label, and "dragcopy"
        // again over a cell.
        EXPECT_EQ(d.dragIconName(v.swatch), "dragno");
        mouse(v.swatch, QEvent::MouseMove, v.labPal[5], Qt::LeftButton);
        EXPECT_EQ(d.dragIconName(v.swatch), "dragcopy");
        // No button is held any more at the moment of release, hence NoButton.
        mouse(v.swatch, QEvent::MouseButtonRelease, v.labPal[5], Qt::NoButton);
        EXPECT_FALSE(d.dragging());
        EXPECT_EQ(v.labPal[5]->background(), QColor(40, 50, 60));
        EXPECT_EQ(v.labPal[4]->background(), QColor(Qt::black));
        // The cell is in the user's file at once.
        EXPECT_EQ(ParsePaletteFile(userFile())[5], Rgb(40, 50, 60));
        // A drop beside the cells does nothing.
        mouse(v.swatch, QEvent::MouseButtonPress, v.swatch, Qt::LeftButton);
        mouse(v.swatch, QEvent::MouseButtonRelease, v.labHinweis, Qt::NoButton);
        EXPECT_EQ(v.labPal[6]->background(), QColor(Qt::black));

        // Moves the swatch away to 0, 50, 60, so that the 40 read below can come only from the
        // click on the cell.
        v.scrColor[0]->setValue(0);
        click(v.labPal[5]);
        EXPECT_EQ(v.scrColor[0]->value(), 40);
        EXPECT_EQ(v.scrColor[2]->value(), 60);
        EXPECT_EQ(v.swatch->background(), QColor(40, 50, 60));
        v.butOK->click();
    });
    // The exit leaves the palette loaded; after OK the program ends and
    // starts again: the cell is still there.
    UnloadWindows(nullptr);
    // Carries out any deletion that unloading might have put off, so that the next check really
    // proves the palette was left loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(FirstUse<frmPalette>::loaded(), nullptr);
    // Plays the end of the program. The dialog built next can know the colour only from the file.
    delete FirstUse<frmPalette>::loaded();
    show(Rgb(0, 0, 0), [&](frmPalette& w) {
        EXPECT_EQ(View(w).labPal[5]->background(), QColor(40, 50, 60));
        View(w).butCancel->click();
    });
}

TEST_F(Palette, NumberBoxesMoveTheBarsAndTheHintFollowsTheMouse)
{
    show(Rgb(0, 0, 0), [&](frmPalette& w) {
        const auto v = View(w);
        // Setting the text from code counts as a change too, so the bar and its label follow
        // without any key press.
        v.txtColor[1]->setText("77");
        EXPECT_EQ(v.scrColor[1]->value(), 77);
        EXPECT_EQ(v.labColor[1]->text(), "G 77");
        // Too large, no number, negative and empty: each leaves the bar at its last valid 77, and
        // the text stays as typed and is not corrected.
        for (const char* typed : {"300", "abc", "-1", ""}) {
            v.txtColor[1]->setText(QString::fromLatin1(typed));
            EXPECT_EQ(v.scrColor[1]->value(), 77) << typed;
            EXPECT_EQ(v.txtColor[1]->text(), QString::fromLatin1(typed));
        }
        EXPECT_EQ(v.labHinweis->text(), "");
        // A move with no button held is plain hovering. The hint is empty until the first one
        // arrives.
        mouse(v.swatch, QEvent::MouseMove, v.swatch, Qt::NoButton);
        EXPECT_EQ(v.labHinweis->text(), st.text(728));
        mouse(v.labColor[0], QEvent::MouseMove, v.labColor[0], Qt::NoButton);
        EXPECT_EQ(v.labHinweis->text(), st.text(728));
        // The free area of the frame, below the bars.
        const QPointF free(6, v.fraColor->height() - 6);
        // Built by hand because the point must lie on the frame itself, 6 pixels in from its lower
        // left corner, and not on one of the controls inside it.
        QMouseEvent move(QEvent::MouseMove, free, v.fraColor->mapToGlobal(free), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(v.fraColor, &move);
        EXPECT_EQ(v.labHinweis->text(), "");
        v.butCancel->click();
    });
    // German.
    delete FirstUse<frmPalette>::loaded();
    // Set while no dialog is loaded, so the one built next takes its texts in German from the
    // start.
    st.LanguageOffset = 4000;
    show(Rgb(0, 0, 0), [&](frmPalette& w) {
        const auto v = View(w);
        EXPECT_EQ(w.windowTitle(), "Farben");
        EXPECT_EQ(v.butCancel->text(), "Abbrechen");
        EXPECT_EQ(v.fraColor->title(), "Ausgewählte Farbe");
        v.butCancel->click();
    });
}

}  // namespace
