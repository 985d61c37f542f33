// Files and folders: the Windows-1252 text files with CR LF of the program's
// formats, file names matched without regard to case, and the file-system
// operations the program uses (existence, name parts, move, delete).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace uvo {

// Windows-1252, the code page of project files and macros.
QString Cp1252Decode(const QByteArray& bytes);
// The characters of `text` that Windows-1252 cannot hold, each once, in the
// order they first appear (a character beyond U+FFFF, and a lone half of
// one, counts as one character); "" when all of them can be stored.
QString Cp1252Unencodable(QStringView text);
// Encodes text. Nothing is ever put in place of a character: text holding a
// character that Windows-1252 cannot hold gives nullopt (Cp1252Unencodable
// names them).
std::optional<QByteArray> Cp1252Encode(QStringView text);
// A text for a Windows-1252 file: its bytes, or else the first line
// (1-based) that holds characters the file cannot hold, and those characters.
struct EncodedText {
    std::optional<QByteArray> bytes;
    int line = 0;
    QString characters;
};
EncodedText EncodeTextFile(QStringView text);
// Characters as a message names them, each followed by its code:
// "Ł (U+0141), ź (U+017A)".
QString CharacterList(QStringView characters);
// Text as the program's boxes take it: one line without control characters
// (line breaks included), and without the characters Windows-1252 cannot
// hold, which `dropped` receives (as Cp1252Unencodable gives them).
QString StorableText(QStringView text, QString* dropped = nullptr);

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
// A folder read from a project or from the settings is used only when this
// holds: an absolute path to an existing folder (case-insensitive).
bool UsableFolder(const QString& path);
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

// What tells one state of a file on disk from another: its size, its time
// of last modification (to the nanosecond) and its place in the file system
// (a file replaced by another one of that name has another).
struct FileStamp {
    qint64 size = -1;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    bool valid() const { return size >= 0; }
    bool operator==(const FileStamp&) const = default;
};
// The stamp of the regular file at `path` (a name that differs only in case
// is found); invalid when there is none.
FileStamp FileStampOf(const QString& path);

// Readers open regular files only: a FIFO, a device, a socket or a folder is
// refused at once (nothing can block the program on it), and `error` says
// why (the reason alone, without the path). A name that differs only in case is found. `stamp` receives the
// stamp of the file as it was read.
bool OpenRegularFile(QFile& file, const QString& path, QString* error = nullptr);
bool ReadRegularFile(const QString& path, QByteArray& bytes, QString* error = nullptr,
                     FileStamp* stamp = nullptr);
// A picture file, read as a regular file; a null picture when it is none or
// does not load. `format` as QImage takes it (nullptr: from the content).
QImage LoadPictureFile(const QString& path, const char* format = nullptr);

// Reads a Windows-1252 text file as lines (CR LF, LF or CR endings).
bool ReadTextLines(const QString& path, QStringList& lines, QString* error = nullptr,
                   FileStamp* stamp = nullptr);

// Makes the folder of `file`, with its parents, when it is missing; false,
// with `error` naming the folder, when it cannot be made.
bool EnsureFolderOf(const QString& file, QString* error = nullptr);

// Writes a whole file atomically: a temporary file in the same folder is
// written, flushed and synced to the disk, each step checked, then renamed
// over the target. It reports success only when every byte is on the disk.
// On any failure the old file stays as it was, the temporary file is removed
// and `error` says why. An existing file whose name differs only in case is
// the one replaced; a link is followed, so the file it names is replaced.
// An existing file that is write-protected, or a folder, is refused.
// Temporary files that an earlier write of the same file left behind (the
// program was killed while it wrote) are removed first; one that another
// write still holds is left alone.
bool WriteFileAtomic(const QString& path, const QByteArray& data, QString* error = nullptr);

// Writes a text as a Windows-1252 file through WriteFileAtomic. A text with
// characters the file cannot hold is not written (nothing is put in their
// place): `error` then names the line and the characters, in the language of
// `languageOffset`.
bool WriteTextFileAtomic(const QString& path, QStringView text, int languageOffset, QString* error = nullptr);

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
// Lines joined with CR LF (each line followed by CR LF), encoded in
// Windows-1252; nullopt as Cp1252Encode.
std::optional<QByteArray> JoinCrLf(const QStringList& lines);
// The first line of `lines` (1-based) that holds characters Windows-1252
// cannot hold, 0 when there is none.
int FirstUnencodableLine(const QStringList& lines);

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
