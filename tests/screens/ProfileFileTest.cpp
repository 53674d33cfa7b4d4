// A profile's own file and the list file, byte for byte, and what reading gives back.
#include "App/formats/BlockFile.h"
#include "screens/Profile.h"
#include "screens/Profiles.h"

#include "tests/screens/ProfileFixture.h"

#include <filesystem>

namespace {

using qvtest::IdsOf;

// Checks how profiles are written to and read from a temporary folder, comparing whole files with
// golden ones and loaded fields with known values. MakeBobAndAnn fills the fixture's list in
// memory, while Reload and LoadBobWith build a separate TProfile from what is on disk, so a file
// must exist before they are called. They do not put that profile in the list. A test that wants
// to save it again must add it to ProfilesList and call SetCurrProfile first, because Save writes
// nothing while no profile is current.
class ProfileFileTest : public qvtest::ProfileFixture {
protected:
    // BOB on the town screen after winning level 4 of stage 1; ANN just made.
    void MakeBobAndAnn() {
        const ProfileRef bob = std::make_shared<TProfile>();
        bob->Name = "BOB";
        bob->CurrScreen = screen("TownScreen");
        bob->CurrLevelId = 5;
        bob->CurrStageID = 1;
        bob->Cash = 150;
        bob->Score = 4500;
        bob->Mode = 1;
        bob->WasAtUpgradesScreen = 1;
        bob->Tips = {GetTip(3), GetTip(5)};
        bob->DialogsShowed = {GetDialog(1), GetDialog(4)};
        bob->CurrPowerUp = {12, 3, 0, 0, 0, 0};
        bob->Town = CreateTown();
        bob->Town->AddObject(GetTownObject(4));
        list.ProfilesList.push_back(bob);
        list.SetCurrProfile(bob);
        // The typed "Ann" is stored as "ANN", which is why its file is 65-78-78.txt. Passing no
        // town makes the profile get one of its own.
        ASSERT_TRUE(list.AddNewProfile("Ann", nullptr));
        // AddNewProfile has just made ANN current. BOB is chosen again because the list file
        // records the current profile by its coded name.
        list.SetCurrProfile(bob);
    }
    // A profile of that name read from the file as it stands.
    ProfileRef Reload(const std::string& name) {
        const ProfileRef profile = std::make_shared<TProfile>();
        // The name has to be set before Load, since the file is found through its coded form:
        // "BOB" leads to 66-79-66.txt.
        profile->Name = name;
        // This is EXPECT and not ASSERT because a fatal assertion cannot be used in a function
        // that returns a value. After a failed load the caller therefore still gets the profile
        // and its own checks run on.
        EXPECT_TRUE(profile->Load());
        return profile;
    }
    // BOB's file with the Data entries given, the rest as in the golden file.
    ProfileRef LoadBobWith(const std::string& dataEntries, const std::string& townEntries = "Chapter = 1\n") {
        // The closing brace is added directly after the entries, so each entry passed in has to
        // end with its own line break.
        writeProfile("66-79-66", "Data{\n" + dataEntries + "}\nPowerUps{\n}\nTown{\n" + townEntries + "}\n");
        return Reload("BOB");
    }
};

TEST_F(ProfileFileTest, TheWorkedExampleIsWrittenByteForByteAndReadsBackTheSame) {
    MakeBobAndAnn();
    // One Save writes the list file and the own file of each listed profile, so all three are
    // compared below.
    list.Save();
    EXPECT_EQ(file("Profiles/Profiles.txt"), golden("Profiles.txt"));
    EXPECT_EQ(file("Profiles/66-79-66.txt"), golden("66-79-66.txt"));
    EXPECT_EQ(file("Profiles/65-78-78.txt"), golden("65-78-78.txt"));

    const ProfileRef bob = Reload("BOB");
    EXPECT_EQ(bob->CurrScreen, screen("TownScreen"));
    EXPECT_EQ(bob->CurrStageID, 1);
    EXPECT_EQ(bob->CurrLevelId, 5);
    EXPECT_EQ(bob->Cash, 150);
    EXPECT_EQ(bob->Score, 4500);
    EXPECT_EQ(bob->Mode, 1);
    // Neither hit point value was set by MakeBobAndAnn, so these are the defaults of a new profile
    // after a trip through the file.
    EXPECT_EQ(bob->HitPoints, 100);
    EXPECT_EQ(bob->MaxHitPoints, 100);
    EXPECT_EQ(bob->WasAtUpgradesScreen, 1);
    EXPECT_EQ(IdsOf(bob->Tips), (std::vector<int>{3, 5}));
    EXPECT_EQ(IdsOf(bob->DialogsShowed), (std::vector<int>{1, 4}));
    EXPECT_EQ(bob->CurrPowerUp, (std::array<int, 6>{12, 3, 0, 0, 0, 0}));
    EXPECT_EQ(bob->Etap, 1);
    // A new town starts with upgrades 1 and 2, and MakeBobAndAnn added object 4.
    EXPECT_EQ(bob->Town->GetUpgradesArrayString(), "1 2 4");

    // Loaded, rebuilt from the fields and saved again: the same bytes.
    list.ProfilesList = {bob, Reload("ANN")};
    list.SetCurrProfile(bob);
    // The folder is emptied so that the bytes compared below can only come from the second save.
    std::filesystem::remove_all(dir / "Profiles");
    std::filesystem::create_directories(dir / "Profiles");
    list.Save();
    for (const char* name : {"Profiles.txt", "66-79-66.txt", "65-78-78.txt"})
        EXPECT_EQ(file(std::string("Profiles/") + name), golden(name)) << name;
}

TEST_F(ProfileFileTest, ANewProfileIsMadeCurrentWithItsTownAndSavedOnce) {
    ASSERT_TRUE(list.AddNewProfile("ann", nullptr));
    // The new profile goes to the end of the list, and CurrProfile is that same object, not a
    // copy.
    ASSERT_EQ(CurrProfile, list.ProfilesList.back());
    EXPECT_EQ(CurrProfile->Name, "ANN");
    EXPECT_EQ(CurrProfile->Town->GetUpgradesArrayString(), "1 2");
    // No Save is called here: AddNewProfile has already written the profile's file and the list.
    EXPECT_EQ(file("Profiles/65-78-78.txt"), golden("65-78-78.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Profiles/Profiles.txt"));

    // A listed name in any letter case makes nothing and writes nothing.
    ASSERT_TRUE(list.AddNewProfile("bob", nullptr));
    // The list file is removed so that any write made by the refused call would show up as a new
    // file.
    std::filesystem::remove(dir / "Profiles/Profiles.txt");
    EXPECT_FALSE(list.AddNewProfile("Bob", nullptr));
    // The two are "ANN" and "BOB". "Bob" becomes the same stored name as the second, so it is
    // turned down and BOB stays current.
    EXPECT_EQ(list.ProfilesList.size(), 2u);
    EXPECT_EQ(CurrProfile->Name, "BOB");
    EXPECT_FALSE(std::filesystem::exists(dir / "Profiles/Profiles.txt"));
}

TEST_F(ProfileFileTest, NothingIsWrittenWhileNoProfileIsCurrent) {
    // The profile is pushed straight into the list, bypassing AddNewProfile, so CurrProfile keeps
    // the null it got in SetUp.
    list.ProfilesList.push_back(std::make_shared<TProfile>());
    list.ProfilesList.back()->Name = "BOB";
    list.Save();
    EXPECT_TRUE(std::filesystem::is_empty(dir / "Profiles"));
}

TEST_F(ProfileFileTest, NamesTheFilesCannotCarryAreRefusedAndTheRestReadBackTheSame) {
    // The refused names hold a quote or a line break, or are empty, blank, or a lone brace or
    // comma. A brace between blanks is accepted, and the blanks are kept as part of the name and
    // of the code: " { " gives 32-123-32.
    const struct {
        const char* typed;
        bool stored;
        const char* name;
        const char* coded;
        bool wide; // a character above 255 sends the whole file out as UTF-16
    } cases[] = {
        {"\"", false, "", "", false},
        {"A\"B", false, "", "", false},
        {"{", false, "", "", false},
        {",", false, "", "", false},
        {" ", false, "", "", false},
        {"", false, "", "", false},
        {"line\nbreak", false, "", "", false},
        {" { ", true, " { ", "32-123-32", false},
        {" bob ", true, " BOB ", "32-66-79-66-32", false},
        {"ДIMA", true, "ДIMA", "1044-73-77-65", true},
        {"дима", true, "дима", "1076-1080-1084-1072", true}, // no Latin-1 upper case for them
        {"élan", true, "ÉLAN", "201-76-65-78", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        list.ProfilesList.clear();
        CurrProfile = nullptr;
        // Each case starts with an empty folder, so the emptiness check after a refusal cannot be
        // upset by files from the case before.
        std::filesystem::remove_all(dir / "Profiles");
        std::filesystem::create_directories(dir / "Profiles");
        ASSERT_EQ(list.AddNewProfile(c.typed, nullptr), c.stored);
        if (!c.stored) {
            EXPECT_TRUE(list.ProfilesList.empty());
            EXPECT_TRUE(std::filesystem::is_empty(dir / "Profiles"));
            continue;
        }
        EXPECT_EQ(CurrProfile->Name, c.name);
        // The code joins the character values of the stored name, not of the typed one: " bob " is
        // first raised to " BOB " and then gives 32-66-79-66-32.
        EXPECT_EQ(CurrProfile->GetCodedName(), c.coded);
        const std::string listBytes = file("Profiles/Profiles.txt");
        const std::string ownBytes = file("Profiles/" + std::string(c.coded) + ".txt");
        // FF FE is the byte order mark of little-endian UTF-16. The É of "ÉLAN" is 201, which fits
        // in one byte, so that file carries no mark, while Д is 1044 and forces the wide form.
        EXPECT_EQ(ownBytes.starts_with("\xFF\xFE"), c.wide);

        // Read back through the list, saved again: the same names and bytes.
        TProfiles again;
        again.Init(102, "Profiles", false);
        Profiles = &again;
        again.LoadProfiles();
        ASSERT_EQ(again.ProfilesList.size(), 1u);
        EXPECT_EQ(again.ProfilesList[0]->Name, c.name);
        // Until the load CurrProfile still held the profile made by AddNewProfile. It must now be
        // the object that the new list read from disk.
        EXPECT_EQ(CurrProfile, again.ProfilesList[0]);
        again.Save();
        EXPECT_EQ(file("Profiles/Profiles.txt"), listBytes);
        EXPECT_EQ(file("Profiles/" + std::string(c.coded) + ".txt"), ownBytes);
        // The list named again ends with this pass, so the global must point back at the fixture's
        // list before the next case uses it.
        Profiles = &list;
    }
}

TEST_F(ProfileFileTest, NumbersAreReadAsRealsAndTruncatedTheChapterAsAnInteger) {
    // Truncation shows in 3.9 becoming 3 rather than 4. The 1e3 has to come out as 1000, whereas
    // an integer read would stop at the 1. Chapter 2.9 gives 2.
    const ProfileRef bob = LoadBobWith("Level = 3.9\nStage = 2\nMoney = 1e3\n", "Chapter = 2.9\n");
    EXPECT_EQ(bob->CurrLevelId, 3);
    EXPECT_EQ(bob->Cash, 1000);
    EXPECT_EQ(bob->Etap, 2);
}

TEST_F(ProfileFileTest, TipDialogAndUpgradeIdsThatNameNothingAreLeftOut) {
    // The fixture knows only ids 1 to 6, so 99 and 0 match nothing, and x is not a number at all.
    // Each is dropped without ending the read: "0 x 6" still yields 6, and the double blank in "3
    // 5" adds no entry.
    const struct {
        const char* tutorial;
        std::vector<int> tips;
    } cases[] = {
        {"3 5 ", {3, 5}}, {"3  5", {3, 5}}, {"3 99 5 ", {3, 5}}, {"0 x 6", {6}}, {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tutorial);
        const ProfileRef bob =
            LoadBobWith(std::string("Tutorial = \"") + c.tutorial + "\"\nDialogs = \"" + c.tutorial + "\"\n",
                        "Chapter = 1\nUpgrades = \"1 2 77 4\"\n");
        EXPECT_EQ(IdsOf(bob->Tips), c.tips);
        EXPECT_EQ(IdsOf(bob->DialogsShowed), c.tips);
        // Town upgrades follow the same rule: 77 is dropped and the 4 behind it is kept.
        EXPECT_EQ(bob->Town->GetUpgradesArrayString(), "1 2 4");
        // An id that belongs to no tip counts as done.
        EXPECT_TRUE(bob->isTipDone(99));
    }
    // Saved, the unknown ids are gone and the tips end in a blank.
    const ProfileRef bob = LoadBobWith("Tutorial = \"3 99 5 \"\n");
    list.ProfilesList = {bob};
    list.SetCurrProfile(bob);
    list.Save();
    EXPECT_NE(file("Profiles/66-79-66.txt").find("\tTutorial = \"3 5 \"\n"), std::string::npos);
}

TEST_F(ProfileFileTest, ValuesOutsideTheGameAreBroughtBackInsideOnLoading) {
    // A lone hit point number leaves the maximum at 100. In "130, 120" the second number is the
    // maximum and caps the first to 120, while in "-5, 0" the zero maximum is replaced by 100 and
    // the -5 is raised to 0. Chapters are held to 1 through 8, so 12 gives 8, and both -2 and a
    // missing entry give 1.
    const struct {
        const char* data;
        const char* town;
        int hitPoints, maxHitPoints, chapter;
    } cases[] = {
        {"", "Chapter = 3\n", 100, 100, 3},
        {"HitPoints = 80\n", "Chapter = 0\n", 80, 100, 1},
        {"HitPoints = 130, 120\n", "Chapter = 12\n", 120, 120, 8},
        {"HitPoints = -5, 0\n", "Chapter = -2\n", 0, 100, 1},
        {"HitPoints = 40, 60\n", "", 40, 60, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const ProfileRef bob = LoadBobWith(c.data, c.town);
        EXPECT_EQ(bob->HitPoints, c.hitPoints);
        EXPECT_EQ(bob->MaxHitPoints, c.maxHitPoints);
        EXPECT_EQ(bob->Etap, c.chapter);
    }
}

TEST_F(ProfileFileTest, APlaceOutsideTheGameLosesItsScreenAndKeepsEverythingElse) {
    // Stage 1 has 14 levels, so level 15 lies outside and costs the screen, with a printed line.
    // Level 23 of stage 5 is the last valid place, and "townscreen" is found despite its letter
    // case. Stage 6 means finished: the level is set to 1 and nothing is printed.
    const struct {
        const char* data;
        int stage, level;
        bool keepsScreen;
        bool printed;
    } cases[] = {
        // Ended during the outro: a finished game.
        {"CurrScreen = \"MainGame\"\nStage = 6\nLevel = 4\n", 6, 1, false, false},
        {"CurrScreen = \"MapScreen\"\nStage = 0\nLevel = 0\n", 0, 0, false, true},
        {"CurrScreen = \"MapScreen\"\nStage = 1\nLevel = 15\n", 1, 15, false, true},
        {"CurrScreen = \"townscreen\"\nStage = 5\nLevel = 23\n", 5, 23, true, false},
        {"Stage = 0\nLevel = 0\n", 0, 0, false, false},                            // a new profile
        {"CurrScreen = \"Profiles\"\nStage = 2\nLevel = 1\n", 2, 1, false, false}, // popups are never found
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        // The capture has to start before the load, because the message is printed while loading.
        qvtest::CaptureStdout out;
        const ProfileRef bob = LoadBobWith(std::string(c.data) + "Money = 77\nScore = 9\nTutorial = \"2 \"\n",
                                           "Upgrades = \"1 4\"\n");
        const std::string printed = out.finish();
        EXPECT_EQ(bob->CurrStageID, c.stage);
        EXPECT_EQ(bob->CurrLevelId, c.level);
        EXPECT_EQ(bob->isAbleToContinue(), c.keepsScreen);
        EXPECT_EQ(printed.find("Profile BOB") != std::string::npos, c.printed) << printed;
        EXPECT_EQ(bob->Cash, 77);
        EXPECT_EQ(bob->Score, 9);
        EXPECT_EQ(IdsOf(bob->Tips), std::vector<int>{2});
        EXPECT_TRUE(bob->isBuildingIn(4));
    }
}

TEST_F(ProfileFileTest, APaidLevelIsSavedAsAdvancedUntilTheSummaryAdvancesIt) {
    // The file holds the place the profile will reach: level 3 is saved as 4, level 14 ends stage
    // 1 and is saved as stage 2, level 1, and level 23 of stage 5 is saved as stage 6, which has
    // no town to continue on.
    const struct {
        int stage, level;
        const char* savedStage;
        const char* savedLevel;
        bool town;
    } cases[] = {
        {1, 3, "\tStage = 1\n", "\tLevel = 4\n", true},
        {1, 14, "\tStage = 2\n", "\tLevel = 1\n", true},
        {5, 23, "\tStage = 6\n", "\tLevel = 1\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The list is cleared because a name already listed would be refused, and each case makes
        // BOB again.
        list.ProfilesList.clear();
        CurrProfile = nullptr;
        ASSERT_TRUE(list.AddNewProfile("BOB", nullptr));
        CurrProfile->CurrStageID = c.stage;
        CurrProfile->CurrLevelId = c.level;
        CurrProfile->CurrScreen = screen("MainGame");
        CurrProfile->Cash = 120;
        // The money is added at once, 120 + 30 = 150, while stage and level stay put. The win is
        // only marked as pending, and Save turns that mark into the advanced place.
        CurrProfile->AwardLevel(30, 500);
        EXPECT_EQ(CurrProfile->Cash, 150);
        EXPECT_EQ(CurrProfile->CurrLevelId, c.level); // memory moves on only with the summary
        list.Save();
        const std::string saved = file("Profiles/66-79-66.txt");
        EXPECT_NE(saved.find("\tMoney = 150\n"), std::string::npos);
        EXPECT_NE(saved.find(c.savedStage), std::string::npos);
        EXPECT_NE(saved.find(c.savedLevel), std::string::npos);
        EXPECT_EQ(saved.find("\tCurrScreen = \"TownScreen\"\n") != std::string::npos, c.town);
        // The current screen in memory is still MainGame, but it must not reach the file, or a
        // restart would offer the paid level again.
        EXPECT_EQ(saved.find("MainGame"), std::string::npos);

        // A restart continues on the town (or has finished), paid once.
        const ProfileRef again = Reload("BOB");
        EXPECT_EQ(again->Cash, 150);
        EXPECT_EQ(again->CurrScreen, c.town ? screen("TownScreen") : nullptr);

        // Taken back, the file is as before the win.
        CurrProfile->RevokeAward(30, 500);
        list.Save();
        EXPECT_NE(file("Profiles/66-79-66.txt").find("\tCurrScreen = \"MainGame\"\n"), std::string::npos);
        EXPECT_NE(file("Profiles/66-79-66.txt").find("\tMoney = 120\n"), std::string::npos);
    }
}

TEST_F(ProfileFileTest, PowerUpsFollowTheirUpgrades) {
    ASSERT_TRUE(list.AddNewProfile("BOB", nullptr));
    // The loop runs one step past both ends, so -1 and 6 check that an index out of range answers
    // false. Only power-up 0 is available with the starting town.
    for (int i = -1; i <= 6; ++i)
        EXPECT_EQ(CurrProfile->isPowerUpAvailable(i), i == 0) << i;
    // Together these five town objects open power-ups 1 to 5.
    for (const int id : {4, 8, 10, 12, 14})
        CurrProfile->Town->AddObject(GetTownObject(id));
    for (int i = -1; i <= 6; ++i)
        EXPECT_EQ(CurrProfile->isPowerUpAvailable(i), i >= 0 && i <= 5) << i;
}

} // namespace
