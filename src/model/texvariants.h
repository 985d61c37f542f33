// Night and season variants of a texture bitmap and the list of the textures
// a project uses.
#pragma once

#include <QString>

namespace uvo {

struct AppState;

// The variant name of a texture file: base name, suffix, ".", extension
// (wall.bmp with "_WI" gives wall_WI.bmp); the empty suffix gives the name itself.
QString TexVariantName(const QString& file, const QString& suffix);

// True when the variant of `file` with `suffix` exists in texture folder 0 or 1
// (names compared without regard to case).
bool TexVariantExists(const AppState& st, const QString& file, const QString& suffix);

// Full path of the variant in the first texture folder that holds it, "" none.
QString TexVariantPath(const AppState& st, const QString& file, const QString& suffix);

// Every texture the project's sides use, each once (no regard to case), each
// followed by the variants set for it on the first side that uses it; every
// entry followed by `separator`. With no object: message 535 and "".
QString UsedTexturesList(AppState& st, const QString& separator);

}  // namespace uvo
