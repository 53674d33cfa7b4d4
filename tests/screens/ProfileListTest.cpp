// The profile list at start: damaged, cut-off, missing and misplaced files cost only their own
// profile, and what goes wrong while writing never leaves a half-written list.
#include "App/config/Tunables.h"
#include "screens/Profile.h"
#include "screens/Profiles.h"

#include "tests/screens/ProfileFixture.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Checks what the profile list makes of a folder whose files were damaged, cut, removed or
// replaced by folders, and what it writes back. MakeProfiles creates good files and then empties
// the memory, the test spoils some of them, and LoadAgain reads the folder into a separate
// TProfiles and returns what was printed. LoadAgain also points the global Profiles at that list
// and replaces CurrProfile through the load. Tests of failures that end the program run the call
// in a child process and then look at the folder.
class ProfileListTest : public qvtest::ProfileFixture {
protected:
    // Profiles made and saved as the game does, the first one current.
    void MakeProfiles(std::initializer_list<const char*> names) {
        for (const char* name : names)
            ASSERT_TRUE(list.AddNewProfile(name, nullptr));
        // Each AddNewProfile makes the newest profile current, so the first one is chosen here and
        // saved as such.
        list.SetCurrProfile(list.ProfilesList.front());
        list.Save();
        // Only the memory is emptied. The files stay for the test to spoil and load.
        list.ProfilesList.clear();
        CurrProfile = nullptr;
    }
    // A fresh list read from the folder; what it printed.
    std::string LoadAgain(TProfiles& again) {
        again.Init(102, "Profiles", false);
        Profiles = &again;
        qvtest::CaptureStdout out;
        again.LoadProfiles();
        return out.finish();
    }
    static std::vector<std::string> NamesOf(const TProfiles& profiles) {
        std::vector<std::string> names;
        for (const ProfileRef& p : profiles.ProfilesList)
            names.push_back(p->Name);
        return names;
    }
    static int Lines(const std::string& text, const std::string& start) {
        int n = 0;
        for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1))
            ++n;
        return n;
    }
};

TEST_F(ProfileListTest, ThreeProfilesSurviveADamagedACutOffAndAMissingFile) {
    MakeProfiles({"ANN", "BOB", "CAT", "DAN", "EVE", "FAY"});
    const std::string ann = file("Profiles/65-78-78.txt"), bob = file("Profiles/66-79-66.txt"),
                      cat = file("Profiles/67-65-84.txt");
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end.
    const std::string damaged = std::string("\x00\x13PowerUps}}{\xFF", 12);
    writeProfile("68-65-78", damaged);
    const std::string eve = file("Profiles/69-86-69.txt");
    writeProfile("69-86-69", eve.substr(0, eve.size() / 2));
    fs::remove(dir / "Profiles/70-65-89.txt");

    TProfiles again;
    const std::string printed = LoadAgain(again);
    EXPECT_EQ(NamesOf(again), (std::vector<std::string>{"ANN", "BOB", "CAT"}));
    ASSERT_NE(CurrProfile, nullptr);
    EXPECT_EQ(CurrProfile->Name, "ANN");
    // One line for each, and the bad files kept aside as they were.
    EXPECT_EQ(Lines(printed, "Profile skipped: "), 3) << printed;
    EXPECT_NE(printed.find("Profile skipped: Profiles/70-65-89.txt\n"), std::string::npos) << printed;
    EXPECT_NE(
        printed.find("Profile skipped: Profiles/68-65-78.txt (kept as Profiles/68-65-78.damaged.txt)\n"),
        std::string::npos)
        << printed;
    EXPECT_EQ(file("Profiles/68-65-78.damaged.txt"), damaged);
    EXPECT_EQ(file("Profiles/69-86-69.damaged.txt"), eve.substr(0, eve.size() / 2));
    // The bad file was moved, not copied, so its old path is free again.
    EXPECT_FALSE(fs::exists(dir / "Profiles/68-65-78.txt"));
    EXPECT_FALSE(fs::exists(dir / "Profiles/69-86-69.txt"));

    // The next save names the three and leaves their files as they were.
    again.Save();
    const std::string listed = file("Profiles/Profiles.txt");
    EXPECT_NE(listed.find("\"CAT\""), std::string::npos);
    for (const char* gone : {"DAN", "EVE", "FAY"})
        EXPECT_EQ(listed.find(gone), std::string::npos) << gone;
    // The good files were read and written once more and must not differ by a byte.
    EXPECT_EQ(file("Profiles/65-78-78.txt"), ann);
    EXPECT_EQ(file("Profiles/66-79-66.txt"), bob);
    EXPECT_EQ(file("Profiles/67-65-84.txt"), cat);

    // Damaged once more under the same name: the first copy aside stays.
    writeProfile("65-78-78", "Data{");
    TProfiles third;
    LoadAgain(third);
    EXPECT_EQ(NamesOf(third), (std::vector<std::string>{"BOB", "CAT"}));
    EXPECT_EQ(CurrProfile->Name, "BOB"); // the current one was lost: the first listed takes over
    EXPECT_EQ(file("Profiles/65-78-78.damaged.txt"), "Data{");
    EXPECT_EQ(file("Profiles/68-65-78.damaged.txt"), damaged);
}

TEST_F(ProfileListTest, AFileCutAnywhereIsRefusedOrReadWhole) {
    MakeProfiles({"BOB"});
    list.ProfilesList.clear();
    writeProfile("66-79-66", golden("66-79-66.txt"));
    const std::string whole = golden("66-79-66.txt");
    // Every length from 0 to one byte short of the whole file is tried, so a cut inside a number,
    // a quoted text or a block is covered too.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        writeProfile("66-79-66", whole.substr(0, cut));
        // A new profile for each cut keeps values from an earlier load out of the checks below.
        TProfile bob;
        bob.Name = "BOB";
        qvtest::CaptureStdout quiet;
        if (!bob.Load()) continue;
        quiet.finish();
        // Only the final line break may be missing.
        EXPECT_EQ(cut, whole.size() - 1);
        // The town's upgrades and the score together show that an accepted file was read in full
        // rather than filled up with defaults.
        EXPECT_EQ(bob.Town->GetUpgradesArrayString(), "1 2 4");
        EXPECT_EQ(bob.Score, 4500);
    }
}

TEST_F(ProfileListTest, AFolderInPlaceOfAProfileFileIsSkippedAndLeftAlone) {
    MakeProfiles({"ANN", "BOB"});
    fs::remove(dir / "Profiles/66-79-66.txt");
    fs::create_directory(dir / "Profiles/66-79-66.txt");
    TProfiles again;
    const std::string printed = LoadAgain(again);
    EXPECT_EQ(NamesOf(again), std::vector<std::string>{"ANN"});
    // The line has no "kept as" part: a folder is skipped but not moved aside.
    EXPECT_NE(printed.find("Profile skipped: Profiles/66-79-66.txt\n"), std::string::npos) << printed;
    EXPECT_TRUE(fs::is_directory(dir / "Profiles/66-79-66.txt"));
}

TEST_F(ProfileListTest, WithoutAMatchingCurrentProfileTheFirstListedIsCurrent) {
    MakeProfiles({"ANN", "BOB"});
    // The code 1-2 belongs to neither profile. The entries also carry no Id, so the Name alone is
    // enough to find each file.
    dir.write("Profiles/Profiles.txt",
              "CurrProfile = \"1-2\"\nProfile{\n\tName = \"ANN\"\n}\nProfile{\n\tName = "
              "\"BOB\"\n}\n");
    int greeted = 0;
    MainMenuUpdateProfileData = [&] { ++greeted; };
    TProfiles again;
    LoadAgain(again);
    ASSERT_NE(CurrProfile, nullptr);
    EXPECT_EQ(CurrProfile->Name, "ANN");
    // The menu is told of the current profile once for the whole load, not once per profile read.
    EXPECT_EQ(greeted, 1);
    again.Save();
    // The next save replaces the unmatched code with that of ANN, 65-78-78.
    EXPECT_TRUE(file("Profiles/Profiles.txt").starts_with("CurrProfile = \"65-78-78\"\n"));
}

TEST_F(ProfileListTest, ADamagedListIsKeptAsideAndTheProfilesItStillNamesLoad) {
    MakeProfiles({"ANN", "BOB", "CAT"});
    const std::string whole = file("Profiles/Profiles.txt");
    // The position found is that of the opening quote, and 5 more characters take in BOB and the
    // closing quote. The text thus ends inside BOB's entry, with the name complete but the block
    // still open, and CAT is lost altogether.
    const std::string cut = whole.substr(0, whole.find("\"BOB\"") + 5);
    dir.write("Profiles/Profiles.txt", cut);
    TProfiles again;
    const std::string printed = LoadAgain(again);
    EXPECT_EQ(NamesOf(again), (std::vector<std::string>{"ANN", "BOB"}));
    EXPECT_NE(printed.find("Profile list damaged"), std::string::npos) << printed;
    EXPECT_EQ(file("Profiles/Profiles.damaged.txt"), cut);
    EXPECT_EQ(file("Profiles/67-65-84.txt").empty(), false); // the file of the name lost is kept
}

TEST_F(ProfileListTest, AListThatCannotBeReadEndsTheProgram) {
    fs::create_directory(dir / "Profiles/Profiles.txt");
    // EXPECT_EXIT runs the call in a child process, so the exit with 255 does not end the test
    // program.
    EXPECT_EXIT(list.LoadProfiles(), ::testing::ExitedWithCode(255), "Error reading from stream");
}

TEST_F(ProfileListTest, AProfileThatCannotBeWrittenEndsTheProgramWithTheListUntouched) {
    MakeProfiles({"ANN", "BOB", "CAT"});
    const std::string before = file("Profiles/Profiles.txt");
    TProfiles again;
    LoadAgain(again);
    fs::remove(dir / "Profiles/66-79-66.txt");
    // A folder at the path of BOB's file makes that one write fail, in the middle of the three
    // profiles.
    fs::create_directory(dir / "Profiles/66-79-66.txt");
    CurrProfile->Score = 99;
    EXPECT_EXIT(again.Save(), ::testing::ExitedWithCode(255), "Error writing to stream");
    // The child process worked on this same folder, so its effects can be seen here. The list must
    // still be the old one, which means it may not be replaced before the profile files are
    // written.
    EXPECT_EQ(file("Profiles/Profiles.txt"), before);
    // No temporary file, recognised by .tmp- in its name, may be left over from the broken save.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir / "Profiles"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(ProfileListTest, DeletingTheCurrentProfileMakesTheFirstCurrentAndSavesNothing) {
    MakeProfiles({"ANN", "BOB", "CAT"});
    TProfiles again;
    LoadAgain(again);
    again.SetCurrProfile(again.ProfilesList[1]);
    const ProfileRef bob = CurrProfile;
    const std::string before = file("Profiles/Profiles.txt");
    DeleteCurrProfile();
    EXPECT_EQ(NamesOf(again), (std::vector<std::string>{"ANN", "CAT"}));
    EXPECT_EQ(CurrProfile, again.ProfilesList.front());
    // The deletion so far exists only in memory. The list file still names BOB until the Save
    // below.
    EXPECT_EQ(file("Profiles/Profiles.txt"), before);
    again.Save();
    EXPECT_EQ(file("Profiles/Profiles.txt").find("BOB"), std::string::npos);
    // Even after the save the deleted profile's own file stays on disk. Only its entry in the list
    // is gone.
    EXPECT_TRUE(fs::exists(dir / "Profiles/66-79-66.txt"));
}

TEST_F(ProfileListTest, TheFirstProfileTakesTheTextsNameOnlyWhenTheFilesCanCarryIt) {
    // A name that is refused gives way to PLAYER. "Fourteen chars" has 14 characters and nothing
    // else unusual about it, so its length is what rules it out. Blanks around a real name are
    // kept, as in " SIR KAY ".
    const struct {
        const char* line;
        const char* made;
    } cases[] = {
        {"Hero", "HERO"}, {" Sir Kay ", " SIR KAY "},   {"{", "PLAYER"}, {"A\"B", "PLAYER"}, {"  ", "PLAYER"},
        {"", "PLAYER"},   {"Fourteen chars", "PLAYER"},
    };
    // The setting is global, so its value is kept here and put back after the loop for the tests
    // that follow.
    const int saved = AutoProfileCreate;
    AutoProfileCreate = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        list.ProfilesList.clear();
        CurrProfile = nullptr;
        // The second text line is the one that offers the name of the first profile.
        list.TxtFile->txt[1] = c.line;
        const TownRef town = CreateTown();
        list.CheckProfileAtMenu(town);
        ASSERT_NE(CurrProfile, nullptr);
        EXPECT_EQ(CurrProfile->Name, c.made);
        // The profile takes over the very town object passed in instead of creating another.
        EXPECT_EQ(CurrProfile->Town, town);
        EXPECT_TRUE(fs::exists(dir / ("Profiles/" + CurrProfile->GetCodedName() + ".txt")));
        // Once there is one, nothing more happens.
        list.CheckProfileAtMenu(town);
        EXPECT_EQ(list.ProfilesList.size(), 1u);
    }
    AutoProfileCreate = saved;
}

} // namespace
