// Files and folders: the Windows-1252 text files with CR LF of the program's
// formats, file names matched without regard to case, and the file-system
// operations the program uses (existence, name parts, move, delete).
#pragma once

#include <QByteArray>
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

// Reads a Windows-1252 text file as lines (CR LF, LF or CR endings).
bool ReadTextLines(const QString& path, QStringList& lines, QString* error = nullptr);

// Writes a whole file atomically: a temporary file in the same folder is
// written and flushed, then renamed over the target. On failure the old file
// stays as it was and `error` says why.
bool WriteFileAtomic(const QString& path, const QByteArray& data, QString* error = nullptr);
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
