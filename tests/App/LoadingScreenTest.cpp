// The loading queue and the loading screen, frame by frame on a hand-driven clock, with the
// screens, loaders and popups of the game stood in for by recording objects.
#include "App/shell/LoadingScreen.h"
#include "App/config/Switches.h"
#include "App/shell/Boot.h"
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "App/shell/Loader.h"
#include "App/shell/MenuHooks.h"
#include "App/sound/Sound.h"
#include "platform/System.h"

#include "tests/App/GameWindow.h"
#include "tests/support/PushEvents.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using qvtest::GameWindow;

// Names in the order the stubs were set up, shared by all the tests here. SetUp empties it, so a
// test reads only its own run.
std::vector<std::string> SetUps;
// Runs inside a stub's set-up, after its name was added, so a hook can read SetUps.back() to learn
// whose turn it is. The hooks capture test locals by reference, so TearDown drops them.
std::function<void()> OnAnySetup;

// Replaces the base's OnSetup with a record of the call, leaving the rest of Setup as the base has
// it. One template serves screens, popups and loaders, so their names land in a single ordered
// list.
template <typename Base> class SetupRecorder : public Base {
public:
    void OnSetup() override {
        // Name comes from a base that depends on the template parameter, so it is found only
        // through this->.
        SetUps.push_back(this->Name);
        if (OnAnySetup) OnAnySetup();
    }
};
using StubScreen = SetupRecorder<TScreen>;
using StubPopUp = SetupRecorder<TPopUp>;
using StubLoader = SetupRecorder<TLoader>;

struct Made {
    const char* name;
    int id;
    char kind; // s screen, p popup, l loader
};
// The objects the boot makes after the loading screen, in its order.
const Made kMadeAtStart[] = {
    {"MainGame", 1, 's'},
    {"MainMenu", 2, 's'},
    {"Intro", 3, 's'},
    {"Outro", 3, 's'},
    {"MapScreen", 4, 's'},
    {"TownScreen", 5, 's'},
    {"Options", 101, 'p'},
    {"Profiles", 102, 'p'},
    {"EnterName", 103, 'p'},
    {"YesOrNo", 104, 'p'},
    {"Scores", 105, 'p'},
    {"LevelSummary", 106, 'p'},
    {"PickMode", 107, 'p'},
    {"Lose", 109, 'p'},
    {"InGameMenu", 111, 'p'},
    {"WarUnitsLoader", 0, 'l'},
    {"CaptionsLoader", 0, 'l'},
    {"Credits", 6, 's'},
    {"CharactersLoader", 0, 'l'},
    {"Dialogs", 108, 'p'},
    {"MonstersLoader", 0, 'l'},
    {"Tutorial", 110, 'p'},
};

// Builds the state the boot leaves behind: fresh globals, the loading screen, and one recording
// stub for each row of kMadeAtStart. Tests then call PrepareLoading and drive the frames
// themselves.
class LoadingTest : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        // A fresh Control comes before any Init below, because the stubs register with it and must
        // not join those of an earlier test.
        Control = TControl{};
        Loaders.clear();
        LoadQueue.clear();
        LoadingCount = 0;
        ProfilesLoaded = 0;
        GlobalSnd = TGlobalSnd{};
        NoSound = 0;
        DebugLogOn = 1;
        SetUps.clear();
        OnAnySetup = nullptr;
        // A sound that fails to load reports through a message box. The sink collects the texts in
        // boxes; it captures this, so TearDown must remove it before the fixture dies.
        plat::SetMessageBoxSinkForTests([this](std::string_view text) { boxes.emplace_back(text); });
        CreateCrosser();
        // The false keeps the loading screen out of the lists that the queue is built from; the
        // stubs pass true.
        loading.Init(-1, "LoadingScreen", false);
        LoadingScreen = &loading;
        for (const Made& m : kMadeAtStart) {
            if (m.kind == 's') {
                screens.push_back(std::make_unique<StubScreen>());
                screens.back()->Init(m.id, m.name, true);
            } else if (m.kind == 'p') {
                popups.push_back(std::make_unique<StubPopUp>());
                popups.back()->Init(m.id, m.name, true);
            } else {
                loaders.push_back(std::make_unique<StubLoader>());
                // Only loaders enter this vector, so its indexes differ from the table's:
                // loaders[1] is CaptionsLoader, the table's seventeenth row.
                loaders.back()->Init(m.id, m.name, true);
            }
        }
        // Looked up by name, so it works only after the loop has made the stub.
        MainMenu = Control.GetScreenByName("MainMenu");
        Control.SetStartScreen(&loading);
    }
    void TearDown() override {
        plat::SetMessageBoxSinkForTests({});
        GlobalSnd = TGlobalSnd{};
        // Loaders and LoadQueue hold plain pointers to objects owned by the fixture or by a test's
        // body, so both are emptied here.
        Loaders.clear();
        LoadQueue.clear();
        LoadingScreen = nullptr;
        MainMenu = nullptr;
        OnAnySetup = nullptr;
        GameWindow::TearDown();
    }
    // Three effects and one music track, none of whose files exist.
    void AddSounds() {
        // The music track stands second, between effects, so the loading has to skip over it and
        // go on.
        for (const int music : {0, 1, 0, 0}) {
            auto sound = std::make_shared<TAppSound>();
            sound->url = "missing/" + std::to_string(GlobalSnd.Sounds.size()) + ".wav";
            sound->isMusic = music;
            GlobalSnd.Sounds.push_back(sound);
        }
    }
    // Counts sounds marked as loaded. A sound whose file is missing gets the mark too once it has
    // been tried, so this follows the steps taken, not the successes.
    int SoundsLoaded() const {
        int n = 0;
        for (const AppSoundRef& s : GlobalSnd.Sounds)
            n += s->isLoaded;
        return n;
    }
    void Frame() {
        Tick();
        ++frames;
        Control.Frame();
    }

    // What each frame did, one letter a frame: '.' nothing, 'S' a set-up, 'P' the profiles,
    // 'W' a sound, 'G' the change to the main menu began, 'x' anything else.
    std::string Script(int limit) {
        // The limit is compared with frames, which counts from the fixture's creation and is not
        // reset by SetUp. Two runs in one test therefore share it.
        std::string out;
        while (Control.CurrScreen == &loading && frames < limit) {
            const std::size_t setUps = SetUps.size();
            const int profiles = ProfilesLoaded, sounds = SoundsLoaded();
            Frame();
            // Adds up everything that changed during the frame. One set-up together with the
            // profiles gives 2, which becomes 'x' and shows that a frame did more than one step.
            const int did = static_cast<int>(SetUps.size() - setUps) + (ProfilesLoaded - profiles) +
                            (SoundsLoaded() - sounds) + (Control.CurrScreen == Crosser);
            if (did == 0)
                out += '.';
            else if (did > 1)
                out += 'x';
            else if (SetUps.size() > setUps)
                out += 'S';
            else if (ProfilesLoaded != profiles)
                out += 'P';
            else if (SoundsLoaded() != sounds)
                out += 'W';
            else
                out += 'G';
        }
        return out;
    }

    TLoadingScreen loading;
    std::vector<std::unique_ptr<TScreen>> screens;
    std::vector<std::unique_ptr<TPopUp>> popups;
    std::vector<std::unique_ptr<StubLoader>> loaders;
    std::vector<std::string> boxes;
    int frames = 0;
};

TEST_F(LoadingTest, TheQueueHoldsTheScreensThenTheLoadersThenThePopUps) {
    PrepareLoading();
    // 7 screens, 4 loaders and 11 popups.
    ASSERT_EQ(LoadingCount, 22);
    std::vector<std::string> names;
    for (const TScreen* s : LoadQueue)
        names.push_back(s->Name);
    // Within a kind the order of making is kept: Credits is made after two loaders, yet it comes
    // seventh, just ahead of the first loader.
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "MainGame",       "MainMenu",     "Intro",          "Outro",          "MapScreen",
                  "TownScreen",     "Credits",      "WarUnitsLoader", "CaptionsLoader", "CharactersLoader",
                  "MonstersLoader", "Options",      "Profiles",       "EnterName",      "YesOrNo",
                  "Scores",         "LevelSummary", "PickMode",       "Lose",           "InGameMenu",
                  "Dialogs",        "Tutorial"}));
    EXPECT_EQ(GetLoadingProgress(), 0);
    // The loading screen was set up at once, and is in no list.
    EXPECT_NE(loading.TxtFile, nullptr);
    EXPECT_TRUE(SetUps.empty());
}

TEST_F(LoadingTest, ALoaderKeepsItsNameOnlyAndRunsOnlyItsOwnSetUp) {
    const TLoader& captions = *loaders[1];
    EXPECT_EQ(captions.Name, "CaptionsLoader");
    EXPECT_EQ(captions.Id, 0);
    EXPECT_EQ(Control.GetScreenByName("CaptionsLoader"), nullptr);
    EXPECT_EQ(Loaders.size(), 4u);
    EXPECT_EQ(Loaders[1], loaders[1].get());

    // Children made before Init are dropped.
    StubLoader onStack;
    CreateAppObj("Child", 0, 0, &onStack);
    onStack.Init(7, "UnitsLoader", true);
    EXPECT_TRUE(onStack.Objects.empty());
    EXPECT_EQ(Loaders.back(), &onStack);

    loaders[1]->Setup();
    EXPECT_EQ(SetUps, std::vector<std::string>{"CaptionsLoader"});
    EXPECT_EQ(loaders[1]->TxtFile, nullptr); // no text file, no layout
}

TEST_F(LoadingTest, AfterTheCurtainOneStepAFrameThenTheChangeToTheMainMenu) {
    AddSounds();
    PrepareLoading();
    qvtest::CaptureStdout out;
    const std::string script = Script(200);
    const std::string log = out.finish();
    // About 20 frames of curtain, 22 set-ups, the profiles, 3 effects, then the change.
    const std::size_t first = script.find('S');
    ASSERT_NE(first, std::string::npos);
    // Fade drops by about 0.05 a frame, so going from 1 to 0 takes some 20 frames before the first
    // set-up.
    EXPECT_NEAR(static_cast<double>(first), 21, 1);
    EXPECT_EQ(script.substr(first), std::string(22, 'S') + "PWWWG");
    EXPECT_EQ(script.substr(0, first), std::string(first, '.'));
    EXPECT_EQ(loading.Fade, 0);
    EXPECT_EQ(Control.CurrScreen, Crosser);
    EXPECT_EQ(Crosser->NewScreen, MainMenu);
    EXPECT_EQ(Crosser->OldScreen, &loading);
    EXPECT_FALSE(Crosser->AtEndFunc);
    EXPECT_EQ(SoundsLoaded(), 3); // never the music
    // One box for each effect that could not be loaded.
    EXPECT_EQ(boxes.size(), 3u);

    std::istringstream lines(log);
    std::vector<std::string> logged;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("> ", 0) == 0) logged.push_back(line);
    ASSERT_EQ(logged.size(), 22u);
    EXPECT_EQ(logged.front(), "> Setting Up 'MainGame'...");
    EXPECT_EQ(logged[7], "> Setting Up 'WarUnitsLoader'...");
    EXPECT_EQ(logged.back(), "> Setting Up 'Tutorial'...");

    // The loading screen is updated no more; the main menu comes after the iris.
    for (int i = 0; i < 120 && Control.CurrScreen != MainMenu; ++i)
        Frame();
    EXPECT_EQ(Control.CurrScreen, MainMenu);
}

TEST_F(LoadingTest, WithoutSoundsTheSoundPhaseIsOneFrame) {
    for (const bool noSoundFile : {false, true}) {
        SCOPED_TRACE(noSoundFile ? "NoSound.txt" : "no catalogue");
        if (noSoundFile) {
            AddSounds();
            NoSound = 1;
        }
        PrepareLoading();
        const std::string script = Script(200);
        EXPECT_EQ(script.substr(script.find('S')), std::string(22, 'S') + "PG");
        EXPECT_EQ(SoundsLoaded(), 0);
        // Renews the globals by hand between the two cases. Ending on SetUp leaves a live fixture
        // for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(LoadingTest, TheBarFollowsTheQueueAndLoadingGoesOnWhileInactive) {
    PrepareLoading();
    qvtest::PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    std::vector<float> progress;
    OnAnySetup = [&] { progress.push_back(GetLoadingProgress()); };
    for (int i = 0; i < 60 && SetUps.size() < 22; ++i)
        Frame();
    EXPECT_TRUE(plat::WindowInactive());
    ASSERT_EQ(progress.size(), 22u);
    // The first set-up sees 21 of 22 left, so 1 - 21/22, about 0.045; the last sees none left, so
    // 1.
    for (std::size_t n = 0; n < progress.size(); ++n) // taken off before its set-up
        EXPECT_FLOAT_EQ(progress[n], 1 - static_cast<float>(21 - n) / 22);
    EXPECT_EQ(GetLoadingProgress(), 1);
    qvtest::PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
}

TEST_F(LoadingTest, ALongSetUpDoesNotReachTheNextFrame) {
    PrepareLoading();
    float nextDelta = -1;
    OnAnySetup = [&] {
        // Moves the clock in the middle of a frame, as a slow set-up would. Outro is next in the
        // queue, so its set-up sees the delta of the following frame, which must still be about 1.
        if (SetUps.back() == "Intro") now += 500;
        if (SetUps.back() == "Outro") nextDelta = FrameDelta; // as the next frame measured it
    };
    while (SetUps.size() < 5)
        Frame();
    EXPECT_NEAR(nextDelta, 1, 0.1);
}

TEST_F(LoadingTest, TheFirstDrawnFrameStartsTheCurtainFromNow) {
    PrepareLoading();
    now += 5000; // the boot took long
    Frame();
    EXPECT_EQ(loading.ByloStart, 1);
    // Had the curtain counted the 5000 that passed before this frame, it would already be gone.
    EXPECT_GT(loading.Fade, 0.9f);
    Frame();
    EXPECT_NEAR(loading.Fade, 1 - 0.05f - 0.05f * FrameDelta, 0.06);
}

// Needs no fixture, as it sets both globals itself. With a count of 0 the share left would be 0 /
// 0, so the result has to be 1 without that division.
TEST(LoadingProgress, AnEmptyQueueIsDone) {
    LoadQueue.clear();
    LoadingCount = 0;
    EXPECT_EQ(GetLoadingProgress(), 1);
}

} // namespace
