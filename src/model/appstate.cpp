/*
 * Thin helpers that build paths, look up texts in the current language and pass settings through;
 * without a store, a write is dropped.
 */
#include "appstate.h"

#include "texts.h"

namespace uvo {

QString AppState::text(int n) const { return Text(n, LanguageOffset); }

QString AppState::programFile(const QString& rel) const
{
    return AppPath + QLatin1Char('/') + rel;
}

QString AppState::setting(const QString& key) const { return settings ? settings->read(key) : QString(); }

void AppState::writeSetting(const QString& key, const QString& value)
{
    if (settings) settings->write(key, value);
}

}  // namespace uvo
