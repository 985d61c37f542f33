/*
 * Turns the project's settings and what the export state recorded into a list of findings, and
 * carries out the fixes offered for them. The inputs are first copied out of the program state,
 * the checks then work on that copy alone, and RunAssistantChecks stores the result in st.assist
 * and announces it. A finding's key ties the steps together: a check emits it, a click or a
 * rebuild puts it in clickedKey, and both the button captions and the fix are looked up by it.
 * Choosing a version or applying a fix ends in a rebuild, so the list follows the change.
 */
#include "assistant.h"

#include "platform/scopedflag.h"

namespace uvo {

namespace {

const QString kInfo = QStringLiteral("info");
const QString kQuestion = QStringLiteral("question");
const QString kWarning = QStringLiteral("warning");
const QString kStop = QStringLiteral("stop");

// Second caption beside a direct fix, but the first and only one for FixedScale and DesignerName.
const QString kOpenSettings = QStringLiteral("Open Project Settings");

}  // namespace

int AssistantVersionEntry(int version)
{
    // 3 passes through unchanged, while 4 and 5 both become 2.
    if (version > kVersionCFS2) return kVersionFS2000;  // the checks of FS2000 and later
    if (version < kVersionFS98) return kVersionFS98;
    return version;
}

int AssistantVersion(const AppState& st)
{
    // The override is tested with >= 0 because 0 is a real version (FS98); -1 means there is none.
    return AssistantVersionEntry(st.assist.versionOverride >= 0 ? st.assist.versionOverride
                                                                : int(st.opts.PrefFSVersion));
}

AssistInputs AssistInputsFromState(const AppState& st)
{
    AssistInputs in;
    // Already mapped to 0..3, so the comparisons in AssistantChecks never meet the CityBuilder
    // run's 5.
    in.version = AssistantVersion(st);
    in.usedLandingBase = st.exp.UsedLandingBase;
    in.usedCrashControl = st.exp.UsedCrashControl;
    in.usedColorPolygon = st.exp.UsedColorPolygon;
    in.usedTransparency = st.exp.UsedTransparency;
    in.fixedScale = st.doc.project().FixedScale;
    in.noShadows = st.doc.project().NoShadows;
    in.useLoadBitmap = st.doc.project().UseLoadBitmap;
    in.noVectorJump = st.doc.project().NoVectorJump;
    in.noShadowCorrection = st.doc.project().NoShadowCorrection;
    in.designerName = st.doc.project().DesignerName;
    in.compilerLog = st.exp.CompilerLog;
    return in;
}

QList<AssistantItem> AssistantChecks(const AssistInputs& in)
{
    QList<AssistantItem> out;
    // The key must match the strings compared in AssistantFixCaptions and AssistantApplyFix; a key
    // unknown there gets no fix buttons.
    auto add = [&out](const char* key, const QString& kind, const char* message) {
        out.append({QString::fromLatin1(key), kind, QString::fromLatin1(message)});
    };
    const int v = in.version;
    if (v == kVersionFS98 && in.usedLandingBase && !in.fixedScale)
        add("LandingBaseFS98", kWarning, "The landing base doesn't work with FS98!");
    if (v == kVersionFS98 && in.usedColorPolygon)
        add("PolyColor", kWarning, "FS98 can't display the colored polygons!");
    // Counterpart of the VectorJump check below: this one needs version 0 or 1 and the other 2 or
    // more, so at most one of them fires.
    if (v <= kVersionCFS1 && in.noVectorJump)
        add("VectorJumpFS98", kInfo,
            "'VectorJump' is inactiv. You need VectorJumps to avoid most of the bleedthrough "
            "problems in FS98 and CFS 1");
    if (v >= kVersionCFS1 && !in.useLoadBitmap)
        add("FS2kLoadBitmap", kWarning,
            "LoadBitmap is inactive. You can't use the special FS2000 features for textures. "
            "Do you want to activate LoadBitmap?");
    if (v >= kVersionFS2000 && !in.noShadowCorrection)
        add("FS2kNoShadowCorrection", kStop,
            "FS98 shadow correction is active! Please activate the option 'No FS98 shadow "
            "correction' for FS2000 and later versions.");
    if (v >= kVersionFS2000 && !in.fixedScale)
        add("FixedScale", kInfo,
            "You didn't use the 'Fixed scale' feature. The 'fixed scale' feature allows you to "
            "make more detailed objects.");
    if (v >= kVersionFS2000 && !in.noVectorJump)
        add("VectorJump", kInfo,
            "'VectorJump' is activated. You only need that if you have bleedthrough problems "
            "with semi-transparent textures in FS2000. 'VectorJumps' will decrease the frame "
            "rate of your scenery.");
    if (v >= kVersionFS2000 && in.usedTransparency)
        add("FS98Transparence", kWarning,
            "You've used the apply transparency feature for textures. Please don't use this "
            "feature for CFS, FS2000 and later versions. Use e.g. the program BMP2000 to make "
            "extended bitmaps.");
    if (in.noShadows)
        add("NoShadows", kInfo, "Shadows inactive");
    if (in.usedCrashControl)
        add("Crash", kWarning,
            "You musn't rotate this macro in the scenery design program because of the crash "
            "detection");
    // Independent of the version, so a landing base without fixed scale under FS98 gives two
    // findings: LandingBaseFS98 and this one.
    if (in.usedLandingBase && !in.fixedScale)
        add("LandingBase", kWarning,
            "Your scenery object will only work with scale factor 1.0, because you used a "
            "'landing base' object and you didn't use the 'fixed scale' feature");
    if (in.designerName.isEmpty())
        add("DesignerName", kQuestion, "You didn't fill in your name. Do you want to do that?");
    // Lowered once, so the phrases searched for must be written in lower case. An empty log
    // matches neither.
    const QString log = in.compilerLog.toLower();
    if (log.contains(QLatin1String("corrupted polygon")))
        add("TexPoly", kStop,
            "SCASM Error: Corrupted polygon. There's an object which makes some trouble because "
            "of its unusual shape. Please check all Custom objects, Cylinders and Cones.");
    if (log.contains(QLatin1String("illegal vector detected")))
        add("ShadePoly", kStop,
            "SCASM Error: Illegal vector detected. The cause is the 'soft shading' feature. Some "
            "object are too small or have a unsuitable shape for scasm to calculate the shading.");
    return out;
}

bool RunAssistantChecks(AppState& st, const QString& mode, bool show)
{
    AssistantState& a = st.assist;
    // The notification and showAssistant below may run handlers that call back in; a nested
    // rebuild would replace the items while this call still works with them.
    if (a.busy) return false;
    ScopedFlag busy(a.busy);

    const bool rebuild = mode == QLatin1String("macro");
    if (rebuild) {
        a.items = AssistantChecks(AssistInputsFromState(st));
        // Forces the step below to pick entry 0; an index kept from the old list could point at a
        // different finding or past the end.
        a.selected = -1;
    }
    // The selected entry is the chosen one, as if the user had clicked it:
    // the window shows its text and fixes (none for an empty list).
    if (!a.items.isEmpty() && a.selected < 0) a.selected = 0;
    // After a rebuild without findings the key becomes empty, which AssistantApplyFix refuses. A
    // call that neither rebuilds nor shows leaves the last clicked key alone.
    if (rebuild || show)
        a.clickedKey = a.selected >= 0 && a.selected < a.items.size() ? a.items[a.selected].key : QString();
    // Sent only once items, selected and clickedKey agree, since listeners may read all three.
    st.stateChanges.notify(rebuild ? StateChange::AssistantList : StateChange::AssistantEntry);
    if (show) st.uiRef().showAssistant();
    return !a.items.isEmpty();
}

bool AssistantAfterExport(AppState& st, MacroKind kind)
{
    // Set on every export, so an export of another kind clears the 5 a CityBuilder export left
    // behind. With PrefFSVersion 0, a CityBuilder export is checked as 5, mapped to 2, and the
    // preference stays 0.
    st.assist.versionOverride = kind == MacroKind::CityBuilder ? kVersionCityBuilder : -1;
    const bool any = RunAssistantChecks(st, QStringLiteral("macro"), false);
    if (any) st.stateChanges.notify(StateChange::AssistantFindings);
    return any;
}

// The array index is the button number AssistantApplyFix receives, and an empty caption also makes
// that button's fix refused there.
std::array<QString, 2> AssistantFixCaptions(const QString& key)
{
    if (key == QLatin1String("FS2kLoadBitmap"))
        return {QStringLiteral("Activate LoadBitmap"), kOpenSettings};
    if (key == QLatin1String("FS2kNoShadowCorrection"))
        return {QStringLiteral("Deactivate FS98 Shadow Correction"), kOpenSettings};
    if (key == QLatin1String("NoShadows"))
        return {QStringLiteral("Activate Shadows"), kOpenSettings};
    if (key == QLatin1String("VectorJump"))
        return {QStringLiteral("Deactivate VectorJump"), kOpenSettings};
    if (key == QLatin1String("VectorJumpFS98"))
        return {QStringLiteral("Activate VectorJump"), kOpenSettings};
    if (key == QLatin1String("FixedScale") || key == QLatin1String("DesignerName"))
        return {kOpenSettings, QString()};
    return {QString(), QString()};
}

void AssistantVersionChosen(AppState& st, int version)
{
    st.opts.PrefFSVersion = Int16(version);
    // Without this, an override left by a CityBuilder export would still win over the version just
    // chosen.
    st.assist.versionOverride = -1;
    RunAssistantChecks(st, QStringLiteral("macro"), true);
}

std::array<QString, 2> AssistantItemClicked(AppState& st, int index)
{
    AssistantState& a = st.assist;
    // Clearing the key leaves no fix to apply, but selected keeps its value, so a later call that
    // shows the list takes the key from it again.
    if (index < 0 || index >= a.items.size()) {
        a.clickedKey.clear();
        return {QString(), QString()};
    }
    a.selected = index;
    a.clickedKey = a.items[index].key;
    return AssistantFixCaptions(a.clickedKey);
}

bool AssistantApplyFix(AppState& st, int button)
{
    const QString key = st.assist.clickedKey;
    // The range test must come before button is used as an array index.
    if (key.isEmpty() || button < 0 || button > 1) return false;
    if (AssistantFixCaptions(key)[button].isEmpty()) return false;

    if (button == 0) {
        // The switches are changed on a copy and written back as one edit, and only if something
        // differs.
        ProjectHeader p = st.doc.project();
        if (key == QLatin1String("FS2kLoadBitmap")) p.UseLoadBitmap = true;
        else if (key == QLatin1String("FS2kNoShadowCorrection")) p.NoShadowCorrection = true;
        else if (key == QLatin1String("NoShadows")) p.NoShadows = false;
        else if (key == QLatin1String("VectorJump")) p.NoVectorJump = true;
        else if (key == QLatin1String("VectorJumpFS98")) p.NoVectorJump = false;
        else if (key == QLatin1String("FixedScale")) st.uiRef().showFileProperties(1);
        else if (key == QLatin1String("DesignerName")) st.uiRef().showFileProperties(4);
        // For these two keys the settings window may have changed the project since p was copied;
        // writing p back would undo that.
        if (!(p == st.doc.project()) && key != QLatin1String("FixedScale") &&
            key != QLatin1String("DesignerName"))
            st.doc.edit(Change::Project).project() = p;
    } else {
        st.uiRef().showFileProperties(3);
    }
    // The project is read afresh, so a cured finding drops out: after the VectorJump fix
    // NoVectorJump is true and its check no longer fires. The selection returns to the first
    // entry, and the result is true even if the settings were left as they were.
    RunAssistantChecks(st, QStringLiteral("macro"), true);
    return true;
}

}  // namespace uvo
