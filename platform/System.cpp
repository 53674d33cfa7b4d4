/*
 * Answers questions about the process and its user from the environment, the password database and
 * Linux's /proc, and shows messages through SDL. Paths come from symbolic links that are read
 * whole and stripped of the kernel's mark, then cut to a folder or a file name. Counting copies of
 * a program rests on the same name list that the tests can replace. The box title and the two test
 * hooks live in function-level statics, so they can be set before anything else here has run.
 * Failures come back as empty strings or lists, not as exceptions of their own.
 */
#include "platform/System.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <pwd.h>
#include <unistd.h>

namespace plat {

namespace {

std::string& BoxTitle() {
    static std::string title;
    return title;
}

std::function<void(std::string_view)>& BoxSink() {
    static std::function<void(std::string_view)> sink;
    return sink;
}

std::function<std::vector<std::string>()>& NamesOverride() {
    static std::function<std::vector<std::string>()> names;
    return names;
}

// The link's target, or "" when it cannot be read.
std::string ReadLink(const std::string& path) {
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) return {};
        // readlink cuts a long target without saying so, and adds no terminator. A completely full
        // buffer may therefore hold a cut path, and is doubled and read again: a 300-byte target
        // fails at 256 and fits at 512.
        if (std::size_t(n) < buffer.size()) {
            buffer.resize(std::size_t(n));
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string BaseName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The kernel marks a binary replaced since it started (a rebuild) with this suffix.
std::string WithoutDeletedMark(std::string path) {
    // A path that is nothing but the mark is left alone, so the result is not emptied.
    constexpr std::string_view mark = " (deleted)";
    if (path.size() > mark.size() && path.ends_with(mark)) path.resize(path.size() - mark.size());
    return path;
}

// Reads at most 64 bytes, so a longer first line comes back cut.
std::string ReadFirstLine(const std::string& path) {
    std::FILE* const f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    char buffer[64];
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
    std::fclose(f);
    std::string line(buffer, n);
    const std::size_t end = line.find('\n');
    if (end != std::string::npos) line.resize(end);
    return line;
}

std::string WithoutTrailingSlashes(std::string path) {
    // The size test keeps the root "/" from becoming "".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Only an absolute path counts, as the base-directory convention asks.
std::string AbsoluteEnv(const char* name) {
    const char* const value = std::getenv(name);
    if (!value || value[0] != '/') return {};
    return WithoutTrailingSlashes(value);
}

} // namespace

void MessageBox(std::string_view utf8) {
    // A string_view need not end in a zero byte, which SDL and fprintf both need.
    const std::string text(utf8);
    if (BoxSink()) {
        BoxSink()(text);
        return;
    }
    // Without a display SDL fails at once: the text must still reach someone.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, BoxTitle().c_str(), text.c_str(), nullptr) !=
        0) {
        std::fprintf(stderr, "%s\n", text.c_str());
        std::fflush(stderr);
    }
}

void SetMessageBoxTitle(std::string_view utf8) {
    BoxTitle() = std::string(utf8);
}

void SetMessageBoxSinkForTests(std::function<void(std::string_view)> sink) {
    BoxSink() = std::move(sink);
}

std::string UserDataRoot() {
    const std::string xdg = AbsoluteEnv("XDG_DATA_HOME");
    if (!xdg.empty()) return xdg;
    std::string home = AbsoluteEnv("HOME");
    if (home.empty()) {
        // The strings of `entry` lie in this buffer, so the folder is copied into `home` before
        // the block ends.
        std::vector<char> buffer(16384);
        passwd entry;
        passwd* found = nullptr;
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            found->pw_dir && found->pw_dir[0] == '/')
            home = WithoutTrailingSlashes(found->pw_dir);
    }
    if (home.empty()) return {};
    // A home of "/" is dropped first, or the result would begin with two slashes.
    return (home == "/" ? std::string() : home) + "/.local/share";
}

std::string ProgramPath() {
    return WithoutDeletedMark(ReadLink("/proc/self/exe"));
}

std::string ProgramFolder() {
    const std::string path = ProgramPath();
    const std::size_t slash = path.rfind('/');
    // Also the answer when the program's path could not be read and is empty.
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::vector<std::string> RunningProgramNames() {
    if (NamesOverride()) return NamesOverride()();
    std::vector<std::string> names;
    DIR* const proc = ::opendir("/proc");
    if (!proc) return names;
    while (const dirent* const e = ::readdir(proc)) {
        const std::string_view pid = e->d_name;
        // Process folders are the ones named by digits alone; "self", "meminfo" and the like are
        // passed over.
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string_view::npos) continue;
        const std::string base = "/proc/" + std::string(pid);
        std::string name = BaseName(WithoutDeletedMark(ReadLink(base + "/exe")));
        // Another user's process or a kernel thread: only the short name (15 characters) is readable.
        if (name.empty()) name = ReadFirstLine(base + "/comm");
        // A process that ended during the walk can leave both names empty, and is left out.
        if (!name.empty()) names.push_back(std::move(name));
    }
    ::closedir(proc);
    return names;
}

int CountRunning(std::string_view exeName) {
    int count = 0;
    for (const std::string& name : RunningProgramNames()) {
        // The whole name must match, with case. A process known by its short name is missed when
        // `exeName` is longer than 15 characters.
        if (name == exeName) ++count;
    }
    return count;
}

void SetProcessNamesForTests(std::function<std::vector<std::string>()> names) {
    NamesOverride() = std::move(names);
}

} // namespace plat
