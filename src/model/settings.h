// The settings store: text values under the application "Tarnwick" and the
// section "UVO", keys compared without regard to case.
#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class QSettings;

namespace uvo {

class SettingsStore {
public:
    // The user's store: an INI file in the user's configuration folder
    // ($XDG_CONFIG_HOME/Tarnwick/UVO.ini).
    SettingsStore();
    // A store in a given INI file (tests, tools).
    explicit SettingsStore(const QString& iniFile);
    ~SettingsStore();

    // The value of key, "" when the key is missing.
    QString read(const QString& key) const;
    void write(const QString& key, const QString& value);
    void write(const QString& key, const char* value) { write(key, QString::fromUtf8(value)); }
    void write(const QString& key, bool value);
    void write(const QString& key, int value);
    void write(const QString& key, double value);  // single-precision values, locale form
    void remove(const QString& key);
    bool contains(const QString& key) const;
    void sync();
    QString fileName() const;

    static constexpr const char* kOrganisation = "Tarnwick";
    static constexpr const char* kApplication = "UVO";
    static constexpr const char* kSection = "UVO";

private:
    QString actualKey(const QString& key) const;
    std::unique_ptr<QSettings> s_;
};

}  // namespace uvo
