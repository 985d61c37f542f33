// What the platform services need of the running program: its folder, the
// language of the run, the settings store and the channel to the windows.
// The editor's whole state (model/appstate.h) is one, so every routine that
// takes the state hands it on to them as it is.
#pragma once

#include "services.h"
#include "settings.h"

#include <QString>

namespace uvo {

struct ProgramContext {
    // The program folder (App.Path), without a trailing "/".
    QString AppPath;
    int LanguageOffset = 1000;
    SettingsStore* settings = nullptr;
    UiServices* ui = nullptr;

    QString text(int n) const;                  // string-table text in the current language
    QString programFile(const QString& rel) const;  // AppPath + "/" + rel
    // A setting's text ("" when missing, or without a store), and storing one.
    QString setting(const QString& key) const;
    void writeSetting(const QString& key, const QString& value);
    UiServices& uiRef() { return ui ? *ui : nullUi_; }

private:
    UiServices nullUi_;
};

}  // namespace uvo
