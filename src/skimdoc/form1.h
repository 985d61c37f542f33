// The help finder's window: a search box, the Search button, the list of
// pages whose text contains the search text and a status label. While a
// search runs, the list and the label are brought up to date at most once per
// kUpdateIntervalMs and at its end. Closing the window ends the program, also
// during a search. Its controls, its message box and its clock are its own; a
// test reaches them through the tests' view of the window
// (tests/support/skimdoc_test_view.h).
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace uvo {
class SettingsStore;
}

namespace uvo::skimdoc {

namespace test {
class Form1View;
}

// How often a running search shows its new hits and its progress.
inline constexpr qint64 kUpdateIntervalMs = 100;

// The message when the desktop could not be asked to open a page.
inline constexpr const char* kLinkFailed =
    "Beim aufrufen des Links ist ein unbekannter Fehler aufgetreten. :-(";

// The places that the resize handler gives the controls, in twips of the
// window's inner area (width w, height h). Sizes that would come out below
// zero in a very small window are zero.
struct Form1Places {
    double listWidth;   // lstResult
    double listHeight;
    double buttonLeft;  // butSearch
    double textWidth;   // txtSearch
    double labelTop;    // labSearch
};
struct Form1Fixed {
    double textLeft = 0;      // txtSearch
    double buttonWidth = 1035;
    double listLeft = 0;      // lstResult
    double listTop = 360;
    double labelHeight = 195;
};
Form1Places Form1Layout(double w, double h, const Form1Fixed& fixed);

// The program's icon: a magnifying glass over a page, drawn at `size` pixels.
QImage SkimdocIcon(int size);

class Form1 : public QWidget {
    Q_OBJECT
public:
    // The help folder comes from the setting AppPath of `settings`; before
    // the editor first ran, it is the one below `ownFolder` (the help
    // finder's own folder) when there is one.
    explicit Form1(const SettingsStore& settings, const QString& ownFolder = QString(),
                   QWidget* parent = nullptr);

    // Handlers.
    void butSearch_Click();
    void lstResult_Click();
    void lstResult_DblClick();
    void Form_Resize();

    // The link opener: the page is handed to the desktop's default viewer as
    // a file URL; a failing request shows kLinkFailed.
    void OpenLink(const QString& file);

    bool searching() const { return busy_; }
    // The folder of the last search that found its folder ("" before).
    QString listedFolder() const { return dateien_; }

protected:
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    friend class test::Form1View;

    // A message box with an OK button and no icon; tests replace it.
    std::function<void(const QString& text, const QString& title)> messageBox;
    // Milliseconds of a steady clock, which times the updates of a running
    // search; tests replace it.
    std::function<qint64()> clock;

    QLineEdit* txtSearch = nullptr;
    QPushButton* butSearch = nullptr;
    QTreeWidget* lstResult = nullptr;
    QLabel* labSearch = nullptr;

    void setStatus(const QString& text);

    const SettingsStore& settings_;
    QString ownFolder_;      // the help finder's own folder
    QString dateien_;        // the folder the file list was last pointed at
    bool busy_ = false;      // a search is running
    bool closing_ = false;   // the window was closed; a running search stops
};

}  // namespace uvo::skimdoc
