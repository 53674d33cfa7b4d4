/*
 * Turns the text file into styled lines and scrolls them upwards. OnSetup loads picture and lines
 * once, OnPrepare puts the text back below the screen, and every OnDraw paints at the current y
 * before moving it for the next frame.
 */
#include "screens/Credits.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/formats/TextFile.h"
#include "App/image/Mouse.h"
#include "App/shell/Crosser.h"
#include "App/shell/MenuHooks.h"
#include "platform/Draw.h"
#include "platform/Input.h"

#include <memory>

TCredits* Credits = nullptr;

float TCreditData::Draw(float top, float alpha) const {
    // Set before measuring, as the two measuring calls take no style themselves.
    SetTextClass(cl);
    const float width = TextWidthTC(txt), height = TextHeightTC();
    plat::CurrentPen().alpha = alpha;
    // Whole units are halved here: a width of 301 starts at 512 - 150 = 362.
    if (cl) cl->DrawTextXY(txt, static_cast<float>(512 - static_cast<int>(width) / 2), top);
    return height;
}

TCreditData MakeCreditData(std::string_view line) {
    TCreditData data{std::string(line), TCCredits24};
    if (line.empty() || (line.front() != '#' && line.front() != '$')) return data;
    // The last character goes whatever it is: "$Team$" shows as "Team", but "$Team" as "Tea".
    data.cl = line.front() == '#' ? TCCredits34 : TCCredits42;
    // A lone prefix leaves nothing rather than reaching before the line.
    data.txt = line.size() >= 2 ? std::string(line.substr(1, line.size() - 2)) : std::string();
    return data;
}

void TCredits::OnSetup() {
    img = LoadImgPath(GetBaseDir() + "gfx/gui/credits/back.jpg");
    if (img) SetImgHandle(*img, 171, 0);
    const auto file = LoadTxtFile(GetBaseDir() + "Local/" + LANG + "/txt/credits.txt");
    lista.clear();
    for (const std::string& line : file->txt)
        lista.push_back(MakeCreditData(line));
}

void TCredits::OnPrepare() {
    y = 768;
    // A target set beforehand is kept, and it also stays for later visits.
    if (!ScreenToGo) ScreenToGo = MainMenu;
}

void TCredits::OnDraw() {
    DrawBack();
    DrawCredits();
    UpdateMove();
}

void TCredits::DrawBack() const {
    plat::ResetPen();
    if (img) DrawImg(*img, 0, 0);
}

void TCredits::DrawCredits() {
    float top = y;
    // After the loop top is the end of the whole text, including a gap of 2 after each line.
    for (const TCreditData& line : lista)
        top += line.Draw(top, 1) + 2;
    plat::ResetPen();
    // Every line has left the top: they come again from below.
    if (top < 0) y = 800;
}

void TCredits::UpdateMove() {
    y -= FrameDelta;
}

void TCredits::Interface() {
    const bool key = plat::KeyHits(13) + plat::KeyHits(32) + plat::KeyHits(27) > 0;
    if (Mouse.leftPressed || key) GoToScreenNoPrepare(ScreenToGo, {});
}

void CreateCreditsScreen() {
    static std::unique_ptr<TCredits> screen;
    screen = std::make_unique<TCredits>();
    screen->Init(6, "Credits", true);
    Credits = screen.get();
}
