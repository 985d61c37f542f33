#include "mainwindow/runeditor.h"
#include "platform/failure.h"
#include "platform/scopedflag.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace {

// A run-time failure that no routine handled ends the command that raised
// it, not the program: the user is told and the editor goes on.
class UvoApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const uvo::RuntimeFailure& f) {
            report(f.text);
        } catch (const std::exception& e) {
            report(QString::fromLocal8Bit(e.what()));
        }
        return false;
    }

private:
    void report(const QString& text)
    {
        if (reporting_) return;
        uvo::ScopedFlag reporting(reporting_);
        QMessageBox::critical(activeWindow(), QStringLiteral("UVO"), QStringLiteral("Error: ") + text);
    }
    bool reporting_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    UvoApplication app(argc, argv);
    return uvo::RunEditor(app);
}
