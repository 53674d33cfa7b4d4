#pragma once
// The sound cues the board plays, heard through the recording audio stand-in: a catalogue of
// one file per cue number, loaded as the loading screen would. Programs using it link
// tests/support/FakeAudio.cpp.
#include "App/base/Paths.h"
#include "App/config/Settings.h"
#include "App/sound/Sound.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace m3test {

class CueLog {
public:
    CueLog() {
        fakeaudio::Reset();
        GlobalSnd = TGlobalSnd{};
        Settings = TSettings{};
        Settings.SoundVolume = 1.0f;
        std::string text;
        for (int id = 1; id <= 42; ++id) {
            text += "Sound {\n id = " + std::to_string(id) + "\n Url = \"[BDIR]fx" + std::to_string(id) +
                    ".wav\"\n}\n";
            dir_.write("fx" + std::to_string(id) + ".wav", "RIFF");
        }
        dir_.write("sfx/Sounds.txt", text);
        const std::string saved = BDIR;
        BDIR = dir_.path() + "/";
        GlobalSnd.Setup();
        while (GlobalSnd.LoadSingleSound() == 0) {
        }
        BDIR = saved;
    }
    ~CueLog() {
        GlobalSnd = TGlobalSnd{};
        fakeaudio::Reset();
    }
    CueLog(const CueLog&) = delete;
    CueLog& operator=(const CueLog&) = delete;

    // The catalogue number of each sound started, in order.
    std::vector<int> Started() const {
        std::vector<int> ids;
        for (const fakeaudio::Chan& c : fakeaudio::Channels())
            for (const AppSoundRef& s : GlobalSnd.Sounds)
                if (s->snd == c.sound) ids.push_back(s->id);
        return ids;
    }
    int Count(int id) const {
        const std::vector<int> ids = Started();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
    void Clear() { fakeaudio::Reset(); }

private:
    qvtest::TempDir dir_;
};

// Catalogue numbers of the board's cues.
enum : int { CUE_BOMB = 10, CUE_LIGHTNING = 11, CUE_CROSS = 12, CUE_PAIR_MATCH = 29, CUE_POWER_UP = 6 };

} // namespace m3test
