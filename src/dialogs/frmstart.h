// The splash window shown while the editor starts.
#pragma once

#include <QWidget>

class QLabel;

namespace uvo {

class frmStart : public QWidget {
    Q_OBJECT
public:
    explicit frmStart(QWidget* owner = nullptr);
    QLabel* labVersion = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* labInfo = nullptr;

    // The credit line under the picture.
    void setCredit(const QString& text);

    // Whether the window system has had it drawn once.
    bool painted() const { return painted_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool painted_ = false;
};

}  // namespace uvo
