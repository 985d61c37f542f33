// Files and folders: the Windows-1252 text files with CR LF of the program's
// formats, file names matched without regard to case, and the file-system
// operations the program uses (existence, name parts, move, delete).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace uvo {

QString Cp1252Decode(const QByteArray& bytes);
QByteArray Cp1252Encode(const QString& text);  // characters outside the code page become '?'

// Folder paths of the program end in "/"; a "\" written by Windows becomes "/".
QString ToLocalSeparators(const QString& path);
QString WithTrailingSlash(const QString& folder);

// The existing path that matches `path` without regard to case, component by
// component; "" when there is none. An exact match is returned as it is.
QString ResolveNoCase(const QString& path);
// Two file names or paths that name one file for the program: equal without
// regard to case.
bool SameFileName(const QString& a, const QString& b);

namespace Fso {
bool FileExists(const QString& path);    // a folder is no file; case-insensitive
bool FolderExists(const QString& path);  // case-insensitive
QString GetFileName(const QString& path);       // after the last "/" or "\"
QString GetBaseName(const QString& path);       // file name without its last extension
QString GetExtensionName(const QString& path);  // last extension without the point, "" none
QString GetParentFolderName(const QString& path);
bool DeleteFile(const QString& path);
bool CreateFolder(const QString& path);
// Moves a file; an existing target is replaced atomically (rename over it).
bool MoveFile(const QString& from, const QString& to, QString* error = nullptr);
}  // namespace Fso

// A program in one of the full folders of PATH (an empty entry or "." would
// mean the current folder, and nothing is run from there); "" when none has
// it. A name with a "/" is taken as it is when it is an absolute path.
QString FindProgramOnPath(const QString& program);

// Reads a Windows-1252 text file as lines (CR LF, LF or CR endings).
bool ReadTextLines(const QString& path, QStringList& lines, QString* error = nullptr);

// Writes a whole file atomically: a temporary file in the same folder is
// written, flushed and synced to the disk, each step checked, then renamed
// over the target. It reports success only when every byte is on the disk.
// On any failure the old file stays as it was, the temporary file is removed
// and `error` says why. An existing file whose name differs only in case is
// the one replaced; a link is followed, so the file it names is replaced.
// An existing file that is write-protected, or a folder, is refused.
bool WriteFileAtomic(const QString& path, const QByteArray& data, QString* error = nullptr);

// The calls below WriteFileAtomic that put the bytes on the disk. The
// program uses the system's; a test puts its own in place to make one of
// them fail (a short write, a failing flush, sync or rename). A failing call
// leaves errno set to its reason.
class FileWriteOps {
public:
    virtual ~FileWriteOps() = default;
    virtual qint64 write(QFile& file, const char* data, qint64 size);
    virtual bool flush(QFile& file);
    virtual bool sync(QFile& file);                                // fsync(2)
    virtual bool rename(const QString& from, const QString& to);  // rename(2)
};
// Puts `ops` in place (nullptr: the system's again); returns the one before.
FileWriteOps* SetFileWriteOps(FileWriteOps* ops);
// Lines joined with CR LF (each line followed by CR LF), encoded in Windows-1252.
QByteArray JoinCrLf(const QStringList& lines);

// A line reader over a text file, in the manner of a text stream:
// ReadLine past the end is a failure the caller sees through AtEnd().
class TextStreamIn {
public:
    bool open(const QString& path, QString* error = nullptr);
    bool atEnd() const { return pos_ >= lines_.size(); }
    // The next line; throws RuntimeFailure past the end of the file.
    QString readLine();
    // ReadLineValue: the next line without its first `drop` characters.
    QString readLineValue(int drop) { return readLine().mid(drop); }
    int lineNumber() const { return int(pos_); }  // lines read so far
    void close() { lines_.clear(); pos_ = 0; }

private:
    QStringList lines_;
    qsizetype pos_ = 0;
};

}  // namespace uvo
