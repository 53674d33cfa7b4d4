/*
 * Drives the screen manager with stub screens and popups whose hooks append "tag.Hook" to one
 * shared Log, so a test can compare the exact order of calls across objects. The fixture gives
 * every test a fresh global Control, a fixed clock and five initialised stubs, one of them kept
 * out of the manager's lists. Tests arrange a state, often clear Log, make the call in question
 * and compare what was recorded. Screen changes with hooks, instant changes, popup stacking, input
 * routing and lookup by name are covered this way.
 */
#include "App/shell/Control.h"

#include "App/base/FrameTime.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Log;

// Screens and popups that write every hook the manager calls into Log.
template <typename Base> class Recorder : public Base {
public:
    // The tag is given at construction, apart from the name Init sets later, so log entries can be
    // told from registered names.
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Update() override { Log.push_back(tag_ + ".Update"); }
    void Draw() override { Log.push_back(tag_ + ".Draw"); }
    void Interface() override { Log.push_back(tag_ + ".Interface"); }
    void Calculate() override { Log.push_back(tag_ + ".Calculate"); }
    void ClearButtons() override { Log.push_back(tag_ + ".ClearButtons"); }
    void OnPrepare() override { Log.push_back(tag_ + ".OnPrepare"); }
    void OnLeave() override { Log.push_back(tag_ + ".OnLeave"); }
    void OnInit() override { Log.push_back(tag_ + ".OnInit"); }

private:
    std::string tag_;
};
using StubScreen = Recorder<TScreen>;

class StubPopUp : public Recorder<TPopUp> {
public:
    using Recorder<TPopUp>::Recorder;
    // This entry uses the registered Name, not the tag, which is why the expected logs mix
    // "Options.OnHide" with "options.ClearButtons".
    void OnHide() override { Log.push_back(Name + ".OnHide"); }
};

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stubs are fixture members, so the lists still hold pointers to the previous test's
        // destroyed objects. A fresh manager drops them before anything is registered.
        Control = TControl{};
        Log.clear();
        // The clock is replaced before DeltaTime is created, so timing starts from the fixed 5000
        // and not from real time.
        plat::SetClockForTests([] { return 5000; });
        DeltaTime = TDeltaTime::Create(60);
        menu.Init(2, "MainMenu", true);
        game.Init(1, "MainGame", true);
        options.Init(101, "Options", true);
        profiles.Init(102, "Profiles", true);
        // The false keeps this screen out of Control.Screens, although it still gets its name and
        // id.
        loader.Init(0, "CaptionsLoader", false);
        // Initialising runs hooks that the stubs record; tests start from an empty log.
        Log.clear();
    }
    void TearDown() override {
        DeltaTime.reset();
        plat::SetClockForTests({});
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(Log.begin(), Log.end(), entry));
    }

    StubScreen menu{"menu"}, game{"game"}, loader{"loader"};
    StubPopUp options{"options"}, profiles{"profiles"};
};

TEST_F(ControlTest, InitRegistersScreensAndPopUpsInTheirOwnLists) {
    EXPECT_EQ(Control.Screens, (std::vector<TScreen*>{&menu, &game}));
    EXPECT_EQ(Control.PopUps, (std::vector<TPopUp*>{&options, &profiles}));
    EXPECT_EQ(options.Id, 101);
    EXPECT_EQ(loader.Name, "CaptionsLoader");
}

// Only the topmost popup may take input. When it is locked the input is dropped: with options
// below and profiles locked on top, neither options nor the menu gets it.
TEST_F(ControlTest, InputGoesToExactlyOneObjectOrNone) {
    const struct {
        const char* name;
        std::vector<StubPopUp*> shown;
        bool topLocked;
        const char* receiver; // nullptr: nobody
    } cases[] = {
        {"no popup", {}, false, "menu.Interface"},
        {"one popup", {&options}, false, "options.Interface"},
        {"one locked popup", {&options}, true, nullptr},
        {"two popups", {&options, &profiles}, false, "profiles.Interface"},
        {"top of two locked", {&options, &profiles}, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stubs are shared by all cases, so popups and locks from the previous case have to be
        // undone first.
        menu.ShowedPopUps.clear();
        options.isLocked = profiles.isLocked = 0;
        Control.SetStartScreen(&menu);
        for (StubPopUp* const p : c.shown)
            ShowPopUp(p);
        if (c.topLocked) c.shown.back()->Lock();
        Log.clear();
        Control.Interface();
        if (c.receiver)
            EXPECT_EQ(Log, std::vector<std::string>{c.receiver});
        else
            EXPECT_TRUE(Log.empty());
    }
}

TEST_F(ControlTest, NoCurrentScreenGetsNoInput) {
    Control.Interface();
    EXPECT_TRUE(Log.empty());
}

TEST_F(ControlTest, ShowingAPopUpPutsItOverTheCurrentScreen) {
    ShowPopUp(&options); // no current screen: nothing happens
    EXPECT_EQ(options.Screen, nullptr);
    Control.SetStartScreen(&game);
    ShowPopUp(&options);
    EXPECT_EQ(options.Screen, &game);
    EXPECT_EQ(game.ShowedPopUps, (std::vector<TPopUp*>{&options}));
    // The log was not cleared between the two calls, so the single entry also shows that the first
    // ShowPopUp ran no hook.
    EXPECT_EQ(Log, std::vector<std::string>{"options.ClearButtons"});
}

// The search ignores case but looks only through the registered screens, so a popup, an
// unregistered loader and an empty name all give nullptr.
TEST_F(ControlTest, ScreensAreFoundByNameWithoutCaseAndNeverPopUpsOrLoaders) {
    EXPECT_EQ(GetScreen("mainmenu"), &menu);
    EXPECT_EQ(Control.GetScreenByName("MAINGAME"), &game);
    EXPECT_EQ(GetScreen("Options"), nullptr);
    EXPECT_EQ(GetScreen("CaptionsLoader"), nullptr);
    EXPECT_EQ(GetScreen(""), nullptr);
}

TEST_F(ControlTest, SettingTheScreenPreparesItAfterTheOldOneLeaves) {
    Control.SetStartScreen(&menu);
    ShowPopUp(&options);
    ShowPopUp(&profiles);
    Log.clear();
    Control.SetCurrScreen(&game);
    // The new screen's buttons are cleared while the old screen is still current, and Calculate
    // follows OnPrepare. The two popups over the menu are not hidden when the menu is left; they
    // stay attached to it.
    EXPECT_EQ(Log, (std::vector<std::string>{"game.ClearButtons", "menu.OnLeave", "game.OnPrepare",
                                             "game.Calculate"}));
    EXPECT_EQ(Control.CurrScreen, &game);

    // Coming back hides what was left open over it, oldest first.
    Log.clear();
    Control.SetCurrScreen(&menu);
    // After each popup is hidden, the buttons of the screen and of the popups still open are
    // cleared. Hiding Options therefore clears menu and profiles, while hiding Profiles leaves
    // only menu to clear. OnPrepare runs once no popup is left.
    EXPECT_EQ(Log, (std::vector<std::string>{"menu.ClearButtons", "game.OnLeave", "Options.OnHide",
                                             "menu.ClearButtons", "profiles.ClearButtons", "Profiles.OnHide",
                                             "menu.ClearButtons", "menu.OnPrepare", "menu.Calculate"}));
    EXPECT_TRUE(menu.ShowedPopUps.empty());
}

// With nullptr there is nothing to prepare, but the current screen's leave hook must still run.
TEST_F(ControlTest, PreparingNoScreenOnlyLetsTheCurrentOneLeave) {
    Control.SetStartScreen(&menu);
    Control.PrepareScreen(nullptr);
    EXPECT_EQ(Log, std::vector<std::string>{"menu.OnLeave"});
}

// The flag works once: the first Leave consumes it and sets it back to 0, and the second runs the
// hook as usual.
TEST_F(ControlTest, LeaveSkipsItsHookOnceWhenAsked) {
    menu.DontUseLeaveThisTime = 1;
    menu.Leave();
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(menu.DontUseLeaveThisTime, 0);
    menu.Leave();
    EXPECT_EQ(Log, std::vector<std::string>{"menu.OnLeave"});
}

// The first call is made with no current screen at all, which must work too. Neither these calls
// nor SetStartScreen may reach a hook.
TEST_F(ControlTest, InstantChangesRunNoHooks) {
    SetScreenInstantly(&game);
    Control.SetStartScreen(&menu);
    Control.SetCurrScreenInstantly(&game);
    EXPECT_EQ(Control.CurrScreen, &game);
    EXPECT_TRUE(Log.empty());
}

} // namespace
