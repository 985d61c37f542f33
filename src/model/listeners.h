// A list of listeners told what changed: the document's (document.h) and
// the program state's beside it (statechanges.h) are both one. Each listener
// is a function taking the flags of what changed; add returns the key that
// remove takes.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace uvo {

template <class What>
class Listeners {
public:
    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;

    using Listener = std::function<void(What)>;
    int addListener(Listener listener)
    {
        listeners_.emplace_back(nextKey_, std::move(listener));
        return nextKey_++;
    }
    void removeListener(int key)
    {
        std::erase_if(listeners_, [key](const auto& l) { return l.first == key; });
    }
    // Tells every listener, in the order they came, when something changed.
    // A listener may change things in turn or leave: each is told from a copy
    // of the list.
    void notify(What what) const
    {
        if (!what) return;
        const auto listeners = listeners_;
        for (const auto& l : listeners) l.second(what);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextKey_ = 1;
};

}  // namespace uvo
