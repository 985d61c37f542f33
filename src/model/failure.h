// A run-time failure: what the program reports through the error question of
// the routine that armed one (the start-up), or through its caller's message.
#pragma once

#include <QString>
#include <stdexcept>

namespace uvo {

class RuntimeFailure : public std::runtime_error {
public:
    explicit RuntimeFailure(const QString& description)
        : std::runtime_error(description.toStdString()), text(description) {}
    QString text;
};

}  // namespace uvo
