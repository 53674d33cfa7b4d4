// A save killed at any moment leaves every profile readable and either as it was or as new.
#include "platform/Random.h"
#include "screens/Profile.h"
#include "screens/Profiles.h"

#include "tests/screens/ProfileFixture.h"

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int SavesPerChild = 200;
constexpr int Children = 8;
const std::vector<std::string> Names = {"ANN", "BOB", "CAT"};

// Every field of one save carries its generation, so a file mixing two saves shows.
void StampGeneration(TProfile& profile, int generation) {
    profile.Cash = generation;
    profile.Score = generation * 3 + 1;
    profile.CurrPowerUp[0] = generation % 97;
    profile.CurrLevelId = 1 + generation % 14;
    profile.CurrStageID = 1;
    profile.Tips = {GetTip(1 + generation % 6)};
}

// The generation a file holds, or -1 when it is not one whole save.
int GenerationOf(const TProfile& profile) {
    const int generation = profile.Cash;
    const bool whole = profile.Score == generation * 3 + 1 && profile.CurrPowerUp[0] == generation % 97 &&
                       profile.CurrLevelId == 1 + generation % 14 && profile.Tips.size() == 1 &&
                       profile.Tips[0]->Id == 1 + generation % 6 && profile.Town &&
                       profile.Town->GetUpgradesArrayString() == "1 2";
    return whole ? generation : -1;
}

class ProfileCrashTest : public qvtest::ProfileFixture {};

TEST_F(ProfileCrashTest, AKilledSaveLeavesEveryProfileReadableAndOldOrNew) {
    for (const std::string& name : Names)
        ASSERT_TRUE(list.AddNewProfile(name, nullptr));
    for (const ProfileRef& profile : list.ProfilesList)
        StampGeneration(*profile, 0);
    list.Save();

    // How long the saves take, so the kills land among them.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i)
        list.Save();
    const int microsPerSave = static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                   std::chrono::steady_clock::now() - start)
                                                   .count() /
                                               20) +
                              1;

    plat::SeedRandom(1234);
    std::vector<int> lastSeen(Names.size(), 0);
    for (int child = 1; child <= Children; ++child) {
        SCOPED_TRACE(child);
        const int first = child * 1000;
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int i = 0; i < SavesPerChild; ++i) {
                for (const ProfileRef& profile : list.ProfilesList)
                    StampGeneration(*profile, first + i);
                list.Save();
            }
            ::_exit(0);
        }
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(
            std::chrono::microseconds(plat::RandomInt(0, microsPerSave * SavesPerChild)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        // Read as the game reads at start.
        TProfiles again;
        again.Init(102, "Profiles", false);
        Profiles = &again;
        qvtest::CaptureStdout out;
        again.LoadProfiles();
        const std::string printed = out.finish();
        Profiles = &list;
        CurrProfile = list.ProfilesList.front();
        EXPECT_EQ(printed.find("skipped"), std::string::npos) << printed;
        ASSERT_EQ(again.ProfilesList.size(), Names.size());
        for (std::size_t i = 0; i < Names.size(); ++i) {
            const TProfile& profile = *again.ProfilesList[i];
            EXPECT_EQ(profile.Name, Names[i]);
            const int generation = GenerationOf(profile);
            // The one before (the last seen) or one this child wrote; never older, never mixed.
            EXPECT_TRUE(generation == lastSeen[i] ||
                        (generation >= first && generation < first + SavesPerChild))
                << Names[i] << " holds " << generation;
            if (generation >= 0) lastSeen[i] = generation;
        }
    }
}

} // namespace
