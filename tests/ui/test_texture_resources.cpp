// The texture editor's pictures as the window library embeds them.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

// Q_INIT_RESOURCE must be called outside a namespace.
static void InitTextureResources() { Q_INIT_RESOURCE(texture_resources); }

namespace {

QImage Resource(const QString& name)
{
    InitTextureResources();
    return QImage(QStringLiteral(":/texture/") + name + QStringLiteral(".png"));
}

bool Opaque(const QImage& img)
{
    const QImage a = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qAlpha(a.pixel(x, y)) != 255) return false;
    return true;
}

bool Holds(const QImage& img, QRgb colour)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}

}  // namespace

TEST(TextureResources, PaletteTilesMakeThe256By128Palette)
{
    QImage palette(256, 128, QImage::Format_RGB32);
    palette.fill(Qt::black);
    QPainter g(&palette);
    const char* tiles = "ABCDEFGH";
    for (int i = 0; i < 8; ++i) {
        const QImage tile = Resource(QStringLiteral("PAL") + QLatin1Char(tiles[i]));
        SCOPED_TRACE(tiles[i]);
        ASSERT_EQ(tile.size(), QSize(64, 64));
        EXPECT_EQ(tile.format(), QImage::Format_Indexed8);
        EXPECT_TRUE(Opaque(tile));
        g.drawImage((i % 4) * 64, (i / 4) * 64, tile);
    }
    g.end();
    // The shadings start at white; red, green and blue reach their pure colour.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Holds(palette.copy(i * 64, 0, 64, 64), qRgb(255, 255, 255)));
    EXPECT_TRUE(Holds(palette.copy(64, 0, 64, 64), qRgb(255, 0, 0)));
    EXPECT_TRUE(Holds(palette.copy(128, 0, 64, 64), qRgb(0, 255, 0)));
    EXPECT_TRUE(Holds(palette.copy(192, 0, 64, 64), qRgb(0, 0, 255)));
    EXPECT_TRUE(Holds(palette.copy(128, 64, 64, 64), qRgb(255, 255, 0)));
    // The grid of colour blocks: 8 x 8 blocks of 8 pixels.
    const QImage grid = palette.copy(64, 64, 64, 64);
    EXPECT_EQ(grid.pixel(0, 0), grid.pixel(7, 7));
    EXPECT_NE(grid.pixel(0, 0), grid.pixel(8, 0));
    // The hue circle holds every hue around its centre.
    const QImage hue = palette.copy(0, 64, 64, 64);
    QSet<int> hues;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) hues.insert(QColor(hue.pixel(x, y)).hue() / 30);
    EXPECT_EQ(hues.size(), 12);
}

TEST(TextureResources, IconCursorsAndButtonPictures)
{
    const QImage transparent = Resource("TRANSPARENT");
    EXPECT_EQ(transparent.size(), QSize(32, 32));
    EXPECT_EQ(transparent.format(), QImage::Format_Indexed8);
    EXPECT_TRUE(Opaque(transparent));

    for (const char* name : {"dragcopy", "dragno"}) {
        SCOPED_TRACE(name);
        const QImage c = Resource(name);
        EXPECT_EQ(c.size(), QSize(32, 32));
        EXPECT_TRUE(c.hasAlphaChannel());
        EXPECT_EQ(c.text("HotSpotX"), "0");
        EXPECT_EQ(c.text("HotSpotY"), "0");
    }
    EXPECT_NE(Resource("dragcopy"), Resource("dragno"));

    EXPECT_EQ(Resource("fliph").size(), QSize(24, 24));
    EXPECT_EQ(Resource("flipv").size(), QSize(24, 24));
    EXPECT_NE(Resource("flipv"), Resource("fliph"));

    // Eight arrows: left, up, right, down for each of the two corners.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const QImage arrow = Resource(QStringLiteral("finetune%1").arg(i));
        EXPECT_EQ(arrow.size(), QSize(17, 17));
        EXPECT_TRUE(Holds(arrow, qRgb(255, 215, 0)));
        EXPECT_EQ(arrow, Resource(QStringLiteral("finetune%1").arg(i % 4)));
    }
    // The left arrow's point is on the left, the up arrow's at the top.
    const QImage left = Resource("finetune0");
    EXPECT_GT(qAlpha(left.pixel(4, 8)), qAlpha(left.pixel(12, 2)));
    const QImage up = Resource("finetune1");
    EXPECT_GT(qAlpha(up.pixel(8, 4)), qAlpha(up.pixel(2, 12)));
}
