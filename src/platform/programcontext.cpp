/*
 * Thin forwards to the string table and the settings store; with a null store, a write is dropped.
 */
#include "programcontext.h"

#include "texts.h"

namespace uvo {

QString ProgramContext::text(int n) const { return Text(n, LanguageOffset); }

QString ProgramContext::programFile(const QString& rel) const
{
    // A `rel` with a leading slash would give a doubled one.
    return AppPath + QLatin1Char('/') + rel;
}

QString ProgramContext::setting(const QString& key) const { return settings ? settings->read(key) : QString(); }

void ProgramContext::writeSetting(const QString& key, const QString& value)
{
    if (settings) settings->write(key, value);
}

}  // namespace uvo
