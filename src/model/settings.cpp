#include "settings.h"

#include "convert.h"

#include <QSettings>
#include <QStringList>

namespace uvo {

SettingsStore::SettingsStore()
    : s_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QString::fromLatin1(kOrganisation),
                                     QString::fromLatin1(kApplication)))
{
}

SettingsStore::SettingsStore(const QString& iniFile)
    : s_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

SettingsStore::~SettingsStore() { s_->sync(); }

QString SettingsStore::actualKey(const QString& key) const
{
    s_->beginGroup(QString::fromLatin1(kSection));
    const QStringList keys = s_->childKeys();
    s_->endGroup();
    for (const QString& k : keys)
        if (k.compare(key, Qt::CaseInsensitive) == 0) return k;
    return QString();
}

QString SettingsStore::read(const QString& key) const
{
    const QString k = actualKey(key);
    if (k.isEmpty()) return QString();
    const QVariant v = s_->value(QString::fromLatin1(kSection) + QLatin1Char('/') + k);
    // A value typed into the file by hand with a comma and without quotes
    // comes back as a list; it is still one text.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

void SettingsStore::write(const QString& key, const QString& value)
{
    const QString old = actualKey(key);
    const QString section = QString::fromLatin1(kSection) + QLatin1Char('/');
    if (!old.isEmpty() && old != key) s_->remove(section + old);
    s_->setValue(section + key, value);
}

void SettingsStore::write(const QString& key, bool value) { write(key, BoolText(value)); }

void SettingsStore::write(const QString& key, int value) { write(key, PlainInt(value)); }

void SettingsStore::write(const QString& key, double value) { write(key, PlainNumber(value, true)); }

void SettingsStore::remove(const QString& key)
{
    const QString k = actualKey(key);
    if (!k.isEmpty()) s_->remove(QString::fromLatin1(kSection) + QLatin1Char('/') + k);
}

bool SettingsStore::contains(const QString& key) const { return !actualKey(key).isEmpty(); }

void SettingsStore::sync() { s_->sync(); }

QString SettingsStore::fileName() const { return s_->fileName(); }

}  // namespace uvo
