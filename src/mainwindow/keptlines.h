// Lines printed into the views that stay there through the redraws (the
// "not found" lines of a project named on the command line) until the user's
// first click, wheel turn or key in the main window, its menus included.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <utility>
#include <vector>

namespace uvo {

class ViewBox;

class KeptLines : public QObject {
public:
    explicit KeptLines(QWidget* window) : window_(window) {}
    // Keeps a line of a view (0..2), in the order given.
    void keep(int view, const QString& text);
    // Prints the kept lines into views just redrawn.
    void printInto(const std::array<ViewBox*, 3>& views) const;
    bool empty() const { return lines_.empty(); }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    QPointer<QWidget> window_;
    std::vector<std::pair<int, QString>> lines_;
};

}  // namespace uvo
