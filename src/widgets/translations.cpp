/*
 * Keeps at most one Qt translator installed, replacing it at each call.
 */
#include "translations.h"

#include "platform/texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace uvo {

bool UseQtTranslation(int languageOffset)
{
    static std::unique_ptr<QTranslator> installed;
    // Removed first, so that a switch to English, or a failed load below, leaves Qt's built-in
    // texts.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (languageOffset != kGermanOffset) return true;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(t.get());
    // installTranslator takes no ownership; the static pointer keeps the translator alive while it
    // is in use.
    installed = std::move(t);
    return true;
}

}  // namespace uvo
