// The code's layers: each folder may include only itself and the folders below it, and only the
// platform sees SDL. The framework's layer order comes from App/CMakeLists.txt.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every layered folder, lowest first; the program's entry stands above them all.
std::vector<std::string> LayerFolders() {
    std::vector<std::string> folders = {"platform"};
    std::istringstream layers(QV_APP_LAYERS);
    for (std::string layer; std::getline(layers, layer, ',');)
        folders.push_back("App/" + layer);
    for (const char* const subsystem : {"effects", "match3", "town", "screens"})
        folders.push_back(subsystem);
    return folders;
}

bool IsSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".inc";
}

// The layer a project path sits in (the longest folder prefix); -1 for none.
int RankOf(const std::vector<std::string>& folders, const std::string& path) {
    for (std::size_t i = 0; i < folders.size(); ++i)
        if (path.rfind(folders[i] + "/", 0) == 0) return static_cast<int>(i);
    return -1;
}

// What breaks the layering in the tree at root: one line per fault.
std::vector<std::string> LayerFaults(const fs::path& root) {
    const std::vector<std::string> folders = LayerFolders();
    const int top = static_cast<int>(folders.size());
    std::vector<std::string> faults;
    // Code in the framework outside its layers has no place in the order.
    if (fs::is_directory(root / "App"))
        for (const auto& entry : fs::directory_iterator(root / "App")) {
            const std::string name = "App/" + entry.path().filename().string();
            if (entry.is_directory() ? RankOf(folders, name + "/x") < 0 : IsSource(entry.path()))
                faults.push_back(name + " is in no layer");
        }
    std::map<std::string, int> files; // project path -> its rank
    for (const std::string& folder : folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file() && IsSource(entry.path()))
                files[fs::relative(entry.path(), root).generic_string()] = RankOf(folders, folder + "/x");
    }
    if (fs::exists(root / "main.cpp")) files["main.cpp"] = top;

    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    for (const auto& [file, rank] : files) {
        std::ifstream in(root / file);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[2];
            const std::string at = file + ":" + std::to_string(n) + " includes " + target;
            if (m[1] == "<") {
                if (target.rfind("SDL", 0) == 0 && rank != 0)
                    faults.push_back(at + ": only the platform sees SDL");
                continue;
            }
            const int to = RankOf(folders, target);
            if (to > rank) faults.push_back(at + ": a higher layer");
            if (to < 0 && target.find('/') != std::string::npos)
                faults.push_back(at + ": outside the layers");
        }
    }
    return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

TEST(Layers, TheTreeKeepsItsOrder) {
    const std::vector<std::string> faults = LayerFaults(QV_SOURCE_DIR);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// A tree of our own with one fault of each kind, so the check is known to see them.
TEST(Layers, EachKindOfFaultIsSeen) {
    const fs::path root = fs::temp_directory_path() / ("qv_layers_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    write("platform/Draw.h", "#include <SDL.h>\n");
    write("App/base/Paths.cpp", "#include \"App/base/Paths.h\"\n#include \"platform/Draw.h\"\n");
    write("App/sound/Sound.cpp", "#include \"App/shell/Boot.h\"\n");
    write("App/scene/AppObj.cpp", "  #  include <SDL_render.h>\n");
    write("App/Stray.cpp", "\n");
    write("App/extra/Thing.h", "\n");
    write("match3/M3Game.cpp", "#include \"screens/Profile.h\"\n#include \"effects/Particle.h\"\n");
    write("effects/Particle.cpp", "#include \"tests/support/TestSupport.h\"\n");
    write("main.cpp", "#include \"screens/Profile.h\"\n#include \"App/shell/Boot.h\"\n");
    const std::vector<std::string> faults = LayerFaults(root);
    fs::remove_all(root);

    const std::vector<std::string> expected = {
        "App/Stray.cpp is in no layer",
        "App/extra is in no layer",
        "App/scene/AppObj.cpp:1 includes SDL_render.h: only the platform sees SDL",
        "App/sound/Sound.cpp:1 includes App/shell/Boot.h: a higher layer",
        "effects/Particle.cpp:1 includes tests/support/TestSupport.h: outside the layers",
        "match3/M3Game.cpp:1 includes screens/Profile.h: a higher layer",
    };
    std::vector<std::string> sorted = faults;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, expected) << Joined(faults);
}

} // namespace
