#pragma once
// The score table ("Scores", id 105): six rows built from the profiles at every opening, best
// score first, padded with placeholder rows.
#include "App/scene/UIImage.h"
#include "App/shell/Screen.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TScoreRecord {
public:
    std::string Name;
    int Score = 0;
};
using ScoreRecordRef = std::shared_ptr<TScoreRecord>;
ScoreRecordRef CreateScoreRecord(std::string_view name, int score);

class TScores : public TVarnPopUp {
public:
    static constexpr int Rows = 6;
    static constexpr int RowsX = 60, RowsY = 108, RowStep = 32, RowW = 280;

    UIImageRef Panel;
    UILightButtonRef ButtonOk;
    std::vector<ScoreRecordRef> ScoresList; // display order

    virtual void CreateHighScores();
    // The current profile's score joins the table (the end of a finished game).
    virtual void Check();
    // Higher scores first; equal scores keep their order.
    virtual void SortScores();

    void OnSetup() override;
    void OnShow() override;
    void OnDrawEnd() override;
    void Interface() override;
};
// Negative when a comes first: the higher score.
int SortFunc(const TScoreRecord& a, const TScoreRecord& b);

extern TScores* Scores;
void CreateScoresPopUp();
