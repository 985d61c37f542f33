#include "frmtexture.h"

#include "frmtexcopy.h"
#include "resources.h"

#include "geometry/vecmath.h"
#include "model/catalog_reader.h"
#include "model/recent.h"
#include "model/texvariants.h"
#include "platform/bitmaps.h"
#include "platform/convert.h"
#include "platform/failure.h"
#include "platform/fileio.h"
#include "platform/scopedflag.h"
#include "platform/shellhelpers.h"
#include "platform/storable.h"
#include "platform/texts.h"
#include "widgets/accessible.h"
#include "widgets/changeonset.h"
#include "widgets/fitting.h"
#include "widgets/optiongroup.h"
#include "widgets/picturebox.h"
#include "widgets/shapes.h"
#include "widgets/twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>

namespace uvo {

namespace {

// Own texts of the dialog (tool tips and names of controls without a caption).
constexpr int kTextFlipV = 2940;
constexpr int kTextFlipH = 2941;
constexpr int kTextSideStrip = 2942;
constexpr int kTextFileList = 2943;
constexpr int kTextPattern = 2944;
constexpr int kTextRecent = 2945;
constexpr int kTextBitmap = 2946;
constexpr int kTextPreview = 2947;
constexpr int kTextMagnifier = 2948;
constexpr int kTextRed = 2949;
constexpr int kTextValue = 2970;  // " value", after a read-out's caption
constexpr int kTextFineTune = 2700;  // 2700..2707, the tool tips of the fine-tuning buttons

// The top of the hidden file list File1 in the file frame, in twips.
constexpr double kFile1Top = 120;
// The design pattern of File1, which the load replaces with "*.*".
const char* const kDesignPattern = "*.r8;*.pat;*.oav;*.bmp";
// The keys of the two tabs of tabBottomRight.
const char* const kTabKeys[2] = {"opt", "finetuning"};
// Text numbers of the tab captions, in the same order as kTabKeys: index i must mean the same tab
// in both.
constexpr int kTabTags[2] = {754, 755};

QString Resource(const char* name) { return TextureResource(QLatin1String(name)); }

// A Qt child widget does not paint its own background unless autoFillBackground is set, so the
// palette colour alone would not show.
void Fill(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Push buttons in a QDialog are auto-default unless told otherwise; Enter, typed in the pattern
// box for example, would then press one of them.
QPushButton* Button(QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QLabel* Label(const QString& text, QWidget* parent, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(align);
    return l;
}

QGroupBox* Frame(QWidget* parent)
{
    auto* g = new QGroupBox(parent);
    g->setFlat(false);
    return g;
}

void Bold(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

// The frame around the current side's thumbnail, in the highlight colour.
class SelectionFrame : public QWidget {
public:
    explicit SelectionFrame(QWidget* parent) : QWidget(parent)
    {
        // The frame reaches past the thumbnail on all four sides, so mouse events on that rim go
        // to the widget beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // A border 4 pixels wide over the edge of the current side's thumbnail.
    static constexpr int kBorder = 4;
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor c = palette().color(QPalette::Highlight);
        const QRect r = rect();
        p.fillRect(QRect(r.left(), r.top(), r.width(), kBorder), c);
        p.fillRect(QRect(r.left(), r.bottom() - kBorder + 1, r.width(), kBorder), c);
        p.fillRect(QRect(r.left(), r.top(), kBorder, r.height()), c);
        p.fillRect(QRect(r.right() - kBorder + 1, r.top(), kBorder, r.height()), c);
    }
};

// The tab strip under the option page: its tabs share its width.
class EvenTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    // The bar's width is divided in whole pixels: a bar 189 wide with two tabs gives 94 to each.
    // Without tabs the base size is used, which avoids a division by zero.
    QSize tabSizeHint(int index) const override
    {
        const QSize base = QTabBar::tabSizeHint(index);
        return QSize(count() > 0 ? width() / count() : base.width(), base.height());
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

// The arrow-and-hourglass pointer for the life of the object.
struct BusyPointer {
    // Qt keeps override cursors on a stack, so these objects may be nested, as when prepare calls
    // FillLstFiles. Copying is ruled out because the second destructor would take a cursor off the
    // stack that is not its own.
    BusyPointer() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

int Whole(double v) { return int(RoundHalfEven(v)); }

}  // namespace

// ====================================================================== load

frmTexture::frmTexture(AppState& st, QWidget* owner)
    : FormDialog(owner, kToolDialog),
      st_(st)
{
    // The drag cursors come first because Form_Load gives dragNo_ to the thumbnails. build must
    // run before Form_Load, which fills the controls and calls their handlers.
    dragCopy_ = DragCursor(QStringLiteral("dragcopy"));
    dragNo_ = DragCursor(QStringLiteral("dragno"));
    build();
    Form_Load();
}

frmTexture::~frmTexture() = default;

// The static image is read from the resources at the first call; later calls return the same
// shared data.
QImage frmTexture::TransparentIcon()
{
    static const QImage icon(Resource("TRANSPARENT"));
    return icon;
}

const SideRecord& frmTexture::side(int k) const
{
    return st_.doc.scene().Objects[st_.doc.selection().SelectedObject].Sides[k];
}

void frmTexture::storeSide(int k, const SideRecord& s)
{
    StoreSideRecord(st_, st_.doc.selection().SelectedObject, k, s);
}

void frmTexture::build()
{
    setObjectName(QStringLiteral("frmTexture"));
    setSizeGripEnabled(false);
    useDesignFont();
    setFixedDesignSize(9495, 6750);

    // Later children lie above earlier ones in Qt, so the order of these calls is also a stacking
    // order: the panel of buildFilePage covers labIntro from buildPaintRow. tagCaptions and
    // connectHandlers need the finished controls. Connecting last also keeps the start values set
    // here from running handlers.
    buildStrip();
    buildPaintRow();
    buildFilePage();
    buildOptionPages();
    buildColourPage();
    buildBottom();
    tagCaptions();
    connectHandlers();
}

// The thumbnail strip, its bar and the frame of the current side.
void frmTexture::buildStrip()
{
    ConTex = new QWidget(this);
    Fill(ConTex, palette().color(QPalette::Dark));
    Twips::place(ConTex, 0, 0, 5775, 1155);
    InnerTex = new QWidget(ConTex);
    Twips::place(InnerTex, 0, 0, 4755, 915);
    shpTexSel = new SelectionFrame(InnerTex);
    shpTexSel->hide();
    captions_.tagName(shpTexSel, 2629);
    ScrTex = new ChangeOnSetScrollBar(Qt::Horizontal, ConTex);
    ScrTex->setMinMax(0, 5000);
    ScrTex->setSmallChange(50);
    ScrTex->setLargeChange(500);
    Twips::place(ScrTex, 0, 900, 5715, 195);
    fit::KeepBelow({{InnerTex}, {ScrTex}});  // the bar below the side names
    SetToolTipName(ScrTex, st_.text(kTextSideStrip));
}

// The painting switch, the texture-or-colour option, the copy button and the introduction.
void frmTexture::buildPaintRow()
{
    chkPaint = new ChangeOnSetCheckBox(QString(), this);
    Bold(chkPaint);
    chkPaint->setValue(1);
    Twips::place(chkPaint, 0, 1260, 3195, 255);
    // Made before the two option buttons so that it lies behind them. They are filled with the
    // same colour, so their own rectangles do not stand out on the shape.
    auto* behind = new ShapeBox(ShapeBox::Kind::RoundedRectangle, this);
    behind->setFill(QColor(225, 225, 255));
    Shape1 = behind;
    Twips::place(Shape1, 3240, 1200, 2355, 375);
    captions_.tagName(Shape1, 2635);
    texColor = new OptionGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(this);
        Fill(o, QColor(225, 225, 255));
        optTexColor[i] = o;
        texColor->add(o);
    }
    Twips::place(optTexColor[0], 3300, 1260, 1215, 255);
    Twips::place(optTexColor[1], 4620, 1260, 915, 255);
    butTexCopy = Button(this);
    Twips::place(butTexCopy, 6540, 1200, 2835, 315);

    labIntro = Label(QString(), this);
    labIntro->setWordWrap(true);
    Twips::place(labIntro, 0, 3000, 7000, 600);
}

// The texture and colour panel: the file frame and the work area.
void frmTexture::buildFilePage()
{
    // chkPaint_Click shows or hides this panel as a whole. Inside it, optTexColor_Click shows
    // either texturePage or conFarbWahl, which share the same place.
    conTexturWahl = new QWidget(this);
    Fill(conTexturWahl, palette().color(QPalette::Window));
    Twips::place(conTexturWahl, 0, 1500, 9435, 4335);
    texturePage = new QWidget(conTexturWahl);
    Twips::place(texturePage, 0, 0, 9435, 4335);

    fraPath = Frame(texturePage);
    Twips::place(fraPath, 60, 0, 2595, 3915);
    lstFiles = new QListWidget(fraPath);
    lstFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    Twips::place(lstFiles, 60, 300, 2475, 2400);
    lstFiles->setAccessibleName(st_.text(kTextFileList));
    // The preview and the file list share the lower part of the frame. showPreviewPage shortens
    // the list when it shows the preview, and Timer1_Timer gives the list its height back.
    picPreview = new PictureBox(fraPath);
    picPreview->setBackground(QColor(64, 64, 64));
    Twips::place(picPreview, 60, 1680, 2475, 2175);
    picPreview->setAccessibleName(st_.text(kTextPreview));
    cmbPattern = new QComboBox(fraPath);
    cmbPattern->setEditable(true);
    // Without NoInsert, Qt would add a typed pattern to the list when Enter is pressed.
    cmbPattern->setInsertPolicy(QComboBox::NoInsert);
    cmbPattern->addItems({QStringLiteral("*.*"), QStringLiteral("*.bmp;*.r8;*.pat"), QStringLiteral("*.bmp")});
    cmbPattern->setEditText(QStringLiteral("*.*"));
    Twips::place(cmbPattern, 60, 3540, 2055, 315);
    SetToolTipName(cmbPattern, st_.text(kTextPattern));
    butRecentTextures = Button(fraPath);
    butRecentTextures->setText(QStringLiteral("..."));
    Twips::place(butRecentTextures, 2160, 3540, 375, 315);
    SetToolTipName(butRecentTextures, st_.text(kTextRecent));

    picBild = new PictureBox(texturePage);
    picBild->setFrameShape(QFrame::Panel);
    picBild->setFrameShadow(QFrame::Sunken);
    picBild->setLineWidth(2);
    picBild->setBackground(palette().color(QPalette::Button));
    // The size is given in pixels: a frame of 2 pixels on each side leaves 260 - 4 = 256 pixels
    // across for the picture.
    Twips::place(picBild, 2640, 60, Twips::fromPxX(260), Twips::fromPxY(260));
    picBild->setAccessibleName(st_.text(kTextBitmap));
    // Without tracking, Qt reports moves only while a button is held, and the pointer shape and
    // the magnifier would not follow a free pointer.
    picBild->setMouseTracking(true);
    // The function reads shapes_ and area at the moment of painting, so code that changes either
    // must call picBild->update() to make the change visible.
    picBild->onPaintOver = [this](QPainter& p) {
        // The selection outline inverts what lies beneath it; the handles sit on its corners.
        QPen dots(Qt::white, 1, Qt::DotLine);
        p.setPen(dots);
        p.setBrush(Qt::NoBrush);
        // White combined with a pixel by exclusive or gives its inverse: (10, 20, 30) becomes
        // (245, 235, 225), so the dots show on dark and light pictures alike.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        // A pen 1 pixel wide draws one pixel more than the rectangle's width: an outline 40 wide
        // would cover 41 pixels. The -1 makes up for it.
        p.drawRect(shapes_.outline.adjusted(0, 0, -1, -1));
        // Back to normal drawing; otherwise the handles would be mixed with the picture too.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (!area.HandlesVisible) return;
        p.setPen(QPen(QColor(0, 96, 0), 1));
        p.setBrush(QColor(192, 255, 192));
        for (const QRectF& h : shapes_.handles) p.drawRoundedRect(h.adjusted(0, 0, -1, -1), 2, 2);
    };
}

// The pages right of the work area: options, fine tuning, the preview with
// the area's read-outs, and the tabs that switch them.
void frmTexture::buildOptionPages()
{
    // The option page.
    fraOptions = Frame(texturePage);
    Fill(fraOptions, palette().color(QPalette::Window));  // the pages lie on each other
    Twips::place(fraOptions, 6540, 0, 2835, 3975);
    labFs98 = Label(QStringLiteral("FS98"), fraOptions);
    Bold(labFs98);
    Twips::place(labFs98, 120, 240, 2595, 225);
    labFlipTex = Label(QString(), fraOptions, Qt::AlignLeft | Qt::AlignVCenter);
    Twips::place(labFlipTex, 120, 480, 1455, 375);
    chkFlipV = new ChangeOnSetCheckBox(QString(), fraOptions);
    chkFlipV->setIcon(QIcon(Resource("flipv")));
    chkFlipV->setIconSize(QSize(24, 24));
    SetToolTipName(chkFlipV, st_.text(kTextFlipV));
    Twips::place(chkFlipV, 1560, 450, 600, 420);
    chkFlipH = new ChangeOnSetCheckBox(QString(), fraOptions);
    chkFlipH->setIcon(QIcon(Resource("fliph")));
    chkFlipH->setIconSize(QSize(24, 24));
    SetToolTipName(chkFlipH, st_.text(kTextFlipH));
    Twips::place(chkFlipH, 2160, 450, 600, 420);
    chkTrans = new ChangeOnSetCheckBox(QString(), fraOptions);
    Twips::place(chkTrans, 120, 1020, 2595, 255);
    labFS2k = Label(QStringLiteral("FS2000"), fraOptions);
    Bold(labFS2k);
    Twips::place(labFS2k, 120, 1500, 2595, 225);
    for (int i = 0; i < 4; ++i) {
        chkFs2k[i] = new ChangeOnSetCheckBox(QString(), fraOptions);
        Twips::place(chkFs2k[i], 120, 1800 + 300 * i, 2595, 255);
    }
    for (int i = 0; i < 3; ++i) {
        labAlpha[i] = Label(QString(), fraOptions, i == 2 ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        labAlpha[i]->hide();
    }
    Twips::place(labAlpha[0], 120, 3120, 2595, 195);
    Twips::place(labAlpha[1], 120, 3720, 1200, 195);
    Twips::place(labAlpha[2], 1785, 3720, 870, 195);
    scrAlpha = new ChangeOnSetScrollBar(Qt::Horizontal, fraOptions);
    scrAlpha->setMinMax(0, 255);
    scrAlpha->setLargeChange(32);
    Twips::place(scrAlpha, 120, 3420, 2535, 255);
    scrAlpha->hide();
    LabelFor(labAlpha[0], scrAlpha);

    // The fine-tuning page: its buttons and the drawing of the area go here.
    fraFineT = Frame(texturePage);
    Fill(fraFineT, palette().color(QPalette::Window));  // the pages lie on each other
    Twips::place(fraFineT, 6540, -60, 2835, 4035);
    labFineT = Label(QString(), fraFineT);
    Bold(labFineT);
    Twips::place(labFineT, 120, 240, 2595, 255);
    labFineTPos = Label(QString(), fraFineT);
    Twips::place(labFineTPos, 180, 2700, 2415, 1215);
    shpFineT = new ShapeBox(ShapeBox::Kind::Rectangle, fraFineT);
    shpFineT->setBorder(QColor(128, 128, 255), Qt::DotLine);
    Twips::place(shpFineT, 660, 1020, 1455, 1155);
    shpFineT2 = new ShapeBox(ShapeBox::Kind::Ellipse, fraFineT);
    ShpFineT3 = new ShapeBox(ShapeBox::Kind::Ellipse, fraFineT);
    for (ShapeBox* c : {shpFineT2, ShpFineT3}) c->setFill(QColor(192, 192, 255));
    Twips::place(shpFineT2, 540, 840, 255, 315);
    Twips::place(ShpFineT3, 1980, 1980, 255, 315);
    captions_.tagName(labFineTPos, 2643);
    captions_.tagName(shpFineT, 2640);
    captions_.tagName(shpFineT2, 2641);
    captions_.tagName(ShpFineT3, 2642);
    {
        // Left, up, right, down around the top left corner, then around the bottom right one.
        const QPoint places[8] = {{120, 840},   {480, 480},   {840, 840},   {480, 1200},
                                  {1560, 1980}, {1920, 1620}, {2280, 1980}, {1920, 2340}};
        for (int i = 0; i < 8; ++i) {
            auto* b = Button(fraFineT);
            b->setIcon(QIcon(TextureResource(QStringLiteral("finetune%1").arg(i))));
            b->setIconSize(QSize(17, 17));
            b->setObjectName(QStringLiteral("butFineT(%1)").arg(i));
            Twips::place(b, places[i].x(), places[i].y(), 315, 315);
            SetToolTipName(b, st_.text(kTextFineTune + i));
            butFineT[i] = b;
        }
    }
    fraFineT->hide();

    // The preview page: the magnifier and the read-outs of the area.
    fraPreview = Frame(texturePage);
    Fill(fraPreview, palette().color(QPalette::Window));  // the pages lie on each other
    Twips::place(fraPreview, 6540, -60, 2835, 4035);
    picZoom = new PictureBox(fraPreview);
    picZoom->setBackground(QColor(64, 64, 64));
    Twips::place(picZoom, 60, 120, 2670, 2790);
    picZoom->setAccessibleName(st_.text(kTextMagnifier));
    fraSelect = Frame(fraPreview);
    Twips::place(fraSelect, 60, 2880, 2655, 675);
    fraMouse = Frame(fraPreview);
    Twips::place(fraMouse, 60, 3540, 2655, 435);
    {
        const char* names[6] = {"X1", "Y1", "", "X2", "Y2", ""};
        const int values[6] = {0, 1, 4, 2, 3, 5};
        for (int i = 0; i < 6; ++i) {
            const double left = 60 + (i % 3) * 840;
            const double top = 210 + (i / 3) * 225;
            QLabel* caption = Label(QString::fromLatin1(names[i]), fraSelect);
            Twips::place(caption, left, top, i % 3 == 2 ? 540 : 240, 195);
            selectCaptions_[size_t(i)] = caption;
            labPoint[values[i]] = Label(QStringLiteral("000"), fraSelect);
            Twips::place(labPoint[values[i]], left + (i % 3 == 2 ? 540 : 240), top, 300, 195);
            if (i == 2) captions_.tag(caption, 636);  // Label2: Width
            if (i == 5) captions_.tag(caption, 637);  // Label4: Height
        }
        for (int i = 0; i < 2; ++i) {
            QLabel* caption = Label(QString::fromLatin1(i == 0 ? "X" : "Y"), fraMouse);
            Twips::place(caption, 60 + i * 960, 200, 240, 195);
            labPoint[6 + i] = Label(QStringLiteral("000"), fraMouse);
            Twips::place(labPoint[6 + i], 300 + i * 960, 200, 480, 195);
        }
    }

    tabBottomRight = new EvenTabBar(texturePage);
    tabBottomRight->setElideMode(Qt::ElideRight);
    {
        QFont f = tabBottomRight->font();
        f.setPointSizeF(7);
        tabBottomRight->setFont(f);
    }
    tabBottomRight->setDrawBase(false);
    tabBottomRight->setUsesScrollButtons(false);
    for (int i = 0; i < 2; ++i) {
        tabBottomRight->addTab(QString());
        tabBottomRight->setTabData(i, QString::fromLatin1(kTabKeys[i]));
    }
    Twips::place(tabBottomRight, 6540, 3960, 2835, 315);
}

// The colour page, laid over the texture controls while a side has a colour.
void frmTexture::buildColourPage()
{
    // The colour page, over the texture controls while a side has a colour.
    conFarbWahl = new QWidget(conTexturWahl);
    Fill(conFarbWahl, QColor(224, 224, 224));
    Twips::place(conFarbWahl, 0, 0, 9375, 4275);
    // Two coloured panels, each with its caption at the top and its controls below it.
    auto panel = [this](double left, double top, double width, double height, const QColor& colour, QLabel*& caption) {
        auto* p = new QWidget(conFarbWahl);
        Fill(p, colour);
        Twips::place(p, left, top, width, height);
        caption = Label(QString(), p);
        caption->setIndent(2);
        caption->setGeometry(0, 0, p->width(), caption->fontMetrics().height() + 2);
        return p;
    };
    QWidget* colours = panel(1920, 300, 5475, 1155, QColor(255, 255, 192), LabColor);
    // Design places are given in the colour page; the panels hold them.
    auto in = [](QWidget* w, QWidget* holder) { w->move(w->pos() - holder->pos()); };
    QLabel* const barLabels[3] = {LabColR = Label(QString(), colours, Qt::AlignRight | Qt::AlignVCenter),
                                  LabColG = Label(QString(), colours, Qt::AlignRight | Qt::AlignVCenter),
                                  LabColB = Label(QString(), colours, Qt::AlignRight | Qt::AlignVCenter)};
    fit::Rows colourRows{{LabColor}};
    for (int i = 0; i < 3; ++i) {
        scrColor[i] = new ChangeOnSetScrollBar(Qt::Horizontal, colours);
        scrColor[i]->setMinMax(0, 255);
        scrColor[i]->setSmallChange(1);
        scrColor[i]->setLargeChange(16);
        scrColor[i]->setFocusPolicy(Qt::StrongFocus);  // the colour is set by keyboard on these bars alone
        Twips::place(scrColor[i], 2040, 480 + 300 * i, 2595, 255);
        SetToolTipName(scrColor[i], st_.text(kTextRed + i));
        Twips::place(barLabels[i], 4680, 510 + 300 * i, 600, 195);
        ShpColor[i] = new PictureBox(colours);
        ShpColor[i]->setFrameShape(QFrame::Box);
        Twips::place(ShpColor[i], 5760, 480 + 300 * i, 315, 255);
        captions_.tagName(ShpColor[i], kTextRed + i);
        for (QWidget* w : {static_cast<QWidget*>(scrColor[i]), static_cast<QWidget*>(barLabels[i]),
                           static_cast<QWidget*>(ShpColor[i])})
            in(w, colours);
        colourRows.append({scrColor[i], barLabels[i], ShpColor[i]});
    }
    ShpColor[3] = new PictureBox(colours);
    ShpColor[3]->setFrameShape(QFrame::Box);
    Twips::place(ShpColor[3], 6600, 720, 435, 375);
    in(ShpColor[3], colours);
    colourRows[1].append(ShpColor[3]);
    captions_.tagName(ShpColor[3], 2622);
    fit::KeepBelow(colourRows);
    fit::HoldContents(colours);

    QWidget* palette = panel(1920, 1680, 5475, 2235, QColor(255, 224, 192), labPalette);
    PicPalette = new PictureBox(palette);
    PicPalette->setCursor(Qt::CrossCursor);
    PicPalette->setMouseTracking(true);
    Twips::place(PicPalette, 2100, 1860, Twips::fromPxX(256), Twips::fromPxY(128));
    ShpColor[4] = new PictureBox(palette);
    ShpColor[4]->setFrameShape(QFrame::Box);
    Twips::place(ShpColor[4], 6660, 2400, 435, 375);
    captions_.tagName(ShpColor[4], 2636);
    in(PicPalette, palette);
    in(ShpColor[4], palette);
    fit::KeepBelow({{labPalette}, {PicPalette, ShpColor[4]}});
    fit::HoldContents(palette);
    labColorInfo = Label(QString(), conFarbWahl);
    labColorInfo->setWordWrap(true);
    Twips::place(labColorInfo, 7440, 300, 1815, 3615);
    conFarbWahl->hide();
}

// The hint, format and folder lines, the buttons and the recent-texture menu.
void frmTexture::buildBottom()
{
    labHinweis = Label(QString(), this, Qt::AlignHCenter | Qt::AlignTop);
    Twips::place(labHinweis, 60, 5880, 9375, 225);
    captions_.tagName(labHinweis, 2630);
    labBitmapFormat = Label(QString(), this, Qt::AlignHCenter | Qt::AlignTop);
    Twips::place(labBitmapFormat, 60, 6120, 9375, 225);
    captions_.tagName(labBitmapFormat, 2631);
    labTexturePath = Label(QString(), this, Qt::AlignHCenter | Qt::AlignTop);
    Twips::place(labTexturePath, 1140, 6480, 6015, 225);
    captions_.tagName(labTexturePath, 2632);
    butHelp = Button(this);
    Twips::place(butHelp, 0, 6420, 975, 315);
    butOK = Button(this);
    Twips::place(butOK, 7320, 6420, 975, 315);
    butCancel = Button(this);
    Twips::place(butCancel, 8400, 6420, 975, 315);

    // ---- the recent-texture menu (not in a menu bar)
    mnuRecentTex = new QMenu(QStringLiteral("Recent Textures"), this);
    // The ten actions are made once, and refreshRecentMenu changes just their text and visibility.
    // Action i therefore stays tied to RecentTexTags[i], which mnuTFile_Click reads.
    for (int i = 0; i < 10; ++i) {
        mnuTFile[i] = mnuRecentTex->addAction(QString());
        mnuTFile[i]->setObjectName(QStringLiteral("mnuTFile(%1)").arg(i));
        mnuTFile[i]->setVisible(false);
        connect(mnuTFile[i], &QAction::triggered, this, [this, i] { mnuTFile_Click(i); });
    }
    mnuCancel = mnuRecentTex->addAction(QString());
    mnuCancel->setObjectName(QStringLiteral("mnuCancel"));
    // The items show the tags as they are when the menu opens.
    connect(mnuRecentTex, &QMenu::aboutToShow, this, [this] { refreshRecentMenu(); });
}

// The captions by text number, which Language applies.
void frmTexture::tagCaptions()
{
    captions_.tag(butOK, 544);
    captions_.tag(butCancel, 545);
    captions_.tag(mnuCancel, 545);
    captions_.tag(butHelp, 576);
    captions_.tag(chkPaint, 601);
    captions_.tag(fraPath, 602);
    captions_.tag(fraSelect, 603);
    captions_.tag(fraMouse, 604);
    captions_.tag(fraOptions, 605);
    captions_.tag(butTexCopy, 606);
    captions_.tag(chkTrans, 607);
    for (int i = 0; i < 4; ++i) captions_.tag(chkFs2k[i], 608 + i);
    captions_.tag(labFlipTex, 612);
    captions_.tag(optTexColor[0], 686);
    captions_.tag(optTexColor[1], 687);
    captions_.tag(LabColor, 687);
    captions_.tag(labPalette, 688);
    captions_.tag(labIntro, 700);
    captions_.tag(labColorInfo, 701);
    for (int i = 0; i < 3; ++i) captions_.tag(labAlpha[i], 731 + i);
    captions_.tag(labFineT, 755);
    PicPalette->setAccessibleName(st_.text(688));
}

// The handlers of the controls, the preview timer and the drag layer.
void frmTexture::connectHandlers()
{
    drag = new DragLayer(this);
    ScrTex->onChange = [this] { ScrTex_Change(); };
    Twips::onResize(ConTex, [this] { ConTex_Resize(); });
    chkPaint->onClick = [this] { chkPaint_Click(); };
    texColor->onClick = [this](int i) { optTexColor_Click(i); };
    chkFlipV->onClick = [this] { chkFlip_Click(); };
    chkFlipH->onClick = [this] { chkFlip_Click(); };
    for (ChangeOnSetScrollBar* b : scrColor) b->onChange = [this] { scrColor_Change(); };
    scrAlpha->onChange = [this] { scrAlpha_Change(); };
    PicPalette->onMouseMove = [this](QMouseEvent* e) { PicPalette_MouseMove(e); };
    PicPalette->onMouseDown = [this](QMouseEvent* e) { PicPalette_MouseDown(e); };
    picBild->onMouseMove = [this](QMouseEvent* e) { picBild_MouseMove(e); };
    picBild->onMouseUp = [this](QMouseEvent*) { picBild_MouseUp(); };
    for (int i = 0; i < 8; ++i) {
        connect(butFineT[i], &QPushButton::clicked, this, [this, i] { butFineT_Click(i); });
        // The clicked signal comes with the release. The event filter sees the press before it,
        // which starts the repetition.
        butFineT[i]->installEventFilter(this);
    }
    // Single shot because the two waits are set separately: butFineT_MouseDown starts the timer
    // with kFineTuneDelayMs, and fineTuneRepeat_Timer starts it again with kFineTuneIntervalMs.
    fineTuneRepeat.setSingleShot(true);
    connect(&fineTuneRepeat, &QTimer::timeout, this, [this] { fineTuneRepeat_Timer(); });
    connect(butTexCopy, &QPushButton::clicked, this, [this] { butTexCopy_Click(); });
    connect(lstFiles, &QListWidget::itemSelectionChanged, this, [this] { lstFiles_selectionChanged(); });
    connect(cmbPattern, &QComboBox::editTextChanged, this, [this] { cmbPattern_Change(); });
    // Picking an entry can raise both signals. The second call finds the pattern equal to
    // file1Pattern and returns, so the list is not filled twice.
    connect(cmbPattern, &QComboBox::activated, this, [this] { cmbPattern_Change(); });
    connect(butRecentTextures, &QPushButton::clicked, this, [this] { butRecentTextures_Click(); });
    connect(tabBottomRight, &QTabBar::currentChanged, this, [this] { tabBottomRight_Click(); });
    connect(butOK, &QPushButton::clicked, this, [this] { butOK_Click(); });
    connect(butCancel, &QPushButton::clicked, this, [this] { butCancel_Click(); });
    connect(butHelp, &QPushButton::clicked, this, [this] { butHelp_Click(); });
    // Two seconds without a pointer move or a fine-tuning step close the preview. Timer1_Timer
    // stops the timer itself, so it stays quiet until restartPreviewTimer starts it again.
    Timer1.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1.start();  // enabled in the design

    // The preview closes when the pointer moves over the file list, its
    // frame, the previews or the selection read-out.
    for (QWidget* w : {lstFiles->viewport(), static_cast<QWidget*>(fraPath), static_cast<QWidget*>(picPreview),
                       static_cast<QWidget*>(fraSelect), static_cast<QWidget*>(picZoom)}) {
        // A list gets its mouse events on its viewport, which is why that widget is watched
        // instead of lstFiles itself. Tracking is needed so that moves without a held button
        // arrive.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    drag->setTarget(fraMouse, nullptr, [this](QWidget*, const QPoint&) { Timer1_Timer(); });
}

void frmTexture::Form_Load()
{
    area = TexAreaEdit{};
    Twips::move(labIntro, Twips::fromPxX(100), Twips::fromPxY(200));

    // The palette picture from its eight tiles.
    {
        QImage palette(256, 128, QImage::Format_RGB32);
        palette.fill(Qt::black);
        QPainter p(&palette);
        const char* const tiles[8] = {"PALA", "PALB", "PALC", "PALD", "PALE", "PALF", "PALG", "PALH"};
        for (int i = 0; i < 8; ++i) p.drawImage((i % 4) * 64, (i / 4) * 64, QImage(Resource(tiles[i])));
        p.end();
        PicPalette->setPicture(palette);
    }

    setWindowTitle(st_.text(600));
    Language();

    file1Pattern = QString::fromLatin1(kDesignPattern);
    cmbPattern_Change();

    // The thumbnails and the side names under them.
    const double w = 795;
    for (int i = 0; i < kSides; ++i) {
        auto* img = new PictureBox(InnerTex);
        img->setObjectName(QStringLiteral("ImgTex(%1)").arg(i));
        img->setBackground(Qt::white);
        img->setPicture(TransparentIcon());
        const double left = ThumbnailLeft(i, Twips::perPixelX());
        Twips::place(img, left, 0, Twips::fromPxX(32), Twips::fromPxY(32));
        ImgTex[i] = img;
        auto* lab = new ClickLabel(QString(), InnerTex);
        lab->setObjectName(QStringLiteral("labTex(%1)").arg(i));
        lab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lab->setWordWrap(true);
        Twips::place(lab, left, Twips::top(img) + Twips::height(img), w, 435);
        labTex[i] = lab;
        img->onClick = [this, i] { ImgTex_Click(i); };
        lab->onClick = [this, i] { ImgTex_Click(i); };
        drag->setDragIcon(img, QStringLiteral("dragno"), dragNo_);
        drag->setTarget(
            img, [this, i](QWidget* source, const QPoint&, DragState s) { ImgTex_DragOver(i, source, s); },
            [this, i](QWidget*, const QPoint&) { ImgTex_DragDrop(i); });
    }
    shpTexSel->raise();

    LoadRecentTextureTags(st_);
    RecentTextures(st_, QStringLiteral("update"), QString());
    refreshRecentMenu();

    shpTexSel->show();
    Twips::resize(ConTex, Twips::innerWidth(this), Twips::height(ConTex));
    // The hint line across the window, as far from its right edge as from its left.
    Twips::resize(labHinweis, Twips::innerWidth(this) - 2 * Twips::left(labHinweis), Twips::height(labHinweis));

    area.lim = TexAreaLimits{};
    texColor->select(0);
    fraOptions->raise();
    fraPreview->raise();
    fraFineT->raise();
    optTexColor_Click(0);
    scrColor_Change();
    CheckBoxFS2k(QString());
}

void frmTexture::Language()
{
    captions_.apply(st_.LanguageOffset);
    for (int i = 0; i < 2; ++i) tabBottomRight->setTabText(i, st_.text(kTabTags[i]));
    placeReadouts();
    // The read-outs are named by their captions, as a screen reader reads them.
    {
        const QString value = st_.text(kTextValue);
        const int values[6] = {0, 1, 4, 2, 3, 5};
        for (int i = 0; i < 6; ++i)
            SetAccessibleName(labPoint[size_t(values[i])], selectCaptions_[size_t(i)]->text() + value);
        SetAccessibleName(labPoint[6], QStringLiteral("X") + value);
        SetAccessibleName(labPoint[7], QStringLiteral("Y") + value);
    }
    placeFlips();
    placePages();
    fit::WideFromRight({butCancel, butOK});
}

// The pages right of the work area on the options page's place, their
// contents where the design puts them on the texture panel, each page as
// tall as the tallest needs; the tab strip below the pages, the bitmap right
// of the file frame, the pages and the copy button right of the bitmap, and
// the texture panel below the row of the painting switch.
void frmTexture::placePages()
{
    QGroupBox* const pages[3] = {fraOptions, fraFineT, fraPreview};
    for (QGroupBox* page : {fraFineT, fraPreview}) {
        // Designed to begin 60 twips above the options page, past the panel's top.
        const int up = fraOptions->y() - page->y();
        if (up == 0) continue;
        page->setGeometry(page->x(), fraOptions->y(), page->width(), page->height() - up);
        for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->move(w->x(), w->y() - up);
    }
    QList<QWidget*> figure;
    for (QWidget* w : fraFineT->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != labFineT) figure << w;
    fit::KeepBelow({{labFineT}, figure});
    // The area preview between the file list and the pattern row.
    picPreview->resize(picPreview->width(), std::min(picPreview->height(), cmbPattern->y() - picPreview->y()));
    // The read-outs stand at the foot of the preview page, each frame
    // holding its rows below its title, one as wide as the other; the
    // magnifier takes the room above them.
    fit::HoldContents(fraSelect);
    fit::ClearTitle(fraMouse);
    fit::HoldContents(fraMouse);
    fraMouse->setGeometry(fraSelect->x(), fraPreview->height() - 1 - fraMouse->height(), fraSelect->width(),
                          fraMouse->height());
    fraSelect->move(fraSelect->x(), fraMouse->y() - fraSelect->height());
    picZoom->resize(picZoom->width(), fraSelect->y() - picZoom->y());
    int height = 0;
    for (QGroupBox* page : pages) {
        fit::HoldContents(page);
        height = std::max(height, page->height());
    }
    for (QGroupBox* page : pages) page->resize(page->width(), height);
    fit::TallEnough(tabBottomRight);
    fit::KeepBelow({{fraOptions, fraFineT, fraPreview}, {tabBottomRight}});
    const int pagesLeft = fraOptions->x();
    fit::KeepRight({{fraPath}, {picBild}, {fraOptions, fraFineT, fraPreview, tabBottomRight}}, 0);
    butTexCopy->move(butTexCopy->x() + fraOptions->x() - pagesLeft, butTexCopy->y());
    fit::KeepBelow({{chkPaint, optTexColor[0], optTexColor[1], butTexCopy}, {conTexturWahl}});
}

// The area's read-outs in three columns of caption and value, below the
// frame's title: each caption as wide as its text, a gap, then its value;
// a column wider than its design moves the columns after it right.
void frmTexture::placeReadouts()
{
    const int values[6] = {0, 1, 4, 2, 3, 5};
    const int top = std::max(Twips::toPxY(210), fit::BelowTitle(fraSelect));
    const int valueWidth = labPoint[0]->fontMetrics().horizontalAdvance(QStringLiteral("000"));
    int x = Twips::toPxX(60);
    for (int col = 0; col < 3; ++col) {
        const QList<QLabel*> captions{selectCaptions_[size_t(col)], selectCaptions_[size_t(col + 3)]};
        const int designCaption = Twips::toPxX(col == 2 ? 540 : 240);
        const int captionWidth = designCaption + fit::ColumnExtra(captions, designCaption);
        const int rowHeight = labPoint[0]->sizeHint().height();
        for (int row = 0; row < 2; ++row) {
            const int y = top + row * rowHeight;
            captions[row]->setGeometry(x, y, captionWidth, rowHeight);
            labPoint[size_t(values[col + 3 * row])]->setGeometry(x + captionWidth, y, valueWidth, rowHeight);
        }
        x = std::max(x + Twips::toPxX(840), x + captionWidth + valueWidth + fit::kLabelGap);
    }
    // The frame holds both rows; the pointer's frame follows it.
    const int bottom = top + 2 * labPoint[0]->sizeHint().height() + 3;
    if (bottom > fraSelect->height()) {
        fraSelect->resize(fraSelect->width(), bottom);
        fraMouse->move(fraMouse->x(), std::max(fraMouse->y(), fraSelect->y() + bottom));
    }
}

// The flip boxes at the right of their row, whole; the label before them
// takes the room left and wraps where its text needs more, and what lies
// below the row moves down by as much as the row grew.
void frmTexture::placeFlips()
{
    const int right = fraOptions->width() - 4;
    const int h = std::max(chkFlipH->sizeHint().height(), Twips::toPxY(420));
    chkFlipH->setGeometry(right - chkFlipH->sizeHint().width(), Twips::toPxY(450), chkFlipH->sizeHint().width(), h);
    chkFlipV->setGeometry(chkFlipH->x() - chkFlipV->sizeHint().width(), chkFlipH->y(), chkFlipV->sizeHint().width(), h);
    const int left = Twips::toPxX(120);
    const int width = chkFlipV->x() - fit::kLabelGap - left;
    labFlipTex->setWordWrap(labFlipTex->fontMetrics().horizontalAdvance(labFlipTex->text()) > width);
    const int labelHeight = std::max(Twips::toPxY(375), labFlipTex->heightForWidth(width));
    labFlipTex->setGeometry(left, chkFlipH->y() + (h - labelHeight) / 2, width, labelHeight);
    const int top = std::max(labFs98->y() + labFs98->height(), std::min(labFlipTex->y(), chkFlipH->y()));
    const int shift = top - std::min(labFlipTex->y(), chkFlipH->y());
    for (QWidget* w : {static_cast<QWidget*>(labFlipTex), static_cast<QWidget*>(chkFlipV), static_cast<QWidget*>(chkFlipH)})
        w->move(w->x(), w->y() + shift);
    const int rowBottom = std::max(labFlipTex->y() + labFlipTex->height(), chkFlipH->y() + chkFlipH->height());
    const int grown = rowBottom - Twips::toPxY(1020) + 1;
    if (grown > 0 && chkTrans->y() < rowBottom)
        fit::MoveDown({chkTrans, labFS2k, chkFs2k[0], chkFs2k[1], chkFs2k[2], chkFs2k[3], labAlpha[0], scrAlpha,
                       labAlpha[1], labAlpha[2]},
                      rowBottom + 1 - chkTrans->y());
}

// Runs from closeEvent once the close is accepted. OK, Cancel and Esc merely hide the dialog and
// leave the tags in st_, where the next opening finds them.
void frmTexture::Form_Unload() { SaveRecentTextureTags(st_); }

// The window is hidden or no longer has the mouse: a held button repeats no longer.
void frmTexture::hideEvent(QHideEvent* e)
{
    butFineT_MouseUp();
    FormDialog::hideEvent(e);
}

void frmTexture::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) butFineT_MouseUp();
    FormDialog::changeEvent(e);
}

void frmTexture::closeEvent(QCloseEvent* e)
{
    FormDialog::closeEvent(e);
    if (e->isAccepted()) Form_Unload();
}

// Esc, like Cancel, hides the dialog.
void frmTexture::reject() { butCancel_Click(); }

// ====================================================================== opening

bool frmTexture::prepare()
{
    if (opening_) {
        st_.uiRef().beep();
        return false;
    }
    ScopedFlag opening(opening_);
    picBild->setEnabled(false);
    st_.uiRef().processEvents();

    const QString missing = MissingTextureFolderMessage(st_);
    if (!missing.isEmpty()) {
        st_.uiRef().messageBox(missing, MsgButtons::Ok, MsgIcon::None, QString());
        return false;
    }

    BusyPointer busy;
    picBildPicture = QImage();
    picBild->clearPicture();
    // A name kept for a side of the last opening belongs to that side only.
    keptFile.clear();
    // The lines of the last opening describe a picture that is gone.
    showLines(TextureLines{});
    chkPaint->setValue(0);

    const int o = st_.doc.selection().SelectedObject;
    LoadSideNames(st_, o);
    const ObjectRecord& obj = st_.doc.scene().Objects[o];
    const int sides = std::clamp<int>(obj.SideCount, 0, kSides);

    ScrTex->setValue(0);
    Twips::move(InnerTex, 0, 0);
    setWindowTitle(st_.text(600) + QStringLiteral(" [") + obj.ObjectName + QLatin1Char(']'));
    for (int k = 0; k < kSides; ++k) {
        // The thumbnails past the object's sides lie beyond the strip's end.
        ImgTex[k]->setVisible(k < sides);
        labTex[k]->setVisible(k < sides);
        if (k >= sides) continue;
        const QString name = obj.Sides[k].SideName;
        labTex[k]->setText(name);
        labTex[k]->setToolTip(name);
        SetToolTipName(ImgTex[k], name);
    }
    Twips::resize(InnerTex, ThumbnailStripWidth(sides, Twips::perPixelX()), Twips::height(InnerTex));
    fitStripBar();

    FillLstFiles();
    int first = -1;
    SelTex(first);

    for (int k = 1; k < sides; ++k) {
        const SideRecord& s = obj.Sides[k];
        if (s.TextureFile == QLatin1String("*")) {
            showColourThumbnail(k, s.Red, s.Green, s.Blue);
            continue;
        }
        ImgTex[k]->setPicture(TransparentIcon());
        if (s.TextureFile.isEmpty() || !TexVariantExists(st_, s.TextureFile, QString())) continue;
        const TexturePicture t = LoadTexturePicture(st_, TexVariantPath(st_, s.TextureFile, QString()),
                                                    picBild->background());
        if (t.ok) paintThumbnail(k, t.picture, s.X1, s.Y1, s.X2, s.Y2, s.FlipH, s.FlipV);
    }

    first = -1;
    SelTex(first);
    chkPaint_Click();
    picBild->setEnabled(true);
    return true;
}

void OpenTextureEditor(AppState& st, QWidget* mainWindow)
{
    // A dialog made for another program state (a test's) is made anew.
    if (frmTexture* w = FirstUse<frmTexture>::loaded(); w && &w->state() != &st) delete w;
    frmTexture& w = FirstUse<frmTexture>::of(mainWindow, [&] { return new frmTexture(st, mainWindow); });
    if (!w.prepare()) return;
    w.showModal();
}

// ====================================================================== strip

void frmTexture::fitStripBar()
{
    // The part of the strip that does not fit, in twips. A strip 12000 wide in a box 9400 wide
    // gives a maximum of 2600, and at that value the right end of the strip meets the right edge
    // of the box.
    const double over = Twips::width(InnerTex) - Twips::innerWidth(ConTex);
    if (over > 0) {
        ScrTex->setEnabled(true);
        ScrTex->setMax(Whole(over));
    } else {
        ScrTex->setEnabled(false);
    }
}

void frmTexture::ConTex_Resize()
{
    fitStripBar();
    Twips::resize(ScrTex, Twips::innerWidth(ConTex), Twips::height(ScrTex));
}

// The strip moves against the bar: a value of 500 puts its left edge at -500 and brings later
// sides into view.
void frmTexture::ScrTex_Change() { Twips::move(InnerTex, -ScrTex->value(), Twips::top(InnerTex)); }

// ====================================================================== thumbnails

void frmTexture::paintThumbnail(int k, const QImage& picture, double x1, double y1, double x2, double y2,
                                bool flipH, bool flipV)
{
    // Without a picture the thumbnail keeps what it shows.
    if (picture.isNull()) return;
    // The area is chosen on the picture as the work area shows it, mirrored when a flip is set,
    // while picture is the unmirrored one. MirrorTexArea relates the two by the flip flags, so
    // callers pass the area unchanged.
    const TexArea a = MirrorTexArea(Whole(x1), Whole(y1), Whole(x2), Whole(y2), flipH, flipV);
    PictureBox* box = ImgTex[k];
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(box->background());
    PaintPictureClip(picture, img, a.X1, a.Y1, a.X2, a.Y2);
    box->setPicture(img);
}

void frmTexture::showColourThumbnail(int k, int red, int green, int blue)
{
    // The picture goes first, so that nothing but the background colour is left to see.
    ImgTex[k]->clearPicture();
    ImgTex[k]->setBackground(QColor(red, green, blue));
}

void frmTexture::Timer1_Timer()
{
    Timer1.stop();
    fraPreview->hide();
    showCoveredOptions();
    restoreListHeight();
    picPreview->hide();
    if (chkPaint->value() == 1) {
        if (texColor->selected() == 1)
            showColourThumbnail(CurrentSide, scrColor[0]->value(), scrColor[1]->value(), scrColor[2]->value());
        else
            paintThumbnail(CurrentSide, picBildPicture, area.X1, area.Y1, area.X2, area.Y2, chkFlipH->value() != 0,
                           chkFlipV->value() != 0);
    }
    labPoint[6]->setText(QStringLiteral("-"));
    labPoint[7]->setText(QStringLiteral("-"));
}

void frmTexture::restoreListHeight()
{
    Twips::resize(lstFiles, Twips::width(lstFiles), Twips::top(cmbPattern) + kFile1Top - 400);
    // It ends where the pattern box begins.
    lstFiles->resize(lstFiles->width(), std::min(lstFiles->height(), cmbPattern->y() - lstFiles->y()));
}

bool frmTexture::eventFilter(QObject* watched, QEvent* event)
{
    const auto fine = std::find(butFineT.begin(), butFineT.end(), watched);
    if (fine != butFineT.end()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt reports the second of two quick presses as a double click and not as a press; without
        // this case, holding it would not repeat the step.
        case QEvent::MouseButtonDblClick:
            butFineT_MouseDown(int(fine - butFineT.begin()));
            break;
        case QEvent::MouseButtonRelease:
        // Focus loss and hiding count as a release, because the real one may then not reach the
        // button.
        case QEvent::FocusOut:
        case QEvent::Hide:
            butFineT_MouseUp();
            break;
        default:
            break;
        }
        // The event is passed on after the look at it, so the button still draws itself pressed
        // and sends its click.
        return FormDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseMove) {
        // Timer1_Timer also redraws the thumbnail, so over the file list and its frame it runs
        // just when there is a preview to close.
        const bool always = watched == fraSelect || watched == picZoom;
        if (always || !picPreview->isHidden()) Timer1_Timer();
    }
    return FormDialog::eventFilter(watched, event);
}

// ====================================================================== side records

SideControls frmTexture::controls() const
{
    SideControls c;
    c.paint = chkPaint->value() == 1;
    c.colour = texColor->selected() == 1;
    c.listedFile = listedFile();
    c.keptFile = keptFile;
    c.flipV = chkFlipV->value() != 0;
    c.flipH = chkFlipH->value() != 0;
    c.transparent = chkTrans->value() != 0;
    for (int i = 0; i < 4; ++i) c.variants[i] = chkFs2k[i]->value() != 0;
    // The alpha and colour bars run from 0 to 255, so the conversion to Byte loses nothing.
    c.alpha = Byte(scrAlpha->value());
    c.red = Byte(scrColor[0]->value());
    c.green = Byte(scrColor[1]->value());
    c.blue = Byte(scrColor[2]->value());
    return c;
}

void frmTexture::SelTex(int& index)
{
    shpTexSel->hide();
    Timer1_Timer();
    {
        QFont f = labTex[CurrentSide]->font();
        f.setUnderline(false);
        labTex[CurrentSide]->setFont(f);
        QPalette p = labTex[CurrentSide]->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        labTex[CurrentSide]->setPalette(p);
    }
    drag->setAutomatic(ImgTex[CurrentSide], false);

    if (index != -1) {
        SideRecord s = side(CurrentSide);
        StoreSide(st_, s, controls(), area);
        storeSide(CurrentSide, s);
    } else
        index = 0;

    CurrentSide = std::clamp(index, 0, kSides - 1);
    shpTexSel->setGeometry(ImgTex[CurrentSide]->geometry());
    shpTexSel->raise();
    shpTexSel->show();
    {
        QFont f = labTex[CurrentSide]->font();
        f.setUnderline(true);
        labTex[CurrentSide]->setFont(f);
        QPalette p = labTex[CurrentSide]->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 255));
        labTex[CurrentSide]->setPalette(p);
    }
    drag->setAutomatic(ImgTex[CurrentSide], true);

    SideRecord s = side(CurrentSide);
    SideControls c = controls();
    if (s.TextureFile == QLatin1String("*")) {
        showColourSide(s, c);
        storeSide(CurrentSide, s);
    } else if (!s.TextureFile.isEmpty()) {
        bool listed = false;
        {
            ScopedFlag loading(LoadingSide);
            listed = SearchFile(s.TextureFile);
        }
        LoadSide(st_, s, listed, c, area);
        storeSide(CurrentSide, s);
        keptFile = c.keptFile;
        {
            ScopedFlag loading(LoadingSide);
            showTextureFlags(c);
            scrAlpha->setValue(c.alpha);
            CheckBoxFS2k(s.TextureFile);
            // The side's own file is in no texture folder: no other file stands for it.
            if (!keptFile.isEmpty()) lstFiles->setCurrentRow(-1);
        }
        texColor->select(0);
        lstFiles_Click();
        chkPaint->setValue(1);
    } else {
        chkPaint->setValue(0);
        texColor->select(0);
    }
    FangpunkteAusrichten();
    labFineTPos->setText(QString());
}

// A colour side: its colour in the bars, the colour page, painted.
void frmTexture::showColourSide(SideRecord& s, SideControls& c)
{
    // LoadSide puts the record's colour into c, and the bars take it from there. The option is set
    // before painting is switched on, because chkPaint_Click asks it which kind of thumbnail to
    // draw.
    LoadSide(st_, s, false, c, area);
    scrColor[0]->setValue(c.red);
    scrColor[1]->setValue(c.green);
    scrColor[2]->setValue(c.blue);
    texColor->select(1);
    chkPaint->setValue(1);
}

// Setting a flip box can run chkFlip_Click, which reloads the picture unless LoadingSide is set.
// SelTex calls this with the flag up, butTexCopy_Click without it, so that there the picture is
// shown with the copied flips.
void frmTexture::showTextureFlags(const SideControls& c)
{
    chkFlipV->setValue(c.flipV ? 1 : 0);
    chkFlipH->setValue(c.flipH ? 1 : 0);
    chkTrans->setValue(c.transparent ? 1 : 0);
    for (int i = 0; i < 4; ++i) chkFs2k[i]->setValue(c.variants[i] ? 1 : 0);
}

// Brings the panel, the thumbnail, the introduction and the option buttons in line with the
// painting switch. The side's record is not written here: switching off and on again leaves the
// file, area and colour in the controls, and the switch reaches the record through controls() in
// SelTex.
void frmTexture::chkPaint_Click()
{
    const int v = chkPaint->value();
    if (v == 0) {
        conTexturWahl->hide();
        ImgTex[CurrentSide]->setPicture(TransparentIcon());
        labHinweis->setText(QString());
    } else if (v == 1) {
        conTexturWahl->show();
        if (texColor->selected() == 1) {
            // The colour comes from the side's record here; scrColor_Change and Timer1_Timer draw
            // it from the bars instead.
            const SideRecord& s = side(CurrentSide);
            showColourThumbnail(CurrentSide, s.Red, s.Green, s.Blue);
        } else {
            // A file still chosen from the last opening has no picture yet:
            // the side shows the file it will store.
            if (picBildPicture.isNull() && !(listedFile().isEmpty() && keptFile.isEmpty())) lstFiles_Click();
            paintThumbnail(CurrentSide, picBildPicture, area.X1, area.Y1, area.X2, area.Y2, chkFlipH->value() != 0,
                           chkFlipV->value() != 0);
        }
    }
    // The introduction lies under the panel: it is seen only while the panel is hidden.
    labIntro->setVisible(conTexturWahl->isHidden());
    for (QAbstractButton* o : optTexColor) o->setVisible(v == 1);
    Shape1->setVisible(v == 1);
    selectTab(0);
}

void frmTexture::optTexColor_Click(int index)
{
    // isHidden asks for the widget's own state. isVisible would be false for the whole dialog
    // while prepare runs, since the window is not shown yet.
    if (!picPreview->isHidden()) Timer1_Timer();
    if (index == 0) {
        conFarbWahl->hide();
        texturePage->show();
    } else {
        conFarbWahl->show();
        conFarbWahl->raise();
        texturePage->hide();
    }
}

void frmTexture::chkFlip_Click()
{
    // Goes through lstFiles_Click, which ends in showPicBild, where both flip boxes are read.
    // While a side is loaded this is skipped, because SelTex calls lstFiles_Click itself
    // afterwards.
    if (!LoadingSide) lstFiles_Click();
}

// A click on the side already on show stores it and loads it again.
void frmTexture::ImgTex_Click(int index) { SelTex(index); }

void frmTexture::ImgTex_DragOver(int index, QWidget* source, DragState state)
{
    if (index == CurrentSide) return;
    // A side that is not painted has nothing to copy, so the refusing pointer stays for the whole
    // drag.
    if (chkPaint->value() == 0) {
        drag->setDragIcon(source, QStringLiteral("dragno"), dragNo_);
        return;
    }
    if (state == DragState::Enter) drag->setDragIcon(source, QStringLiteral("dragcopy"), dragCopy_);
    else if (state == DragState::Leave) drag->setDragIcon(source, QStringLiteral("dragno"), dragNo_);
}

void frmTexture::ImgTex_DragDrop(int index)
{
    if (index == CurrentSide || chkPaint->value() == 0) return;
    SideRecord to = side(index);
    CopySideRecord(side(CurrentSide), to);
    storeSide(index, to);
    SelTex(index);
    if (chkPaint->value() == 0) chkPaint->setValue(1);
    Timer1_Timer();
}

// ====================================================================== colour page

void frmTexture::scrColor_Change()
{
    // Each bar calls this for itself, but all three are read, since the mixed swatch and the
    // thumbnail need the full colour. The thumbnail takes the colour whichever option texColor
    // has.
    const int r = scrColor[0]->value(), g = scrColor[1]->value(), b = scrColor[2]->value();
    ShpColor[0]->setBackground(QColor(r, 0, 0));
    ShpColor[1]->setBackground(QColor(0, g, 0));
    ShpColor[2]->setBackground(QColor(0, 0, b));
    ShpColor[3]->setBackground(QColor(r, g, b));
    LabColR->setText(QStringLiteral("R ") + PlainInt(r));
    LabColG->setText(QStringLiteral("G ") + PlainInt(g));
    LabColB->setText(QStringLiteral("B ") + PlainInt(b));
    showColourThumbnail(CurrentSide, r, g, b);
}

void frmTexture::scrAlpha_Change() { labAlpha[0]->setText(AlphaText(scrAlpha->value(), st_.LanguageOffset)); }

// The palette colour under the pointer shows in the swatch beside the palette.
void frmTexture::PicPalette_MouseMove(QMouseEvent* e)
{
    // floor rounds down also below zero: -0.5 becomes -1, where a plain conversion would give 0,
    // the first pixel. When no colour comes back, the swatch keeps the last one.
    const std::optional<RGBBytes> c =
        PaletteColourAt(PicPalette->picture(), int(std::floor(e->position().x())), int(std::floor(e->position().y())));
    if (c) ShpColor[4]->setBackground(QColor(c->Red, c->Green, c->Blue));
}

// Any button takes the colour under the pointer into the bars, one after the other.
void frmTexture::PicPalette_MouseDown(QMouseEvent* e)
{
    const std::optional<RGBBytes> c =
        PaletteColourAt(PicPalette->picture(), int(std::floor(e->position().x())), int(std::floor(e->position().y())));
    if (!c) return;
    ShpColor[4]->setBackground(QColor(c->Red, c->Green, c->Blue));
    // Each set bar runs scrColor_Change, so the thumbnail passes through mixed colours: from black
    // to (10, 20, 30) it shows (10, 0, 0), then (10, 20, 0), then the final colour.
    scrColor[0]->setValue(c->Red);
    scrColor[1]->setValue(c->Green);
    scrColor[2]->setValue(c->Blue);
}

// ====================================================================== variants

void frmTexture::CheckBoxFS2k(const QString& fileName)
{
    // Enabling and ticking are separate: a box that gets disabled keeps its tick unless uncheckAll
    // is set, and controls() reads the ticks of disabled boxes too.
    const VariantBoxes b = VariantBoxesFor(st_, fileName);
    labFS2k->setText(b.caption);
    for (int i = 0; i < 4; ++i) {
        chkFs2k[i]->setEnabled(b.enabled[i]);
        if (b.uncheckAll) chkFs2k[i]->setValue(0);
    }
}

// ====================================================================== area

void frmTexture::FangpunkteAusrichten()
{
    // The prefix uvo:: is needed: inside the class, the plain name would find this method and not
    // the free function that computes the shapes from the area.
    shapes_ = uvo::FangpunkteAusrichten(area);
    picBild->update();
}

void frmTexture::picBild_MouseMove(QMouseEvent* e)
{
    const double x = e->position().x(), y = e->position().y();
    try {
        // One call serves both hovering and dragging, told apart by the buttons held. It can
        // change area itself; the result says what has to be redrawn and which pointer to show.
        const AreaMoveResult r = AreaPointerMove(area, e->buttons(), x, y);
        if (r.setCursor) {
            switch (r.cursor) {
            case AreaCursor::SizeFDiag: picBild->setCursor(Qt::SizeFDiagCursor); break;
            case AreaCursor::SizeBDiag: picBild->setCursor(Qt::SizeBDiagCursor); break;
            case AreaCursor::SizeAll: picBild->setCursor(Qt::SizeAllCursor); break;
            case AreaCursor::Arrow: picBild->unsetCursor(); break;
            }
        }
        if (r.handlesChanged) picBild->update();
        // placed comes with new shapes, so shapes_ is replaced before the repaint, in which
        // onPaintOver reads it.
        if (r.placed) {
            shapes_ = r.shapes;
            picBild->update();
            // The read-out is kept up to date also while its page is hidden.
            rebuildFineTunePosition();
        }
    } catch (const RuntimeFailure& f) {
        // A failure is shown in the hint line, and the read-outs and previews keep their last
        // state for this move.
        labHinweis->setText(QStringLiteral("ERROR: ") + QString::fromUtf8(f.what()));
        return;
    }
    const std::array<QString, 6> values = AreaValueTexts(area);
    for (int i = 0; i < 6; ++i) labPoint[i]->setText(values[i]);
    labPoint[6]->setText(PlainNumber(x));
    labPoint[7]->setText(PlainNumber(y));
    // The preview opens first and is then filled. Each move starts the two seconds anew, so it
    // stays open as long as the pointer keeps moving over the picture.
    showPreviewPage();
    magnify(x, y);
    paintAreaPreview();
    restartPreviewTimer();
}

// The button's release shows the chosen area in the side's thumbnail; the
// handles come back at the next move.
void frmTexture::picBild_MouseUp() { paintCurrentThumbnailFromArea(); }

void frmTexture::paintCurrentThumbnailFromArea()
{
    if (picBildPicture.isNull()) return;
    paintThumbnail(CurrentSide, picBildPicture, area.X1, area.Y1, area.X2, area.Y2, chkFlipH->value() != 0,
                   chkFlipV->value() != 0);
}

void frmTexture::rebuildFineTunePosition() { labFineTPos->setText(FineTunePositionText(area, st_.LanguageOffset)); }

void frmTexture::showPreviewPage()
{
    if (!fraPreview->isHidden()) return;
    fraPreview->show();
    picPreview->show();
    picZoom->show();
    fraPreview->repaint();
    picPreview->repaint();
    // The file list ends above the area preview.
    Twips::resize(lstFiles, Twips::width(lstFiles), Twips::top(picPreview) - 200);
    lstFiles->resize(lstFiles->width(), std::min(lstFiles->height(), picPreview->y() - lstFiles->y()));
    showCoveredOptions();
}

void frmTexture::paintAreaPreview()
{
    if (picBildPicture.isNull()) return;
    // The same cut-out as in paintThumbnail, but drawn on an image of the preview's inner size
    // instead of 32 x 32 pixels.
    const TexArea m = MirrorTexArea(Whole(area.X1), Whole(area.Y1), Whole(area.X2), Whole(area.Y2),
                                    chkFlipH->value() != 0, chkFlipV->value() != 0);
    QImage img(picPreview->contentsRect().size(), QImage::Format_RGB32);
    img.fill(picPreview->background());
    PaintPictureClip(picBildPicture, img, m.X1, m.Y1, m.X2, m.Y2);
    picPreview->setPicture(img);
}

void frmTexture::restartPreviewTimer()
{
    Timer1.stop();
    Timer1.start();
}

// Twice as large, what the dialog shows around the pointer: the picture with
// its outline and handles. The copy comes from the dialog's own drawing, never
// from the screen; parts of the rectangle beyond the dialog stay dark.
void frmTexture::magnify(double x, double y)
{
    // This option switches the magnifier's drawing off; the read-outs and the area preview go on
    // working.
    if (st_.opts.NoBltFeature) return;
    const QSize inner = picZoom->contentsRect().size();
    // The picture box's own place in the dialog (its border is not allowed for).
    const QPoint at = picBild->mapTo(this, QPoint(0, 0));
    const QRect source = MagnifierSource(x, y, inner, at);
    if (source.isEmpty() || inner.isEmpty()) return;
    QImage copy(source.size(), QImage::Format_RGB32);
    copy.fill(picZoom->background());
    // The source rectangle may reach over the dialog's edge, and just the part inside is drawn.
    const QRect inside = source & rect();
    if (!inside.isEmpty()) {
        QPainter p(&copy);
        // The difference of the corners keeps the drawn part in its place: a source starting at
        // (-10, 5) has its inner part starting at (0, 5), which is drawn at (10, 0) in the copy.
        p.drawPixmap(inside.topLeft() - source.topLeft(), grab(inside));
    }
    // The fast mode repeats pixels without blending them, so the enlarged pixels keep hard edges.
    picZoom->setPicture(copy.scaled(inner, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// ---- fine tuning

void frmTexture::butFineT_Click(int index)
{
    // FineTuneStep changes area and returns the matching shapes, so both are in step before the
    // repaint.
    shapes_ = FineTuneStep(area, index);
    picBild->update();
    rebuildFineTunePosition();
    // Without a picture the step still moves the area and its read-out, but there is nothing to
    // draw in the previews.
    if (!picBildPicture.isNull()) {
        paintAreaPreview();
        paintCurrentThumbnailFromArea();
    }
    showPreviewPage();
    restartPreviewTimer();
}

// Any button held on a fine-tuning button repeats its step, after a second,
// until it is released; the left button's release also clicks.
void frmTexture::butFineT_MouseDown(int index)
{
    FineTuneHeld = true;
    fineTuneIndex_ = index;
    fineTuneRepeat.start(kFineTuneDelayMs);
}

void frmTexture::butFineT_MouseUp()
{
    // May be called with no button held, as hideEvent and changeEvent do; it then changes nothing.
    FineTuneHeld = false;
    fineTuneRepeat.stop();
}

void frmTexture::fineTuneRepeat_Timer()
{
    // A second check beside the events that end the holding: a timeout with the button up or the
    // dialog hidden makes no step.
    if (!FineTuneHeld || !isVisible()) {
        butFineT_MouseUp();
        return;
    }
    butFineT_Click(fineTuneIndex_);
    // Started again after the step is done, so slow drawing cannot make steps pile up.
    fineTuneRepeat.start(kFineTuneIntervalMs);
}

// ---- copying another side

void frmTexture::butTexCopy_Click()
{
    const std::optional<TexCopySource> from = ChooseTextureToCopy(st_, this, CurrentSide);
    if (!from) return;
    SideRecord s = st_.doc.scene().Objects[from->object].Sides[from->side];
    SideControls c = controls();
    chkPaint->setValue(0);
    if (s.TextureFile != QLatin1String("*")) {
        const bool listed = SearchFile(s.TextureFile);
        LoadSide(st_, s, listed, c, area);
        StoreSideRecord(st_, from->object, from->side, s);
        if (!listed) {
            // The file is in no texture folder: its name is kept for the side,
            // and no other file stands for it.
            keptFile = c.keptFile;
            {
                ScopedFlag loading(LoadingSide);
                lstFiles->setCurrentRow(-1);
            }
            lstFiles_Click();
        }
        chkPaint->setValue(1);
        // Each box's click runs; a changed flip shows the picture mirrored.
        showTextureFlags(c);
        texColor->select(0);
        CheckBoxFS2k(s.TextureFile);
        FangpunkteAusrichten();
    } else {
        showColourSide(s, c);
        StoreSideRecord(st_, from->object, from->side, s);
    }
    Timer1_Timer();
}

// ====================================================================== file list

void frmTexture::FillLstFiles()
{
    BusyPointer busy;
    const QString selected = listedFile();
    if (file1Pattern != cmbPattern->currentText()) file1Pattern = cmbPattern->currentText();
    const QStringList names = TextureFileList(st_, file1Pattern);
    const QSignalBlocker quiet(lstFiles);
    lstFiles->clear();
    lstFiles->addItems(names);
    // The file chosen for the side on show stays chosen when it is listed again.
    const int again = selected.isEmpty() ? -1 : int(names.indexOf(selected));
    lstFiles->setCurrentRow(again);
    takenFile_ = listedFile();
}

bool frmTexture::SearchFile(const QString& name)
{
    QStringList shown;
    for (int i = 0; i < lstFiles->count(); ++i) shown << lstFiles->item(i)->text();
    const TextureFileSearch r = SearchTextureFile(st_, name, shown, file1Pattern);
    // The list is widened to the pattern for all files. Setting the box's text runs
    // cmbPattern_Change, which refills the list before r.index is used on it below.
    if (r.widen) {
        cmbPattern->setEditText(file1Pattern);
        cmbPattern->setEditText(QLatin1String(kAllFilesPattern));
    }
    // The count is read again here, so the index is checked against the list as it stands after a
    // refill.
    if (!r.found || r.index < 0 || r.index >= lstFiles->count()) return false;
    lstFiles->setCurrentRow(r.index);
    return true;
}

void frmTexture::cmbPattern_Change()
{
    const QString pattern = cmbPattern->currentText();
    if (pattern == file1Pattern) return;
    file1Pattern = pattern;
    const QString before = listedFile();
    FillLstFiles();  // File1_PatternChange
    // A pattern that hides the chosen file does not take it from the side:
    // its name is kept until the designer picks another file, and it is
    // chosen again when a pattern lists it.
    if (!before.isEmpty() && listedFile().isEmpty()) keptFile = before;
    if (listedFile().isEmpty() && !keptFile.isEmpty()) {
        const QList<QListWidgetItem*> found = lstFiles->findItems(keptFile, Qt::MatchFixedString);
        if (!found.isEmpty()) {
            const QSignalBlocker quiet(lstFiles);
            lstFiles->setCurrentItem(found.first());
            keptFile.clear();
            takenFile_ = listedFile();
        }
    }
}

QString frmTexture::listedFile() const
{
    // An empty result means that no file is chosen; lstFiles_Click then falls back on keptFile.
    const QList<QListWidgetItem*> items = lstFiles->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

void frmTexture::lstFiles_selectionChanged()
{
    if (!LoadingSide) {
        // A file whose name the project file cannot store is not taken: the
        // list goes back to the file taken before, and a message names the
        // characters.
        const QString name = listedFile();
        if (!name.isEmpty() && !Cp1252Unencodable(name).isEmpty()) {
            {
                const QSignalBlocker quiet(lstFiles);
                const QList<QListWidgetItem*> before =
                    takenFile_.isEmpty() ? QList<QListWidgetItem*>() : lstFiles->findItems(takenFile_, Qt::MatchFixedString);
                lstFiles->clearSelection();
                if (before.isEmpty()) lstFiles->setCurrentRow(-1);
                else lstFiles->setCurrentItem(before.first());
            }
            StorableName(st_, name);
            return;
        }
        // The designer chose a file: a kept name that no folder holds gives way to it.
        keptFile.clear();
    }
    takenFile_ = listedFile();
    lstFiles_Click();
}

void frmTexture::lstFiles_Click()
{
    // SelTex runs this again itself once the whole side is loaded.
    if (LoadingSide) return;
    QString name = listedFile();
    if (name.isEmpty()) name = keptFile;
    const QString path = name.isEmpty() ? QString() : TexVariantPath(st_, name, QString());
    if (!path.isEmpty()) {
        LadeBild(path);
        return;
    }
    // No picture stands for a file that is not there.
    emptyPicBild();
    showLines(TextureLines{FileNotFoundHint(name), QString(), QString()});
}

void frmTexture::showLines(const TextureLines& lines)
{
    labHinweis->setText(lines.hint);
    labBitmapFormat->setText(lines.format);
    labTexturePath->setText(lines.folder);
}

// Borrows the format line; the text stays there until showLines writes the line again.
void frmTexture::setConversionProgress(const QString& text) { labBitmapFormat->setText(text); }

void frmTexture::LadeBild(const QString& path)
{
    TexturePicture t;
    {
        BusyPointer busy;
        t = LoadTexturePicture(st_, path, picBild->background());
    }
    if (t.refused) {
        labHinweis->setText(labHinweis->text().replace(QLatin1String("%1"), QLatin1String("???")));
        emptyPicBild();
        return;
    }
    if (t.onlyHint) {
        labHinweis->setText(t.lines.hint);
        emptyPicBild();
        return;
    }
    picZoom->hide();
    showLines(t.lines);
    if (!t.ok) {
        emptyPicBild();
        // The converted copy or texture.bmp could not be written: why.
        if (!t.error.isEmpty()) st_.uiRef().messageBox(t.error, MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    picBildPicture = t.picture;
    CheckBoxFS2k(t.pictureFile);
    showPicBild();
    picBild->show();
}

void frmTexture::showPicBild()
{
    // The mirrored copy goes to the box, and picBildPicture stays as loaded. Flips therefore do
    // not add up: ticking a box and clearing it again gives the first picture back.
    picBild->setPicture(MirroredTexturePicture(picBildPicture, chkFlipH->value() != 0, chkFlipV->value() != 0));
}

void frmTexture::emptyPicBild()
{
    picBild->hide();
    // A null picture is the sign for "no picture" that paintThumbnail, paintAreaPreview and
    // chkPaint_Click test.
    picBildPicture = QImage();
    picBild->clearPicture();
}

// ====================================================================== recent textures

void frmTexture::refreshRecentMenu()
{
    const std::vector<RecentMenuItem> items = RecentTextureMenuItems(st_);
    // Takes one entry for each action, so RecentTextureMenuItems must return at least as many as
    // mnuTFile holds.
    for (int i = 0; i < int(mnuTFile.size()); ++i) {
        mnuTFile[i]->setVisible(items[i].visible);
        mnuTFile[i]->setText(items[i].caption);
    }
}

// popup, unlike exec, returns at once; the choice arrives later through the action's triggered
// signal.
void frmTexture::butRecentTextures_Click() { mnuRecentTex->popup(QCursor::pos()); }

// Choosing the row does the rest: its selection signal clears keptFile and loads the picture.
void frmTexture::mnuTFile_Click(int index) { SearchFile(st_.RecentTexTags[index]); }

// ====================================================================== tabs and buttons

void frmTexture::selectTab(int index)
{
    {
        // The signal is blocked and the handler called directly, so it runs exactly once, also
        // when the tab is already the current one.
        const QSignalBlocker quiet(tabBottomRight);
        tabBottomRight->setCurrentIndex(index);
    }
    tabBottomRight_Click();
}

void frmTexture::tabBottomRight_Click()
{
    if (!picPreview->isHidden()) Timer1_Timer();
    const int i = tabBottomRight->currentIndex();
    fraFineT->setVisible(tabBottomRight->tabData(i).toString() == QLatin1String("finetuning"));
    showCoveredOptions();
}

// The options page while a page lies over it (the fine tuning, the preview)
// is hidden too, so that Tab cannot reach its check boxes and Space change a
// flip the user does not see.
void frmTexture::showCoveredOptions() { fraOptions->setVisible(fraFineT->isHidden() && fraPreview->isHidden()); }

void frmTexture::butOK_Click()
{
    // Selecting the current side again makes SelTex store its controls. Sides left earlier were
    // stored when they were left. A copy of CurrentSide is passed because SelTex takes a reference
    // it may change.
    int s = CurrentSide;
    SelTex(s);
    hide();
}

// Hides without SelTex, so the controls of the side on show are not stored; sides left before keep
// what SelTex stored for them.
void frmTexture::butCancel_Click() { hide(); }

void frmTexture::butHelp_Click() { ShowHelpPage(st_, QStringLiteral("texture.htm")); }

}  // namespace uvo
