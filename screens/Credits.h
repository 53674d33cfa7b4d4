#pragma once
// The credits screen ("Credits", id 6): the lines of the language's credits text scroll up over
// a picture, in three sizes chosen by a first "#" or "$"; a click or a key leaves for the screen
// it was given, without preparing that screen again.
#include "App/image/Img.h"
#include "App/shell/Screen.h"
#include "App/text/TextStyles.h"

#include <string>
#include <string_view>
#include <vector>

class TCreditData {
public:
    std::string txt;
    TextClassRef cl;

    // Centred on x 512 with its top at y; returns the line's height.
    float Draw(float y, float alpha) const;
};

// One line of the file as it is shown: "#" a middle title, "$" a big one, each losing its first
// and last character; any other line whole, in the small style.
TCreditData MakeCreditData(std::string_view line);

class TCredits : public TScreen {
public:
    ImgRef img;
    std::vector<TCreditData> lista;
    float y = 768;                 // the top of the first line
    TScreen* ScreenToGo = nullptr; // where a click leads; the main menu when none was given

    void OnSetup() override;
    void OnPrepare() override;
    void OnDraw() override;
    void Interface() override;

    void DrawBack() const;
    void DrawCredits();
    void UpdateMove();
};

extern TCredits* Credits;
void CreateCreditsScreen();
