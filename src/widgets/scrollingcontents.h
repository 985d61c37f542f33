// A panel whose controls may need more room than the panel has: they stand
// on the contents of a scrolling area inside the panel, in the panel's own
// coordinates, so that a control placed at its design place shows exactly
// there while nothing is scrolled. Where the controls fit, the area shows
// nothing of its own; where they do not, it scrolls to every one of them:
// with its scroll bars, or with buttons of its own for a row too low for a
// bar (a strip of tabs), or, in a direction the panel scrolls itself with a
// bar of its own, not at all.
#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QPointer>
#include <QSize>

class QAbstractButton;
class QAbstractSlider;

namespace uvo {

class ScrollingContents : public QAbstractScrollArea {
    Q_OBJECT
public:
    // An area on `panel`, placed by its owner (setRoom).
    explicit ScrollingContents(QWidget* panel);
    // An area that fills `panel`'s room (inside a frame's border line and
    // below a group box's title) and follows its size; the panel's controls
    // but `stay` move onto its contents, keeping their places.
    static ScrollingContents* inside(QWidget* panel, const QList<QWidget*>& stay = {});

    // Moves a control of the panel onto the contents, keeping its place.
    void take(QWidget* control);

    QWidget* panel() const { return panel_; }
    QWidget* contents() const { return contents_; }

    // The part of the panel the area takes, in the panel's pixels.
    void setRoom(const QRect& room);
    // How large the contents are, in the panel's pixels: by default the
    // extent of their showing controls with a margin at the right and at the
    // bottom as wide as the one at the left and at the top; a size set here
    // instead (0 in a direction: as large as the view).
    void setNeed(const QSize& need);
    QSize need() const;
    // A direction the panel scrolls itself, with `bar` (the contents keep the
    // view's size that way and the area shows no bar for it).
    void setScrolledBy(Qt::Orientation o, QAbstractSlider* bar);
    QAbstractSlider* scrolledBy(Qt::Orientation o) const;
    // Buttons that scroll the contents across, a step of `step` pixels a
    // click; for an area that shows no bars. Each is enabled while there is
    // more to see its way; showing them is their owner's. The area then
    // scrolls across only by whole steps (a row of controls a pitch apart
    // shows none of them cut where its view is as wide as whole ones).
    void setScrollButtons(QAbstractButton* back, QAbstractButton* forward, int step);
    QList<QAbstractButton*> scrollButtons() const;

    // Whether the contents need more room that way than the room gives.
    bool overflows(Qt::Orientation o) const;
    // The part of the contents in view, in the panel's pixels; and the part
    // the area can bring into view, scrolling every way it scrolls.
    QRect viewRect() const;
    QRect reachRect() const;
    // The size of the view as the area lays it out (also while it is hidden).
    QSize viewSize() const { return view_; }
    // Scrolls as little as needed to show `w` (a control on the contents)
    // whole, or as much of it as the view holds.
    void ensureVisible(QWidget* w);
    // Sizes the contents and the bars anew (the controls moved, resized,
    // showed or hid; the room changed).
    void refit();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    QPoint origin() const;
    void placeContents();
    void updateButtons();
    QWidget* panel_;
    QWidget* contents_;
    bool followPanel_ = false;
    bool fitting_ = false;
    QSize need_{-1, -1};
    QSize view_;
    QPointer<QAbstractSlider> ownBar_[2];
    QPointer<QAbstractButton> back_, forward_;
    int step_ = 0;
};

}  // namespace uvo
