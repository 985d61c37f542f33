// The zoom rule of the views: what a zoom command makes of the zoom factor
// (pixels per editor unit) and of the status line.
#pragma once

#include <QString>

namespace uvo {

struct ZoomChange {
    enum class Status {
        Kept,      // the status line keeps its text
        Cleared,   // the status line is emptied
        Refused,   // "---": the step was refused and nothing else happens
    };
    double zoom = 1;   // the zoom after the command
    Status status = Status::Kept;
    bool applied() const { return status != Status::Refused; }
};

// The command "+" adds a tenth of the current zoom, "-" subtracts a tenth,
// "++" adds a sixth, "--" subtracts a sixth, "nothing" (or any text that is no
// number) adds 0, and a number n first sets the zoom to 0 and then adds n.
// A negative step that would leave less than 0.05 is refused; otherwise the
// status line is emptied for a step that is not negative; a result of 18 or
// more is not applied (the step becomes 0), and a result of 0 or below keeps
// the old zoom.
ZoomChange ZoomStep(double current, const QString& command);
// The same for a step (absolute: the step is the new zoom, from 0).
ZoomChange ZoomStep(double current, bool absolute, double step);

}  // namespace uvo
