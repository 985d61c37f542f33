// Raising a Boolean flag for a scope: the updating flags that keep change
// handlers from storing while code fills controls, and the busy flags that
// keep a routine from running inside itself.
#pragma once

namespace uvo {

// Raises `flag` for the life of the object and lowers it when the scope ends,
// also when a failure leaves the scope. The flags are not nested: the end of
// a scope always lowers the flag, as the handlers expect.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace uvo
