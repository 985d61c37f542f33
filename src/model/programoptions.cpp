/*
 * Moves the program's options between the stored settings, the options form and the running state.
 * OptionsFrom fills a form, and ApplyOptions cleans its values, stores them and updates the
 * options in use.
 */
#include "programoptions.h"

#include "convert.h"
#include "fileio.h"
#include "projectsettings.h"
#include "texts.h"

namespace uvo {

// The order is that of the form's folder rows, and kTextureFolderRow counts on "texture0" being at
// index 5.
const std::array<const char*, kFolderCount> kFolderSettings = {"UVO", "BGL", "API", "SCM",
                                                              "CityBuilderOBJ", "texture0", "SCASM"};

namespace {
constexpr int kTextureFolderRow = 5;
}

OptionsForm OptionsFrom(const AppState& st)
{
    OptionsForm f;
    for (int i = 0; i < kFolderCount; ++i) {
        f.folders[i] = ToLocalSeparators(st.setting(QString::fromLatin1(kFolderSettings[i])));
        // A folder that was never set is shown as the program's own.
        if (f.folders[i].isEmpty()) f.folders[i] = st.AppPath;
    }
    f.credits = st.setting(QStringLiteral("Credits"));
    f.english = st.LanguageOffset == kEnglishOffset;
    return f;
}

void ApplyOptions(AppState& st, OptionsForm& f)
{
    for (int i = 0; i < kFolderCount; ++i) {
        // The stored spelling is written back into the caller's form.
        f.folders[i] = StoredFolder(f.folders[i]);
        st.writeSetting(QString::fromLatin1(kFolderSettings[i]), f.folders[i]);
    }
    st.opts.TexturePaths[0] = f.folders[kTextureFolderRow];
    st.writeSetting(QStringLiteral("Credits"), CleanCredits(f.credits));
    // Only the setting is written; LanguageOffset stays as it is here.
    st.writeSetting(QStringLiteral("Language"), QString::number(f.english ? kEnglishOffset : kGermanOffset));
    st.opts.OptBigToolbar = f.bigToolbar;
    st.writeSetting(QStringLiteral("OptBigToolbar"), BoolText(f.bigToolbar));
}

// Cutting comes after cleaning, so dropped characters do not use up the allowed length.
QString CleanCredits(const QString& text, QString* dropped) { return StorableText(text, dropped).left(kCreditsMax); }

std::array<bool, kSpecialOptionBoxes> SpecialOptionTicks(const Options& o)
{
    // Box 1 shows the opposite of its option, and SetSpecialOption inverts it again; the order
    // must match the case numbers there.
    return {o.StartWithPointNullForEveryModule, !o.MacroSymbolAllPoints, o.NoBltFeature, o.MinimizeMacroCode};
}

void SetSpecialOption(Options& o, int box, bool ticked)
{
    switch (box) {
    case 0: o.StartWithPointNullForEveryModule = ticked; break;
    case 1: o.MacroSymbolAllPoints = !ticked; break;
    case 2: o.NoBltFeature = ticked; break;
    case 3: o.MinimizeMacroCode = ticked; break;
    default: break;
    }
}

}  // namespace uvo
