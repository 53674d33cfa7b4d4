#pragma once
// The real game binary run as a separate process: a copy of it and its data in a fresh folder,
// and what /proc tells of the process.
#include "platform/System.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace benchgame {

namespace fs = std::filesystem;

// A copy of the game and its data in a fresh folder, with its own per-user folder.
struct GameCopy {
    GameCopy() {
        // Headless unless told otherwise.
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        char name[] = "/tmp/qvbench-XXXXXX";
        dir = ::mkdtemp(name);
        const fs::path build = fs::path(plat::ProgramFolder()).parent_path();
        fs::copy_file(build / "quorvane", dir / "quorvane");
        fs::copy(build / "Game", dir / "Game", fs::copy_options::recursive);
    }
    ~GameCopy() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

inline long ClockTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i)
        fields >> skip; // state .. cmajflt
    long utime = 0, stime = 0;
    fields >> utime >> stime;
    return utime + stime;
}

inline long RssKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

} // namespace benchgame
