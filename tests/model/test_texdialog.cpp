// The texture dialog's rules without a window: the file list, SearchFile,
// the store and load of a side, the variant boxes, the copy dialog's text,
// the colour page and the recent textures.
#include "model/recent.h"
#include "model/texvariants.h"
#include "support/texture_fixture.h"
#include "windowrules/texarea.h"
#include "windowrules/texdialog.h"

using namespace uvo;
using namespace uvo::test;

namespace {

class TexDialogTest : public TextureFixture {
protected:
    void SetUp() override
    {
        TextureFixture::SetUp();
        for (const char* f : {"a.bmp", "Wall.bmp", "x.r8", ".hidden.bmp", "Dup.bmp", "dup.bmp"})
            Write(tex0(f), "x");
        for (const char* f : {"wall.BMP", "b.pat", "readme", "wall_SP.bmp", "wall_fa.BMP"})
            Write(tex1(f), "x");
        QDir().mkpath(tex0("folder.bmp"));
    }
};

SideRecord Textured(const QString& file)
{
    SideRecord s;
    s.SideName = "North";
    s.TextureFile = file;
    s.X1 = 16;
    s.Y1 = 32;
    s.X2 = 143;
    s.Y2 = 95;
    s.FlipH = true;
    s.Transparent = true;
    s.WinterTex = true;
    s.NightTex = true;
    s.Alpha = 40;
    s.Red = 1;
    s.Green = 2;
    s.Blue = 3;
    return s;
}

}  // namespace

TEST_F(TexDialogTest, BothFoldersMakeOneSortedListWithEachNameOnce)
{
    EXPECT_EQ(TextureFileList(st, "*.*"),
              QStringList({"a.bmp", "b.pat", "Dup.bmp", "readme", "Wall.bmp", "wall_fa.BMP", "wall_SP.bmp", "x.r8"}));
    EXPECT_EQ(TextureFileList(st, "*.BMP"),
              QStringList({"a.bmp", "Dup.bmp", "Wall.bmp", "wall_fa.BMP", "wall_SP.bmp"}));
    EXPECT_EQ(TextureFileList(st, "*.r8; *.pat"), QStringList({"b.pat", "x.r8"}));
    EXPECT_EQ(TextureFileList(st, "w*.bmp;*.r8"), QStringList({"Wall.bmp", "wall_fa.BMP", "wall_SP.bmp", "x.r8"}));
    // One folder given twice, and a missing folder.
    st.opts.TexturePaths[1] = st.opts.TexturePaths[0];
    EXPECT_EQ(TextureFileList(st, "*.bmp"), QStringList({"a.bmp", "Dup.bmp", "Wall.bmp"}));
    st.opts.TexturePaths[0] = path("gone") + "/";
    st.opts.TexturePaths[1] = QString();
    EXPECT_EQ(TextureFileList(st, "*.*"), QStringList());
}

TEST_F(TexDialogTest, SearchFileWidensThePatternWhenTheFileIsNotListed)
{
    const QStringList shown = TextureFileList(st, "*.bmp");
    TextureFileSearch r = SearchTextureFile(st, "WALL.bmp", shown, "*.bmp");
    EXPECT_TRUE(r.found);
    EXPECT_FALSE(r.widen);
    EXPECT_EQ(shown.value(r.index), QStringLiteral("Wall.bmp"));

    r = SearchTextureFile(st, "x.r8", shown, "*.bmp");
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.widen);
    EXPECT_EQ(TextureFileList(st, "*.*").value(r.index), QStringLiteral("x.r8"));

    // In no texture folder: nothing changes.
    r = SearchTextureFile(st, "missing.bmp", shown, "*.bmp");
    EXPECT_FALSE(r.found);
    EXPECT_FALSE(r.widen);
    r = SearchTextureFile(st, "../tex1/b.pat", shown, "*.bmp");
    EXPECT_FALSE(r.found);
    EXPECT_FALSE(r.widen);
    // In a folder but never listed (a hidden file).
    r = SearchTextureFile(st, ".hidden.bmp", TextureFileList(st, "*.*"), "*.*");
    EXPECT_FALSE(r.found);
    EXPECT_FALSE(r.widen);
    EXPECT_EQ(FileNotFoundHint(""), QStringLiteral("File  not found"));
}

TEST_F(TexDialogTest, TextureNamesWithAFolderPartNameNoFile)
{
    Write(path("outside.bmp"), "x");
    EXPECT_EQ(TexVariantPath(st, "../outside.bmp", QString()), QString());
    EXPECT_FALSE(TexVariantExists(st, "..", QString()));
    EXPECT_EQ(TexVariantPath(st, "a.bmp", QString()), tex0("a.bmp"));
    EXPECT_TRUE(IsBareFileName("a b.bmp"));
    for (const char* bad : {"", ".", "..", "a/b.bmp", "a\\b.bmp", "/etc/passwd"})
        EXPECT_FALSE(IsBareFileName(bad)) << bad;
}

TEST_F(TexDialogTest, StoringASideByItsKind)
{
    TexAreaEdit a;
    a.X1 = 10.4;
    a.Y1 = 20.5;
    a.X2 = 200;
    a.Y2 = 150;
    SideControls c;
    c.paint = true;
    c.listedFile = "a.bmp";
    c.flipV = true;
    c.variants = {true, false, true, false};  // winter, fall, spring, night
    c.alpha = 128;
    c.red = 9;

    SideRecord s = Textured("old.bmp");
    StoreSide(st, s, c, a);
    EXPECT_EQ(s.TextureFile, "a.bmp");
    EXPECT_EQ(s.X1, 10);
    EXPECT_EQ(s.Y1, 20);  // halves to even
    EXPECT_EQ(s.X2, 200);
    EXPECT_TRUE(s.FlipV);
    EXPECT_FALSE(s.FlipH);
    EXPECT_FALSE(s.Transparent);
    EXPECT_TRUE(s.WinterTex);
    EXPECT_FALSE(s.FallTex);
    EXPECT_TRUE(s.SpringTex);
    EXPECT_FALSE(s.NightTex);
    EXPECT_EQ(s.Alpha, 128);
    EXPECT_EQ(s.Red, 1);  // a textured side keeps its colour
    EXPECT_EQ(s.AreaMaxX, 255);
    EXPECT_EQ(st.RecentTexTags[0], "a.bmp");

    // A colour side: "*" and the colour only.
    c.colour = true;
    SideRecord col = Textured("old.bmp");
    StoreSide(st, col, c, a);
    SideRecord want = Textured("*");
    want.Red = 9;
    want.Green = 0;
    want.Blue = 0;
    want.AreaMaxX = want.AreaMaxY = 255;
    EXPECT_EQ(col, want);

    // Not painted: the name goes, everything else stays.
    c.paint = false;
    SideRecord none = Textured("old.bmp");
    StoreSide(st, none, c, a);
    want = Textured("");
    want.AreaMaxX = want.AreaMaxY = 255;
    EXPECT_EQ(none, want);
    EXPECT_EQ(st.RecentTexTags[1], "");  // only the textured store touched the list
}

TEST_F(TexDialogTest, ASideWhoseFileIsInNoFolderKeepsItsName)
{
    uvo::test::Setup(st).project().UseLoadBitmap = true;
    SideRecord s = Textured("Lost.bmp");
    SideControls c;
    c.listedFile = "a.bmp";  // what the previous side left selected
    TexAreaEdit a;
    LoadSide(st, s, false, c, a);
    EXPECT_EQ(c.keptFile, "Lost.bmp");
    StoreSide(st, s, c, a);
    EXPECT_EQ(s.TextureFile, "Lost.bmp");
    // The designer picks another file.
    c.keptFile.clear();
    StoreSide(st, s, c, a);
    EXPECT_EQ(s.TextureFile, "a.bmp");

    // Nothing selected and nothing kept: the side has no file, and the
    // recent textures are not pushed down by an empty name.
    st.RecentTexTags = {"r0", "r1"};
    c.listedFile.clear();
    StoreSide(st, s, c, a);
    EXPECT_EQ(s.TextureFile, "");
    EXPECT_EQ(st.RecentTexTags[0], "r0");
    EXPECT_EQ(st.RecentTexTags[1], "r1");
}

TEST_F(TexDialogTest, LoadingASidePutsItsValuesIntoTheControls)
{
    SideControls c;
    c.listedFile = "a.bmp";
    c.flipV = true;
    c.red = 77;
    TexAreaEdit a;

    // Textured, LoadBitmap off: the variant boxes are cleared, so a store clears the flags.
    SideRecord s = Textured("Wall.bmp");
    std::optional<VariantBoxes> boxes = LoadSide(st, s, true, c, a);
    ASSERT_TRUE(boxes.has_value());
    EXPECT_TRUE(boxes->uncheckAll);
    EXPECT_EQ(boxes->caption, "FS2000 (deactivated)");
    EXPECT_TRUE(c.paint);
    EXPECT_FALSE(c.colour);
    EXPECT_EQ(c.keptFile, "");
    EXPECT_EQ(a.X1, 16);
    EXPECT_EQ(a.Y2, 95);
    EXPECT_FALSE(c.flipV);
    EXPECT_TRUE(c.flipH);
    EXPECT_TRUE(c.transparent);
    EXPECT_EQ(c.variants, (std::array<bool, 4>{}));
    EXPECT_EQ(c.alpha, 40);
    EXPECT_EQ(c.red, 77);  // the bars keep what they showed
    EXPECT_EQ(s.AreaMaxX, 255);

    // LoadBitmap on: the boxes keep the side's flags, in box order winter, fall, spring, night.
    uvo::test::Setup(st).project().UseLoadBitmap = true;
    s = Textured("Wall.bmp");
    s.FallTex = true;
    boxes = LoadSide(st, s, true, c, a);
    EXPECT_EQ(c.variants, (std::array<bool, 4>{true, true, false, true}));
    EXPECT_EQ(boxes->caption, "FS2000");
    EXPECT_EQ(boxes->enabled, (std::array<bool, 4>{false, true, true, false}));  // wall_fa and wall_SP exist

    // A colour side: the bars, the colour option and the paint box; the area stays.
    s = Textured("*");
    a.X1 = 5;
    EXPECT_FALSE(LoadSide(st, s, false, c, a).has_value());
    EXPECT_TRUE(c.colour);
    EXPECT_TRUE(c.paint);
    EXPECT_EQ(c.red, 1);
    EXPECT_EQ(c.blue, 3);
    EXPECT_EQ(a.X1, 5);
    EXPECT_EQ(s.AreaMaxX, 0);  // loading a colour side does not touch them

    // Not painted: the paint box clears, the texture option, the rest as before.
    s = Textured("");
    LoadSide(st, s, false, c, a);
    EXPECT_FALSE(c.paint);
    EXPECT_FALSE(c.colour);
    EXPECT_EQ(c.listedFile, "a.bmp");
    EXPECT_EQ(a.X1, 5);
}

TEST_F(TexDialogTest, ADroppedSideTakesTheStoredRecordButNotTheName)
{
    SideRecord from = Textured("a.bmp");
    from.AreaMaxX = 255;
    SideRecord to;
    to.SideName = "Roof";
    CopySideRecord(from, to);
    SideRecord want = from;
    want.SideName = "Roof";
    EXPECT_EQ(to, want);
}

TEST_F(TexDialogTest, CopyDialogDescribesTheChosenSide)
{
    uvo::test::Setup(st).scene().Objects[0].InUse = true;
    uvo::test::Setup(st).scene().Objects[1].InUse = true;
    uvo::test::Choose(st).selection().SelectedObject = 0;
    uvo::test::Setup(st).scene().Objects[0].Sides[0] = Textured("a.bmp");
    SideRecord col = Textured("*");
    col.SideName = "Top";
    col.Red = 10;
    col.Green = 20;
    col.Blue = 130;
    uvo::test::Setup(st).scene().Objects[0].Sides[1] = col;
    uvo::test::Setup(st).scene().Objects[1].Sides[0].SideName = "East";

    TexCopyChoice r = TexCopySide(st, 0, 0, 1);
    EXPECT_EQ(r.text, "North\r\na.bmp\r\nX1= 016   X2= 143\r\nY1= 032   Y2= 095\r\n");
    EXPECT_TRUE(r.okEnabled);
    EXPECT_FALSE(TexCopySide(st, 0, 0, 0).okEnabled);  // the side being edited itself
    r = TexCopySide(st, 0, 1, 0);
    EXPECT_EQ(r.text, "Top\r\nColor:\r\nR 010\r\nG 020\r\nB 130\r\n");
    EXPECT_TRUE(r.okEnabled);
    r = TexCopySide(st, 1, 0, 0);
    EXPECT_EQ(r.text, "No texture");
    EXPECT_FALSE(r.okEnabled);
    st.LanguageOffset = 4000;
    EXPECT_EQ(TexCopySide(st, 0, 1, 0).text, "Top\r\nFarbe:\r\nR 010\r\nG 020\r\nB 130\r\n");
    EXPECT_EQ(TexCopySide(st, 1, 0, 0).text, "keine Textur");
}

TEST(TexColourTest, PaletteColourAndTransparencyText)
{
    QImage palette(256, 128, QImage::Format_RGB32);
    palette.fill(qRgb(0, 0, 0));
    palette.setPixel(70, 10, qRgb(128, 96, 96));
    EXPECT_EQ(PaletteColourAt(palette, 70, 10), (RGBBytes{128, 96, 96, 0}));
    EXPECT_FALSE(PaletteColourAt(palette, 256, 10).has_value());
    EXPECT_FALSE(PaletteColourAt(palette, -1, 10).has_value());

    EXPECT_EQ(AlphaText(128, 1000), "Transparence: 50%");
    EXPECT_EQ(AlphaText(255, 1000), "Transparence: 100%");
    EXPECT_EQ(AlphaText(1, 1000), "Transparence: 0%");
    EXPECT_EQ(AlphaText(0, 1000), "Transparence: opaque");
    EXPECT_EQ(AlphaText(0, 4000), "Transparenz: sichtbar");
}

TEST_F(TexDialogTest, RecentTexturesFromTheSettingsAreBareNames)
{
    settings->write("RecentTex0", "wall.bmp");
    settings->write("RecentTex1", "../../etc/passwd");
    settings->write("RecentTex2", "C:\\tex\\a.bmp");
    LoadRecentTextureTags(st);
    EXPECT_EQ(st.RecentTexTags[0], "wall.bmp");
    EXPECT_EQ(st.RecentTexTags[1], "");
    EXPECT_EQ(st.RecentTexTags[2], "");
    RecentTextures(st, "add", "roof.bmp");
    SaveRecentTextureTags(st);
    EXPECT_EQ(settings->read("RecentTex0"), "roof.bmp");
    EXPECT_EQ(settings->read("RecentTex1"), "wall.bmp");
    EXPECT_EQ(settings->read("RecentTex9"), "");
}

TEST_F(TexDialogTest, TheOpeningChecksBothTextureFolders)
{
    // Unset, a folder is the one the start-up took in its place; with none
    // taken either, the message names an empty folder.
    st.opts.TexturePaths[0] = st.opts.TexturePaths[1] = QString();
    EXPECT_EQ(MissingTextureFolderMessage(st),
              "Texture path  not found. Please set up a correct texture path. Menu Project->Options...->Paths");
    st.opts.TexturePaths[0] = st.opts.TexturePaths[1] = path("tex0") + "/";
    EXPECT_EQ(MissingTextureFolderMessage(st), "");
    settings->write("texture0", path("tex0") + "/");
    settings->write("texture1", path("nowhere") + "/");
    EXPECT_EQ(MissingTextureFolderMessage(st), "Texture path " + path("nowhere") +
                                                   "/ not found. Please set up a correct texture path. "
                                                   "Menu Project->Options...->Paths");
    settings->write("texture1", path("TEX1"));  // any case, with or without the final "/"
    EXPECT_EQ(MissingTextureFolderMessage(st), "");
}

TEST(TexStripTest, ThumbnailsOf37Sides)
{
    EXPECT_EQ(ThumbnailLeft(0, 15), 60);
    EXPECT_EQ(ThumbnailLeft(1, 15), 930);
    EXPECT_EQ(ThumbnailStripWidth(37, 15), 32250);
    EXPECT_EQ(ThumbnailStripWidth(1, 15), 930);
}
