#pragma once
// The main menu's title: the word drops in from above, the numeral flashes in, then the two
// texts slide to its sides. It plays once per run; later visits show it complete.
#include "App/image/Img.h"

#include <array>

class TVarnLogo {
public:
    int State = 0; // 0 dropping, 1 wait, 2 flash, 3 wait, 4 texts, 5 and 6 done
    float Per = 0; // progress of the current step
    int Time = 0;  // game-clock time before which the logo does not advance

    // The four pictures of the language folder and the star; once, at the menu's set-up.
    static void Setup();
    // Advances, then draws by state.
    void Draw();
    void Update();

private:
    void DrawLogoShow() const;
    void DrawII() const;
    void DrawLogoAndII() const;
    void DrawTexts() const;
    void DrawAll() const;
};

// The title word, the numeral, the left text and the right text; none until Setup.
extern std::array<ImgRef, 4> LogoImages;
