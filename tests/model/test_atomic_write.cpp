// The atomic write: every byte on the disk, or the old file as it was.
#include "model/fileio.h"
#include "support/write_faults.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace uvo;
using namespace uvo::test;

namespace {

// Checks that WriteFileAtomic either puts the whole new content in place or leaves the old file
// byte for byte, with no stray file beside it. Each test starts from its own temporary folder
// holding one file with kOld's bytes, so a listing of exactly that name proves that nothing was
// left behind. Failures come from faults injected into the write path, from a real file-size limit
// of the process and from targets that cannot be written. Faults and limit are taken back before
// the file is read again, so the checks run under normal conditions.
const QByteArray kOld = "UV\r\nthe old project, byte for byte\r\n";

class AtomicWriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works on a folder that
        // was never made.
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("tower.uvo"));
        PutFile(file, kOld);
    }
    QTemporaryDir dir;
    QString file;
};

TEST_F(AtomicWriteTest, ReplacesTheFileAndKeepsItsPermissions)
{
    // Mode 0640 is neither the 0600 usual for temporary files nor the 0644 of a common umask, so
    // it only survives if the old file's mode is carried over.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    QString error;
    ASSERT_TRUE(WriteFileAtomic(file, "new bytes", &error)) << error.toStdString();
    EXPECT_EQ(FileBytes(file), "new bytes");
    // Qt also reports what the current user may do in separate flags. The mask removes them, as
    // they would spoil the comparison.
    const auto modeBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(file).permissions() & modeBits,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("tower.uvo")});

    // A new file is made as well.
    ASSERT_TRUE(WriteFileAtomic(dir.filePath(QStringLiteral("new.api")), QByteArray()));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("new.api"))).isFile());
}

TEST_F(AtomicWriteTest, EveryInjectedFailureLeavesTheOldFileAndNoTemporaryFile)
{
    const QByteArray big(100000, 'x');  // larger than any write buffer
    // The short text can wait in a buffer until the flush, while the big one has to be written out
    // earlier, so each fault is tried on both ways.
    for (const QByteArray& data : {QByteArray("a short text"), big}) {
        for (WriteFault fault : kWriteFaults) {
            SCOPED_TRACE(WriteFaultName(fault));
            QString error;
            {
                // The fault ends with this block, so the checks below read the folder undisturbed.
                ScopedWriteFault inject(fault);
                EXPECT_FALSE(WriteFileAtomic(file, data, &error));
            }
            EXPECT_EQ(FileBytes(file), kOld);
            EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("tower.uvo")});
            EXPECT_TRUE(error.contains(file)) << error.toStdString();
            // These are the C library's English texts for EIO, EXDEV and ENOSPC. Faults other than
            // Sync and Rename are expected to look like a full disk.
            const char* reason = fault == WriteFault::Sync     ? "Input/output error"
                                 : fault == WriteFault::Rename ? "Invalid cross-device link"
                                                               : "No space left on device";
            EXPECT_TRUE(error.contains(QLatin1String(reason))) << error.toStdString();
        }
    }
    // With the system's calls back in place the write goes through.
    EXPECT_TRUE(WriteFileAtomic(file, "after"));
    EXPECT_EQ(FileBytes(file), "after");
}

// A real refusal of the kernel: the file-size limit makes write(2) fail with
// EFBIG as a full disk fails with ENOSPC, once in the buffered flush and once
// in a write larger than the buffer.
TEST_F(AtomicWriteTest, KernelRefusingTheBytesLeavesTheOldFile)
{
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Going past the limit raises SIGXFSZ, which ends the process by default. Only when it is
    // ignored does write return EFBIG.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit goes down. An unprivileged process may raise it again up to the hard
    // limit, but could not restore a lowered hard limit.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString errorBuffered, errorDirect;
    const bool buffered = WriteFileAtomic(file, QByteArray(8202, 'p'), &errorBuffered);
    const bool direct = WriteFileAtomic(file, QByteArray(70000, 'p'), &errorDirect);
    // Limit and handler hold for the whole process, so they are restored before any check can
    // leave the test or write output of its own.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(buffered);
    EXPECT_FALSE(direct);
    EXPECT_TRUE(errorBuffered.contains(QLatin1String("File too large"))) << errorBuffered.toStdString();
    EXPECT_EQ(FileBytes(file), kOld);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("tower.uvo")});
}

TEST_F(AtomicWriteTest, RefusesFoldersAndMissingFolders)
{
    QDir(dir.path()).mkdir(QStringLiteral("proj.uvo"));
    QString error;
    EXPECT_FALSE(WriteFileAtomic(dir.filePath(QStringLiteral("proj.uvo")), "x", &error));
    EXPECT_TRUE(error.contains(QLatin1String("is a folder")));
    EXPECT_FALSE(WriteFileAtomic(dir.filePath(QStringLiteral("nowhere/a.api")), "x", &error));
    EXPECT_TRUE(error.contains(QLatin1String("does not exist")));
    // The refused write must not have replaced or removed the folder that bears the target's name.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("proj.uvo"))).isDir());
}

TEST_F(AtomicWriteTest, ReplacesTheFileWhoseNameDiffersInCaseAndFollowsLinks)
{
    // On a case-sensitive file system a plain write would add a second file TOWER.UVO. The listing
    // shows that the name already on disk is used instead.
    ASSERT_TRUE(WriteFileAtomic(dir.filePath(QStringLiteral("TOWER.UVO")), "by another case"));
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("tower.uvo")});
    EXPECT_EQ(FileBytes(file), "by another case");

    const QString link = dir.filePath(QStringLiteral("link.uvo"));
    ASSERT_TRUE(QFile::link(file, link));
    ASSERT_TRUE(WriteFileAtomic(link, "through the link"));
    // Renaming a temporary file onto the link's own name would turn the link into a regular file,
    // so the link has to be resolved before the write.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(FileBytes(file), "through the link");
}

}  // namespace
