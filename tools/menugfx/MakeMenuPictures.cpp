// Makes the pictures of the main menu, the options, the profiles, the name entry, the question,
// the score table, the credits and the splash. The same program always writes the same bytes.
//   qv_make_menu_pictures <game folder> <font folder> <language>
#include "tools/menugfx/Parts.h"

#include <cstdio>
#include <string>

using namespace menugfx;

// Opens the fonts, then paints the pictures one by one and hands each to the writer. Nothing here
// checks a single write; the writer is asked once at the end, so a failed picture shows up only in
// the exit code. That code is 2 for a wrong number of arguments, 1 when the writer reports a
// failure and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: qv_make_menu_pictures <game folder> <font folder> <language>\n", stderr);
        return 2;
    }
    const Fonts fonts{argv[2]};
    // The language picks the folder only; the words themselves stand in the calls below. Pictures
    // with words go under this folder, except the splash card, and wordless ones go under gfx/gui.
    const std::string local = std::string("Local/") + argv[3] + "/gfx/";
    Writer out(argv[1]);

    // The main menu.
    out.Png("gfx/gui/MainMenu/WelcomePanel.png", WelcomePanel());
    out.Png("gfx/gui/MainMenu/menupanel.png", MenuPanel());
    out.Png("gfx/gui/MainMenu/Exit.png", ExitButton());
    out.Png("gfx/gui/MainMenu/Cover.png", ExitCover());
    out.Jpeg("gfx/gui/MainMenu/TownBackdrop.jpg", TownBackdrop());
    // At 100 px high this button gets the 5 px rim; the 40 px ones below get 3 px.
    out.Png(local + "mainmenu/playbutton.png", Button(fonts, 200, 100, Green, "Play"));
    out.Png(local + "mainmenu/OptionsButton.png", Button(fonts, 166, 40, Blue, "Options"));
    out.Png(local + "mainmenu/HighScoresButton.png", Button(fonts, 152, 40, Blue, "High Scores"));
    const Letters gold{m3gfx::Col(255, 242, 170), m3gfx::Col(222, 135, 25), m3gfx::Col(60, 26, 6), 6, 4};
    const Letters fire{m3gfx::Col(255, 220, 120), m3gfx::Col(200, 40, 20), m3gfx::Col(60, 10, 4), 4, 3};
    const Letters silver{m3gfx::Col(255, 255, 255), m3gfx::Col(180, 200, 235), m3gfx::Col(20, 28, 70), 3, 3};
    // The logo is written as four pieces, each lettered on its own canvas with its own size and
    // colours.
    out.Png(local + "mainmenu/logo-0.png", Lettered(fonts.Serif(), "Quorvane", 130, 620, 190, gold));
    out.Png(local + "mainmenu/logo-1.png", Lettered(fonts.Serif(), "II", 80, 64, 100, fire));
    out.Png(local + "mainmenu/logo-2.png", Lettered(fonts.SerifItalic(), "Return to", 44, 380, 70, silver));
    out.Png(local + "mainmenu/logo-3.png", Lettered(fonts.SerifItalic(), "Varnholm", 44, 380, 70, silver));

    // The options.
    out.Png(local + "options/optionsWindow.png", Window(fonts, 444, 262, "Options"));
    out.Png(local + "options/WindowOkButton.png", Button(fonts, 112, 40, Green, "OK"));
    out.Png(local + "options/CreditsButton.png", Button(fonts, 150, 40, Blue, "Credits"));
    out.Png("gfx/gui/options/off.png", Switch(false));
    out.Png("gfx/gui/options/on.png", Switch(true));
    out.Png("gfx/gui/options/VolumeMinusButton0.png", VolumeStep(false));
    out.Png("gfx/gui/options/VolumePlusButton0.png", VolumeStep(true));
    out.Png("gfx/gui/options/Bar0.png", BarTrough());
    out.Png("gfx/gui/options/Bar1.png", BarFill());

    // The profiles, the name entry, the question and the score table.
    Picture profiles = Window(fonts, 468, 382, "Players");
    // Inset changes the window in place, so it has to come before the write. The box is 320 x 260,
    // 20 px wider than the 300 px row that NameSelection frames.
    Inset(profiles, 76, 66, 396, 326, 14);
    out.Png(local + "Profiles/Window.png", profiles);
    // Kept in a variable because the greyed twin is made from the same picture, so both match in
    // size and shape.
    const Picture newButton = Button(fonts, 105, 40, Gold, "New");
    const Picture deleteButton = Button(fonts, 105, 40, Red, "Delete");
    out.Png(local + "Profiles/NewButton.png", newButton);
    out.Png(local + "Profiles/NewButton0.png", Greyed(newButton));
    out.Png(local + "Profiles/DeleteButton.png", deleteButton);
    out.Png(local + "Profiles/DeleteButton0.png", Greyed(deleteButton));
    out.Png("gfx/gui/Profiles/NameListSelection.png", NameSelection());
    Picture enterName = Window(fonts, 466, 220, "Enter your name");
    // A single-line field of 360 x 56, again sunk before the window is written.
    Inset(enterName, 54, 76, 414, 132, 12);
    out.Png(local + "EnterName/AddNameWindow.png", enterName);
    out.Png(local + "EnterName/ButtonCancel.png", Button(fonts, 112, 40, Red, "Cancel"));
    // No title is passed, so the window carries no words and its path needs no language.
    out.Png("gfx/gui/YesOrNo/ConfirmWindow.png", Window(fonts, 408, 182));
    out.Png("gfx/gui/Scores/InfoWindow.png", ScoresWindow(fonts));

    // The credits and the splash.
    out.Jpeg("gfx/gui/credits/back.jpg", CreditsBack());
    out.Jpeg("Splash/Splash0.jpg", SplashCard(fonts));
    return out.ok() ? 0 : 1;
}
