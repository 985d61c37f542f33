#include "settings.h"

#include "convert.h"
#include "fileio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

namespace uvo {

namespace {

constexpr int kWriteDelayMs = 1000;

QString Section() { return QString::fromLatin1(SettingsStore::kSection) + QLatin1Char('/'); }

// The INI text of the values, as QSettings writes it. QSettings writes it
// into a scratch file, which is read back and compared with the values
// before its bytes are used: a scratch file cut short is never taken.
bool IniBytes(const QMap<QString, QVariant>& values, const QString& folder, QByteArray& bytes, QString& error)
{
    // Beside the settings file, so that it depends on no other disk.
    QTemporaryDir scratch(folder + QStringLiteral("/.settings-XXXXXX"));
    if (!scratch.isValid()) {
        error = QStringLiteral("No scratch folder for the settings: %1").arg(scratch.errorString());
        return false;
    }
    const QString file = scratch.filePath(QStringLiteral("settings.ini"));
    {
        QSettings s(file, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it) s.setValue(it.key(), it.value());
        s.sync();
        if (s.status() != QSettings::NoError) {
            error = QStringLiteral("The settings could not be prepared in %1").arg(file);
            return false;
        }
    }
    {
        QSettings back(file, QSettings::IniFormat);
        const QStringList keys = back.allKeys();
        bool same = keys.size() == values.size();
        for (const QString& k : keys) same = same && values.value(k) == back.value(k);
        if (!same) {
            error = QStringLiteral("The settings could not be prepared in %1").arg(file);
            return false;
        }
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(file, f.errorString());
        return false;
    }
    bytes = f.readAll();
    return true;
}

}  // namespace

SettingsStore::SettingsStore()
    : path_(QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(kOrganisation),
                      QString::fromLatin1(kApplication))
                .fileName())
{
    load();
}

SettingsStore::SettingsStore(const QString& iniFile) : path_(iniFile) { load(); }

SettingsStore::~SettingsStore() { sync(); }

// The file is read once; the section's keys are then found through an
// index without regard to case.
void SettingsStore::load()
{
    const QSettings s(path_, QSettings::IniFormat);
    for (const QString& k : s.allKeys()) values_.insert(k, s.value(k));
    // Of keys that differ only in case (typed in by hand), the first in order.
    const QString section = Section();
    for (auto it = values_.cbegin(); it != values_.cend(); ++it) {
        const QString lower = it.key().mid(section.size()).toLower();
        if (it.key().startsWith(section) && !keys_.contains(lower)) keys_.insert(lower, it.key());
    }
}

void SettingsStore::changed()
{
    dirty_ = true;
    // Written by the message loop a moment later, as QSettings does.
    if (!QCoreApplication::instance()) return;
    if (!writeTimer_) {
        writeTimer_ = std::make_unique<QTimer>();
        writeTimer_->setSingleShot(true);
        writeTimer_->setInterval(kWriteDelayMs);
        QObject::connect(writeTimer_.get(), &QTimer::timeout, [this] { sync(); });
    }
    if (!writeTimer_->isActive()) writeTimer_->start();
}

QString SettingsStore::actualKey(const QString& key) const { return keys_.value(key.toLower()); }

QString SettingsStore::read(const QString& key) const
{
    const QString k = actualKey(key);
    if (k.isEmpty()) return QString();
    const QVariant v = values_.value(k);
    // A value typed into the file by hand with a comma and without quotes
    // comes back as a list; it is still one text.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

void SettingsStore::write(const QString& key, const QString& value)
{
    const QString old = actualKey(key);
    if (!old.isEmpty()) values_.remove(old);
    values_.insert(Section() + key, value);
    keys_.insert(key.toLower(), Section() + key);
    changed();
}

void SettingsStore::write(const QString& key, bool value) { write(key, BoolText(value)); }

void SettingsStore::write(const QString& key, int value) { write(key, PlainInt(value)); }

void SettingsStore::write(const QString& key, double value) { write(key, PlainNumber(value, true)); }

void SettingsStore::remove(const QString& key)
{
    const QString k = actualKey(key);
    if (k.isEmpty()) return;
    values_.remove(k);
    keys_.remove(key.toLower());
    changed();
}

bool SettingsStore::contains(const QString& key) const { return !actualKey(key).isEmpty(); }

bool SettingsStore::sync(QString* error)
{
    if (!dirty_) return true;
    QString why;
    QByteArray bytes;
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) why = QStringLiteral("The folder %1 cannot be created").arg(folder);
    else if (IniBytes(values_, folder, bytes, why) && WriteFileAtomic(path_, bytes, &why)) {
        dirty_ = false;
        return true;
    }
    if (error) *error = why;
    return false;
}

QString SettingsStore::fileName() const { return path_; }

}  // namespace uvo
