/*
 * Carries the project header into a form of texts and values and back again, and holds the side
 * tasks of that dialog. ProjectSettingsFrom fills the form, ProjectSettingsRefusal checks the
 * number boxes, and ApplyProjectSettings converts them, quietly falling back to a default for
 * whatever does not fit, so the check has to come first if the user is to hear of it. The header
 * is changed on a copy and reaches the document in a single edit. The assistant touches only the
 * boxes passed to it.
 */
#include "projectsettings.h"

#include "objcommands.h"

#include "model/palette.h"
#include "platform/convert.h"
#include "platform/fileio.h"
#include "platform/shellhelpers.h"
#include "platform/storable.h"
#include "platform/texts.h"
#include "platform/userfiles.h"

#include <cfloat>
#include <cmath>

namespace uvo {

namespace {

const QString kPictureFilter = QStringLiteral("Image files|*.bmp;*.jpg;*.gif|All files|*.*");

// The range message (named by the box's caption) of a number box holding a
// number that does not fit its 16-bit field; "" when it fits, or when the
// box's own correction replaces it (no number; a width below 1).
QString Int16Refusal(const AppState& st, const QString& text, const QString& caption, bool width)
{
    if (!IsNumeric(text)) return QString();
    const double v = LocaleToDouble(text);
    // A width of 0.5 passes here, because WidthValue turns it into 100 anyway; a width of 40000 is
    // refused with the range 1 to 32767.
    if ((width && v < 1) || FitHalfEven<Int16>(v).ok()) return QString();
    return RangeMessage(st, text, width ? 1 : -32768, 32767, caption);
}

// The box text as a 16-bit number; 0 both for text that is no number and for a number that does
// not fit.
Int16 PositionValue(const QString& text)
{
    return IsNumeric(text) ? FitHalfEven<Int16>(LocaleToDouble(text)).valueOr(0) : Int16(0);
}

Int16 WidthValue(const QString& text)
{
    // Tested before rounding, so a width of 0.6 becomes 100, not 1.
    if (!IsNumeric(text) || LocaleToDouble(text) < 1) return 100;
    return FitHalfEven<Int16>(LocaleToDouble(text)).valueOr(100);
}

// Exponent 16 is one metre per unit and each step down halves it: 14 gives 2^-2 = 0.25.
float MetresPerUnitOf(int exponent) { return float(std::ldexp(1.0, exponent - 16)); }

}  // namespace

ProjectSettingsForm ProjectSettingsFrom(const AppState& st)
{
    const ProjectHeader& pj = st.doc.project();
    ProjectSettingsForm f;
    f.bgVisible = pj.BgVisible;
    f.bgX = PlainInt(pj.BgX);
    f.bgY = PlainInt(pj.BgY);
    f.bgWidth = pj.BgWidth <= 0 ? QStringLiteral("100") : PlainInt(pj.BgWidth);
    f.bgFile = pj.BgFile;
    f.bgView = pj.BgViewIndex >= 0 && pj.BgViewIndex <= 2 ? pj.BgViewIndex : 2;
    // The raw exponent is kept beside the clamped slider position: a stored 20 shows as 17, yet
    // ApplyProjectSettings can still put 20 back.
    f.storedExponent = pj.ScaleExponent;
    f.scaleSlider = std::clamp(int(pj.ScaleExponent), kScaleSliderMin, kScaleSliderMax);
    f.scaleMoved = false;
    f.fixedScale = pj.FixedScale;
    f.noShadows = pj.NoShadows;
    f.useLoadBitmap = pj.UseLoadBitmap;
    f.noShadowCorrection = pj.NoShadowCorrection;
    f.noVectorJump = pj.NoVectorJump;
    f.scmType = pj.ScmType;
    f.defScale = PlainNumber(pj.DefScale);
    f.description = pj.MacroDescription;
    f.projectName = pj.ProjectName;
    f.designerName = pj.DesignerName;
    // This is no header field but lives in the options, so ApplyProjectSettings has to compare and
    // store it separately.
    f.textureFolder = st.opts.TexturePaths[1];
    f.cityBuilderColor = pj.CityBuilderColor;
    return f;
}

QString ScaleText(int languageOffset, int v)
{
    const double scale = std::ldexp(1.0, v - 16);
    // The two numbers are reciprocals: at v = 14 the scale is 0.25, so %1 becomes 4 and 0.25 is
    // appended at the end.
    return Text(674, languageOffset).replace(QLatin1String("%1"), PlainNumber(1.0 / scale)) + PlainNumber(scale);
}

// Text 557 names the first box in the east view (1) and the second box in the top view (2); the
// south view uses 556 and 558.
QString BgXCaption(const AppState& st, int view) { return st.text(view == 1 ? 557 : 556); }
QString BgYCaption(const AppState& st, int view) { return st.text(view == 2 ? 557 : 558); }

QString CorrectedBgPosition(const QString& text) { return IsNumeric(text) ? text : QStringLiteral("0"); }

QString CorrectedBgWidth(const QString& text)
{
    // Text that passes is returned unchanged, so the user's own spelling stays. A width too large
    // for the field is not corrected here but left to ProjectSettingsRefusal.
    return IsNumeric(text) && LocaleToDouble(text) >= 1 ? text : QStringLiteral("100");
}

QString ProjectSettingsRefusal(const AppState& st, const ProjectSettingsForm& f)
{
    // An unknown view counts as top, as it does in ApplyProjectSettings, so the message names the
    // box by the caption of the view that would be stored.
    const int view = f.bgView >= 0 && f.bgView <= 2 ? f.bgView : 2;
    QString m = Int16Refusal(st, f.bgX, BgXCaption(st, view), false);
    // The first box that fails supplies the message; the later checks are then skipped.
    if (m.isEmpty()) m = Int16Refusal(st, f.bgY, BgYCaption(st, view), false);
    if (m.isEmpty()) m = Int16Refusal(st, f.bgWidth, st.text(672), true);
    if (m.isEmpty() && IsNumeric(f.defScale) && !FitSingle(LocaleToDouble(f.defScale)).ok())
        m = RangeMessage(st, f.defScale, -FLT_MAX, FLT_MAX, st.text(730));
    return m;
}

void ApplyProjectSettings(AppState& st, ProjectSettingsForm& f)
{
    // A copy, because the document's header must stay as it was until the comparison below has
    // decided whether anything changed.
    ProjectHeader pj = st.doc.project();
    pj.BgX = PositionValue(f.bgX);
    pj.BgY = PositionValue(f.bgY);
    pj.BgWidth = WidthValue(f.bgWidth);
    pj.BgFile = f.bgFile;
    pj.BgVisible = f.bgVisible;
    pj.BgViewIndex = Int16(f.bgView == 0 ? 0 : f.bgView == 1 ? 1 : 2);
    pj.FixedScale = f.fixedScale;
    // Only an exponent the slider cannot show is kept, and only while the slider was not moved: a
    // stored 20 stays 20 when unmoved, but becomes 16 when the user moves the slider to 16.
    // Without this, pressing OK would silently rescale such a project to 17.
    const bool keepStored =
        !f.scaleMoved && (f.storedExponent < kScaleSliderMin || f.storedExponent > kScaleSliderMax);
    pj.ScaleExponent = keepStored ? f.storedExponent : Int16(f.scaleSlider);
    // Derived from the exponent just chosen, so it must follow that line; DimensionMetres
    // multiplies by it.
    pj.MetresPerUnit = MetresPerUnitOf(pj.ScaleExponent);
    pj.NoShadows = f.noShadows;
    pj.ScmType = CleanTypedName(f.scmType);
    pj.UseLoadBitmap = f.useLoadBitmap;
    pj.NoShadowCorrection = f.noShadowCorrection;
    pj.NoVectorJump = f.noVectorJump;
    // These three settings are written on each call, even when the project itself turns out
    // unchanged.
    st.writeSetting(QStringLiteral("OptFs2kLoadBitmap"), BoolText(pj.UseLoadBitmap));
    st.writeSetting(QStringLiteral("OptFs2kNoShadowCorrection"), BoolText(pj.NoShadowCorrection));
    st.writeSetting(QStringLiteral("OptNoVectorJump"), BoolText(pj.NoVectorJump));
    const RGBBytes& c = f.cityBuilderColor;
    pj.CityBuilderColor = SplitColor(RGBValue(c.Red, c.Green, c.Blue));
    // Each of these is one line of the project file and of the macro header:
    // a line break pasted into its box must not split it.
    pj.MacroDescription = CleanTypedName(f.description);
    pj.ProjectName = CleanTypedName(f.projectName);
    pj.DesignerName = CleanTypedName(f.designerName);
    // Brought into its stored form before the comparison below; otherwise a folder typed without
    // its final slash would count as a change.
    f.textureFolder = StoredFolder(f.textureFolder);
    if (!IsNumeric(f.defScale)) f.defScale = QStringLiteral("1");
    const float scale = FitSingle(LocaleToDouble(f.defScale)).valueOr(1.0f);
    // A scale of 0 is replaced by 1, like one that does not fit single precision.
    pj.DefScale = scale == 0.0f ? 1.0f : scale;
    // The project file stores the header and the project's texture folder:
    // a change of either marks the project, the same values do not.
    const bool changed = !(pj == st.doc.project()) || st.opts.TexturePaths[1] != f.textureFolder;
    // The edit is opened with a project change only if something differs. Both assignments run
    // either way, since equal values alter nothing.
    auto e = st.doc.edit(changed ? Changes(Change::Project) : Changes());
    st.opts.TexturePaths[1] = f.textureFolder;
    e.project() = pj;
}

// An empty text becomes "/" here, whereas ApplyOptions keeps an emptied folder empty.
QString StoredFolder(const QString& text) { return text.isEmpty() ? QStringLiteral("/") : WithTrailingSlash(text); }

// Writes the settings and the texture folder in use, but leaves the names in the project header
// alone; those change only through ApplyProjectSettings.
QString SaveProjectDefaults(AppState& st, const QString& projectName, const QString& designerName,
                            const QString& textureFolder)
{
    st.writeSetting(QStringLiteral("DefaultProjectName"), CleanTypedName(projectName));
    st.writeSetting(QStringLiteral("DefaultDesignerName"), CleanTypedName(designerName));
    const QString folder = StoredFolder(textureFolder);
    st.opts.TexturePaths[1] = folder;
    st.writeSetting(QStringLiteral("texture1"), folder);
    return folder;
}

PictureChoice ChooseBackgroundPicture(AppState& st)
{
    UiServices& ui = st.uiRef();
    const QString name = ui.openFileDialog(FileDialogKind::Picture, kPictureFilter, ProjectFolderSetting(st));
    // No file name means no choice, and no message is shown for it.
    if (name.isEmpty()) return {};
    if (!Fso::FileExists(name)) {
        ui.messageBox(st.text(568), MsgButtons::Ok, MsgIcon::Warning, QStringLiteral("UVO"));
        return {};
    }
    PictureChoice c;
    // The resolved path, not the name from the dialog, is what gets checked, loaded and returned
    // from here on.
    c.path = ResolveNoCase(name);
    // The project file holds the picture's path.
    if (!StorableName(st, c.path)) return {};
    c.picture = LoadPictureFile(c.path);
    if (c.picture.isNull()) {
        ui.messageBox(st.text(659), MsgButtons::Ok, MsgIcon::None, QStringLiteral("UVO"));
        return {};
    }
    // Set last, after all the tests. Each failure above returns a fresh PictureChoice, so a
    // refused path does not reach the caller either.
    c.chosen = true;
    return c;
}

void RunConfigurationAssistant(AppState& st, AssistantBoxes& b, bool variableScale)
{
    UiServices& ui = st.uiRef();
    const auto ask = [&](const char* title, const QString& text, MsgButtons buttons, MsgIcon icon, MsgResult def) {
        return ui.messageBoxWithDefault(text, buttons, icon, QString::fromLatin1(title), def);
    };
    const QString finished = QStringLiteral("Finished");
    const QString optimised = QStringLiteral("Please note that UVO is optimized for FS2000. Some objects and features "
                                             "won't work with %1.");

    if (ask("Configuration assistant",
            QStringLiteral("This primitive assistant will ask you some questions to find out which options need to "
                           "be activated."),
            MsgButtons::OkCancel, MsgIcon::None, MsgResult::Ok) == MsgResult::Cancel)
        return;
    const MsgResult fs98 = ask("FS version", QStringLiteral("Do you want to make a scenery object for FS98?"),
                               MsgButtons::YesNoCancel, MsgIcon::None, MsgResult::No);
    if (fs98 == MsgResult::Cancel) return;

    if (fs98 == MsgResult::Yes) {
        // From here on the old ticks are gone: a Cancel in the two questions below counts as No
        // and leaves all four boxes off. The second question appears only after a Yes to the
        // first.
        b = AssistantBoxes{};
        if (ask("FS98", QStringLiteral("Do you have any problems with wrong sided textures?"), MsgButtons::YesNoCancel,
                MsgIcon::Question, MsgResult::No) == MsgResult::Yes &&
            ask("FS98",
                QStringLiteral("UVO needs to activate the 'no shadows' option. So FS98 won't show any shadows for "
                               "this object. Is this ok?"),
                MsgButtons::YesNoCancel, MsgIcon::Warning, MsgResult::Yes) == MsgResult::Yes) {
            b.noShadows = true;
            b.noShadowCorrection = true;
        }
        ui.messageBox(optimised.arg(QStringLiteral("FS98")), MsgButtons::Ok, MsgIcon::Information, finished);
        return;
    }

    const MsgResult fs2000 = ask("FS version", QStringLiteral("Click yes for FS2000 (or CFS 2)\r\nClick no for CFS 1"),
                                 MsgButtons::YesNoCancel, MsgIcon::None, MsgResult::Yes);
    if (fs2000 == MsgResult::Cancel) return;
    if (fs2000 == MsgResult::Yes) {
        // The fields are noVectorJump, noShadowCorrection, useLoadBitmap and noShadows, in that
        // order. The first is a negative option, so a Yes to VectorJump clears it.
        b = AssistantBoxes{true, true, true, false};
        if (ask("VectorJump for FS2000",
                QStringLiteral("Should UVO use VectorJump commands? This is only required for objects with "
                               "semi-transparent textures. Please choose 'No' if you aren't sure yet."),
                MsgButtons::YesNo, MsgIcon::Question, MsgResult::No) == MsgResult::Yes)
            b.noVectorJump = false;
        QString done = QStringLiteral("I hope this helped you to configure your UVO project.");
        if (variableScale)
            done += QStringLiteral("\r\nUse the 'Fixed scale' feature if you want to create more detailed objects. "
                                   "You'll find it when you switch to 'Scale'. I recommend you to use 0.25 or 0.125 "
                                   "as a scale value.");
        ui.messageBox(done, MsgButtons::Ok, MsgIcon::Information, finished);
        return;
    }

    // Reached by answering No to both simulator questions: only useLoadBitmap is ticked.
    b = AssistantBoxes{false, false, true, false};
    ui.messageBox(optimised.arg(QStringLiteral("CFS")), MsgButtons::Ok, MsgIcon::Information, finished);
}

}  // namespace uvo
