/*
 * Finds files by name without regard to case, converts stored text to and from UTF-8, and replaces
 * files in one step. Calls that take a path run it through ResolvePath first, so a path spelt in
 * another case reaches the entry already on disk. The byte-level calls report failure by returning
 * false; ReadText, WriteText and WriteLowBytes end the process through Fail instead.
 */
#include "platform/Files.h"

#include "platform/Utf8.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plat {

namespace {

// A path that cannot be examined counts as none, whatever the reason; whatever else is not a
// folder counts as a regular file.
int RawType(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return FileNone;
    if (S_ISDIR(st.st_mode)) return FileFolder;
    return FileRegular;
}

std::string FoldCase(std::string_view name) { return UpperUtf8(name); }

// The entry of `dir` whose name equals `name` without regard to case, or "" when none.
std::string FindFolded(const std::string& dir, std::string_view name) {
    DIR* const d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return {};
    const std::string want = FoldCase(name);
    std::string found;
    while (const dirent* const e = ::readdir(d)) {
        const std::string_view entry = e->d_name;
        if (entry == "." || entry == "..") continue;
        // When several names differ only in case, the first one the folder lists wins, and that
        // order is not fixed.
        if (FoldCase(entry) == want) {
            found = entry;
            break;
        }
    }
    ::closedir(d);
    return found;
}

} // namespace

// An exact match wins. Otherwise the path is walked segment by segment; after the first one not
// found, the rest is kept as asked, so a new file can be named in a folder found by case:
// Data/New.txt gives data/New.txt when only data exists.
std::string ResolvePath(std::string_view path) {
    if (path.empty()) return {};
    if (RawType(std::string(path)) != FileNone) return std::string(path);
    std::string out;
    std::size_t pos = 0;
    if (path.front() == '/') {
        out = "/";
        pos = 1;
    }
    bool exists = true;
    while (pos <= path.size()) {
        std::size_t next = path.find('/', pos);
        if (next == std::string_view::npos) next = path.size();
        const std::string_view seg = path.substr(pos, next - pos);
        const bool last = next == path.size();
        if (seg.empty() || seg == "." || seg == "..") {
            out += seg;
        } else if (exists) {
            const std::string candidate = out + std::string(seg);
            if (RawType(candidate) != FileNone) {
                out = candidate;
            } else {
                const std::string found = FindFolded(out, seg);
                if (found.empty()) {
                    exists = false;
                    out += seg;
                } else {
                    out += found;
                }
            }
        } else {
            out += seg;
        }
        if (last) break;
        out += '/';
        pos = next + 1;
    }
    return out;
}

int GetFileType(std::string_view path) { return RawType(ResolvePath(path)); }

bool FileExists(std::string_view path) { return GetFileType(path) != FileNone; }

std::string AbsolutePath(std::string_view path) {
    const std::string resolved = ResolvePath(path);
    if (!resolved.empty() && resolved.front() == '/') return resolved;
    char buf[4096];
    if (!::getcwd(buf, sizeof buf)) return resolved;
    return std::string(buf) + "/" + resolved;
}

bool MakeFolder(std::string_view path) {
    const std::string resolved = ResolvePath(path);
    if (RawType(resolved) == FileFolder) return true;
    // mkdir also fails when another process made the folder since the check above, so a folder
    // that is there now counts as success.
    return ::mkdir(resolved.c_str(), 0777) == 0 || RawType(resolved) == FileFolder;
}

bool MakeFolders(std::string_view path) {
    std::string resolved = ResolvePath(path);
    while (resolved.size() > 1 && resolved.back() == '/') resolved.pop_back();
    // Makes each prefix in turn, a and then a/b for a/b; starting at 1 skips the leading slash of
    // an absolute path.
    for (std::size_t i = 1; i <= resolved.size(); ++i) {
        if (i == resolved.size() || resolved[i] == '/') {
            const std::string part = resolved.substr(0, i);
            if (RawType(part) == FileFolder) continue;
            if (::mkdir(part.c_str(), 0777) != 0 && RawType(part) != FileFolder) return false;
        }
    }
    return true;
}

// The leading mark picks the encoding: FF FE or FE FF for UTF-16, EF BB BF for UTF-8. Text without
// one is taken as Latin-1, even if it holds valid UTF-8.
std::string DecodeText(std::string_view bytes) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 2 && ((b(0) == 0xFF && b(1) == 0xFE) || (b(0) == 0xFE && b(1) == 0xFF))) {
        const bool little = b(0) == 0xFF;
        std::string out;
        out.reserve(bytes.size());
        std::size_t i = 2;
        const auto unit = [&](std::size_t at) -> char32_t {
            return little ? (b(at) | (b(at + 1) << 8)) : ((b(at) << 8) | b(at + 1));
        };
        while (i + 1 < bytes.size()) {
            char32_t u = unit(i);
            i += 2;
            if (u >= 0xD800 && u <= 0xDBFF && i + 1 < bytes.size()) {
                const char32_t lo = unit(i);
                if (lo >= 0xDC00 && lo <= 0xDFFF) {
                    // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                    u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
                    i += 2;
                }
            }
            AppendUtf8(out, u);
        }
        return out;
    }
    if (bytes.size() >= 3 && b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) {
        // Re-encoding turns any stray byte into its Latin-1 character.
        return CodePointsToUtf8(Utf8ToCodePoints(bytes.substr(3)));
    }
    return Latin1ToUtf8(bytes);
}

// One byte per character when all are below 256, else little-endian UTF-16 with its mark.
std::string EncodeText(std::string_view utf8) {
    const std::u32string cps = Utf8ToCodePoints(utf8);
    bool narrow = true;
    for (const char32_t cp : cps) narrow = narrow && cp < 256;
    std::string out;
    if (narrow) {
        out.reserve(cps.size());
        for (const char32_t cp : cps) out.push_back(static_cast<char>(cp));
        return out;
    }
    out.reserve(cps.size() * 2 + 2);
    out += "\xFF\xFE";
    const auto put = [&](char32_t u) {
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>((u >> 8) & 0xFF));
    };
    for (const char32_t cp : cps) {
        if (cp >= 0x10000) {
            // 0x1F600 leaves 0xF600, which splits into D83D and DE00.
            const char32_t v = cp - 0x10000;
            put(0xD800 + (v >> 10));
            put(0xDC00 + (v & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

// Keeps the low 8 bits of each character, so U+0141 is written as 0x41.
std::string EncodeLowBytes(std::string_view utf8) {
    const std::u32string cps = Utf8ToCodePoints(utf8);
    std::string out;
    out.reserve(cps.size());
    for (const char32_t cp : cps) out.push_back(static_cast<char>(cp & 0xFF));
    return out;
}

bool ReadBytes(std::string_view path, std::string& out) {
    const std::string resolved = ResolvePath(path);
    if (RawType(resolved) != FileRegular) return false;
    std::FILE* const f = std::fopen(resolved.c_str(), "rb");
    if (!f) return false;
    out.clear();
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    // fread gives 0 both at the end and on an error; ferror tells them apart. After an error, out
    // holds what was read so far.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool RenameFile(std::string_view from, std::string_view to) {
    const std::string source = ResolvePath(from);
    const std::string target = ResolvePath(to);
    // rename() would silently replace an existing target file, so one is refused first.
    if (RawType(source) == FileNone || RawType(target) != FileNone) return false;
    return std::rename(source.c_str(), target.c_str()) == 0;
}

std::string ReadText(std::string_view path) {
    std::string bytes;
    if (!ReadBytes(path, bytes)) FailRead();
    return DecodeText(bytes);
}

// Writes a temporary file beside the target and renames it over, so a reader sees the old contents
// or the new, not a part. It has to be in the same folder because rename() does not cross file
// systems.
bool WriteBytesAtomic(std::string_view path, std::string_view bytes) {
    const std::string target = ResolvePath(path);
    if (RawType(target) == FileFolder) return false;
    const std::size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
    std::string tmp = (slash == std::string::npos ? std::string() : dir) + ".tmp-XXXXXX";
    std::vector<char> name(tmp.begin(), tmp.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    tmp = name.data();
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // mkstemp makes the file private; a saved file gets the usual rights.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a mask of 022 this gives 0644.
    ok = ok && ::fchmod(fd, 0666 & ~mask) == 0;
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    ok = ok && ::fsync(fd) == 0;
    // close stands first in the expression so that the descriptor is closed even after a failure.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself last through a crash; the file is already in
    // place, so a failure here is not reported.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void WriteText(std::string_view path, std::string_view utf8) {
    if (!WriteBytesAtomic(path, EncodeText(utf8))) FailWrite();
}

void WriteLowBytes(std::string_view path, std::string_view utf8) {
    if (!WriteBytesAtomic(path, EncodeLowBytes(utf8))) FailWrite();
}

// Does not return. stdout is flushed first so that earlier output comes before the message; code
// -1 reaches the parent process as 255.
void Fail(std::string_view line, int code) {
    std::fflush(stdout);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stderr);
    std::exit(code);
}

void FailRead() { Fail("Error reading from stream", -1); }
void FailWrite() { Fail("Error writing to stream", -1); }

} // namespace plat
