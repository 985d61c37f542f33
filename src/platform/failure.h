// A run-time failure: what the program reports through the error question of
// the routine that armed one (the start-up), or through its caller's message.
// The failures of a number that is none or does not fit its type come from
// the checked conversion (convert.h); the failure of an index beyond its
// table is here.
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

// "Subscript out of range": an index beyond its table; the text for the
// questions that name it, and the failure.
QString SubscriptText();
[[noreturn]] void FailSubscript();

}  // namespace uvo
