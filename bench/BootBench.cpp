// The boot and the idle loop: time to the first presented frame, CPU while idle, memory.
#include "App/shell/Boot.h"
#include "App/shell/Control.h"
#include "bench/GameProcess.h"
#include "platform/System.h"
#include "platform/Window.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using benchgame::ClockTicks;
using benchgame::GameCopy;
using benchgame::RssKb;

// The real binary, paced as players run it, measured after it has settled.
void BM_IdleLoop(benchmark::State& state) {
    for (auto _ : state) {
        const GameCopy copy;
        // The child becomes the copied game. If execl fails it leaves with 127, which then turns
        // up in the exit_code counter.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("XDG_DATA_HOME", (copy.dir / "share").c_str(), 1);
            std::freopen("/dev/null", "w", stdout);
            ::execl((copy.dir / "quorvane").c_str(), "quorvane", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Past the loading screen and the crossing to the menu.
        std::this_thread::sleep_for(std::chrono::seconds(8));
        // The ticks are totals since the process started, so the difference of two readings leaves
        // the boot's work out of the idle figure.
        const long ticks0 = ClockTicks(pid);
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const long ticks1 = ClockTicks(pid);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // Ticks over ticks per second give CPU seconds, and those over the measured wall time give
        // the share of one core: 6 ticks at 100 a second over 3 seconds are 2 percent.
        state.counters["cpu_percent"] = 100.0 * (ticks1 - ticks0) / ::sysconf(_SC_CLK_TCK) / seconds;
        state.counters["rss_mb"] = RssKb(pid) / 1024.0;
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // -1 means a signal ended the game; any other value is the status it left with by itself.
        state.counters["exit_code"] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
}
BENCHMARK(BM_IdleLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

// In a child so that the boot meets a fresh process, as at a real start.
void BM_BootToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        // Made before the clock starts, so copying the game's files is not counted as boot time.
        const GameCopy copy;
        int pipeFd[2];
        if (::pipe(pipeFd) != 0) state.SkipWithError("pipe");
        const auto t0 = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        // The child boots inside this same program, without an exec. It leaves by _exit, so copy's
        // destructor does not run here and the folder is left for the parent to remove.
        if (pid == 0) {
            ::close(pipeFd[0]);
            ::setenv("XDG_DATA_HOME", (copy.dir / "share").c_str(), 1);
            fs::current_path(copy.dir);
            BootGlobals({});
            PrepareApplication();
            Control.Setup();
            Control.Frame();
            const char done = 1;
            [[maybe_unused]] const auto n = ::write(pipeFd[1], &done, 1);
            ::_exit(0);
        }
        ::close(pipeFd[1]);
        char done = 0;
        // Blocks until the child's byte arrives after its first frame. The parent has closed its
        // own write end, so a child that dies early gives end of file instead of a hang, and done
        // stays 0.
        [[maybe_unused]] const auto n = ::read(pipeFd[0], &done, 1);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ::close(pipeFd[0]);
        ::waitpid(pid, nullptr, 0);
        if (done != 1) state.SkipWithError("the boot did not reach its first frame");
        // The time is given in seconds, and UseManualTime below makes it the reported one; reaping
        // the child and removing the copy are left out.
        state.SetIterationTime(ms / 1000.0);
        state.counters["boot_ms"] = ms;
    }
}
BENCHMARK(BM_BootToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
