// The project settings: the scale, the background picture, the macro options
// and the file information of the project header as the project settings
// dialog shows and edits them, the dialog's corrections of its number boxes,
// its OK and "Save as default", the choice of a background picture and the
// configuration assistant. The dialog (dialogs/frmfileprop.h) shows the
// values and hands them back.
#pragma once

#include "model/appstate.h"

#include <QImage>
#include <QString>

namespace uvo {

constexpr int kScaleSliderMin = 10;
constexpr int kScaleSliderMax = 17;

// The dialog's controls as values.
struct ProjectSettingsForm {
    // Scale tab
    bool fixedScale = true;      // optScale(1) selected, else optScale(0)
    int scaleSlider = 14;        // sldScale's position, 10..17
    // A stored exponent beyond 10..17, which the slider shows at its end; it
    // is kept unless the designer moves the slider (scaleMoved).
    Int16 storedExponent = 14;
    bool scaleMoved = false;
    QString defScale;            // txtNormalScale
    // Background image tab
    bool bgVisible = false;      // chkBackGroundShow
    QString bgX, bgY, bgWidth;   // txtBGX, txtBGY, txtBGWidth
    QString bgFile;              // tmpBackGroundImageFileName
    int bgView = 2;              // optBgVindex: 0 south, 1 east, 2 top
    // API/SCM macro settings tab
    bool noVectorJump = false;        // chkfs2k(0)
    bool noShadowCorrection = false;  // chkfs2k(1)
    bool useLoadBitmap = false;       // chkfs2k(2)
    bool noShadows = false;           // chkNoShadows
    QString scmType;                  // txtscmType
    // File information tab
    QString description, projectName, designerName, textureFolder;  // txtFileInfo(0..3)
    RGBBytes cityBuilderColor;        // the swatch no tab shows
};

// The opening: every field of the project header as the controls show it (a
// width of 0 or less shows "100"; a view other than 0..2 selects the top
// view; the slider within 10..17; the default scale in the user's form).
ProjectSettingsForm ProjectSettingsFrom(const AppState& st);

// The text above the slider at position v: text 674 with 65536 / 2^v and
// 2^v / 65536 in the user's form ("1 meter is equivalent to 64 units.
// Scale: 0.015625" at 10).
QString ScaleText(int languageOffset, int v);

// The captions of the position boxes by the view the picture lies in:
// X and Z (south), Y and Z (east), X and Y (top).
QString BgXCaption(const AppState& st, int view);
QString BgYCaption(const AppState& st, int view);

// The corrections of a box that loses the focus: a position that is no
// number becomes "0"; a width that is no number or below 1 becomes "100".
QString CorrectedBgPosition(const QString& text);
QString CorrectedBgWidth(const QString& text);

// The message that refuses OK when a number box holds a number beyond its
// field (16 bits for the background numbers, single precision for the
// default scale): the range message naming the box; "" when OK may store.
QString ProjectSettingsRefusal(const AppState& st, const ProjectSettingsForm& f);

// OK: the form into the project header, in the dialog's order, and the three
// macro options as the defaults of new projects (settings OptFs2kLoadBitmap,
// OptFs2kNoShadowCorrection, OptNoVectorJump). The form's default scale and
// texture folder become what was stored ("1" for a default scale that is no
// number; the folder with its final "/"). Refused forms are not stored: the
// caller asks ProjectSettingsRefusal first. A form that changes what the
// project file stores (the header or the project's texture folder) is a
// stored change of the document; the same values again are none.
void ApplyProjectSettings(AppState& st, ProjectSettingsForm& f);

// "Save as default": the project and designer names and the project texture
// folder (given its final "/", and made the project's at once) become the
// defaults of new projects. Returns the folder as stored.
QString SaveProjectDefaults(AppState& st, const QString& projectName, const QString& designerName,
                            const QString& textureFolder);

// A folder as the dialogs store it: ending in "/", also when empty.
QString StoredFolder(const QString& text);

// "Load image...": the open dialog in the project folder; a file that does
// not exist (text 568) or cannot be read as a picture (text 659) is
// reported. `chosen` only for a picture that loaded.
struct PictureChoice {
    bool chosen = false;
    QString path;
    QImage picture;
};
PictureChoice ChooseBackgroundPicture(AppState& st);

// The configuration assistant: questions in message boxes, from whose
// answers (simulator, wrong-sided textures in FS98, VectorJump in FS2000) it
// ticks the four option boxes; a Cancel of the first, second or fourth
// question leaves them as they were. `variableScale`: the variable scale is
// selected (the closing advice then mentions the fixed scale).
struct AssistantBoxes {
    bool noVectorJump = false;        // chkfs2k(0)
    bool noShadowCorrection = false;  // chkfs2k(1)
    bool useLoadBitmap = false;       // chkfs2k(2)
    bool noShadows = false;           // chkNoShadows
    bool operator==(const AssistantBoxes&) const = default;
};
void RunConfigurationAssistant(AppState& st, AssistantBoxes& boxes, bool variableScale);

}  // namespace uvo
