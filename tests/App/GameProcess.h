#pragma once
// Runs the real game binary as a child process: a copy of the binary (a symlink would make it
// find the build folder again) beside a copy of Game/, with its own per-user data folder.
#include "tests/support/TestSupport.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace qvtest {

class GameFolder {
public:
    explicit GameFolder(const std::string& exeName = "quorvane") {
        namespace fs = std::filesystem;
        exe_ = dir_ / exeName;
        fs::copy_file(QV_BINARY_DIR "/quorvane", exe_);
        fs::copy(QV_GAME_DIR, dir_ / "Game", fs::copy_options::recursive);
        dataHome_ = dir_ / "home/share"; // missing parents: the game makes them
    }
    const std::string& path() const { return dir_.path(); }
    std::string game(const std::string& relative) const { return dir_ / ("Game/" + relative); }
    std::string userDir() const { return dataHome_ + "/Quorvane II/"; }
    const std::string& exe() const { return exe_; }
    const std::string& dataHome() const { return dataHome_; }
    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
    std::string exe_, dataHome_;
};

class GameProcess {
public:
    explicit GameProcess(const GameFolder& folder, const std::string& tag = "run") : folder_(folder) {
        out_ = folder.dir() / (tag + ".out");
        err_ = folder.dir() / (tag + ".err");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setenv("XDG_DATA_HOME", folder.dataHome().c_str(), 1);
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::freopen(out_.c_str(), "w", stdout);
            std::freopen(err_.c_str(), "w", stderr);
            ::chdir("/"); // the game finds its own folder
            ::execl(folder.exe().c_str(), folder.exe().c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~GameProcess() {
        if (pid_ > 0 && !done_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // True once the condition holds; false when the process ends first or time runs out.
    bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 15000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            if (condition()) return true;
            if (finished()) return condition();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // The per-user folder is made after the platform has started, so a signal is a close request.
    bool waitForBoot() {
        return waitUntil([this] { return std::filesystem::exists(folder_.userDir() + "Profiles"); });
    }
    void signal(int sig) const { ::kill(pid_, sig); }
    bool running() { return !finished(); }
    // The exit code, or -1 for a signal or a time-out (the process is then killed).
    int wait(int timeoutMs = 15000) {
        if (!waitUntil([this] { return finished(); }, timeoutMs)) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status_, 0);
            done_ = true;
            return -1;
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    std::string out() const { return ReadAll(out_); }
    std::string err() const { return ReadAll(err_); }

private:
    bool finished() {
        if (done_) return true;
        if (::waitpid(pid_, &status_, WNOHANG) == pid_) done_ = true;
        return done_;
    }
    const GameFolder& folder_;
    std::string out_, err_;
    pid_t pid_ = -1;
    int status_ = 0;
    bool done_ = false;
};

} // namespace qvtest
