// Makes every sound of the game and its catalogue "sfx/Sounds.txt" in the base folder given:
// effects as WAV, music as Ogg Vorbis. The same build always makes the same bytes.
//   qv_make_sounds <base folder>
#include "tools/SoundDesigns.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// The kind decides everything but the sound itself: folder and format in FileOf, synthesis path in
// Make, and the two flags in the catalogue. Effect and Stage become WAV, Music and Loop become
// Ogg, and only Loop is marked as looped.
enum Kind { Effect, Stage, Music, Loop };

// One row of the catalogue. The recipe name is looked up by MakeMusic or MakeEffect according to
// kind, so the same name can mean two sounds: number 41 is "win" in sfx/fx, number 103 is "win" in
// sfx/music.
struct Item {
    int id;
    const char* recipe; // several numbers may share one file
    const char* name;
    Kind kind = Effect;
    // Written to the catalogue only; the samples themselves are normalised to the same peak
    // whatever it says.
    float volume = 1.0f; // balances the effects against each other
};

// Every number the game plays.
const Item kItems[] = {
    {1, "chain_break", "chain obstacle breaks", Effect, 0.8f},
    {2, "chest_break", "chest obstacle breaks", Effect, 0.8f},
    {3, "land1", "chip lands", Effect, 0.5f},
    {21, "land2", "chip lands, second", Effect, 0.5f},
    {22, "land3", "chip lands, third", Effect, 0.5f},
    {4, "pop1", "chip destroyed", Effect},
    {23, "pop2", "chip destroyed, second", Effect},
    {24, "pop3", "chip destroyed, third", Effect},
    {6, "powerup_made", "board power-up made", Effect, 0.8f},
    {8, "boss_hit", "boss hit", Effect},
    {9, "click", "button click", Effect, 0.6f},
    {10, "bomb", "bomb, potion, flying bomb", Effect, 0.9f},
    {11, "lightning", "lightning, amulet", Effect, 0.8f},
    {12, "cross", "cross chip", Effect, 0.8f},
    {13, "hammer", "hammer", Effect, 0.9f},
    {14, "crystal", "crystal", Effect, 0.8f},
    {15, "book_magic", "picked chips removed", Effect, 0.8f},
    {16, "charged", "power-up charged, upgrade paid", Effect, 0.7f},
    {17, "boss_attack", "boss attacks", Effect},
    {18, "shield", "shield", Effect, 0.8f},
    {19, "tile_land", "flying tile lands", Effect},
    {20, "go", "go caption", Effect, 0.8f},
    {26, "sparkle", "sparkle", Effect, 0.7f},
    {27, "boss_defeated", "boss defeated", Effect},
    {28, "crumble", "crashed tile", Effect, 0.7f},
    {29, "match", "swap makes a match", Effect, 0.7f},
    {30, "fireball_blow", "town fireball explodes", Effect, 0.8f},
    {31, "horn", "lane attack starts", Effect, 0.65f},
    {32, "catapult", "catapult shot", Effect, 0.8f},
    {33, "fireball_launch", "town fireball launched", Effect, 0.7f},
    {34, "golem_punch", "golem punch", Effect, 0.9f},
    {35, "unit_fireball", "enemy unit throws a fireball", Effect, 0.7f},
    {36, "sword", "lane attack", Effect, 0.6f},
    {37, "arrow", "tower fires", Effect, 0.7f},
    {38, "cannon", "building fires", Effect, 0.7f},
    {39, "bought", "upgrade bought", Effect, 0.8f},
    {40, "no_moves", "no more moves", Effect, 0.55f},
    {41, "win", "level won", Effect},
    {42, "lose", "level lost", Effect, 0.6f},
    {201, "stage1", "stage 1", Stage, 0.8f},
    {202, "stage2", "stage 2", Stage, 0.8f},
    {203, "stage3", "stage 3", Stage, 0.8f},
    {204, "stage4", "stage 4", Stage, 0.8f},
    {205, "stage5", "stage 5", Stage, 0.8f},
    {103, "win", "level won", Music},
    {104, "lose", "level lost", Music},
    {105, "boss", "boss level", Loop},
    {106, "story", "story", Loop},
    {107, "town", "town", Loop},
    {108, "menu", "main menu and map", Loop},
    {301, "level1", "level 1", Loop},
    {302, "level2", "level 2", Loop},
    {303, "level3", "level 3", Loop},
    {304, "level4", "level 4", Loop},
    {305, "level5", "level 5", Loop},
};

bool IsMusic(Kind kind) {
    return kind == Music || kind == Loop;
}

// The path is relative to the base folder and doubles as the identity of a sound: main() makes one
// file for each distinct result, and Catalogue() writes the same string after [BDIR].
std::string FileOf(const Item& item) {
    const std::string recipe = item.recipe;
    switch (item.kind) {
    case Effect:
        return "sfx/fx/" + recipe + ".wav";
    case Stage:
        return "sfx/map/" + recipe + ".wav";
    case Music:
    case Loop:
        return "sfx/music/" + recipe + ".ogg";
    }
    return {};
}

// Walks the table rather than the list of files, so rows that share a file still get an entry
// each, in table order.
std::string Catalogue() {
    std::string out;
    char volume[32];
    for (const Item& item : kItems) {
        out += "Sound {\n\tid = " + std::to_string(item.id) + "\n";
        out += "\tUrl = \"[BDIR]" + FileOf(item) + "\"\n";
        out += "\tName = \"" + std::string(item.name) + "\"\n";
        // A volume of exactly 1 is left out. Others get two decimals, so 0.8 becomes 0.80 and a
        // finer step than 0.01 would be lost.
        if (item.volume != 1.0f) {
            std::snprintf(volume, sizeof volume, "%.2f", double(item.volume));
            out += "\tVolume = " + std::string(volume) + "\n";
        }
        out += std::string("\tisMusic = ") + (IsMusic(item.kind) ? "1" : "0") + "\n";
        out += std::string("\tisLooped = ") + (item.kind == Loop ? "1" : "0") + "\n}\n";
    }
    return out;
}

// Returns false when the recipe is unknown, which shows as an empty track, or when writing fails.
// The seed matters to effects alone; a piece of music is chosen by name and carries its own seed.
bool Make(const Item& item, const std::string& path, std::uint64_t seed) {
    if (IsMusic(item.kind)) {
        const synth::Track track = synth::MakeMusic(item.recipe);
        return !track.s.empty() && synth::WriteOgg(path, track, 0.1f, std::uint32_t(item.id));
    }
    const synth::Track track = [&] {
        synth::Track t = synth::MakeEffect(item.recipe, seed);
        // Recipes mix their layers at free levels, so the peak is set here, and the short fade
        // then brings the end down to avoid a click.
        synth::Normalize(t, 0.9f);
        synth::FadeOut(t, 0.01f);
        return t;
    }();
    return !track.s.empty() && synth::WriteWav(path, track);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <base folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path base = argv[1];
    std::vector<const Item*> work; // one a file
    std::set<std::string> files;
    for (const Item& item : kItems) {
        // The first row naming a file makes it, and that row's number seeds it. Putting another
        // row of the same file in front would change an effect's sound.
        if (files.insert(FileOf(item)).second) work.push_back(&item);
    }
    // Folders are made before the threads start, so workers only ever write files.
    for (const std::string& f : files)
        std::filesystem::create_directories((base / f).parent_path());

    // The pieces of music take longest, so they go first among the workers.
    std::stable_sort(work.begin(), work.end(),
                     [](const Item* a, const Item* b) { return IsMusic(a->kind) > IsMusic(b->kind); });
    // Shared ticket counter: fetch_add gives each index to one worker, and a worker stops when its
    // ticket is past the end of the list.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    auto worker = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < work.size();) {
            const Item& item = *work[i];
            const std::string path = (base / FileOf(item)).string();
            // The seed comes from the number alone, 4 giving 31676, so the bytes don't depend on
            // which thread takes the item or when.
            if (!Make(item, path, std::uint64_t(item.id) * 7919u)) {
                std::fprintf(stderr, "could not make %s\n", path.c_str());
                failed = true;
            }
        }
    };
    // hardware_concurrency() may return 0 when the count is unknown; the clamp still leaves one
    // worker.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < count; ++i)
        threads.emplace_back(worker);
    // work, next and failed are used by reference in the workers, so all must end before the
    // result is read or main() returns.
    for (std::thread& t : threads)
        t.join();

    // The catalogue is written even after a failed sound; the exit code still reports the failure.
    if (!synth::WriteFile((base / "sfx/Sounds.txt").string(), Catalogue())) {
        std::fprintf(stderr, "could not write the catalogue\n");
        return 1;
    }
    return failed ? 1 : 0;
}
