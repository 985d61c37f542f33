// The atomic write: every byte on the disk, or the old file as it was; what
// a killed write left behind goes at the next write of that file. And the
// readers: regular files only, so that nothing of that name can block them.
#include "platform/fileio.h"
#include "support/write_faults.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The calls of a write that never ends: the bytes are written, then the
// sync waits until the process is killed.
class EndlessSync : public FileWriteOps {
public:
    bool sync(QFile&) override
    {
        for (;;) QThread::sleep(1);
    }
};

TEST_F(AtomicWriteTest, LeftoversOfAKilledWriteGoAtTheNextWrite)
{
    // A write killed in the middle (in a process of its own): its temporary
    // file stays beside the file.
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        EndlessSync endless;
        SetFileWriteOps(&endless);
        WriteFileAtomic(file, QByteArray(5000, 'k'));
        ::_exit(0);
    }
    // The writer ends with the test, whatever fails.
    struct Reap {
        pid_t pid;
        ~Reap()
        {
            if (pid <= 0) return;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } reap{writer};
    QElapsedTimer waited;
    waited.start();
    while (FolderEntries(dir.path()).size() < 2 && waited.elapsed() < 20000) QThread::msleep(10);
    const QStringList during = FolderEntries(dir.path());
    ASSERT_EQ(during.size(), 2) << during.join(' ').toStdString();
    const QString temp = during[0] == QLatin1String("tower.uvo") ? during[1] : during[0];
    EXPECT_TRUE(temp.startsWith(QLatin1String(".tower.uvo.uvo-"))) << temp.toStdString();

    // While the writer runs, another write of the file leaves its file alone.
    ASSERT_TRUE(WriteFileAtomic(file, "meanwhile"));
    EXPECT_EQ(FolderEntries(dir.path()), during);

    ::kill(writer, SIGKILL);  // nothing of the writer cleans up
    ASSERT_EQ(::waitpid(writer, nullptr, 0), writer);
    reap.pid = 0;
    EXPECT_EQ(FolderEntries(dir.path()), during);
    EXPECT_EQ(FileBytes(file), "meanwhile");  // the killed write replaced nothing

    // Others of such names that are not ours stay: another file's, a folder,
    // a link, a name that is not one of our temporary names.
    PutFile(dir.filePath(QStringLiteral(".other.uvo.uvo-1f")), "not this file's");
    PutFile(dir.filePath(QStringLiteral(".tower.uvo.uvo-notours")), "not ours");
    PutFile(dir.filePath(QStringLiteral("tower.uvo.uvo-12")), "not hidden");
    QDir(dir.path()).mkdir(QStringLiteral(".tower.uvo.uvo-ab"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("tower.uvo.uvo-12")), dir.filePath(QStringLiteral(".tower.uvo.uvo-cd"))));
    ASSERT_TRUE(WriteFileAtomic(file, "next"));
    EXPECT_EQ(FileBytes(file), "next");
    EXPECT_EQ(FolderEntries(dir.path()),
              (QStringList{QStringLiteral(".other.uvo.uvo-1f"), QStringLiteral(".tower.uvo.uvo-ab"), QStringLiteral(".tower.uvo.uvo-cd"),
                           QStringLiteral(".tower.uvo.uvo-notours"), QStringLiteral("tower.uvo"), QStringLiteral("tower.uvo.uvo-12")}));
}

// A pipe, a device or a folder of the name a reader opens is refused at
// once, with the reason; a regular file is read as ever.
TEST_F(AtomicWriteTest, ReadersOpenRegularFilesOnly)
{
    const QString fifo = dir.filePath(QStringLiteral("uvopal.dat"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir(dir.path()).mkdir(QStringLiteral("folder.uvo"));
    struct Case { QString path; const char* reason; };
    for (const Case& c : {Case{fifo, "it is a pipe (FIFO), not a file"}, Case{QStringLiteral("/dev/zero"), "it is a device, not a file"},
                          Case{dir.filePath(QStringLiteral("folder.uvo")), "it is a folder"},
                          Case{dir.filePath(QStringLiteral("UVOPAL.DAT")), "it is a pipe (FIFO), not a file"}}) {
        SCOPED_TRACE(c.path.toStdString());
        QByteArray bytes;
        QString error;
        EXPECT_FALSE(ReadRegularFile(c.path, bytes, &error));
        EXPECT_EQ(error, QLatin1String(c.reason));
        QStringList lines;
        EXPECT_FALSE(ReadTextLines(c.path, lines, &error));
        QFile f;
        EXPECT_FALSE(OpenRegularFile(f, c.path));
        EXPECT_TRUE(LoadPictureFile(c.path).isNull());
        EXPECT_FALSE(FileStampOf(c.path).valid());
    }
    QByteArray bytes;
    FileStamp stamp;
    ASSERT_TRUE(ReadRegularFile(dir.filePath(QStringLiteral("TOWER.uvo")), bytes, nullptr, &stamp));
    EXPECT_EQ(bytes, kOld);
    EXPECT_EQ(stamp, FileStampOf(file));
    EXPECT_EQ(stamp.size, kOld.size());
}

// The stamp tells a file written since apart, also one of the same size
// written within the same second, and one put in its place.
TEST_F(AtomicWriteTest, TheStampOfAFileChangesWithEveryWrite)
{
    const FileStamp before = FileStampOf(file);
    ASSERT_TRUE(before.valid());
    ASSERT_TRUE(WriteFileAtomic(file, kOld));  // the same bytes, a new file
    const FileStamp after = FileStampOf(file);
    EXPECT_EQ(after.size, before.size);
    EXPECT_NE(after, before);
    {
        QFile f(file);  // written in place, same size
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write("X");
    }
    EXPECT_NE(FileStampOf(file), after);
    EXPECT_FALSE(FileStampOf(dir.filePath(QStringLiteral("none.uvo"))).valid());
}

}  // namespace
