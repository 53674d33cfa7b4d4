/*
 * Builds, orders and draws a ranking of players by score. Opening the popup rebuilds the rows from
 * the profile list, tops them up with zero-score placeholders and sorts them, and drawing then
 * numbers them in list order. Check adds the current player's result to the rows already there and
 * trims the table back to its size. Both paths rely on the same stable sort, so the list is in
 * display order whenever either has finished.
 */
#include "screens/Scores.h"

#include "App/base/Convert.h"
#include "App/base/Paths.h"
#include "App/scene/UIText.h"
#include "App/text/TextStyles.h"
#include "screens/Profile.h"
#include "screens/Profiles.h"

#include <algorithm>

#include <memory>

TScores* Scores = nullptr;

namespace {
constexpr int TitleTop = 73, TitleH = 42;
constexpr int FirstRowTop = 118;
} // namespace

ScoreRecordRef CreateScoreRecord(std::string_view name, int score) {
    const ScoreRecordRef record = std::make_shared<TScoreRecord>();
    record->Name = name;
    record->Score = score;
    return record;
}

int SortFunc(const TScoreRecord& a, const TScoreRecord& b) {
    // Compared, not subtracted: scores are never reset and a difference could overflow.
    if (a.Score == b.Score) return 0;
    return b.Score > a.Score ? 1 : -1;
}

void TScores::SortScores() {
    // Stability matters for ties: a profile with score 0 was added before the placeholders and so
    // stays above them.
    std::stable_sort(ScoresList.begin(), ScoresList.end(),
                     [](const ScoreRecordRef& a, const ScoreRecordRef& b) { return SortFunc(*a, *b) < 0; });
}

void TScores::CreateHighScores() {
    ScoresList.clear();
    if (Profiles)
        for (const ProfileRef& profile : Profiles->ProfilesList)
            ScoresList.push_back(CreateScoreRecord(profile->Name, profile->Score));
    // The loop adds at least one placeholder. Two profiles get four and fill the six rows; six
    // profiles get one too many, which the next step removes. That removal has to come before the
    // sort, while the placeholder is still last.
    do {
        ScoresList.push_back(CreateScoreRecord(GetTxt(3), 0));
    } while (ScoresList.size() < static_cast<std::size_t>(Rows));
    if (ScoresList.size() > static_cast<std::size_t>(Rows)) ScoresList.pop_back();
    SortScores();
}

void TScores::Check() {
    if (!CurrProfile) return;
    ScoresList.push_back(CreateScoreRecord(CurrProfile->Name, CurrProfile->Score));
    // Sorting before trimming makes the lowest score drop out. On a tie the entry just added ranks
    // below the older one.
    SortScores();
    while (ScoresList.size() > static_cast<std::size_t>(Rows))
        ScoresList.pop_back();
}

void TScores::OnSetup() {
    Panel = CreateUIImage(GetBaseDir() + "gfx/GUI/Scores/InfoWindow.png", 278, 193, CenterPoint.get());
    const UITextRef title = CreateUIText(GetTxt(1), RowsX, TitleTop, RowW, TitleH, Panel.get(), TCPopUpTitle);
    title->SetAlign(1);
    ButtonOk = CreateUILightButton(GetBaseDir() + "local/" + LANG + "/gfx/Options/WindowOKButton.png", 144,
                                   342, Panel.get());
}

void TScores::OnShow() {
    CreateHighScores();
}

void TScores::OnDrawEnd() {
    SetTextClass(TCScoresRow);
    float y = FirstRowTop;
    int number = 1;
    for (const ScoreRecordRef& record : ScoresList) {
        DrawTextTC(IntToStr(number) + ". " + record->Name, Panel->x + RowsX, Panel->y + y);
        const std::string score = IntToStr(record->Score);
        // Right-aligns the score at 60 + 280 = 340 from the panel's left edge; a text 50 wide
        // starts at 290.
        DrawTextTC(score, Panel->x + RowsX + RowW - TextWidthTC(score), Panel->y + y);
        y += RowStep;
        ++number;
    }
    SetTextClass(nullptr);
}

void TScores::Interface() {
    if (ButtonOk->isPressed) GoHide();
}

void CreateScoresPopUp() {
    // Made anew by every boot; the one made before goes.
    static std::unique_ptr<TScores> made;
    made = std::make_unique<TScores>();
    Scores = made.get();
    Scores->Init(105, "Scores", true);
}
