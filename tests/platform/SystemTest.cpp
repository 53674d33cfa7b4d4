/*
 * Checks process-level platform services against the real system: where message text goes, the
 * user data folder, the path of the running binary and the count of running programs. The
 * environment, the message sink and the injected process list are process-wide state, so tests
 * undo their changes: EnvGuard in its destructor, the other two by passing nullptr. Counting is
 * tried on real processes, held alive by a pipe, and on an injected list.
 */
#include "platform/System.h"

#include "platform/Files.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <pwd.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvGuard {
public:
    // Only the first call for a name records its value, so setting it twice still restores what
    // the test found; nullopt stands for unset.
    void set(const char* name, const std::optional<std::string>& value) {
        if (!saved_.count(name)) {
            const char* const old = std::getenv(name);
            // Copied into a string because the pointer from getenv may go stale once the variable
            // is changed.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~EnvGuard() {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(MessageBox, TestsCatchTheTextInsteadOfABox) {
    std::vector<std::string> seen;
    plat::SetMessageBoxSinkForTests([&](std::string_view text) { seen.emplace_back(text); });
    plat::SetMessageBoxTitle("Quorvane II");
    plat::MessageBox("No Sound file: 'sfx/x.ogg'");
    plat::MessageBox("é");
    // The sink holds a reference to seen, so it is removed before seen goes out of scope.
    plat::SetMessageBoxSinkForTests(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"No Sound file: 'sfx/x.ogg'", "é"}));
}

TEST(MessageBox, WithoutADisplayTheTextGoesToStandardError) {
    EnvGuard env;
    env.set("DISPLAY", std::nullopt);
    env.set("WAYLAND_DISPLAY", std::nullopt);
    plat::SetMessageBoxTitle("");
    ::testing::internal::CaptureStderr();
    plat::MessageBox("One instance of program is allready running!");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("One instance of program is allready running!\n"), std::string::npos) << err;
}

// Reads the user database, which does not depend on HOME; empty when there is no entry or no
// folder in it.
std::string PasswordHome() {
    const passwd* const entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

TEST(UserDataRoot, FollowsTheDataHomeThenHomeThenThePasswordDatabase) {
    using Var = std::optional<std::string>;
    struct Case {
        Var xdg, home;
        std::string root;
    };
    const std::string pw = PasswordHome();
    // An empty or relative XDG_DATA_HOME counts as unset, and an empty HOME likewise falls through
    // to the password entry. Trailing slashes go before joining: "/home/u/" gives
    // "/home/u/.local/share", and "/" gives "/.local/share" with one slash.
    const Case cases[] = {
        {"/data/x", "/home/u", "/data/x"},
        {"/data/x//", "/home/u", "/data/x"},
        {"", "/home/u", "/home/u/.local/share"},
        {"relative/dir", "/home/u", "/home/u/.local/share"},
        {std::nullopt, "/home/u/", "/home/u/.local/share"},
        {std::nullopt, "/", "/.local/share"},
        {std::nullopt, std::nullopt, pw.empty() ? "" : pw + "/.local/share"},
        {std::nullopt, "", pw.empty() ? "" : pw + "/.local/share"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)") + " | " + c.home.value_or("(unset)"));
        EnvGuard env;
        env.set("XDG_DATA_HOME", c.xdg);
        env.set("HOME", c.home);
        EXPECT_EQ(plat::UserDataRoot(), c.root);
    }
}

TEST(ProgramPath, IsTheRunningBinaryAndItsFolder) {
    const std::string path = plat::ProgramPath();
    EXPECT_EQ(plat::GetFileType(path), plat::FileRegular);
    EXPECT_EQ(std::filesystem::path(path).filename(), "platform_SystemTest");
    EXPECT_EQ(plat::ProgramFolder() + "/platform_SystemTest", path);
    EXPECT_EQ(plat::GetFileType(plat::ProgramFolder()), plat::FileFolder);
}

// A copy of the stand-in program that stays while its pipe is open.
class Copy {
public:
    explicit Copy(const std::string& path) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
        // The child must not keep the write end of its own pipe, or its standard input would never
        // reach end of file when the parent closes that end.
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
        // After a failed spawn the pid is unspecified, so it is set back to -1 for started() and
        // the destructor.
        if (::posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[0]);
        pipe_ = fds[1];
    }
    ~Copy() {
        // Closing comes first: it is what lets the program end, and waiting before it would block
        // forever.
        if (pipe_ >= 0) ::close(pipe_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
    int pipe_ = -1;
};


TEST(CountRunning, CountsTheCopiesOfABinaryByItsFullFileName) {
    const qvtest::TempDir dir;
    // Longer than the kernel's 15-character short name, and unique to this run. A copy, not a link:
    // the kernel reports the file a link points to.
    const std::string name = "qv-copies-" + std::to_string(::getpid()) + "-sleeper";
    const std::string path = dir / name;
    std::error_code ec;
    ASSERT_TRUE(std::filesystem::copy_file(QV_SLEEPER, path, ec)) << ec.message();
    EXPECT_EQ(plat::CountRunning(name), 0);
    {
        // The second copy inherits the parent's write end of the first one's pipe. Locals are
        // destroyed in reverse order, so second ends and is reaped before first is closed and
        // waited for; the other way round the wait would hang.
        const Copy first(path), second(path);
        ASSERT_TRUE(first.started() && second.started());
        EXPECT_TRUE(qvtest::WaitUntil([&] { return plat::CountRunning(name) == 2; })) << plat::CountRunning(name);
        // With pid 4321 this is "qv-copies-4321-", all that a 15-character short name would keep;
        // it must not match the full name.
        EXPECT_EQ(plat::CountRunning(name.substr(0, 15)), 0);
        EXPECT_EQ(plat::CountRunning("qv-absent-" + std::to_string(::getpid())), 0);
    }
    EXPECT_TRUE(qvtest::WaitUntil([&] { return plat::CountRunning(name) == 0; }));
    EXPECT_GE(plat::CountRunning("platform_SystemTest"), 1); // this copy counts itself
}

TEST(CountRunning, ComparesInjectedNamesExactly) {
    plat::SetProcessNamesForTests([] {
        return std::vector<std::string>{"quorvane", "Quorvane", "quorvane.exe", "quorvane", "quorvan"};
    });
    // The two equal entries both count, while a different case, an added ".exe" or a missing last
    // letter does not match.
    EXPECT_EQ(plat::CountRunning("quorvane"), 2);
    EXPECT_EQ(plat::CountRunning("Quorvane"), 1);
    EXPECT_EQ(plat::CountRunning("absent"), 0);
    EXPECT_EQ(plat::RunningProgramNames().size(), 5u);
    plat::SetProcessNamesForTests(nullptr);
    EXPECT_GT(plat::RunningProgramNames().size(), 1u);
}

} // namespace
