// The texture dialog opened as the Texture tab opens it, driven inside its
// modal run: the thumbnail strip, the side records kept and dropped, the file
// list, the variant boxes, the kept name of a missing file, the drag of a
// thumbnail, the recent textures and the close box.
#include "model/texvariants.h"
#include "platform/fileio.h"
#include "platform/userfiles.h"
#include "support/accessibility.h"
#include "support/editor_test_view.h"
#include "support/texture_test_view.h"
#include "support/write_faults.h"
#include "texture/frmtexture.h"
#include "texture_dialog.h"
#include "windowrules/texdialog.h"

#include <QAccessibleActionInterface>
#include <QDir>
#include <QKeyEvent>

#include <cerrno>
#include <cstring>

using namespace uvo;
using namespace uvo::test;

namespace {

// The dialog needs a QApplication before it is built, and this runs once ahead of the first test.
class TextureWidgetsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { EnsureApp<QApplication>(); }
};
// GoogleTest owns the registered environment and deletes it; the variable exists only to have the
// call made at start-up.
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new TextureWidgetsEnvironment);

// ---- opening ----------------------------------------------------------------

TEST_F(TextureDialog, ThumbnailsOfA37SideObjectAndTheStripBar)
{
    ObjectRecord& o = object(37);
    paint(o.Sides[0], "a.bmp");
    paint(o.Sides[2], "b.bmp");
    paint(o.Sides[3], "c.bmp", 0, 0, 64, 255);
    o.Sides[3].FlipH = true;  // the mirrored area lies in the yellow half
    o.Sides[4].TextureFile = "*";
    o.Sides[4].Red = 10;
    o.Sides[4].Green = 20;
    o.Sides[4].Blue = 30;
    paint(o.Sides[5], "gone.bmp");
    paint(o.Sides[6], "c.bmp", 0, 0, 64, 255);
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_EQ(w.windowTitle(), "Textures: [Tower]");
        const double tpp = Twips::perPixelX();
        const double strip = 60 + 36 * (795 + 5 * tpp) + 795 + 5 * tpp;
        EXPECT_NEAR(Twips::width(View(w).InnerTex), strip, 0.5);
        EXPECT_NEAR(Twips::width(View(w).ConTex), 9495, 0.5);
        EXPECT_TRUE(View(w).ScrTex->isEnabled());
        EXPECT_NEAR(View(w).ScrTex->max(), strip - 9495, 1);
        // The bar moves the strip.
        View(w).ScrTex->setValue(View(w).ScrTex->max());
        EXPECT_NEAR(Twips::left(View(w).InnerTex), -View(w).ScrTex->max(), 0.5);

        for (int k = 0; k < 37; ++k) {
            EXPECT_FALSE(View(w).ImgTex[k]->isHidden()) << k;
            EXPECT_EQ(View(w).labTex[k]->text(), QStringLiteral("Side %1").arg(k));
            EXPECT_EQ(View(w).ImgTex[k]->accessibleName(), QStringLiteral("Side %1").arg(k));
        }
        EXPECT_TRUE(AllOf(View(w).ImgTex[0]->picture(), kRed));  // side 0 shows its own bitmap
        EXPECT_TRUE(AllOf(View(w).ImgTex[2]->picture(), kBlue));
        EXPECT_TRUE(AllOf(View(w).ImgTex[3]->picture(), kYellow));
        EXPECT_TRUE(AllOf(View(w).ImgTex[6]->picture(), kGreen));
        EXPECT_FALSE(View(w).ImgTex[4]->hasPicture());
        EXPECT_EQ(View(w).ImgTex[4]->background(), QColor(10, 20, 30));
        const QImage none = frmTexture::TransparentIcon();
        EXPECT_EQ(View(w).ImgTex[1]->picture(), none);  // not painted
        EXPECT_EQ(View(w).ImgTex[5]->picture(), none);  // in no texture folder
        // Side 0 is on show, framed, its label underlined.
        EXPECT_EQ(View(w).CurrentSide, 0);
        EXPECT_TRUE(View(w).labTex[0]->font().underline());
        EXPECT_FALSE(View(w).labTex[1]->font().underline());
        // The frame, 4 pixels wide, lies over the thumbnail's edge.
        EXPECT_EQ(View(w).shpTexSel->geometry(), View(w).ImgTex[0]->geometry());
        EXPECT_EQ(selectedFile(w), "a.bmp");
        EXPECT_EQ(View(w).labHinweis->text(), "FS2000 texture: a.bmp ( 256x256 ) ");
        EXPECT_EQ(View(w).labBitmapFormat->text(), "24-bit Bitmap");
        EXPECT_EQ(View(w).labTexturePath->text(), tex0(""));
        View(w).butCancel->click();
    }));

    // One side: one thumbnail and no bar.
    object(1);
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_FALSE(View(w).ImgTex[0]->isHidden());
        EXPECT_TRUE(View(w).ImgTex[1]->isHidden());
        EXPECT_FALSE(View(w).ScrTex->isEnabled());
        EXPECT_EQ(Twips::left(View(w).InnerTex), 0);
        View(w).butCancel->click();
    }));
}

TEST_F(TextureDialog, AMissingTextureFolderIsReportedAndNoDialogShown)
{
    // A first run: neither folder is set yet; the folders the start-up took
    // in their place exist, so the dialog opens.
    object(6);
    settings->remove("texture0");
    settings->remove("texture1");
    EXPECT_TRUE(open([](frmTexture& w) { View(w).butCancel->click(); }));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();

    settings->write("texture0", path("gone") + "/");
    EXPECT_FALSE(open());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "Texture path " + path("gone") +
                                  "/ not found. Please set up a correct texture path. Menu Project->Options...->Paths");

    settings->write("texture0", st.opts.TexturePaths[0]);
    settings->write("texture1", path("nowhere") + "/");
    ui.messages.clear();
    EXPECT_FALSE(open());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Texture path " + path("nowhere") + "/ not found."));
}

// A folder is used only as an absolute path to an existing folder: a
// relative one (which would name a folder below wherever the program was
// started) is reported missing as a missing one is, and nothing is listed
// from it.
TEST_F(TextureDialog, ARelativeTextureFolderIsReportedAndNotListed)
{
    object(1);
    QDir().mkpath(QDir::currentPath() + QStringLiteral("/reltex"));
    WriteQuarters(QDir::currentPath() + QStringLiteral("/reltex/near.bmp"), kRed, kRed, kRed, kRed);
    settings->write("texture1", "reltex/");
    st.opts.TexturePaths[1] = QStringLiteral("reltex/");
    EXPECT_FALSE(open());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Texture path reltex/ not found.")) << ui.messages[0].toStdString();
    EXPECT_FALSE(TextureFileList(st, "*.*").contains("near.bmp"));
    EXPECT_EQ(TexVariantPath(st, "near.bmp", QString()), QString());
    QDir(QDir::currentPath() + QStringLiteral("/reltex")).removeRecursively();
}

// A bitmap whose name a project file cannot hold is listed, but choosing it
// is refused with a message naming the characters: the list goes back to
// the file chosen before, and the side keeps it.
TEST_F(TextureDialog, ABitmapWhoseNameAProjectCannotHoldIsRefused)
{
    WriteQuarters(tex0(QStringLiteral("Łódź.bmp")), kGreen, kGreen, kGreen, kGreen);
    ObjectRecord& o = object(2);
    paint(o.Sides[0], "a.bmp");
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_EQ(View(w).lstFiles->findItems(QStringLiteral("Łódź.bmp"), Qt::MatchExactly).size(), 1);
        choose(w, QStringLiteral("Łódź.bmp"));
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0], QStringLiteral("Łódź.bmp cannot be used: its name holds the characters Ł (U+0141), ź (U+017A), "
                                                 "which project files and macros cannot store (they hold only the characters "
                                                 "of Windows-1252). Please rename it or choose another one."));
        EXPECT_EQ(selectedFile(w), "a.bmp");
        EXPECT_TRUE(AllOf(View(w).picBildPicture, kRed));
        // An unpainted side gets no name from it either.
        click(View(w).ImgTex[1]);
        View(w).chkPaint->setValue(1);
        choose(w, QStringLiteral("Łódź.bmp"));
        EXPECT_EQ(ui.messages.size(), 2);
        View(w).butOK->click();
    }));
    EXPECT_EQ(sideOf(0).TextureFile, "a.bmp");
    EXPECT_NE(sideOf(1).TextureFile, QStringLiteral("Łódź.bmp"));
    EXPECT_EQ(Cp1252Unencodable(sideOf(1).TextureFile), QString());
}

// The converted copy of a 4-4-4-4 bitmap and the picture of an FS98 raw
// texture are written into the cache folder; when that fails (a full disk),
// the dialog says why, as every other write does.
TEST_F(TextureDialog, AConvertedPictureThatCannotBeWrittenSaysWhy)
{
    Write(tex0("fs2k.bmp"), Bmp4444{}.bytes());
    ObjectRecord& o = object(2);
    paint(o.Sides[0], "a.bmp");
    for (const char* file : {"fs2k.bmp", "d.r8"}) {
        SCOPED_TRACE(file);
        ui.messages.clear();
        ASSERT_TRUE(open([&](frmTexture& w) {
            ScopedWriteFault full(WriteFault::ShortWrite);
            choose(w, QString::fromLatin1(file));
            EXPECT_TRUE(View(w).picBild->isHidden());
            View(w).butCancel->click();
        }));
        ASSERT_EQ(ui.messages.size(), 1);
        const QString picture = QString::fromLatin1(file) == QLatin1String("d.r8")
                                    ? UserCacheFolder() + QStringLiteral("texture.bmp")
                                    : ConvertedCopyPath(QStringLiteral("fs2k.bmp"));
        EXPECT_TRUE(ui.messages[0].startsWith(QStringLiteral("The converted picture %1 could not be written: ").arg(picture)))
            << ui.messages[0].toStdString();
        EXPECT_TRUE(ui.messages[0].contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << ui.messages[0].toStdString();
    }
    // With room on the disk it shows.
    ui.messages.clear();
    ASSERT_TRUE(open([&](frmTexture& w) {
        choose(w, QStringLiteral("fs2k.bmp"));
        EXPECT_EQ(View(w).picBildPicture, Bmp4444{}.expected());
        View(w).butCancel->click();
    }));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
}

TEST_F(TextureDialog, TheCubeOfTheCatalogueGetsItsSideNames)
{
    cube();
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_EQ(w.windowTitle(), "Textures: [Cube  1]");
        const QStringList names{"South", "East", "North", "West", "Top", "Bottom"};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(View(w).labTex[k]->text(), names[k]);
        EXPECT_TRUE(View(w).ImgTex[6]->isHidden());
        EXPECT_FALSE(View(w).ScrTex->isEnabled());
        // Side 0 is not painted: only the introduction shows.
        EXPECT_EQ(View(w).chkPaint->value(), 0);
        EXPECT_TRUE(View(w).conTexturWahl->isHidden());
        EXPECT_TRUE(View(w).optTexColor[0]->isHidden());
        View(w).butCancel->click();
    }));
}

TEST_F(TextureDialog, TheKeyboardAndAScreenReaderChooseASideByItsName)
{
    cube();
    ASSERT_TRUE(open([&](frmTexture& w) {
        // A screen reader finds the side names as buttons and presses them.
        QAccessibleInterface* east =
            QAccessible::queryAccessibleInterface(FindByName(&w, QStringLiteral("East"), QAccessible::Button));
        ASSERT_NE(east, nullptr);
        ASSERT_NE(east->actionInterface(), nullptr);
        ASSERT_TRUE(east->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        east->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(View(w).CurrentSide, 1);
        EXPECT_TRUE(View(w).labTex[1]->font().underline());
        // Tab reaches a side name; Space and Enter choose it.
        EXPECT_EQ(View(w).labTex[3]->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        for (const auto& [key, side] : {std::pair{Qt::Key_Space, 3}, std::pair{Qt::Key_Return, 4}}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(View(w).labTex[side], &press);
            EXPECT_EQ(View(w).CurrentSide, side);
        }
        View(w).butCancel->click();
    }));
}

// ---- side records -----------------------------------------------------------

TEST_F(TextureDialog, EditsOfALeftSideStayCancelDropsOnlyTheSideOnShow)
{
    object(6);
    ASSERT_TRUE(open([&](frmTexture& w) {
        click(View(w).ImgTex[3]);
        EXPECT_EQ(View(w).CurrentSide, 3);
        View(w).chkPaint->setValue(1);
        choose(w, "b.bmp");
        View(w).chkTrans->setValue(1);
        View(w).area.X1 = 10;
        View(w).area.Y2 = 99;
        click(View(w).labTex[4]);  // leaving side 3 stores it
        EXPECT_EQ(View(w).CurrentSide, 4);
        View(w).chkPaint->setValue(1);
        View(w).texColor->select(1);
        View(w).scrColor[0]->setValue(200);
        View(w).butCancel->click();
    }));
    const SideRecord& s3 = sideOf(3);
    EXPECT_EQ(s3.TextureFile, "b.bmp");
    EXPECT_TRUE(s3.Transparent);
    EXPECT_EQ(s3.X1, 10);
    EXPECT_EQ(s3.Y2, 99);
    EXPECT_EQ(s3.AreaMaxX, 255);
    EXPECT_EQ(sideOf(4).TextureFile, "");  // Cancel dropped side 4's edits
    EXPECT_EQ(sideOf(4).Red, 0);
    EXPECT_EQ(st.RecentTexTags[0], "b.bmp");

    // OK stores the side on show.
    ASSERT_TRUE(open([&](frmTexture& w) {
        click(View(w).ImgTex[4]);
        View(w).chkPaint->setValue(1);
        View(w).texColor->select(1);
        View(w).scrColor[0]->setValue(120);
        EXPECT_EQ(View(w).ImgTex[4]->background(), QColor(120, 0, 0));
        View(w).butOK->click();
    }));
    EXPECT_EQ(sideOf(4).TextureFile, "*");
    EXPECT_EQ(sideOf(4).Red, 120);
}

TEST_F(TextureDialog, PaintingAnUnpaintedSideStartsFromThePreviousSide)
{
    ObjectRecord& o = object(3);
    paint(o.Sides[0], "c.bmp", 16, 32, 143, 95);
    o.Sides[0].FlipV = true;
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_EQ(View(w).chkFlipV->value(), 1);
        click(View(w).ImgTex[1]);
        EXPECT_EQ(View(w).chkPaint->value(), 0);
        EXPECT_TRUE(View(w).conTexturWahl->isHidden());
        EXPECT_EQ(View(w).ImgTex[1]->picture(), frmTexture::TransparentIcon());
        View(w).chkPaint->setValue(1);
        EXPECT_FALSE(View(w).conTexturWahl->isHidden());
        EXPECT_EQ(View(w).texColor->selected(), 0);
        EXPECT_NE(View(w).ImgTex[1]->picture(), frmTexture::TransparentIcon());
        View(w).butOK->click();
    }));
    const SideRecord& s = sideOf(1);
    EXPECT_EQ(s.TextureFile, "c.bmp");
    EXPECT_EQ(s.X1, 16);
    EXPECT_EQ(s.Y2, 95);
    EXPECT_TRUE(s.FlipV);
}

// The file list keeps its choice from one opening to the next; painting an
// unpainted side then shows that file's picture, which the side stores.
TEST_F(TextureDialog, PaintingASideAtTheNextOpeningShowsTheFileStillChosen)
{
    ObjectRecord& o = object(2);
    ASSERT_TRUE(open([&](frmTexture& w) {
        View(w).chkPaint->setValue(1);
        choose(w, "a.bmp");
        View(w).butOK->click();
    }));
    EXPECT_EQ(o.Sides[0].TextureFile, "a.bmp");
    ObjectRecord& other = uvo::test::Setup(st).scene().Objects[1];
    other = o;
    other.ObjectName = "Shed";
    other.Sides[0].TextureFile.clear();
    uvo::test::Choose(st).selection().SelectedObject = 1;
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_EQ(selectedFile(w), "a.bmp");
        EXPECT_TRUE(View(w).picBildPicture.isNull());
        View(w).chkPaint->setValue(1);
        EXPECT_TRUE(AllOf(View(w).picBildPicture, kRed));
        EXPECT_FALSE(View(w).picBild->isHidden());
        EXPECT_TRUE(AllOf(View(w).ImgTex[0]->picture(), kRed));
        EXPECT_EQ(View(w).labHinweis->text(), "FS2000 texture: a.bmp ( 256x256 ) ");
        View(w).butOK->click();
    }));
    EXPECT_EQ(other.Sides[0].TextureFile, "a.bmp");
}

TEST_F(TextureDialog, FlipsMirrorThePictureShownNotTheOneKept)
{
    ObjectRecord& o = object(1);
    paint(o.Sides[0], "c.bmp");
    ASSERT_TRUE(open([&](frmTexture& w) {
        const QImage kept = View(w).picBildPicture;
        EXPECT_EQ(QColor(View(w).picBild->picture().pixel(0, 0)), QColor(kGreen));
        View(w).chkFlipH->setValue(1);
        EXPECT_EQ(QColor(View(w).picBild->picture().pixel(0, 0)), QColor(kYellow));
        EXPECT_EQ(View(w).picBildPicture, kept);
        EXPECT_EQ(View(w).area.X1, 0);
        EXPECT_EQ(View(w).area.X2, 128);
        View(w).butCancel->click();
    }));
}

TEST_F(TextureDialog, AMissingFileKeepsItsNameUntilAnotherIsChosen)
{
    ObjectRecord& o = object(2);
    paint(o.Sides[0], "a.bmp");
    paint(o.Sides[1], "Lost.bmp", 5, 6, 70, 80);
    ASSERT_TRUE(open([&](frmTexture& w) {
        click(View(w).ImgTex[1]);
        EXPECT_EQ(View(w).labHinweis->text(), "File Lost.bmp not found");
        EXPECT_EQ(selectedFile(w), "");           // a.bmp does not stand for it
        EXPECT_TRUE(View(w).picBild->isHidden());
        EXPECT_EQ(View(w).ImgTex[1]->picture(), frmTexture::TransparentIcon());
        click(View(w).ImgTex[0]);                       // stores side 1
    }));
    EXPECT_EQ(sideOf(1).TextureFile, "Lost.bmp");
    EXPECT_EQ(sideOf(1).X2, 70);

    ASSERT_TRUE(open([&](frmTexture& w) {
        click(View(w).ImgTex[1]);
        choose(w, "b.bmp");
        EXPECT_FALSE(View(w).picBild->isHidden());
        View(w).butOK->click();
    }));
    EXPECT_EQ(sideOf(1).TextureFile, "b.bmp");

    // The kept name stays with its side: painting an unpainted side at the
    // next opening does not give it that name.
    sideOf(1).TextureFile = "Lost.bmp";
    ASSERT_TRUE(open([&](frmTexture& w) {
        click(View(w).ImgTex[1]);
        EXPECT_EQ(selectedFile(w), "");
        View(w).butOK->click();
    }));
    ObjectRecord& other = uvo::test::Setup(st).scene().Objects[1];
    other = st.doc.scene().Objects[0];
    other.ObjectName = "Shed";
    other.Sides[0].TextureFile.clear();
    uvo::test::Choose(st).selection().SelectedObject = 1;
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_EQ(View(w).chkPaint->value(), 0);
        View(w).chkPaint->setValue(1);
        View(w).butOK->click();
    }));
    EXPECT_NE(other.Sides[0].TextureFile, "Lost.bmp");
    EXPECT_EQ(sideOf(1).TextureFile, "Lost.bmp");
}

TEST_F(TextureDialog, VariantBoxesFollowLoadBitmapAndTheVariantFiles)
{
    Write(tex1("a_WI.bmp"), "x");
    Write(tex0("A_sp.BMP"), "x");
    ObjectRecord& o = object(1);
    paint(o.Sides[0], "a.bmp");
    o.Sides[0].WinterTex = true;
    o.Sides[0].FallTex = true;

    uvo::test::Setup(st).project().UseLoadBitmap = false;
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_EQ(View(w).labFS2k->text(), "FS2000 (deactivated)");
        for (ChangeOnSetCheckBox* b : View(w).chkFs2k) {
            EXPECT_FALSE(b->isEnabled());
            EXPECT_EQ(b->value(), 0);
        }
        View(w).butOK->click();
    }));
    EXPECT_FALSE(sideOf(0).WinterTex);  // storing cleared the flags
    EXPECT_FALSE(sideOf(0).FallTex);

    sideOf(0).WinterTex = true;
    sideOf(0).FallTex = true;
    uvo::test::Setup(st).project().UseLoadBitmap = true;
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_EQ(View(w).labFS2k->text(), "FS2000");
        // Boxes in the order winter, fall, spring, night.
        EXPECT_TRUE(View(w).chkFs2k[0]->isEnabled());
        EXPECT_FALSE(View(w).chkFs2k[1]->isEnabled());
        EXPECT_TRUE(View(w).chkFs2k[2]->isEnabled());
        EXPECT_FALSE(View(w).chkFs2k[3]->isEnabled());
        EXPECT_EQ(View(w).chkFs2k[0]->value(), 1);
        EXPECT_EQ(View(w).chkFs2k[1]->value(), 1);  // kept while disabled
        View(w).chkFs2k[2]->setValue(1);
        View(w).butOK->click();
    }));
    EXPECT_TRUE(sideOf(0).WinterTex);
    EXPECT_TRUE(sideOf(0).FallTex);
    EXPECT_TRUE(sideOf(0).SpringTex);
    EXPECT_FALSE(sideOf(0).NightTex);
}

// ---- file list ----------------------------------------------------------------

TEST_F(TextureDialog, ANameInBothFoldersIsListedOnceAndLoadedFromTheProgramFolder)
{
    WriteQuarters(tex1("A.BMP"), kGreen, kGreen, kGreen, kGreen);
    ObjectRecord& o = object(1);
    paint(o.Sides[0], "a.bmp");
    ASSERT_TRUE(open([&](frmTexture& w) {
        QStringList listed;
        for (int i = 0; i < View(w).lstFiles->count(); ++i) listed << View(w).lstFiles->item(i)->text();
        EXPECT_EQ(listed, QStringList({"a.bmp", "b.bmp", "c.bmp", "d.r8"}));
        EXPECT_TRUE(AllOf(View(w).picBildPicture, kRed));
        View(w).butCancel->click();
    }));
}

TEST_F(TextureDialog, SearchFileWidensThePatternAndRawTexturesShowThroughTheHeader)
{
    ObjectRecord& o = object(2);
    paint(o.Sides[0], "a.bmp");
    paint(o.Sides[1], "D.R8");
    ASSERT_TRUE(open([&](frmTexture& w) {
        View(w).cmbPattern->setEditText("*.bmp");
        EXPECT_EQ(View(w).lstFiles->count(), 3);
        EXPECT_EQ(selectedFile(w), "a.bmp");  // the side's file stays chosen
        click(View(w).ImgTex[1]);
        EXPECT_EQ(View(w).cmbPattern->currentText(), "*.*");
        EXPECT_EQ(View(w).lstFiles->count(), 4);
        EXPECT_EQ(selectedFile(w), "d.r8");
        EXPECT_EQ(View(w).labHinweis->text(), "FS98 texture: d.r8 ( 256x256 ) ");
        EXPECT_FALSE(View(w).picBild->isHidden());

        // A file of no known kind.
        Write(tex0("notes.txt"), "hello");
        View(w).cmbPattern->setEditText("*.txt");
        choose(w, "notes.txt");
        EXPECT_EQ(View(w).labHinweis->text(), "UVO can't read this file format");
        EXPECT_TRUE(View(w).picBild->isHidden());
        View(w).butCancel->click();
    }));
}

TEST_F(TextureDialog, AConversionShowsItsProgressInTheFormatLine)
{
    // The main window hands the core's progress to the dialog.
    class ProgressUi : public TextureUi {
    public:
        using TextureUi::TextureUi;
        void setConversionProgress(const QString& text) override
        {
            RecordingUi::setConversionProgress(text);
            if (frmTexture* w = FirstUse<frmTexture>::loaded()) seen << View(w).labBitmapFormat->text();
        }
        QStringList seen;
    } progress;
    Editor editor(st);
    progress.window = &editor.services();
    st.ui = &progress;
    Write(tex0("fs2k.bmp"), Bmp4444{}.bytes());
    ObjectRecord& o = object(1);
    paint(o.Sides[0], "fs2k.bmp");
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_EQ(View(w).labBitmapFormat->text(), "16-bit 444 (with transparency channel) Bitmap");
        EXPECT_EQ(View(w).picBildPicture, Bmp4444{}.expected());
        View(w).butCancel->click();
    }));
    st.ui = &ui;
    ui.watch(st.doc);
    ASSERT_EQ(progress.seen.size(), 14);
    EXPECT_EQ(progress.seen.first(), "Conversion: 0% [PLEASE WAIT]");
    EXPECT_EQ(progress.seen.last(), "Conversion: 99% [PLEASE WAIT]");
}

// ---- drag and drop ------------------------------------------------------------

TEST_F(TextureDialog, DroppingSide0OnSide2CopiesItsStoredRecord)
{
    ObjectRecord& o = object(4);
    paint(o.Sides[0], "a.bmp", 1, 2, 100, 200);
    o.Sides[0].FlipV = true;
    o.Sides[0].Alpha = 9;
    ASSERT_TRUE(open([&](frmTexture& w) {
        DragLayer& d = *View(w).drag;
        View(w).area.X2 = 50;  // an edit after the last store is not part of the copy
        // The current side's thumbnail starts a drag and reports no click.
        mouse(View(w).ImgTex[0], QEvent::MouseButtonPress, View(w).ImgTex[0], Qt::LeftButton);
        ASSERT_TRUE(d.dragging());
        EXPECT_EQ(QApplication::overrideCursor()->pixmap().toImage().size(), QSize(32, 32));
        mouse(View(w).ImgTex[0], QEvent::MouseMove, View(w).ImgTex[2], Qt::LeftButton);
        EXPECT_EQ(d.dragIconName(View(w).ImgTex[0]), "dragcopy");
        mouse(View(w).ImgTex[0], QEvent::MouseMove, View(w).labTex[3], Qt::LeftButton);  // leaves side 2
        EXPECT_EQ(d.dragIconName(View(w).ImgTex[0]), "dragno");
        mouse(View(w).ImgTex[0], QEvent::MouseMove, View(w).ImgTex[2], Qt::LeftButton);
        EXPECT_EQ(d.dragIconName(View(w).ImgTex[0]), "dragcopy");
        mouse(View(w).ImgTex[0], QEvent::MouseButtonRelease, View(w).ImgTex[2], Qt::NoButton);
        EXPECT_FALSE(d.dragging());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(View(w).CurrentSide, 2);
        EXPECT_EQ(View(w).chkPaint->value(), 1);
        EXPECT_EQ(selectedFile(w), "a.bmp");
        EXPECT_TRUE(AllOf(View(w).ImgTex[2]->picture(), kRed));
        View(w).butCancel->click();
    }));
    const SideRecord& s2 = sideOf(2);
    EXPECT_EQ(s2.SideName, "Side 2");
    EXPECT_EQ(s2.TextureFile, "a.bmp");
    EXPECT_EQ(s2.X2, 100);
    EXPECT_EQ(s2.Y2, 200);
    EXPECT_TRUE(s2.FlipV);
    EXPECT_EQ(s2.Alpha, 9);
    EXPECT_EQ(sideOf(0).X2, 50);  // the drop's switch stored the dragged side's edit
}

TEST_F(TextureDialog, AnUnpaintedSideOrItsOwnThumbnailTakesNoDrop)
{
    ObjectRecord& o = object(3);
    paint(o.Sides[2], "b.bmp");
    ASSERT_TRUE(open([&](frmTexture& w) {
        DragLayer& d = *View(w).drag;
        // Side 0 is not painted: "dragno" everywhere, and the drop changes nothing.
        mouse(View(w).ImgTex[0], QEvent::MouseButtonPress, View(w).ImgTex[0], Qt::LeftButton);
        mouse(View(w).ImgTex[0], QEvent::MouseMove, View(w).ImgTex[2], Qt::LeftButton);
        EXPECT_EQ(d.dragIconName(View(w).ImgTex[0]), "dragno");
        mouse(View(w).ImgTex[0], QEvent::MouseButtonRelease, View(w).ImgTex[2], Qt::NoButton);
        EXPECT_EQ(View(w).CurrentSide, 0);
        // Dropped on its own thumbnail, and released over no thumbnail.
        click(View(w).ImgTex[2]);
        mouse(View(w).ImgTex[2], QEvent::MouseButtonPress, View(w).ImgTex[2], Qt::LeftButton);
        mouse(View(w).ImgTex[2], QEvent::MouseButtonRelease, View(w).ImgTex[2], Qt::NoButton);
        EXPECT_EQ(View(w).CurrentSide, 2);
        mouse(View(w).ImgTex[2], QEvent::MouseButtonPress, View(w).ImgTex[2], Qt::LeftButton);
        mouse(View(w).ImgTex[2], QEvent::MouseButtonRelease, View(w).butHelp, Qt::NoButton);
        EXPECT_EQ(View(w).CurrentSide, 2);
        // Esc ends a drag without a drop, and leaves the dialog open.
        mouse(View(w).ImgTex[2], QEvent::MouseButtonPress, View(w).ImgTex[2], Qt::LeftButton);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(View(w).ImgTex[2], &esc);
        EXPECT_FALSE(d.dragging());
        EXPECT_TRUE(w.isVisible());
        mouse(View(w).ImgTex[2], QEvent::MouseButtonRelease, View(w).ImgTex[0], Qt::NoButton);
        EXPECT_EQ(View(w).CurrentSide, 2);
        View(w).butCancel->click();
    }));
    EXPECT_EQ(sideOf(0).TextureFile, "");
    EXPECT_EQ(sideOf(1).TextureFile, "");
}

// ---- recent textures, close box, help, captions ---------------------------------

TEST_F(TextureDialog, RecentTexturesMenuAndTheCloseBoxWritesThemAtOnce)
{
    settings->write("RecentTex0", "c.bmp");
    settings->write("RecentTex1", "../up.bmp");  // a name with a folder part is dropped
    settings->write("RecentTex2", "b.bmp");
    ObjectRecord& o = object(2);
    paint(o.Sides[0], "a.bmp");
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_TRUE(View(w).mnuTFile[0]->isVisible());
        EXPECT_EQ(View(w).mnuTFile[0]->text(), "&1 - c.bmp");
        EXPECT_FALSE(View(w).mnuTFile[1]->isVisible());
        EXPECT_EQ(View(w).mnuTFile[2]->text(), "&3 - b.bmp");
        EXPECT_EQ(View(w).mnuCancel->text(), "Cancel");
        View(w).mnuTFile[2]->trigger();
        EXPECT_EQ(selectedFile(w), "b.bmp");
        EXPECT_TRUE(AllOf(View(w).picBildPicture, kBlue));
        View(w).area.X1 = 7;
        click(View(w).ImgTex[1]);  // stores side 0 with b.bmp, which goes to the top
        emit View(w).mnuRecentTex->aboutToShow();
        EXPECT_EQ(View(w).mnuTFile[0]->text(), "&1 - b.bmp");
        w.close();
    }));
    EXPECT_EQ(settings->read("RecentTex0"), "b.bmp");
    EXPECT_EQ(settings->read("RecentTex1"), "c.bmp");
    EXPECT_EQ(settings->read("RecentTex2"), "");
    EXPECT_EQ(sideOf(0).TextureFile, "b.bmp");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FirstUse<frmTexture>::loaded(), nullptr);  // unloaded

    // The next opening loads the dialog anew: the area starts at (0, 0)-(200, 150).
    ASSERT_TRUE(open([&](frmTexture& w) {
        click(View(w).ImgTex[1]);
        EXPECT_EQ(View(w).area.X1, 7);  // side 0's area was loaded and is kept for the unpainted side
        View(w).butCancel->click();
    }));
    sideOf(0).TextureFile.clear();
    delete FirstUse<frmTexture>::loaded();
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_EQ(View(w).area.X1, 0);
        EXPECT_EQ(View(w).area.Y1, 0);
        EXPECT_EQ(View(w).area.X2, 200);
        EXPECT_EQ(View(w).area.Y2, 150);
        View(w).butCancel->click();
    }));
}

TEST_F(TextureDialog, TheExitUnloadsALoadedDialogWhichStoresTheRecentTextures)
{
    // Not loaded in this run: the exit writes nothing.
    UnloadWindows(nullptr);
    EXPECT_FALSE(settings->contains("RecentTex0"));

    ObjectRecord& o = object(1);
    paint(o.Sides[0], "c.bmp");
    ASSERT_TRUE(open([&](frmTexture& w) { View(w).butOK->click(); }));
    ASSERT_NE(FirstUse<frmTexture>::loaded(), nullptr);  // hidden, kept
    EXPECT_FALSE(settings->contains("RecentTex0"));
    UnloadWindows(nullptr);
    EXPECT_EQ(settings->read("RecentTex0"), "c.bmp");
    EXPECT_TRUE(settings->contains("RecentTex9"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FirstUse<frmTexture>::loaded(), nullptr);
}

TEST_F(TextureDialog, EscIsCancelAndThePreviewClosesOverTheFileList)
{
    object(2);
    ASSERT_TRUE(open([&](frmTexture& w) {
        // The restored list reaches from its top down to the pattern box (its
        // design height, 3540 + 120 - 400 twips, would reach 20 twips into it).
        EXPECT_EQ(View(w).lstFiles->y() + View(w).lstFiles->height(), View(w).cmbPattern->y());
        EXPECT_LE(Twips::height(View(w).lstFiles), 3540 + 120 - 400);
        EXPECT_TRUE(View(w).fraPreview->isHidden());
        EXPECT_FALSE(View(w).Timer1.isActive());  // the load stopped the preview timer
        View(w).chkPaint->setValue(1);
        // The preview as the area selection shows it.
        View(w).fraPreview->show();
        View(w).picPreview->show();
        Twips::resize(View(w).lstFiles, Twips::width(View(w).lstFiles), 1480);
        View(w).Timer1.start();
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), View(w).lstFiles->viewport()->mapToGlobal(QPoint(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(View(w).lstFiles->viewport(), &move);
        EXPECT_TRUE(View(w).fraPreview->isHidden());
        EXPECT_TRUE(View(w).picPreview->isHidden());
        EXPECT_FALSE(View(w).Timer1.isActive());
        EXPECT_EQ(View(w).lstFiles->y() + View(w).lstFiles->height(), View(w).cmbPattern->y());
        EXPECT_EQ(View(w).labPoint[6]->text(), "-");
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &esc);
        EXPECT_FALSE(w.isVisible());
    }));
    EXPECT_EQ(sideOf(0).TextureFile, "");  // the side on show was not stored
    ASSERT_NE(FirstUse<frmTexture>::loaded(), nullptr);
}

TEST_F(TextureDialog, HelpOpensTheTexturePageOrSaysItIsMissing)
{
    object(1);
    ASSERT_TRUE(open([&](frmTexture& w) {
        View(w).butHelp->click();
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].endsWith("/help/texture.htm not found!"));
        QDir().mkpath(path("program/help"));
        Write(path("program/help/texture.htm"), "<html></html>");
        View(w).butHelp->click();
        ASSERT_EQ(ui.urls.size(), 1);
        EXPECT_EQ(QFileInfo(ui.urls[0].toLocalFile()).fileName(), "texture.htm");
        View(w).butCancel->click();
    }));
}

TEST_F(TextureDialog, CaptionsInBothLanguagesAndANameForEveryControl)
{
    object(1);
    for (int offset : {1000, 4000}) {
        st.LanguageOffset = offset;
        delete FirstUse<frmTexture>::loaded();
        ASSERT_TRUE(open([&](frmTexture& w) {
            EXPECT_EQ(View(w).chkPaint->text(), Text(601, offset));
            EXPECT_EQ(View(w).butTexCopy->text(), Text(606, offset));
            EXPECT_EQ(View(w).fraPath->title(), Text(602, offset));
            EXPECT_EQ(View(w).tabBottomRight->tabText(1), Text(755, offset));
            EXPECT_EQ(View(w).labIntro->text(), Text(700, offset));
            EXPECT_EQ(w.windowTitle(), Text(600, offset) + " [Tower]");
            for (QWidget* c : w.findChildren<QWidget*>()) {
                const bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QAbstractSlider*>(c)
                                     || qobject_cast<QComboBox*>(c) || qobject_cast<QListWidget*>(c)
                                     || qobject_cast<PictureBox*>(c);
                bool part = false;  // a part of a list, a combo box or the tab strip
                for (QWidget* p = c->parentWidget(); p && p != &w; p = p->parentWidget())
                    part = part || qobject_cast<QAbstractScrollArea*>(p) || qobject_cast<QComboBox*>(p)
                           || qobject_cast<QTabBar*>(p);
                const auto& swatches = View(w).ShpColor;
                const auto& sides = View(w).ImgTex;
                const bool swatch = std::find(swatches.begin(), swatches.end(), c) != swatches.end();
                const bool unusedSide = std::find(sides.begin() + 1, sides.end(), c) != sides.end();
                if (!control || part || swatch || unusedSide) continue;
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
                ASSERT_NE(a, nullptr);
                EXPECT_FALSE(a->text(QAccessible::Name).isEmpty())
                    << c->metaObject()->className() << " " << c->objectName().toStdString();
            }
            for (int i = 0; i < 2; ++i) EXPECT_FALSE(View(w).tabBottomRight->tabText(i).isEmpty());
            View(w).butCancel->click();
        }));
    }
}

TEST_F(TextureDialog, TheTabsSwitchTheOptionAndFineTuningPages)
{
    ObjectRecord& o = object(1);
    paint(o.Sides[0], "a.bmp");
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_TRUE(View(w).fraFineT->isHidden());
        View(w).tabBottomRight->setCurrentIndex(1);
        EXPECT_FALSE(View(w).fraFineT->isHidden());
        View(w).tabBottomRight->setCurrentIndex(0);
        EXPECT_TRUE(View(w).fraFineT->isHidden());
        // The colour option lays the colour page over the texture controls.
        View(w).texColor->select(1);
        EXPECT_FALSE(View(w).conFarbWahl->isHidden());
        View(w).texColor->select(0);
        EXPECT_TRUE(View(w).conFarbWahl->isHidden());
        View(w).butCancel->click();
    }));
}

// What a screen reader finds showing: the introduction only while the side is
// not painted, the texture controls only while the colour page does not cover them.
TEST_F(TextureDialog, ControlsUnderAnotherPageAreNotReportedAsShowing)
{
    ObjectRecord& o = object(2);
    paint(o.Sides[1], "a.bmp");
    const auto showing = [](QWidget* c) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        return a && !a->state().invisible && c->isVisible();
    };
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_EQ(View(w).chkPaint->value(), 0);
        EXPECT_TRUE(showing(View(w).labIntro));
        EXPECT_FALSE(showing(View(w).lstFiles));
        View(w).chkPaint->setValue(1);
        EXPECT_FALSE(showing(View(w).labIntro));
        EXPECT_TRUE(showing(View(w).lstFiles));

        View(w).texColor->select(1);
        for (QWidget* covered : {static_cast<QWidget*>(View(w).lstFiles), static_cast<QWidget*>(View(w).cmbPattern),
                                 static_cast<QWidget*>(View(w).picBild), static_cast<QWidget*>(View(w).chkFlipH),
                                 static_cast<QWidget*>(View(w).chkFs2k[0]),
                                 static_cast<QWidget*>(View(w).tabBottomRight)})
            EXPECT_FALSE(showing(covered)) << covered->metaObject()->className();
        EXPECT_TRUE(showing(View(w).scrColor[0]));
        EXPECT_TRUE(showing(View(w).PicPalette));

        // Back to the texture page, on the fine-tuning tab: its page shows again.
        View(w).texColor->select(0);
        View(w).tabBottomRight->setCurrentIndex(1);
        EXPECT_TRUE(showing(View(w).lstFiles));
        EXPECT_TRUE(showing(View(w).butFineT[0]));
        EXPECT_FALSE(showing(View(w).scrColor[0]));
        View(w).texColor->select(1);
        EXPECT_FALSE(showing(View(w).butFineT[0]));
        View(w).texColor->select(0);
        EXPECT_TRUE(showing(View(w).butFineT[0]));

        // A textured side loaded after a colour side shows its texture controls.
        View(w).texColor->select(1);
        click(View(w).ImgTex[1]);
        EXPECT_EQ(View(w).texColor->selected(), 0);
        EXPECT_TRUE(showing(View(w).lstFiles));
        EXPECT_TRUE(showing(View(w).picBild));
        EXPECT_FALSE(showing(View(w).labIntro));
        View(w).butCancel->click();
    }));
    EXPECT_EQ(sideOf(0).TextureFile, "*");
}

// Narrowing the pattern so that the chosen file is not listed does not take
// the file from the side; widening it again chooses it once more.
TEST_F(TextureDialog, APatternThatHidesTheChosenFileKeepsItForTheSide)
{
    ObjectRecord& o = object(3);
    paint(o.Sides[0], "a.bmp", 10, 20, 100, 120);
    ASSERT_TRUE(open([&](frmTexture& w) {
        EXPECT_EQ(selectedFile(w), "a.bmp");
        View(w).cmbPattern->setEditText("*.r8");
        EXPECT_EQ(View(w).lstFiles->count(), 1);
        EXPECT_EQ(selectedFile(w), "");
        EXPECT_FALSE(View(w).picBild->isHidden());  // the picture stays on show
        View(w).chkFlipH->setValue(1);              // and is drawn again mirrored
        EXPECT_FALSE(View(w).picBild->isHidden());
        EXPECT_EQ(QColor(View(w).picBild->picture().pixel(0, 0)), QColor(kRed));
        click(View(w).ImgTex[1]);  // leaving side 0 stores it
        EXPECT_EQ(sideOf(0).TextureFile, "a.bmp");
        EXPECT_TRUE(sideOf(0).FlipH);
        EXPECT_EQ(sideOf(0).X2, 100);

        click(View(w).ImgTex[0]);  // widens the pattern and chooses a.bmp again
        EXPECT_EQ(View(w).cmbPattern->currentText(), "*.*");
        EXPECT_EQ(selectedFile(w), "a.bmp");

        // Narrowed, then widened by hand: the file is chosen again.
        View(w).cmbPattern->setEditText("*.r8");
        EXPECT_EQ(selectedFile(w), "");
        View(w).cmbPattern->setEditText("*.bmp");
        EXPECT_EQ(selectedFile(w), "a.bmp");

        // Another file picked under a narrow pattern replaces it.
        View(w).cmbPattern->setEditText("*.r8");
        choose(w, "d.r8");
        View(w).butOK->click();
    }));
    EXPECT_EQ(sideOf(0).TextureFile, "d.r8");
}

TEST_F(TextureDialog, TheTextureTabOfTheMainWindowOpensTheDialog)
{
    object(1);
    Editor editor(st);
    ui.window = &editor.services();
    editor.FormLoad();
    int opened = 0;
    const test::OnShow<frmTexture> texture([&](frmTexture& w) {
        ++opened;
        EXPECT_EQ(w.parentWidget(), &editor);
        View(w).butOK->click();
    });
    View(editor).BoxTab(3)->click();
    EXPECT_TRUE(texture.shown());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(View(editor).BoxTab(0)->isChecked());
    ui.window = nullptr;
    delete FirstUse<frmTexture>::loaded();
}

}  // namespace
