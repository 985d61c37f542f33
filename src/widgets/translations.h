// Qt's own texts in the windows (the buttons of the message boxes, the file
// dialogs, the context menus of text fields) in the language of the run.
#pragma once

namespace uvo {

// German (4000) loads Qt's German translation from the system's translations
// folder (Debian: qt6-translations-l10n); English (any other offset) uses
// Qt's own English texts. A missing translation leaves the texts English.
// Returns whether Qt's texts are now in the language asked for.
bool UseQtTranslation(int languageOffset);

}  // namespace uvo
