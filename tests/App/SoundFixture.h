#pragma once
// A sound manager over the recording audio stand-in: a catalogue written in the test, a hand-driven
// clock, settings at known values and a frame delta of 1.
#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/config/Settings.h"
#include "App/config/Switches.h"
#include "App/sound/Sound.h"
#include "platform/Clock.h"
#include "platform/System.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        fakeaudio::Reset();
        GlobalSnd = TGlobalSnd{};
        Settings = TSettings{};
        NoSound = 0;
        FrameDelta = 1.0f;
        savedBdir = BDIR;
        savedLang = LANG;
        BDIR = dir.path() + "/";
        LANG = "en";
        plat::SetClockForTests([this] { return now; });
        AppMilliSecs(); // the clock's next reads count from here
        plat::SetMessageBoxSinkForTests([this](std::string_view text) { boxes.emplace_back(text); });
    }
    void TearDown() override {
        GlobalSnd = TGlobalSnd{};
        fakeaudio::Reset();
        plat::SetClockForTests({});
        plat::SetMessageBoxSinkForTests({});
        BDIR = savedBdir;
        LANG = savedLang;
    }

    // The catalogue plus a file for every name given.
    void Catalogue(const std::string& text, const std::vector<std::string>& files = {}) {
        dir.write("sfx/Sounds.txt", text);
        for (const std::string& f : files)
            dir.write(f, "RIFF");
    }
    // Loads every effect, as the loading screen does.
    void SetupAndLoad() {
        GlobalSnd.Setup();
        while (GlobalSnd.LoadSingleSound() == 0) {
        }
    }
    void Advance(int ms) { now += ms; }
    std::string Path(const std::string& relative) const { return dir / relative; }
    static std::string Entry(int id, const std::string& url, const std::string& extra = "") {
        return "Sound {\n id = " + std::to_string(id) + "\n Url = \"" + url + "\"\n" + extra + "}\n";
    }
    static std::string MusicEntry(int id, const std::string& url, bool looped = true) {
        return Entry(id, url, std::string(" isMusic = 1\n isLooped = ") + (looped ? "1" : "0") + "\n");
    }

    qvtest::TempDir dir;
    int now = 1000;
    std::vector<std::string> boxes;
    std::string savedBdir, savedLang;
};
