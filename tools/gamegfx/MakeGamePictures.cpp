// Makes the level screen's pictures: the head-up panels and bars, the power-up buttons with their
// disk, lock, glow, icons and pointers, the level summary's window, the lose popup's window and the
// in-game menu. The same program always writes the same bytes.
//   qv_make_game_pictures <game folder> <font folder> <language>
#include "tools/gamegfx/Pictures.h"
#include "tools/m3gfx/Pictures.h"

#include <cstdio>
#include <string>

using namespace gamegfx;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: qv_make_game_pictures <game folder> <font folder> <language>\n", stderr);
        return 2;
    }
    const Fonts fonts{argv[2]};
    const std::string local = std::string("Local/") + argv[3] + "/gfx/";
    const std::string gui = "gfx/gui/mainGame/";
    Writer out(argv[1]);

    // The power-ups.
    const char* const looks[] = {"-Normal.png", "-Over.png", "-Disabled.png"};
    for (int i = 0; i < 6; ++i)
        for (int k = 0; k < 3; ++k)
            out.Png(gui + "PowerUp" + std::to_string(i) + looks[k], PowerUpButton(i, static_cast<Look>(k)));
    for (int id = 1; id <= 18; ++id)
        out.Png(gui + "Chip" + std::to_string(id) + ".png", m3gfx::ChipIcon(id, 32));
    out.Png(gui + "PowerUpRes.png", ResourceDisk());
    out.Png(gui + "Lock.png", Lock());
    out.Png(gui + "Light.png", ChargeLight());
    out.Png(gui + "Mode_Hammer.png", ModeCursor(0));
    out.Png(gui + "Mode_Potion.png", ModeCursor(1));
    out.Png(gui + "Mode_Book.png", ModeCursor(5));

    // The head-up panels.
    out.Png(local + "mainGame/TopPanel.png", TopPanel(fonts));
    out.Png(local + "mainGame/BonusPanel.png", BonusPanel(fonts, false));
    out.Png(local + "mainGame/BonusPanel2.png", BonusPanel(fonts, true));
    out.Png(local + "mainGame/InGameMenuButton.png", MenuButton(fonts));
    out.Png(gui + "BottomPanel.png", BottomPanel());
    out.Png(gui + "timeline.png", BarFill(false));
    out.Png(gui + "Lifeline.png", BarFill(true));
    out.Png("gfx/Effects/smallstar.png", SmallStar());
    out.Png(gui + "MonsterBar0.png", MonsterBarFrame());
    out.Png(gui + "MonsterBar1.png", MonsterBarFill());

    // The level summary, the lose popup and the in-game menu.
    out.Png(local + "Summary/StageResultWindow.png", SummaryWindow(fonts));
    out.Png("gfx/gui/summary/coin.png", Coin(24));
    out.Png("gfx/gui/Lose/Window.png", LoseWindow());
    out.Png(local + "inGameMenu/InGameMenuWindow.png", InGameMenuWindow(fonts));
    out.Png(local + "inGameMenu/InGameResumeButton.png", InGameMenuButton(fonts, "Resume", Green));
    out.Png(local + "inGameMenu/InGameRestartButton.png", InGameMenuButton(fonts, "Restart", Blue));
    out.Png(local + "inGameMenu/InGameOptionsButton.png", InGameMenuButton(fonts, "Options", Blue));
    out.Png(local + "inGameMenu/InGameToMenuButton.png", InGameMenuButton(fonts, "Main Menu", Red));

    // Written last: the build's marker.
    out.Png(gui + "LeftPanel.png", LeftPanel());
    return out.ok() ? 0 : 1;
}
