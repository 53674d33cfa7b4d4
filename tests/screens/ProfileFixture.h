#pragma once
// A per-user folder of its own, the screens the flow names as plain stand-ins that record how
// they were entered, tips and dialogs known by id, and a profile list with its texts.
#include "App/config/UserFolder.h"
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "screens/Profile.h"
#include "screens/Profiles.h"
#include "screens/Scores.h"

#include "tests/support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace qvtest {

// A screen that notes every preparation.
class RecordingScreen : public TScreen {
public:
    int prepared = 0;
    void OnPrepare() override { ++prepared; }
};

class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Control = TControl{};
        UserDir = dir.path() + "/";
        std::filesystem::create_directories(dir / "Profiles");
        for (const char* name : {"MainGame", "MapScreen", "TownScreen", "Intro", "Outro"}) {
            screens.push_back(std::make_unique<RecordingScreen>());
            screens.back()->Init(1, name, true);
        }
        AllTips.clear();
        AllDialogs.clear();
        for (int id = 1; id <= 6; ++id) {
            AllTips.push_back(std::make_shared<TTipStandIn>());
            AllTips.back()->Id = id;
            AllDialogs.push_back(std::make_shared<TDialogStandIn>());
            AllDialogs.back()->Id = id;
        }
        list.Init(102, "Profiles", true);
        list.TxtFile = NewTxtFile();
        list.TxtFile->txt = {"Delete this player?", "Player"};
        Profiles = &list;
        CurrProfile = nullptr;
    }
    void TearDown() override {
        CurrProfile = nullptr;
        Profiles = nullptr;
        MainMenuUpdateProfileData = nullptr;
        AllTips.clear();
        AllDialogs.clear();
        Control = TControl{};
    }
    RecordingScreen* screen(const char* name) const {
        return static_cast<RecordingScreen*>(Control.GetScreenByName(name));
    }
    std::string file(const std::string& relative) const { return ReadAll(dir / relative); }
    static std::string golden(const std::string& name) {
        return ReadAll(std::string(QV_SOURCE_DIR) + "/tests/screens/golden/" + name);
    }
    // A profile file's text under Profiles/.
    void writeProfile(const std::string& coded, const std::string& text) const {
        dir.write("Profiles/" + coded + ".txt", text);
    }

    TempDir dir;
    std::vector<std::unique_ptr<RecordingScreen>> screens;
    TProfiles list;
};

// The ids of a list of tips or dialogs.
template <typename List> std::vector<int> IdsOf(const List& list) {
    std::vector<int> ids;
    for (const auto& item : list)
        ids.push_back(item->Id);
    return ids;
}

} // namespace qvtest
