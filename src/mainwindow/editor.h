// The main window.
#pragma once

#include "model/appstate.h"
#include "model/services.h"

#include <QMainWindow>

namespace uvo {

class Editor : public QMainWindow, public UiServices {
    Q_OBJECT
public:
    explicit Editor(AppState& st, QWidget* parent = nullptr);

    // UiServices
    void setStatusText(const QString& text) override;
    MsgResult messageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                         const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& def) override;
    void processEvents() override;
    void beep() override;
    void setWindowCaption(const QString& caption) override;

    AppState& state() { return st_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    AppState& st_;
};

}  // namespace uvo
