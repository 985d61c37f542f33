// The texture dialog opened as the Texture tab opens it, for the tests that
// drive it inside its modal run: a program folder with two texture folders
// holding generated bitmaps, objects of any number of sides, and the mouse
// on its controls.
#pragma once

#include "texture/frmtexture.h"

#include "mainwindow/editor.h"
#include "mainwindow/runeditor.h"
#include "model/catalog_reader.h"
#include "platform/bitmaps.h"
#include "platform/texts.h"
#include "support/modal.h"
#include "support/mouse.h"
#include "support/test_app.h"
#include "support/texture_fixture.h"
#include "support/texture_test_view.h"
#include "widgets/changeonset.h"
#include "widgets/optiongroup.h"
#include "widgets/picturebox.h"
#include "widgets/twips.h"
#include "windowrules/texpicture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace uvo::test {

// A 256 x 256 bitmap of four coloured quarters (top left, top right,
// bottom left, bottom right), written by the picture writer as a 24-bit BMP.
inline void WriteQuarters(const QString& file, QRgb tl, QRgb tr, QRgb bl, QRgb br, int size = 256)
{
    QImage img(size, size, QImage::Format_RGB32);
    const int h = size / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) img.setPixel(x, y, y < h ? (x < h ? tl : tr) : (x < h ? bl : br));
    ASSERT_TRUE(img.save(file, "BMP")) << qPrintable(file);
}

constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kYellow = 0xFFFFFF00;

// Every pixel of the picture has this colour.
inline bool AllOf(const QImage& img, QRgb c)
{
    if (img.isNull()) return false;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) | 0xFF000000) != (c | 0xFF000000)) return false;
    return true;
}

class TextureDialog : public TextureFixture {
protected:
    void SetUp() override
    {
        EnsureApp<QApplication>();
        TextureFixture::SetUp();
        settings->write("texture0", st.opts.TexturePaths[0]);
        settings->write("texture1", st.opts.TexturePaths[1]);
        QFile::copy(QStringLiteral(UVO_PROGRAM_DIR "/data/header.dat"), path("program/data/header.dat"));
        WriteQuarters(tex0("a.bmp"), kRed, kRed, kRed, kRed);
        WriteQuarters(tex0("b.bmp"), kBlue, kBlue, kBlue, kBlue);
        WriteQuarters(tex1("c.bmp"), kGreen, kYellow, kGreen, kYellow);
        Write(tex1("d.r8"), QByteArray(65536, '\x07'));
    }
    void TearDown() override
    {
        delete FirstUse<frmTexture>::loaded();
        TextureFixture::TearDown();
    }

    // An object of `sides` sides that the catalogue does not name (its side
    // names are the test's); or a cube of the shipped catalogue.
    ObjectRecord& object(int sides)
    {
        ObjectRecord& o = uvo::test::Setup(st).scene().Objects[0];
        o = ObjectRecord{};
        o.InUse = true;
        o.TypeNo = "1";
        o.ObjectName = "Tower";
        o.SideCount = Int16(sides);
        for (int k = 0; k < sides; ++k) o.Sides[k].SideName = QStringLiteral("Side %1").arg(k);
        uvo::test::Choose(st).selection().SelectedObject = 0;
        return o;
    }
    ObjectRecord& cube()
    {
        for (const char* f : {"uvoobj.dat", "uvoobjstrings.dat", "uvoobjstrings.e.dat"})
            QFile::copy(QStringLiteral(UVO_PROGRAM_DIR "/data/") + f, path("program/data/") + f);
        EXPECT_TRUE(OpenCatalog(st));
        ObjFileRead(st);
        ObjectRecord& o = object(0);
        o.TypeNo = QString::number(FindTypeNumber(st.cat, "cube"));
        o.ObjectName = "Cube  1";
        return o;
    }
    SideRecord& sideOf(int k) { return uvo::test::Setup(st).scene().Objects[0].Sides[k]; }
    static void paint(SideRecord& s, const char* file, int x1 = 0, int y1 = 0, int x2 = 128, int y2 = 128)
    {
        s.TextureFile = QString::fromLatin1(file);
        s.X1 = Int16(x1);
        s.Y1 = Int16(y1);
        s.X2 = Int16(x2);
        s.Y2 = Int16(y2);
    }

    // Opens the dialog as the Texture tab does and runs `steps` inside its
    // modal run; the steps end it (OK, Cancel, the close box), else it is
    // hidden after them. Returns whether the dialog was shown.
    bool open(const std::function<void(frmTexture&)>& steps = {})
    {
        const test::OnShow<frmTexture> on(steps);
        OpenTextureEditor(st, nullptr);
        return on.shown();
    }
    static frmTexture& dialog() { return *FirstUse<frmTexture>::loaded(); }

    // The mouse on a control, in global coordinates (a drag goes to the pressed control).
    static void mouse(QWidget* receiver, QEvent::Type type, QWidget* over, Qt::MouseButtons held)
    {
        MouseAt(receiver, type, over, held);
    }
    static void click(QWidget* w) { ClickOn(w); }
    static QString selectedFile(const frmTexture& w)
    {
        return w.listedFile();
    }
    static void choose(frmTexture& w, const QString& name)
    {
        const QList<QListWidgetItem*> found = test::View(w).lstFiles->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << qPrintable(name);
        test::View(w).lstFiles->setCurrentItem(found[0]);
    }
};

}  // namespace uvo::test
