// The project save and every macro kind on a disk that refuses the bytes:
// the old file stays byte for byte, no temporary file is left, the error is
// shown, and nothing says the file was saved.
#include "export_test_base.h"
#include "model/projectfile.h"
#include "support/write_faults.h"
#include "support/recording_ui.h"

#include <QFileInfo>

namespace uvo {
namespace {

using test::FileBytes;
using test::FolderEntries;
using test::PutFile;
using test::kWriteFaults;
using test::ScopedWriteFault;
using test::WriteFault;
using test::WriteFaultName;

// The stand-in with every hint kept (its statuses are kept already).
struct HintsUi : test::RecordingUi {
    QStringList hints;
    void setHintText(const QString& t) override
    {
        RecordingUi::setHintText(t);
        hints << t;
    }
};

class AtomicWritersTest : public ExportTest {
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        st.ui = &rec;
        folder = root + QStringLiteral("/out");
    }
    HintsUi rec;
    QString folder;
};

TEST_F(AtomicWritersTest, ProjectSaveKeepsTheOldProject)
{
    const QString file = folder + QStringLiteral("/tower.uvo");
    const QByteArray old = "UV\r\n17\r\nthe project as it was saved before\r\n";
    for (WriteFault fault : kWriteFaults) {
        SCOPED_TRACE(WriteFaultName(fault));
        PutFile(file, old);
        uvo::test::SetFile(st, file);
        uvo::test::SetModified(st);
        rec.messages.clear();
        rec.statuses.clear();
        QString name = file;
        {
            ScopedWriteFault inject(fault);
            EXPECT_FALSE(SaveProjectFile(st, name));
        }
        EXPECT_EQ(FileBytes(file), old);
        EXPECT_EQ(FolderEntries(folder), QStringList{QStringLiteral("tower.uvo")});
        ASSERT_EQ(rec.messages.size(), 1);
        EXPECT_TRUE(rec.messages[0].contains(file)) << rec.messages[0].toStdString();
        EXPECT_TRUE(rec.messages[0].endsWith(st.text(638))) << rec.messages[0].toStdString();
        for (const QString& s : rec.statuses) EXPECT_FALSE(s.startsWith(QLatin1String("Saved"))) << s.toStdString();
        EXPECT_TRUE(st.doc.modified());
    }
    // The same save without a fault goes through and says so.
    QString name = file;
    EXPECT_TRUE(SaveProjectFile(st, name));
    EXPECT_TRUE(FileBytes(file).startsWith("UV\r\n"));
    EXPECT_NE(FileBytes(file), old);
    EXPECT_EQ(rec.lastStatus, QStringLiteral("Saved: ") + file);
}

TEST_F(AtomicWritersTest, EveryMacroKindKeepsTheOldMacro)
{
    const struct {
        MacroKind kind;
        const char* name;
    } kinds[] = {{MacroKind::Api, "tower.api"}, {MacroKind::Asd, "tower.scm"}, {MacroKind::CityBuilder, "tower.obj"}};
    for (const auto& k : kinds) {
        const QString file = folder + QLatin1Char('/') + QString::fromLatin1(k.name);
        const QByteArray old = "; the macro exported before\r\n";
        for (WriteFault fault : kWriteFaults) {
            SCOPED_TRACE(std::string(k.name) + ", " + WriteFaultName(fault));
            PutFile(file, old);
            st.exp.LastMacroFile = QStringLiteral("/earlier/macro.api");
            rec.messages.clear();
            rec.hints.clear();
            {
                ScopedWriteFault inject(fault);
                EXPECT_FALSE(SaveMacro(st, file, k.kind, TestStamp()));
            }
            EXPECT_EQ(FileBytes(file), old);
            EXPECT_EQ(FolderEntries(folder), QStringList{QString::fromLatin1(k.name)});
            ASSERT_EQ(rec.messages.size(), 1);
            EXPECT_TRUE(rec.messages[0].startsWith(QStringLiteral("The file ") + file)) << rec.messages[0].toStdString();
            EXPECT_EQ(st.exp.LastMacroFile, QStringLiteral("/earlier/macro.api"));
            for (const QString& h : rec.hints) EXPECT_FALSE(h.startsWith(st.text(517))) << h.toStdString();
        }
        EXPECT_TRUE(SaveMacro(st, file, k.kind, TestStamp()));
        EXPECT_NE(FileBytes(file), old);
        EXPECT_EQ(st.exp.LastMacroFile, file);
        QFile::remove(file);
    }
}

}  // namespace
}  // namespace uvo
