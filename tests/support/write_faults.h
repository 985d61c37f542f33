// Failures injected below WriteFileAtomic: a short write, a failing flush,
// sync or rename, each with the reason a full disk (or a foreign file
// system) gives. Only the calls are replaced; the routine is the program's.
#pragma once

#include "platform/fileio.h"
#include "support/files.h"

#include <cerrno>

namespace uvo::test {

enum class WriteFault { ShortWrite, Flush, Sync, Rename };

inline const char* WriteFaultName(WriteFault f)
{
    switch (f) {
    case WriteFault::ShortWrite: return "short write";
    case WriteFault::Flush: return "failing flush";
    case WriteFault::Sync: return "failing sync";
    case WriteFault::Rename: return "failing rename";
    }
    return "?";
}

constexpr WriteFault kWriteFaults[] = {WriteFault::ShortWrite, WriteFault::Flush, WriteFault::Sync,
                                       WriteFault::Rename};

class FaultyWriteOps : public FileWriteOps {
public:
    explicit FaultyWriteOps(WriteFault f) : fault(f) {}
    qint64 write(QFile& file, const char* data, qint64 size) override
    {
        if (fault != WriteFault::ShortWrite) return FileWriteOps::write(file, data, size);
        const qint64 part = FileWriteOps::write(file, data, size / 2);
        file.flush();
        errno = ENOSPC;
        return part;
    }
    bool flush(QFile& file) override
    {
        if (fault != WriteFault::Flush) return FileWriteOps::flush(file);
        errno = ENOSPC;
        return false;
    }
    bool sync(QFile& file) override
    {
        if (fault != WriteFault::Sync) return FileWriteOps::sync(file);
        errno = EIO;
        return false;
    }
    bool rename(const QString& from, const QString& to) override
    {
        if (fault != WriteFault::Rename) return FileWriteOps::rename(from, to);
        errno = EXDEV;
        return false;
    }
    WriteFault fault;
};

// Puts the faulty calls in place for the life of the object.
class ScopedWriteFault {
public:
    explicit ScopedWriteFault(WriteFault f) : ops_(f) { before_ = SetFileWriteOps(&ops_); }
    ~ScopedWriteFault() { SetFileWriteOps(before_); }
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;

private:
    FaultyWriteOps ops_;
    FileWriteOps* before_ = nullptr;
};

}  // namespace uvo::test
