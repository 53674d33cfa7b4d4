// The real binary in a real window: an X server of its own (Xvfb at 1366x768 with a small window
// manager, so full screen works as on a desktop), the game on one renderer, and the CPU and
// memory of the game's own process once the main menu stands idle.
#include "bench/GameProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// command -v is built into the shell, so the question goes through std::system; exit status 0
// means the program was found.
bool OnPath(const char* program) {
    const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Returns at once without waiting for the program to be ready. A non-empty arg also brings Xvfb's
// screen options with it, so a program other than Xvfb must be started without one. A failed fork
// returns -1, which End ignores.
pid_t Spawn(const std::string& display, const char* program, const std::string& arg = {}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("DISPLAY", display.c_str(), 1);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        if (arg.empty()) {
            ::execlp(program, program, static_cast<char*>(nullptr));
        } else {
            ::execlp(program, program, arg.c_str(), "-screen", "0", "1366x768x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
        }
        ::_exit(127);
    }
    return pid;
}

void End(pid_t pid) {
    // kill with -1 would signal every process this user may signal, and with 0 the whole process
    // group, so a pid that was never set must stop here.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

// An X server on the first free display, with openbox on it.
struct XServer {
    XServer() {
        // Without both programs nothing is started: ok stays false and both pids stay -1, so the
        // destructor has nothing to end.
        if (!OnPath("Xvfb") || !OnPath("openbox")) return;
        for (int n = 90; n < 140; ++n) {
            // An X server keeps this lock file for its display number, so a number that has one is
            // passed over.
            if (fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
            display = ":" + std::to_string(n);
            server = Spawn(display, "Xvfb", display);
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            // The socket appears once the server is listening; the wait is at most 100 times 50
            // ms, or 5 seconds.
            for (int i = 0; i < 100 && !fs::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // No other display is tried after a timeout. server already holds the pid, so the
            // destructor still ends that process.
            if (!fs::exists(socket)) break;
            manager = Spawn(display, "openbox");
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            ok = true;
            return;
        }
    }
    ~XServer() {
        // The window manager is a client of the server, so it goes first.
        End(manager);
        End(server);
    }
    // A copy would signal and wait for the same two processes a second time.
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    std::string display;
    pid_t server = -1, manager = -1;
    bool ok = false;
};

// The benchmark's argument indexes this array, so DenseRange(0, 1) below has to cover exactly its
// entries.
const char* const kRenderers[] = {"software", "opengl"};

void BM_IdleMenuInWindow(benchmark::State& state) {
    const char* const renderer = kRenderers[state.range(0)];
    state.SetLabel(renderer);
    for (auto _ : state) {
        const XServer x;
        if (!x.ok) {
            state.SkipWithError("no Xvfb or openbox");
            return;
        }
        const benchgame::GameCopy copy;
        // GameCopy has put offscreen into this process's SDL_VIDEODRIVER if it was unset, and the
        // child inherits it. The child therefore sets its variables with overwrite on, or the game
        // would open no window on the X server.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("DISPLAY", x.display.c_str(), 1);
            ::setenv("SDL_VIDEODRIVER", "x11", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::setenv("SDL_RENDER_DRIVER", renderer, 1);
            ::setenv("XDG_DATA_HOME", (copy.dir / "share").c_str(), 1);
            std::freopen("/dev/null", "w", stdout);
            ::execl((copy.dir / "quorvane").c_str(), "quorvane", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Past the loading screen and the crossing to the menu.
        std::this_thread::sleep_for(std::chrono::seconds(8));
        // The server is measured beside the game because drawing requests are carried out in its
        // process and would not show in the game's own ticks.
        const long ticks0 = benchgame::ClockTicks(pid), xTicks0 = benchgame::ClockTicks(x.server);
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(5));
        const long ticks1 = benchgame::ClockTicks(pid), xTicks1 = benchgame::ClockTicks(x.server);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
        // Percent of one core: 25 ticks at 100 a second over 5 seconds are 5 percent. Threads on
        // several cores can bring it above 100.
        state.counters["cpu_percent"] = 100.0 * static_cast<double>(ticks1 - ticks0) / tick / seconds;
        state.counters["xserver_cpu_percent"] =
            100.0 * static_cast<double>(xTicks1 - xTicks0) / tick / seconds;
        state.counters["rss_mb"] = static_cast<double>(benchgame::RssKb(pid)) / 1024.0;
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
        state.counters["exit_code"] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
}
BENCHMARK(BM_IdleMenuInWindow)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
