// The texture dialog: gives each side of the selected object nothing, a plain
// colour, or an area of a texture bitmap with flips, transparency and the
// season and night variants.
//
// The dialog is made at its first use (its load) and kept: OK and Cancel
// only hide it. Its close box, and the program's exit, unload it, which
// stores the recent textures. The side records are the scene's own: the
// dialog stores the side it leaves at every switch and at OK.
//
// The window only shows what the texture core (windowrules/texdialog.h,
// windowrules/texpicture.h, windowrules/texarea.h) decides: the area chosen on the picture
// with the mouse and the fine-tuning buttons, with the magnifier and the
// read-outs, the colour page with its palette picture, and the copy of
// another side's texture or colour (frmTexCopy).
#pragma once

#include "model/appstate.h"
#include "widgets/captions.h"
#include "widgets/draglayer.h"
#include "widgets/formdialog.h"
#include "windowrules/texarea.h"
#include "windowrules/texdialog.h"
#include "windowrules/texpicture.h"

#include <QImage>
#include <QString>
#include <QTimer>
#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QAbstractButton;
class QAction;
class QPushButton;
class QTabBar;

namespace uvo {

class ChangeOnSetCheckBox;
class ChangeOnSetScrollBar;
class ClickLabel;
class OptionGroup;
class PictureBox;
class ShapeBox;
namespace test {
class TextureDialogView;
}

class frmTexture : public FormDialog {
    Q_OBJECT
public:
    // The dialog's load (Form_Load).
    frmTexture(AppState& st, QWidget* owner);
    ~frmTexture() override;
    AppState& state() const { return st_; }

    // ---- public methods ----------------------------------------------------------
    void Language();
    // Stores the controls into side CurrentSide (unless index is -1, which
    // becomes 0) and loads side `index` into them.
    void SelTex(int& index);
    void FillLstFiles();
    bool SearchFile(const QString& name);
    void LadeBild(const QString& path);
    void CheckBoxFS2k(const QString& fileName);
    // Places the selection outline and its handles on the area being edited.
    void FangpunkteAusrichten();
    // Hides the preview and repaints the current side's thumbnail from the controls.
    void Timer1_Timer();
    void chkPaint_Click();
    // The copy of another side's texture or colour into the controls.
    void butTexCopy_Click();
    // A bitmap conversion's progress in the format line.
    void setConversionProgress(const QString& text);

    // Prepares the dialog for the selected object (OpenTextureEditor without
    // the modal show): false, after the message, when a texture folder is missing.
    bool prepare();

private:
    friend class test::TextureDialogView;

    // ---- form-level values -------------------------------------------------------
    int CurrentSide = 0;
    TexAreaEdit area;          // SelX1 .. SelY2 with their limits and the drag state
    bool LoadingSide = false;
    // The file of the side on show while that file is in no texture folder
    // (stored for the side until the designer picks a file of the list).
    QString keptFile;
    // The file of the list last taken: a choice that is refused goes back to it.
    QString takenFile_;
    // The picture of picBild as loaded (never mirrored); null when none.
    QImage picBildPicture;
    // The pattern of the hidden file list File1.
    QString file1Pattern = QStringLiteral("*.*");
    // A fine-tuning button is held: its step repeats (after a second's
    // delay, then at a short fixed interval) until it is released, the
    // dialog is hidden or loses the focus or the mouse.
    bool FineTuneHeld = false;
    QTimer fineTuneRepeat;
    static constexpr int kFineTuneDelayMs = 1000;
    static constexpr int kFineTuneIntervalMs = 50;

    // ---- controls ----------------------------------------------------------------
    static constexpr int kSides = 37;
    QWidget* ConTex = nullptr;
    QWidget* InnerTex = nullptr;
    std::array<PictureBox*, kSides> ImgTex{};
    std::array<ClickLabel*, kSides> labTex{};
    QWidget* shpTexSel = nullptr;
    ChangeOnSetScrollBar* ScrTex = nullptr;
    ChangeOnSetCheckBox* chkPaint = nullptr;
    QWidget* Shape1 = nullptr;
    std::array<QAbstractButton*, 2> optTexColor{};
    OptionGroup* texColor = nullptr;  // optTexColor(0..1) as option buttons
    QPushButton* butTexCopy = nullptr;
    QLabel* labIntro = nullptr;
    QWidget* conTexturWahl = nullptr;
    // In conTexturWahl, under the colour page: the file frame, the work area
    // and the pages beside it. It is hidden while the colour page covers it,
    // so that a screen reader does not find the covered controls.
    QWidget* texturePage = nullptr;
    QLabel* labHinweis = nullptr;
    QLabel* labBitmapFormat = nullptr;
    QLabel* labTexturePath = nullptr;
    QPushButton* butHelp = nullptr;
    QPushButton* butOK = nullptr;
    QPushButton* butCancel = nullptr;
    QTimer Timer1;
    QMenu* mnuRecentTex = nullptr;
    std::array<QAction*, 10> mnuTFile{};
    QAction* mnuCancel = nullptr;

    // In texturePage: the file frame.
    QGroupBox* fraPath = nullptr;
    QListWidget* lstFiles = nullptr;
    PictureBox* picPreview = nullptr;
    QComboBox* cmbPattern = nullptr;
    QPushButton* butRecentTextures = nullptr;
    // The work area.
    PictureBox* picBild = nullptr;
    // The option page.
    QGroupBox* fraOptions = nullptr;
    QLabel* labFs98 = nullptr;
    QLabel* labFlipTex = nullptr;
    ChangeOnSetCheckBox* chkFlipV = nullptr;
    ChangeOnSetCheckBox* chkFlipH = nullptr;
    ChangeOnSetCheckBox* chkTrans = nullptr;
    QLabel* labFS2k = nullptr;
    std::array<ChangeOnSetCheckBox*, 4> chkFs2k{};  // winter, fall, spring, night
    ChangeOnSetScrollBar* scrAlpha = nullptr;       // hidden
    std::array<QLabel*, 3> labAlpha{};              // hidden
    // The fine-tuning page.
    QGroupBox* fraFineT = nullptr;
    QLabel* labFineT = nullptr;
    QLabel* labFineTPos = nullptr;
    ShapeBox* shpFineT = nullptr;    // the area, drawn dotted
    ShapeBox* shpFineT2 = nullptr;   // its top left corner
    ShapeBox* ShpFineT3 = nullptr;   // its bottom right corner
    std::array<QPushButton*, 8> butFineT{};
    // The preview page: the magnifier and the area read-outs.
    QGroupBox* fraPreview = nullptr;
    PictureBox* picZoom = nullptr;
    QGroupBox* fraSelect = nullptr;
    QGroupBox* fraMouse = nullptr;
    std::array<QLabel*, 8> labPoint{};
    std::array<QLabel*, 6> selectCaptions_{};  // X1, Y1, Width, X2, Y2, Height
    void placeReadouts();
    void placeFlips();
    void placePages();
    void showCoveredOptions();
    QTabBar* tabBottomRight = nullptr;
    // The colour page.
    QWidget* conFarbWahl = nullptr;
    QLabel* LabColor = nullptr;
    std::array<ChangeOnSetScrollBar*, 3> scrColor{};
    QLabel* LabColR = nullptr;
    QLabel* LabColG = nullptr;
    QLabel* LabColB = nullptr;
    std::array<PictureBox*, 5> ShpColor{};
    QLabel* labPalette = nullptr;
    PictureBox* PicPalette = nullptr;
    QLabel* labColorInfo = nullptr;

    DragLayer* drag = nullptr;

public:
    // What the controls hold for the side on show.
    SideControls controls() const;
    // The selected entry of lstFiles, "" when none is selected.
    QString listedFile() const;
    // The "TRANSPARENT" icon, the thumbnail of a side that shows nothing.
    static QImage TransparentIcon();

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildStrip();
    void buildPaintRow();
    void buildFilePage();
    void buildOptionPages();
    void buildColourPage();
    void buildBottom();
    void tagCaptions();
    void connectHandlers();
    void Form_Load();
    void Form_Unload();
    void ConTex_Resize();
    void ScrTex_Change();
    void fitStripBar();
    void tabBottomRight_Click();
    void selectTab(int index);
    void optTexColor_Click(int index);
    void chkFlip_Click();
    void scrColor_Change();
    void scrAlpha_Change();
    void PicPalette_MouseMove(QMouseEvent* e);
    void PicPalette_MouseDown(QMouseEvent* e);
    // The area selection on the picture.
    void picBild_MouseMove(QMouseEvent* e);
    void picBild_MouseUp();
    void butFineT_Click(int index);
    void butFineT_MouseDown(int index);
    void butFineT_MouseUp();
    void fineTuneRepeat_Timer();
    void rebuildFineTunePosition();
    void showPreviewPage();
    void paintAreaPreview();
    void restartPreviewTimer();
    void paintCurrentThumbnailFromArea();
    // The flip, transparency and variant boxes from a side's flags.
    void showTextureFlags(const SideControls& c);
    void showColourSide(SideRecord& s, SideControls& c);
    void magnify(double x, double y);
    void lstFiles_Click();
    void lstFiles_selectionChanged();
    void cmbPattern_Change();
    void butRecentTextures_Click();
    void mnuTFile_Click(int index);
    void ImgTex_Click(int index);
    void ImgTex_DragOver(int index, QWidget* source, DragState state);
    void ImgTex_DragDrop(int index);
    void butOK_Click();
    void butCancel_Click();
    void butHelp_Click();
    void refreshRecentMenu();
    // The thumbnail rule: the area (mirrored by the flips) of the picture
    // stretched over thumbnail k; nothing is drawn without a picture.
    void paintThumbnail(int k, const QImage& picture, double x1, double y1, double x2, double y2, bool flipH,
                        bool flipV);
    void showColourThumbnail(int k, int red, int green, int blue);
    // picBild shows its picture mirrored as the flip boxes say.
    void showPicBild();
    void emptyPicBild();
    void showLines(const TextureLines& lines);
    void restoreListHeight();
    const SideRecord& side(int k) const;
    // The dialog's change of side k of the selected object, through the document.
    void storeSide(int k, const SideRecord& s);

    AppState& st_;
    CaptionTags captions_;
    AreaShapes shapes_;
    QCursor dragCopy_, dragNo_;
    bool opening_ = false;
    int fineTuneIndex_ = -1;  // the button held
};

// Opens the texture dialog for the selected object and returns when it is
// hidden or unloaded (the Texture tab of the main window).
void OpenTextureEditor(AppState& st, QWidget* mainWindow);

}  // namespace uvo
