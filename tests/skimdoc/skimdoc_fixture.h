// A temporary program folder with a help folder of small pages, and a
// settings file whose AppPath names it.
#pragma once

#include "platform/settings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace uvo::skimdoc::test {

struct HelpFolder {
    QTemporaryDir dir;
    QString program;  // the program folder (AppPath)
    QString help;     // its help folder, ending in "/"

    HelpFolder()
        : program(dir.path() + QStringLiteral("/UVO")), help(program + QStringLiteral("/help/"))
    {
        QDir().mkpath(help);
    }
    void page(const QString& name, const QByteArray& bytes) const
    {
        QFile f(help + name);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
    // A settings file; with `withAppPath` AppPath names the program folder.
    std::unique_ptr<SettingsStore> settings(bool withAppPath = true) const
    {
        auto s = std::make_unique<SettingsStore>(dir.path() + QStringLiteral("/UVO.ini"));
        if (withAppPath)
            s->write(QStringLiteral("AppPath"), program);
        else
            s->remove(QStringLiteral("AppPath"));
        return s;
    }
};

}  // namespace uvo::skimdoc::test
