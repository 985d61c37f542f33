// The splash window shown while the editor starts. Its labels are its own; a
// GUI test reaches them through the tests' view of the window
// (tests/support/start_test_view.h).
#pragma once

#include <QWidget>

class QLabel;

namespace uvo {

namespace test {
class StartWindowView;
}

class frmStart : public QWidget {
    Q_OBJECT
public:
    explicit frmStart(QWidget* owner = nullptr);

    // The credit line under the picture.
    void setCredit(const QString& text);

    // Whether the window system has had it drawn once.
    bool painted() const { return painted_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    friend class test::StartWindowView;

    QLabel* labVersion = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* labInfo = nullptr;
    bool painted_ = false;
};

}  // namespace uvo
