// Every window test leaves the application as the next test needs it, so
// that the tests pass in any order in one process as well as one by one:
// after each test, once what it left to the message loop has come round,
// no window of its remains (shown or hidden), and a message loop still runs
// (a test that let the program's exit reach the application makes every
// later dialog close at once). A test that leaves either fails here.
#include <QApplication>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class LeavesTheApplicationAsItFoundIt : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QStringList windows;
        for (const QWidget* w : QApplication::topLevelWidgets())
            windows << QString::fromLatin1(w->metaObject()->className()) +
                           (w->isVisible() ? QStringLiteral(" (shown)") : QStringLiteral(" (hidden)"));
        EXPECT_TRUE(windows.isEmpty()) << "windows left for the next test: "
                                       << windows.join(QStringLiteral(", ")).toStdString();

        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&loop] { loop.exit(1); });
        EXPECT_EQ(loop.exec(), 1) << "the application was told to quit: every later message loop ends at once";
    }
};

// Appended last, it runs before the result of the test is printed.
const bool kWatching = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeavesTheApplicationAsItFoundIt);
    return true;
}();

}  // namespace
