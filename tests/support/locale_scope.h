// The default locale set for a scope, the one before put back at its end.
#pragma once

#include <QLocale>

namespace uvo::test {

struct LocaleScope {
    explicit LocaleScope(const QLocale& l) : old(QLocale()) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(old); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
    QLocale old;
};

}  // namespace uvo::test
