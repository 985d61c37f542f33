/*
 * Moves the program's settings between AppState and a plain form that a dialog edits. OptionsFrom
 * fills the form, and ApplyOptions compares the edited form with the one first loaded, field by
 * field, writing only the differences. The special options bypass the form: their ticks are read
 * from and written to an Options object directly.
 */
#include "programoptions.h"

#include "platform/convert.h"
#include "platform/fileio.h"
#include "platform/texts.h"

namespace uvo {

const std::array<const char*, kFolderCount> kFolderSettings = {"UVO", "BGL", "API", "SCM",
                                                              "CityBuilderOBJ", "texture0", "SCASM"};

namespace {
// Index of "texture0" in kFolderSettings; reordering that table means changing this too.
constexpr int kTextureFolderRow = 5;
}

OptionsForm OptionsFrom(const AppState& st)
{
    OptionsForm f;
    for (int i = 0; i < kFolderCount; ++i)
        f.folders[i] = ToLocalSeparators(st.setting(QString::fromLatin1(kFolderSettings[i])));
    f.credits = st.setting(QStringLiteral("Credits"));
    f.english = st.LanguageOffset == kEnglishOffset;
    return f;
}

void ApplyOptions(AppState& st, const OptionsForm& loaded, OptionsForm& f)
{
    for (int i = 0; i < kFolderCount; ++i) {
        // Compared as raw text before any clean-up, so an untouched row is never rewritten.
        if (f.folders[i] == loaded.folders[i]) continue;
        // An emptied box is a folder no longer set, not the root folder.
        f.folders[i] = f.folders[i].trimmed().isEmpty() ? QString() : WithTrailingSlash(f.folders[i]);
        st.writeSetting(QString::fromLatin1(kFolderSettings[i]), f.folders[i]);
        if (i == kTextureFolderRow)
            st.opts.TexturePaths[0] = f.folders[i].isEmpty() ? WithTrailingSlash(st.AppPath) : f.folders[i];
    }
    if (f.credits != loaded.credits) st.writeSetting(QStringLiteral("Credits"), CleanCredits(f.credits));
    if (f.english != loaded.english)
        st.writeSetting(QStringLiteral("Language"), QString::number(f.english ? kEnglishOffset : kGermanOffset));
    if (f.bigToolbar != loaded.bigToolbar) {
        st.opts.OptBigToolbar = f.bigToolbar;
        st.writeSetting(QStringLiteral("OptBigToolbar"), BoolText(f.bigToolbar));
    }
}

// StorableText runs first, so the cut to 80 counts only characters that are kept; what the cut
// removes is not added to `dropped`.
QString CleanCredits(const QString& text, QString* dropped) { return StorableText(text, dropped).left(kCreditsMax); }

std::array<bool, kSpecialOptionBoxes> SpecialOptionTicks(const Options& o)
{
    return {o.StartWithPointNullForEveryModule, !o.MacroSymbolAllPoints, o.NoBltFeature, o.MinimizeMacroCode};
}

void SetSpecialOption(Options& o, int box, bool ticked)
{
    switch (box) {
    case 0: o.StartWithPointNullForEveryModule = ticked; break;
    // Inverted here and in SpecialOptionTicks; the two must stay in step.
    case 1: o.MacroSymbolAllPoints = !ticked; break;
    case 2: o.NoBltFeature = ticked; break;
    case 3: o.MinimizeMacroCode = ticked; break;
    default: break;
    }
}

}  // namespace uvo
