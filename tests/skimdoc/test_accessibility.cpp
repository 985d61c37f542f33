// The help finder as a screen reader walks it: every control named, before
// a search and with a list of found pages; the search runs through the
// controls found by their names.
#include "skimdoc/form1.h"
#include "skimdoc_fixture.h"
#include "support/accessibility.h"
#include "support/skimdoc_test_view.h"
#include "support/test_app.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A single page in a temporary help folder gives the window one hit to list, and the same name
// check runs on the empty window and again once that hit is shown.
TEST(SkimdocAccessibility, EveryControlHasANameBeforeAndAfterASearch)
{
    uvo::test::EnsureApp<QApplication>();
    uvo::skimdoc::test::HelpFolder folder;
    folder.page(QStringLiteral("cube.html"), "<html><title>The cube</title><body>A cube has six sides.</body></html>");
    // Declared before the window, which is built on a reference to it, so it is destroyed after
    // the window.
    const auto settings = folder.settings();
    uvo::skimdoc::Form1 w(*settings);
    uvo::skimdoc::test::View(w).messageBox = [](const QString&, const QString&) {};
    w.show();
    QApplication::processEvents();
    // Captures by reference, so each call walks the controls as they are at that moment; a failure
    // also prints the whole tree.
    const auto expectNamed = [&] {
        const QStringList faults = uvo::test::AccessibilityFaults(&w);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString() << "\n"
                                      << uvo::test::AccessibleTree(&w).toStdString();
    };
    expectNamed();
    auto* text = qobject_cast<QLineEdit*>(
        uvo::test::FindByName(&w, QStringLiteral("Text to search for"), QAccessible::EditableText));
    auto* search = qobject_cast<QPushButton*>(uvo::test::FindByName(&w, QStringLiteral("Search"), QAccessible::Button));
    // The casts give null for a missing name as well as for another widget class, so this stops
    // the test before either pointer is used.
    ASSERT_TRUE(text && search);
    // The word stands in the page's body but not in its title, "The cube".
    text->setText(QStringLiteral("six"));
    search->click();
    QApplication::processEvents();
    auto* list = qobject_cast<QTreeWidget*>(uvo::test::FindByName(&w, QStringLiteral("Found pages")));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->topLevelItemCount(), 1);
    expectNamed();
}

}  // namespace
