// The menus' shipped pictures and texts, read with the game's own readers: each picture fits the
// place its screen gives it, each text line the box its screen draws it in.
#include "App/base/Convert.h"
#include "App/base/Paths.h"
#include "App/formats/BlockFile.h"
#include "App/formats/TextFile.h"
#include "App/text/FontText.h"
#include "App/text/TextStyles.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Utf8.h"

#include "tests/App/GameWindow.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

// Loads menu pictures and text lines straight from the game folder and holds their pixel sizes
// against fixed bounds. The fixture moves the process beside that folder, reads the language that
// picks the localized subfolders, and creates the text styles before a test can measure with them.
// Pictures go through Load and texts through Lines, while Width measures a line in a given style.
// The tests share no results, but measuring changes the current text class, which stays set for
// whatever measures next.
int Alpha(std::uint32_t p) {
    return static_cast<int>(p >> 24);
}

class MenuData : public qvtest::GameWindow {
protected:
    void SetUp() override {
        saved = fs::current_path();
        // Paths such as "Game/Local.txt" are relative, so the move to the folder's parent comes
        // before the base setup and the first read.
        fs::current_path(fs::path(QV_GAME_DIR).parent_path());
        GameWindow::SetUp();
        BDIR = "Game/";
        // The language becomes a folder name in Local and Lines, so a line end left on it would
        // break each localized path.
        LANG = Trim(plat::ReadText("Game/Local.txt"));
        CreateTextStyles();
    }
    void TearDown() override {
        GameWindow::TearDown();
        // Goes back only after the base teardown, which thus still runs in the directory its setup
        // saw.
        fs::current_path(saved);
    }
    // Spelled as the game spells it; the files may differ in case.
    static plat::Pixmap Load(const std::string& path) {
        plat::Pixmap pic;
        // A failed load is recorded with its path and the test goes on, so one run can report
        // several bad pictures. A fatal ASSERT is not possible here, because the function returns
        // a value.
        EXPECT_TRUE(plat::LoadPixmap("Game/" + path, pic)) << path;
        return pic;
    }
    // Leaves out the leading "Game/", which Load puts in front; Lines builds its whole path
    // itself.
    std::string Local(const std::string& path) const { return "local/" + LANG + "/" + path; }
    std::vector<std::string> Lines(const std::string& name) const {
        return LoadTxtFile("Game/Local/" + LANG + "/txt/" + name)->txt;
    }
    // Selects the style and leaves it selected: a bare TextWidthTC call afterwards measures in the
    // style of the last Width call.
    static float Width(const TextClassRef& style, std::string_view text) {
        SetTextClass(style);
        return TextWidthTC(text);
    }
    fs::path saved;
};

TEST_F(MenuData, EveryPictureFitsItsPlace) {
    const struct {
        std::string path;
        // Both ends are inclusive, and equal ends demand an exact size: the welcome panel must be
        // 840 by 111, while the play button may be 120 to 207 wide.
        int minW, maxW, minH, maxH;
    } pictures[] = {
        {"gfx/gui/MainMenu/WelcomePanel.png", 840, 840, 111, 111},
        {"gfx/GUI/mainmenu/menupanel.png", 275, 275, 218, 218},
        {Local("gfx/mainmenu/playbutton.png"), 120, 207, 60, 106},
        {Local("gfx/mainmenu/OptionsButton.png"), 100, 180, 30, 43},
        {Local("gfx/mainmenu/HighScoresButton.png"), 100, 156, 30, 43}, // up to the panel's edge
        {"gfx/GUI/mainmenu/Exit.png", 40, 71, 40, 71},
        {Local("gfx/mainMenu/logo-0.png"), 300, 700, 80, 200},
        {Local("gfx/mainMenu/logo-1.png"), 20, 64, 30, 110},
        {Local("gfx/mainMenu/logo-2.png"), 100, 400, 20, 100},
        {Local("gfx/mainMenu/logo-3.png"), 100, 400, 20, 100},
        {Local("gfx/options/optionsWindow.png"), 444, 444, 262, 262},
        {Local("gfx/Options/WindowOKButton.png"), 80, 182, 30, 40},
        {Local("gfx/EnterName/ButtonCancel.png"), 80, 182, 30, 40},
        {Local("gfx/options/CreditsButton.png"), 80, 166, 30, 64}, // it stops short of OK
        {"gfx/GUI/options/off.png", 24, 36, 24, 36},
        {"gfx/gui/options/VolumeMinusButton0.png", 24, 46, 24, 36}, // up to the bar at 244
        {"gfx/gui/options/Bar0.png", 100, 130, 10, 24},
        {Local("gfx/Profiles/Window.png"), 468, 468, 382, 382},
        {"gfx/GUI/Scores/InfoWindow.png", 468, 468, 382, 382},
        {Local("gfx/Profiles/NewButton.png"), 60, 109, 30, 41},
        {Local("gfx/Profiles/DeleteButton.png"), 60, 109, 30, 41},
        {"gfx/gui/Profiles/NameListSelection.png", 336, 400, 54, 80}, // frames the row from (36, 14)
        {Local("gfx/EnterName/AddNameWindow.png"), 466, 466, 220, 220},
        {"gfx/GUI/YesOrNo/ConfirmWindow.png", 408, 408, 182, 182},
        {"gfx/gui/credits/back.jpg", 1366, 1366, 768, 768},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.path);
        const plat::Pixmap pic = Load(p.path);
        EXPECT_GE(pic.width, p.minW);
        EXPECT_LE(pic.width, p.maxW);
        EXPECT_GE(pic.height, p.minH);
        EXPECT_LE(pic.height, p.maxH);
    }
}

// The size table bounds one picture of each pair at least; equality carries those bounds to its
// partner, so on.png is held to 24 to 36 pixels through off.png.
TEST_F(MenuData, TwinsAndStatesShareTheirSize) {
    const std::pair<std::string, std::string> twins[] = {
        {"gfx/GUI/options/off.png", "gfx/GUI/options/on.png"},
        {"gfx/gui/options/VolumeMinusButton0.png", "gfx/gui/options/VolumePlusButton0.png"},
        {"gfx/gui/options/Bar0.png", "gfx/gui/options/Bar1.png"},
        {Local("gfx/Profiles/NewButton.png"), Local("gfx/Profiles/NewButton0.png")},
        {Local("gfx/Profiles/DeleteButton.png"), Local("gfx/Profiles/DeleteButton0.png")},
        // Shared by several windows, which place them side by side.
        {Local("gfx/options/WindowOkButton.png"), Local("gfx/EnterName/ButtonCancel.png")},
    };
    for (const auto& [a, b] : twins) {
        SCOPED_TRACE(a + " and " + b);
        const plat::Pixmap first = Load(a), second = Load(b);
        EXPECT_EQ(first.width, second.width);
        EXPECT_EQ(first.height, second.height);
    }
}

TEST_F(MenuData, TheCoverLeavesTheExitButtonShowing) {
    const plat::Pixmap exit = Load("gfx/GUI/mainmenu/Exit.png");
    const plat::Pixmap cover = Load("gfx/gui/MainMenu/Cover.png");
    // Exit at (1124, 14), the cover at (1113, 0).
    const int dx = 1124 - 1113, dy = 14;
    // Exit pixel (x, y) lies under cover pixel (x + 11, y + 14), the difference between the two
    // places.
    int covered = 0;
    for (int y = 0; y < exit.height; ++y) {
        for (int x = 0; x < exit.width; ++x) {
            // Tests pixel centres against a circle 4 pixels inside the button's edge, so the
            // corners and the rim may be covered. At a width of 71 the radius is 31.5.
            if (std::hypot(x + 0.5 - exit.width / 2.0, y + 0.5 - exit.height / 2.0) > exit.width / 2.0 - 4)
                continue;
            // Fatal, since the next read would otherwise index outside the cover.
            ASSERT_LT(x + dx, cover.width);
            ASSERT_LT(y + dy, cover.height);
            // Even the faintest opacity counts as covering.
            covered += Alpha(cover.at(x + dx, y + dy)) > 0;
        }
    }
    EXPECT_EQ(covered, 0);
}

TEST_F(MenuData, TheBackdropsHaveNoMaskedPixels) {
    for (const char* path :
         {"gfx/gui/credits/back.jpg", "gfx/gui/MainMenu/TownBackdrop.jpg", "Splash/Splash0.jpg"}) {
        SCOPED_TRACE(path);
        const plat::Pixmap pic = Load(path);
        EXPECT_EQ(pic.width, 1366);
        EXPECT_EQ(pic.height, 768);
        int black = 0; // the default image flags would mask them out
        // The mask drops alpha, so 0xFF000000 counts as black and 0xFF000001 does not.
        for (const std::uint32_t p : pic.argb)
            black += (p & 0xFFFFFF) == 0;
        EXPECT_EQ(black, 0);
    }
}

TEST_F(MenuData, TheMenuTextsFitTheirBoxes) {
    const auto menu = Lines("MainMenu.txt");
    ASSERT_GE(menu.size(), 5u);
    for (const std::string& line : menu)
        EXPECT_FALSE(Trim(line).empty()) << "MainMenu.txt";
    // The greeting with a name of 13 wide letters, and the change button's caption.
    EXPECT_LE(Width(TCPlayerPanel, menu[2] + " " + std::string(13, 'W') + menu[3]), 690);
    EXPECT_LE(Width(TCPlayerPanel, menu[4]), 690);
    EXPECT_LE(Width(TCButtonStates24[0], menu[1]), 330);
    // The exit question in the question popup's box.
    const auto question = CreateFormatedText(menu[0], TCPopUpText->Font, 326, 0);
    // The height is the line count times one line's height: at 20 pixels a line, three lines just
    // fit and a fourth fails.
    EXPECT_LE(question->lines * question->OneHeight, 60);

    const auto options = Lines("Options.txt");
    ASSERT_GE(options.size(), 4u);
    // Each label stops before what stands to its right: the minus buttons, the tutorial switch,
    // the window's rim.
    const float room[] = {198 - 76 - 4, 198 - 76 - 4, 210 - 76 - 4, 444 - 256 - 12};
    // The room comes to 118, 118, 130 and 176 pixels. The last is reckoned from the window's width
    // of 444, which the picture table demands exactly.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(options[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(Trim(options[static_cast<std::size_t>(i)]).empty());
        EXPECT_LE(Width(TCOptionsText, options[static_cast<std::size_t>(i)]), room[i]);
    }
}

TEST_F(MenuData, TheProfileAndScoreTextsFitAndTheAutomaticNameCanBeStored) {
    const auto profiles = Lines("Profiles.txt");
    ASSERT_GE(profiles.size(), 2u);
    const auto question = CreateFormatedText(profiles[0], TCPopUpText->Font, 326, 0);
    EXPECT_LE(question->lines * question->OneHeight, 60);
    const std::string& name = profiles[1];
    EXPECT_FALSE(Trim(name).empty());
    // The same 13 letters as in the greeting measured for the main menu; a longer automatic name
    // could overrun that panel.
    EXPECT_LE(plat::Utf8Length(name), 13u);
    EXPECT_TRUE(IsStorableBlockValue(name));

    const auto scores = Lines("Scores.txt");
    ASSERT_GE(scores.size(), 3u);
    EXPECT_LE(Width(TCPopUpTitle, scores[0]), 280);
    // Set by hand for the two bare measurements below, as the title's style is still current.
    SetTextClass(TCScoresRow);
    // Rank and name share the row with a seven-digit score, with 8 pixels kept between them.
    EXPECT_LE(TextWidthTC("6. " + scores[2]) + TextWidthTC("9999999") + 8, 280);
}

TEST_F(MenuData, TheCreditsTitlesEndInABlankAndEveryLineFitsTheScreen) {
    const auto credits = Lines("credits.txt");
    ASSERT_FALSE(credits.empty());
    bool fonts = false;
    for (const std::string& line : credits) {
        SCOPED_TRACE(line);
        fonts = fonts || line.find("DejaVu") != std::string::npos;
        // Skipped before front and back, which are undefined on an empty string.
        if (line.empty()) continue;
        const bool title = line.front() == '#' || line.front() == '$';
        // A title loses its first and last character: the last is a blank kept for it.
        if (title) {
            EXPECT_EQ(line.back(), ' ');
        }
        const TextClassRef style = line.front() == '#'   ? TCCredits34
                                   : line.front() == '$' ? TCCredits42
                                                         : TCCredits24;
        // A title is measured with its marker and closing blank still on, so the check is slightly
        // stricter than the drawn text needs.
        EXPECT_LE(Width(style, line), 1024);
    }
    EXPECT_TRUE(fonts) << "the fonts are credited";
}

} // namespace
