// The score table built from the profiles: best first, ties in list order, six rows padded
// with placeholders.
#include "screens/Scores.h"

#include "tests/screens/ProfileFixture.h"

#include <climits>
#include <utility>

namespace {

using Rows = std::vector<std::pair<std::string, int>>;

// Each test fills list.ProfilesList, has the scores build their table from it, and compares the
// resulting names and scores row by row, so order and row count are checked together.
class ScoresTest : public qvtest::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        scores.TxtFile = NewTxtFile();
        // The third line is the name the tests expect in the padding rows.
        scores.TxtFile->txt = {"High scores", "", "---"};
    }
    void Listed(const Rows& profiles) {
        // Cleared first because the table-driven test calls this once per case on the same
        // fixture; leftover profiles would show up in the next case.
        list.ProfilesList.clear();
        for (const auto& [name, score] : profiles) {
            list.ProfilesList.push_back(std::make_shared<TProfile>());
            list.ProfilesList.back()->Name = name;
            list.ProfilesList.back()->Score = score;
        }
    }
    Rows Shown() const {
        Rows rows;
        for (const ScoreRecordRef& r : scores.ScoresList)
            rows.emplace_back(r->Name, r->Score);
        return rows;
    }
    TScores scores;
};

TEST_F(ScoresTest, RowsAreBuiltFromTheProfilesBestFirstAndTiesKeepListOrder) {
    const Rows none = {{"---", 0}, {"---", 0}, {"---", 0}, {"---", 0}, {"---", 0}, {"---", 0}};
    // Placeholders are ranked as rows of score 0, not merely appended: with INT_MAX, -1 and
    // INT_MIN, the three of them land between the first and the other two. That case also catches
    // a comparison by subtraction, since INT_MAX - INT_MIN does not fit an int.
    const struct {
        const char* what;
        Rows profiles;
        Rows shown;
    } cases[] = {
        {"no profiles", {}, none},
        {"two",
         {{"A", 1200}, {"B", 3400}},
         {{"B", 3400}, {"A", 1200}, {"---", 0}, {"---", 0}, {"---", 0}, {"---", 0}}},
        {"a zero before the placeholders",
         {{"Z", 0}},
         {{"Z", 0}, {"---", 0}, {"---", 0}, {"---", 0}, {"---", 0}, {"---", 0}}},
        {"ties",
         {{"A", 5}, {"B", 9}, {"C", 5}, {"D", 9}, {"E", 5}},
         {{"B", 9}, {"D", 9}, {"A", 5}, {"C", 5}, {"E", 5}, {"---", 0}}},
        {"six exactly",
         {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}, {"F", 6}},
         {{"F", 6}, {"E", 5}, {"D", 4}, {"C", 3}, {"B", 2}, {"A", 1}}},
        {"seven: the placeholder goes, never a profile",
         {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}, {"F", 6}, {"G", 0}},
         {{"F", 6}, {"E", 5}, {"D", 4}, {"C", 3}, {"B", 2}, {"A", 1}, {"G", 0}}},
        {"scores far apart do not overflow",
         {{"LOW", INT_MIN}, {"HIGH", INT_MAX}, {"MID", -1}},
         {{"HIGH", INT_MAX}, {"---", 0}, {"---", 0}, {"---", 0}, {"MID", -1}, {"LOW", INT_MIN}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Listed(c.profiles);
        scores.CreateHighScores();
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(ScoresTest, AFinishedGamesScoreIsSortedInAndTheTableKeepsSixRows) {
    Listed({{"A", 10}, {"B", 30}});
    scores.CreateHighScores();
    ASSERT_TRUE(list.AddNewProfile("CAT", nullptr));
    CurrProfile->Score = 30;
    scores.Check();
    // CAT ties with B at 30 but joined the list later, so it stays below B; three profiles leave
    // three placeholders.
    EXPECT_EQ(Shown(), (Rows{{"B", 30}, {"CAT", 30}, {"A", 10}, {"---", 0}, {"---", 0}, {"---", 0}}));
}

} // namespace
