// The notification of the state beside the document: each listener is told
// what changed, in the order they came, and a listener may leave while the
// others are told.
#include "model/appstate.h"
#include "model/recent.h"

#include <gtest/gtest.h>

namespace uvo {
namespace {

TEST(StateListeners, EachListenerIsToldInTurnAndALeaverIsToldNoMore)
{
    StateListeners listeners;
    QStringList heard;
    int second = 0;
    listeners.addListener([&](StateChanges what) { heard << QStringLiteral("a%1").arg(unsigned(what.toInt())); });
    second = listeners.addListener([&](StateChanges) {
        heard << QStringLiteral("b");
        listeners.removeListener(second);  // leaves while being told
    });
    listeners.addListener([&](StateChanges) { heard << QStringLiteral("c"); });
    listeners.notify(StateChange::None);  // nothing changed: nobody is told
    EXPECT_TRUE(heard.isEmpty());
    listeners.notify(StateChanges(StateChange::RecentFiles) | StateChange::LastMacro);
    listeners.notify(StateChange::LampTable);
    EXPECT_EQ(heard, (QStringList{"a3", "b", "c", "a4", "c"}));
}

// A change of the recent files is told once, after the tags changed.
TEST(StateListeners, TheRecentFilesSayTheyChanged)
{
    AppState st;
    QStringList seen;
    st.stateChanges.addListener([&](StateChanges what) {
        if (what & StateChange::RecentFiles) seen << st.RecentFileTags[0];
    });
    RecentFiles(st, QStringLiteral("add"), QStringLiteral("/p/a.uvo"));
    EXPECT_EQ(seen, QStringList{QStringLiteral("/p/a.uvo")});
}

}  // namespace
}  // namespace uvo
