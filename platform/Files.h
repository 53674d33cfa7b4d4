#pragma once
// Files and folders. Game data paths are matched without regard to letter case, segment by
// segment, so data written on a case-insensitive system reads the same here.
#include <string>
#include <string_view>

namespace plat {

enum FileType : int { FileNone = 0, FileRegular = 1, FileFolder = 2 };

// The path as it stands on disk: each segment that exists is replaced by its real spelling
// (an exact match wins over a case-folded one); segments that do not exist are kept as given.
std::string ResolvePath(std::string_view path);
int GetFileType(std::string_view path);
bool FileExists(std::string_view path);
std::string AbsolutePath(std::string_view path);

// One folder, one level; true when it exists afterwards.
bool MakeFolder(std::string_view path);
// The folder and every missing parent.
bool MakeFolders(std::string_view path);

// Byte-order mark honoured: FF FE UTF-16LE, FE FF UTF-16BE, EF BB BF UTF-8; none means Latin-1.
// The result is UTF-8.
std::string DecodeText(std::string_view bytes);
// One byte per character when every character is below 256, else FF FE + UTF-16LE.
std::string EncodeText(std::string_view utf8);
// The low 8 bits of every character, no mark.
std::string EncodeLowBytes(std::string_view utf8);

// Whole text of a file; a file that cannot be read ends the program (FailRead).
std::string ReadText(std::string_view path);
// Raw bytes; false when the file cannot be read.
bool ReadBytes(std::string_view path, std::string& out);

// Writers replace the file atomically: a temporary file in the same folder, synced, renamed
// over the old one. A file that cannot be written ends the program (FailWrite).
void WriteText(std::string_view path, std::string_view utf8);
void WriteLowBytes(std::string_view path, std::string_view utf8);
bool WriteBytesAtomic(std::string_view path, std::string_view bytes);
// Gives a file a new name in place; never replaces one that exists. False when it cannot.
bool RenameFile(std::string_view from, std::string_view to);

// The fatal ends: the line on standard error, then exit code -1.
[[noreturn]] void FailRead();
[[noreturn]] void FailWrite();
[[noreturn]] void Fail(std::string_view line, int code);

} // namespace plat
