#include "appstate.h"

#include "texts.h"

namespace uvo {

QString AppState::text(int n) const { return Text(n, LanguageOffset); }

QString AppState::programFile(const QString& rel) const
{
    return AppPath + QLatin1Char('/') + rel;
}

}  // namespace uvo
