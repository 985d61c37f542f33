// The settings store: text values under the application "Tarnwick" and the
// section "UVO", keys compared without regard to case, kept in an INI file
// that two editors (and the help finder) may share.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QTimer;

namespace uvo {

// The file is an INI file with the section [UVO]: one line "Key=value" for
// each setting, values in the escaped and quoted form that Qt's INI files
// use (so the files of earlier versions read as they did). The store reads
// it once and then keeps its own view of the values: what it read, with its
// own changes on top.
//
// Writing is a merge. Each change is remembered; when the file is written,
// it is read again first and only the lines of the keys this editor changed
// are replaced, added or removed. Everything else (other sections, comments,
// lines and values the program does not understand, keys another editor
// stored meanwhile) stays as the file holds it, byte for byte. A write of a
// value the key already has changes nothing. The whole file is written at
// once through WriteFileAtomic, so a full disk never leaves a cut or empty
// settings file behind, and a failed write says why in the system's words.
// A change is written by the message loop a second later (so that the
// changes of the start, or of a burst, cost one write and never hold up the
// windows), at sync(), and when the store ends.
//
// Rules of reading: of keys that differ only in case the first line counts,
// and a write of the key replaces that line and drops the others. A NUL or
// other control character in a value is kept and written back escaped. A
// typed value of another program ("@Variant(...)" and the like) reads as "".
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

    // A numbered list of names under the keys prefix + index, the index with
    // `digits` digits (RecentFile0..5, RecentTex0..9, BMPCache00..15). When
    // `entries` are what this editor read (or last wrote of the list), the
    // keys are left as the file holds them. Otherwise, when the file is
    // written, `merge` gets the entries as this editor read or last wrote
    // them (`base`), its own (`ours`) and those the file holds then
    // (`stored`), each of entries.size(), and returns the entries to write;
    // they are then what read() gives.
    using ListMerge = std::function<QStringList(const QStringList& base, const QStringList& ours,
                                                const QStringList& stored)>;
    void writeList(const QString& prefix, int digits, const QStringList& entries, ListMerge merge);

    // Writes the changes when there are any. False when they could not be
    // written (`error` says why); the file then stays as it was and the
    // changes are kept for the next try.
    bool sync(QString* error = nullptr);
    QString fileName() const;

    static constexpr const char* kOrganisation = "Tarnwick";
    static constexpr const char* kApplication = "UVO";
    static constexpr const char* kSection = "UVO";

private:
    struct Change {
        QString key;    // as the program spelled it
        QString value;
        bool removed = false;
    };
    struct ListChange {
        QString prefix;
        int digits = 1;
        QStringList base, ours;
        ListMerge merge;
    };
    void load();
    void changed();
    void setChange(const QString& key, const QString& value, bool removed);
    QString path_;
    QHash<QString, QString> values_;   // this editor's view, by key in lower case
    QList<Change> changes_;            // not yet written, in the order made
    QList<ListChange> listChanges_;
    QHash<QString, QStringList> listsWritten_;  // by prefix in lower case: this editor's entries last written
    // The write a moment after a change; it ends with the store.
    std::unique_ptr<QTimer> writeTimer_;
};

}  // namespace uvo
