// Which screen follows which, and where the profile stands after each step.
#include "App/shell/Crosser.h"
#include "match3/M3Level.h"
#include "screens/Profile.h"
#include "screens/Profiles.h"
#include "screens/Scores.h"

#include "tests/screens/ProfileFixture.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Calls the profile's flow steps from chosen places in the game and checks which screen comes next
// and which stage and level the profile then holds. SetUp supplies a score table, a popup that
// counts how often it is shown, and a MainGameSetData callback that collects each level handed
// over. Most tests set a place with At, run one step and ask Changed for the target screen.
// Changed also puts MainGame back as the current screen, so it gives its answer once per step.
class PickModeStandIn : public TVarnPopUp {
public:
    int shown = 0;
    void OnShow() override { ++shown; }
};

class ProfileFlowTest : public qvtest::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The working folder belongs to the whole process, so it is remembered here and put back
        // in TearDown. Otherwise later tests would resolve their relative paths in the build
        // folder.
        saved = fs::current_path();
        // The shipped levels, as the game finds them.
        fs::current_path(QV_BINARY_DIR);
        CreateCrosser();
        pickMode.Init(107, "PickMode", true);
        scores.Init(105, "Scores", false);
        scores.TxtFile = NewTxtFile();
        scores.TxtFile->txt = {"Best", "", "Nobody"};
        Scores = &scores;
        ASSERT_TRUE(list.AddNewProfile("BOB", nullptr));
        Control.SetStartScreen(screen("MainGame"));
        // The callback keeps a pointer to this fixture, so TearDown has to clear it before the
        // fixture is gone.
        MainGameSetData = [this](const std::shared_ptr<TM3Level>& level) { handed.push_back(level); };
        quiet = std::make_unique<qvtest::CaptureStdout>();
    }
    void TearDown() override {
        quiet.reset();
        MainGameSetData = nullptr;
        Scores = nullptr;
        fs::current_path(saved);
        // The base TearDown comes last, mirroring SetUp, where the base part runs first because
        // the steps after it use its screens and list.
        ProfileFixture::TearDown();
    }
    void At(int stage, int level) const {
        CurrProfile->CurrStageID = stage;
        CurrProfile->CurrLevelId = level;
    }
    // Where the last change goes; the transition is then left again.
    TScreen* Changed() {
        // During a transition the Crosser is the current screen and holds the target in NewScreen.
        // If no transition is running, the result is null.
        TScreen* const to = Control.CurrScreen == Crosser ? Crosser->NewScreen : nullptr;
        Control.SetStartScreen(screen("MainGame"));
        return to;
    }

    fs::path saved;
    PickModeStandIn pickMode;
    TScores scores;
    std::vector<std::shared_ptr<TM3Level>> handed;
    std::unique_ptr<qvtest::CaptureStdout> quiet;
};

TEST_F(ProfileFlowTest, TheSummaryLeadsToTheTownTheNextStageOrTheOutro) {
    // The rows show stages of 14, 20, 21, 22 and 23 levels. Below the last level only the level
    // goes up, as in 13 to 14. On the last one the stage goes up and the level returns to 1, and
    // past stage 5 the Outro follows instead of the town.
    const struct {
        int stage, level;
        int toStage, toLevel;
        const char* next;
    } cases[] = {
        {1, 13, 1, 14, "TownScreen"},
        {1, 14, 2, 1, "TownScreen"},
        {2, 20, 3, 1, "TownScreen"},
        {3, 21, 4, 1, "TownScreen"},
        {4, 22, 5, 1, "TownScreen"},
        {5, 22, 5, 23, "TownScreen"},
        {5, 23, 6, 1, "Outro"},
        // Outside the game the level count table is never read past its ends.
        {0, 0, 1, 1, "TownScreen"},
        {6, 1, 7, 1, "Outro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << ", " << c.level);
        At(c.stage, c.level);
        CurrProfile->AwardLevel(10, 10);
        CurrProfile->FLOW_ContinueFromSummary();
        EXPECT_EQ(CurrProfile->CurrStageID, c.toStage);
        EXPECT_EQ(CurrProfile->CurrLevelId, c.toLevel);
        // The summary takes over the advance that the award left pending, so a later save does not
        // advance the place a second time.
        EXPECT_EQ(CurrProfile->LevelWonPending, 0);
        EXPECT_EQ(Changed(), screen(c.next));
    }
}

TEST_F(ProfileFlowTest, TheTownsPlayShowsTheMapAtAStagesStartElseStartsTheLevel) {
    At(2, 1);
    CurrProfile->FLOW_PlayFromTown();
    EXPECT_EQ(Changed(), screen("MapScreen"));
    // On level 1 of a stage only the map is shown, and no level has been handed over yet.
    EXPECT_TRUE(handed.empty());

    At(2, 5);
    CurrProfile->FLOW_PlayFromTown();
    EXPECT_EQ(Changed(), screen("MainGame"));
    ASSERT_EQ(handed.size(), 1u);
    // The main game and the profile share one level object.
    EXPECT_EQ(handed[0], CurrProfile->CurrLevel);
    // The same level file is loaded independently to compare with. The check for more than 0 rows
    // keeps two empty levels from passing as equal.
    const std::unique_ptr<TM3Level> expected = CreateM3Level(M3LevelPath(2, 5), nullptr, 0);
    EXPECT_GT(expected->rows, 0);
    EXPECT_EQ(CurrProfile->CurrLevel->rows, expected->rows);
    EXPECT_EQ(CurrProfile->CurrLevel->cols, expected->cols);
    EXPECT_EQ(CurrProfile->CurrLevel->MaxSeconds, expected->MaxSeconds);

    // A restart loads the level afresh.
    const std::shared_ptr<TM3Level> first = CurrProfile->CurrLevel;
    CurrProfile->FLOW_RestartLevel();
    // Holding on to the first level keeps its memory in use, so a different pointer really means a
    // newly loaded level.
    EXPECT_NE(CurrProfile->CurrLevel, first);
    EXPECT_EQ(handed.size(), 2u);
}

TEST_F(ProfileFlowTest, PlayContinuesWhereTheProfileLeftOffOrAsksForANewGame) {
    CurrProfile->FLOW_PrepareToStartNew();
    EXPECT_EQ(pickMode.shown, 1);

    At(1, 3);
    // Setting a screen is what makes this profile able to continue. Without one, as in the first
    // step, the popup asks for a new game.
    CurrProfile->CurrScreen = screen("MapScreen");
    ASSERT_TRUE(CurrProfile->isAbleToContinue());
    CurrProfile->FLOW_ContinueGame();
    EXPECT_EQ(Changed(), screen("MapScreen"));
    // Handed by the load and once more by the continue.
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1], CurrProfile->CurrLevel);
}

TEST_F(ProfileFlowTest, ANewGameKeepsMoneyScoreModeHitPointsAndCharges) {
    // Every field is moved away from its starting value first, so that a kept value can be told
    // from a reset one.
    CurrProfile->Cash = 500;
    CurrProfile->Score = 9000;
    CurrProfile->Mode = 1;
    CurrProfile->CurrPowerUp = {3, 0, 0, 0, 0, 2};
    CurrProfile->HitPoints = 70;
    CurrProfile->MaxHitPoints = 120;
    At(3, 7);
    CurrProfile->Etap = 5;
    CurrProfile->WasAtUpgradesScreen = 1;
    CurrProfile->CurrScreen = screen("TownScreen");
    CurrProfile->DialogsShowed = {GetDialog(2)};
    CurrProfile->Town->AddObject(GetTownObject(9));
    // The tips are emptied so that the full set of six found afterwards can only come from
    // FLOW_StartNew.
    CurrProfile->Tips.clear();

    CurrProfile->FLOW_StartNew();
    EXPECT_EQ(CurrProfile->CurrStageID, 1);
    EXPECT_EQ(CurrProfile->CurrLevelId, 1);
    EXPECT_EQ(CurrProfile->Etap, 1);
    EXPECT_EQ(CurrProfile->WasAtUpgradesScreen, 0);
    EXPECT_EQ(CurrProfile->CurrScreen, nullptr);
    EXPECT_TRUE(CurrProfile->DialogsShowed.empty());
    EXPECT_EQ(CurrProfile->Town->GetUpgradesArrayString(), "1 2");
    EXPECT_EQ(qvtest::IdsOf(CurrProfile->Tips), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(CurrProfile->Cash, 500);
    EXPECT_EQ(CurrProfile->Score, 9000);
    EXPECT_EQ(CurrProfile->Mode, 1);
    EXPECT_EQ(CurrProfile->HitPoints, 70);
    EXPECT_EQ(CurrProfile->MaxHitPoints, 120);
    EXPECT_EQ(CurrProfile->CurrPowerUp, (std::array<int, 6>{3, 0, 0, 0, 0, 2}));
}

TEST_F(ProfileFlowTest, AFinishedGameHasNoScreenToContinueOnAndItsScoreJoinsTheTable) {
    At(5, 23);
    CurrProfile->Score = 777;
    CurrProfile->CurrScreen = screen("MainGame");
    CurrProfile->FLOW_ContinueFromSummary();
    EXPECT_EQ(Changed(), screen("Outro"));
    CurrProfile->FLOW_Finish();
    EXPECT_FALSE(CurrProfile->isAbleToContinue());
    // FLOW_Finish does not advance again: the step from 5, 23 to 6, 1 was already made by the
    // summary.
    EXPECT_EQ(CurrProfile->CurrStageID, 6);
    EXPECT_EQ(CurrProfile->CurrLevelId, 1);
    ASSERT_FALSE(scores.ScoresList.empty());
    EXPECT_EQ(scores.ScoresList.front()->Name, "BOB");
    EXPECT_EQ(scores.ScoresList.front()->Score, 777);
}

TEST_F(ProfileFlowTest, TheCheatKeyJumpsALevelAndShowsTheTownAtOnce) {
    // Level 14 of stage 1 goes on to 15 here, where the summary would go to stage 2. The stage
    // changes only after level 20.
    const struct {
        int stage, level;
        int toStage, toLevel;
        const char* now;
    } cases[] = {
        {1, 20, 2, 1, "TownScreen"},
        {1, 14, 1, 15, "TownScreen"}, // every stage counts 20 here
        {5, 20, 6, 1, "Outro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        At(c.stage, c.level);
        // The counter keeps growing over the cases, so only the difference from this value tells
        // whether the town was prepared.
        const int prepared = screen("TownScreen")->prepared;
        CurrProfile->FLOW_CHEAT_NextLevel();
        EXPECT_EQ(CurrProfile->CurrStageID, c.toStage);
        EXPECT_EQ(CurrProfile->CurrLevelId, c.toLevel);
        // The target is already the current screen, with no transition in between, so Changed is
        // not used here.
        EXPECT_EQ(Control.CurrScreen, screen(c.now));
        EXPECT_EQ(screen("TownScreen")->prepared, prepared + (c.now == std::string("TownScreen") ? 1 : 0));
        Control.SetStartScreen(screen("MainGame"));
    }
}

TEST_F(ProfileFlowTest, TheMapKnowsWhichStagesAreDone) {
    // The stage being played does not count as done, only those before it.
    At(3, 4);
    EXPECT_TRUE(CurrProfile->isStageCompleted(2));
    EXPECT_FALSE(CurrProfile->isStageCompleted(3));
}

} // namespace
