// The document's one write path: what an edit scope marks, what it tells its
// listeners and when, nested scopes, the file operations.
#include "model/document.h"

#include <QList>

#include <gtest/gtest.h>

namespace uvo {
namespace {

struct DocumentTest : ::testing::Test {
    Document doc;
    QList<Changes> told;
    void SetUp() override
    {
        doc.addListener([this](Changes what) { told << what; });
    }
};

TEST_F(DocumentTest, EachKindOfChangeIsToldOnceAndOnlyStoredChangesMark)
{
    const struct {
        Change what;
        bool marks;
    } cases[] = {
        {Change::Geometry, true},   {Change::Values, true},   {Change::ObjectList, true},
        {Change::Project, true},    {Change::Tabs, false},    {Change::Selection, false},
        {Change::Visibility, false}, {Change::Replaced, false},
    };
    for (const auto& c : cases) {
        Document d;
        QList<Changes> heard;
        d.addListener([&](Changes what) { heard << what; });
        { auto e = d.edit(c.what); }
        EXPECT_EQ(d.modified(), c.marks) << int(c.what);
        ASSERT_EQ(heard.size(), 1) << int(c.what);
        EXPECT_TRUE(heard[0] & c.what);
        // The mark itself shows in the caption: a change of it is told as File.
        EXPECT_EQ(bool(heard[0] & Change::File), c.marks) << int(c.what);
    }
}

TEST_F(DocumentTest, NestedScopesMergeIntoOneNotificationAtTheOutermostEnd)
{
    {
        auto outer = doc.edit(Change::Selection);
        outer.selection().SelectedObject = 3;
        {
            auto inner = doc.edit(Change::Geometry);
            inner.scene().Objects[3].X = 7;
        }
        EXPECT_TRUE(told.isEmpty());  // nothing is told while a scope is open
        EXPECT_FALSE(doc.modified());
        EXPECT_TRUE(doc.editing());
    }
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0], Changes(Change::Selection) | Change::Geometry | Change::File);
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(doc.scene().Objects[3].X, 7);
    EXPECT_EQ(doc.selection().SelectedObject, 3);
    EXPECT_FALSE(doc.editing());
}

TEST_F(DocumentTest, AScopeThatNamesNothingTellsNothing)
{
    { auto e = doc.edit(); }
    EXPECT_TRUE(told.isEmpty());
    EXPECT_FALSE(doc.modified());
}

TEST_F(DocumentTest, FileOperationsSetTheFileAndClearTheMarkUnlessAChangeFollows)
{
    { auto e = doc.edit(Change::Geometry); }
    ASSERT_TRUE(doc.modified());
    FileOnDisk read;
    read.path = QStringLiteral("/p/A.uvo");
    read.stamp.size = 12;
    {
        // An open: the scene is replaced, then the document is its file, as
        // the file was on disk when it was read.
        auto e = doc.edit(Change::Geometry | Change::Replaced);
        e.setFile(QStringLiteral("/p/a.uvo"), read);
        e.setUnmodified();
    }
    EXPECT_EQ(doc.currentFile(), QStringLiteral("/p/a.uvo"));
    EXPECT_EQ(doc.fileOnDisk().path, read.path);
    EXPECT_EQ(doc.fileOnDisk().stamp, read.stamp);
    EXPECT_FALSE(doc.modified());
    EXPECT_TRUE(told.last() & Change::File);
    {
        // A new project whose dialog then changes a setting: the change counts.
        auto e = doc.edit(Change::Project);
        e.setFile(QString());
        e.setUnmodified();
        auto later = doc.edit(Change::Project);
    }
    EXPECT_TRUE(doc.currentFile().isEmpty());
    // The file's stamp went with it.
    EXPECT_TRUE(doc.fileOnDisk().path.isEmpty());
    EXPECT_FALSE(doc.fileOnDisk().stamp.valid());
    EXPECT_TRUE(doc.modified());
}

TEST_F(DocumentTest, AListenerRemovedIsToldNoMore)
{
    int other = 0;
    const int key = doc.addListener([&](Changes) { ++other; });
    { auto e = doc.edit(Change::Selection); }
    doc.removeListener(key);
    { auto e = doc.edit(Change::Selection); }
    EXPECT_EQ(other, 1);
    EXPECT_EQ(told.size(), 2);
}

}  // namespace
}  // namespace uvo
