// The settings store: text values under the application "Tarnwick" and the
// section "UVO", keys compared without regard to case.
#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QVariant>
#include <memory>

class QTimer;

namespace uvo {

// The values are held in memory and written to an INI file in the form
// QSettings reads: the whole file at once through WriteFileAtomic, so a
// full disk never leaves a cut or empty settings file behind. A change is
// written by the message loop a second later (so that the changes of the
// start, or of a burst, cost one write and never hold up the windows), at
// sync(), and when the store ends.
class SettingsStore {
public:
    // The user's store: an INI file in the user's configuration folder
    // ($XDG_CONFIG_HOME/Tarnwick/UVO.ini).
    SettingsStore();
    // A store in a given INI file (tests, tools).
    explicit SettingsStore(const QString& iniFile);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The value of key, "" when the key is missing.
    QString read(const QString& key) const;
    void write(const QString& key, const QString& value);
    void write(const QString& key, const char* value) { write(key, QString::fromUtf8(value)); }
    void write(const QString& key, bool value);
    void write(const QString& key, int value);
    void write(const QString& key, double value);  // single-precision values, locale form
    void remove(const QString& key);
    bool contains(const QString& key) const;
    // Writes the file when something changed. False when it could not be
    // written (`error` says why); the file then stays as it was and the
    // values are kept for the next try.
    bool sync(QString* error = nullptr);
    QString fileName() const;

    static constexpr const char* kOrganisation = "Tarnwick";
    static constexpr const char* kApplication = "UVO";
    static constexpr const char* kSection = "UVO";

private:
    void load();
    void changed();
    QString actualKey(const QString& key) const;  // the stored "UVO/Key", "" none
    QString path_;
    QMap<QString, QVariant> values_;  // every key of the file, with its section
    QHash<QString, QString> keys_;    // the section's keys in lower case -> as stored
    bool dirty_ = false;
    // The write a moment after a change; it ends with the store.
    std::unique_ptr<QTimer> writeTimer_;
};

}  // namespace uvo
