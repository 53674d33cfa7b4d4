/*
 * Checks the font cache, the ready-made text styles and the way a style draws its layers. The
 * cache, the base directory BDIR, the pen and the current style are global. Tests that count cache
 * entries therefore clear it first, and those that move BDIR put it back at the end. The drawing
 * tests first measure a glyph's stem on the frame, then probe single pixels at known distances
 * from it to see which layer covers them.
 */
#include "App/base/Paths.h"
#include "App/text/Fonts.h"
#include "App/text/TextStyles.h"
#include "tests/App/ImgCanvas.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

TEST(FontCache, OneFontPerPathAndSize) {
    // The cache outlives a single test, and the exact sizes expected below hold only from an empty
    // start.
    FontCache.clear();
    qvtest::TempDir dir;
    dir.write("gfx/font2.ttf", qvtest::ReadAll(kSans));
    const plat::FontRef a = GetFont(dir / "gfx/font2.ttf", 24);
    ASSERT_TRUE(a);
    // Comparing the references shows that the second call returned the cached font instead of
    // loading another.
    EXPECT_EQ(GetFont(dir / "gfx/font2.ttf", 24), a);
    EXPECT_EQ(GetFontAt(dir / "GFX/FONT2.TTF", 24), a) << "paths compare upper-cased";
    const plat::FontRef b = GetFont(dir / "gfx/font2.ttf", 32);
    ASSERT_TRUE(b);
    EXPECT_NE(b, a);
    // Two sizes make two entries; the upper-case spelling of the path added none.
    EXPECT_EQ(FontCache.size(), 2u);

    EXPECT_FALSE(GetFont(dir / "gfx/none.ttf", 24)) << "text then draws in the built-in font";
    EXPECT_FALSE(GetFont(dir / "gfx/none.ttf", 24));
    // The failed load keeps an entry of its own, 2 + 1 = 3, and the second request for it adds
    // nothing.
    EXPECT_EQ(FontCache.size(), 3u) << "a missing file is tried once";

    plat::CurrentPen().font = a;
    EXPECT_GT(plat::TextWidth("Ag"), 0);
    FontCache.clear();
}

TEST(TextStyles, MadeAtStartWithTheirFontsAndColours) {
    FontCache.clear();
    qvtest::TempDir dir;
    dir.write("gfx/font2.ttf", qvtest::ReadAll(kSans));
    dir.write("gfx/font.ttf", qvtest::ReadAll(kSerif));
    const std::string savedBase = BDIR;
    // The trailing slash is needed because relative names such as gfx/font.ttf are appended
    // directly to BDIR.
    BDIR = dir.path() + "/";
    CreateTextStyles();

    // A set drops duplicates, so a size of 33 proves that these 33 styles are separate objects.
    // Two names sharing one style would lower the count.
    const std::set<TextClassRef> all = {TCShopDescription,   TCShopTitle,
                                        TCShopPrice,         TCPopUpText,
                                        TCProfileName,       TCTitle48,
                                        TCStoryText,         TCOptionsText,
                                        TCPopUpTitle,        TCProfileEntry,
                                        TCProfileOver,       TCYellow24,
                                        TCButtonStates32[0], TCButtonStates32[1],
                                        TCButtonStates32[2], TCButtonStates32[3],
                                        TCOutlined24,        TCWhite20,
                                        TCCredits24,         TCCredits34,
                                        TCCredits42,         TCTalk,
                                        TCSummaryCounter,    TCSummaryTotal,
                                        TCTipText,           TCPlayerPanel,
                                        TCButtonStates24[0], TCButtonStates24[1],
                                        TCButtonStates24[2], TCButtonStates24[3],
                                        TCHudText,           TCTownButtonPrice,
                                        TCScoresRow};
    EXPECT_EQ(all.size(), 33u);
    EXPECT_FALSE(all.count(nullptr));
    // This name shares the yellow button style's object, which is why it is not in the set above:
    // a change made through one name shows through the other.
    EXPECT_EQ(TCHudGold, TCButtonStates32[0]);
    // Many styles share a font, so 33 styles need just 11 + 1 = 12 entries.
    EXPECT_EQ(FontCache.size(), 12u) << "font2 at 11 sizes and font at 29";

    // A sample of the styles. The shadow column is the shadow's strength, stored in the w of its
    // dimensions, while its offset is 2, 2 wherever there is one.
    const struct {
        const TextClassRef& style;
        const char* file;
        int size;
        int r, g, b;
        bool outline;
        float shadow; // 0: none
    } cases[] = {
        {TCStoryText, "gfx/font.ttf", 29, 255, 255, 255, false, 0},
        {TCShopPrice, "gfx/font2.ttf", 24, 255, 255, 0, false, 0.5f},
        {TCProfileOver, "gfx/font2.ttf", 32, 255, 200, 100, false, 0},
        {TCButtonStates32[0], "gfx/font2.ttf", 32, 255, 255, 0, false, 0.5f},
        {TCButtonStates32[1], "gfx/font2.ttf", 32, 255, 255, 255, false, 0.5f},
        {TCButtonStates32[2], "gfx/font2.ttf", 32, 255, 0, 0, false, 0.5f},
        {TCButtonStates32[3], "gfx/font2.ttf", 32, 100, 100, 100, false, 0.5f},
        {TCButtonStates24[3], "gfx/font2.ttf", 24, 100, 100, 100, false, 0.5f},
        {TCCredits42, "gfx/font2.ttf", 42, 100, 255, 255, true, 0.5f},
        {TCTalk, "gfx/font2.ttf", 18, 0, 0, 0, false, 0},
        {TCSummaryTotal, "gfx/font2.ttf", 30, 255, 255, 0, false, 0.25f},
        {TCHudText, "gfx/font2.ttf", 16, 255, 255, 255, false, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.size));
        // This lookup returns the cached font, so equal references mean the same path and size.
        EXPECT_EQ(c.style->Font, GetFont(BDIR + c.file, c.size));
        ASSERT_TRUE(c.style->Color);
        EXPECT_EQ(c.style->Color->r, c.r);
        EXPECT_EQ(c.style->Color->g, c.g);
        EXPECT_EQ(c.style->Color->b, c.b);
        // Alpha runs from 0 to 1, unlike the colour channels, which run to 255.
        EXPECT_EQ(c.style->Color->a, 1);
        EXPECT_EQ(static_cast<bool>(c.style->Outline), c.outline);
        if (c.outline) {
            EXPECT_EQ(c.style->Outline->r + c.style->Outline->g + c.style->Outline->b, 0);
        }
        ASSERT_EQ(static_cast<bool>(c.style->Shadow), c.shadow > 0);
        if (c.style->Shadow) {
            EXPECT_EQ(c.style->Shadow->x, 2);
            EXPECT_EQ(c.style->Shadow->y, 2);
            // Exact comparison works here because 0.5 and 0.25 have exact binary forms.
            EXPECT_EQ(c.style->Shadow->w, c.shadow);
        }
    }
    BDIR = savedBase;
    FontCache.clear();
}

TEST(TextStyles, ShippedFontsLoadAtEverySize) {
    FontCache.clear();
    const std::string savedBase = BDIR;
    // Points at the game's own directory instead of a temporary one, so the font files it holds
    // are the ones under test.
    BDIR = std::string(QV_GAME_DIR) + "/";
    CreateTextStyles();
    ASSERT_EQ(FontCache.size(), 12u);
    for (const auto& entry : FontCache) {
        // A failed load leaves an entry with a null font, so the entry count above does not prove
        // that the files were readable.
        ASSERT_TRUE(entry->font) << entry->url << " at " << entry->size;
        plat::CurrentPen().font = entry->font;
        // The sample includes an accented letter and a sharp s besides plain ones.
        EXPECT_GT(plat::TextWidth("Ag\u00e9\u00df"), 0) << entry->url;
        EXPECT_GE(plat::FontLineHeight(), entry->size) << entry->url;
    }
    for (const TextClassRef& style : {TCStoryText, TCHudText, TCTitle48, TCButtonStates24[3]})
        EXPECT_TRUE(style->Font);
    BDIR = savedBase;
    FontCache.clear();
}

TEST(TextStyles, NewCopyAndArray) {
    // A default-made style is white, 3 x 255 = 765, whereas the elements of NewTextClassArray
    // below have no colour at all.
    const TTextClass plain;
    ASSERT_TRUE(plain.Color);
    EXPECT_EQ(plain.Color->r + plain.Color->g + plain.Color->b, 765);
    EXPECT_FALSE(plain.Font || plain.Outline || plain.Shadow);

    const TextClassRef style = NewTextClass(nullptr, NewRGB(1, 2, 3), NewRGB(4, 5, 6), NewDim(2, 2, 0.5f, 0));
    const TextClassRef copy = style->Copy();
    ASSERT_TRUE(copy->Color && copy->Outline && copy->Shadow);
    // The copy is deep for these parts, so recolouring a copied style cannot change the one it
    // came from.
    EXPECT_NE(copy->Color, style->Color) << "its own colour, outline and shadow";
    EXPECT_NE(copy->Shadow, style->Shadow);
    EXPECT_EQ(copy->Outline->b, 6);
    EXPECT_EQ(copy->Shadow->w, 0.5f);

    const auto array = NewTextClassArray(3);
    ASSERT_EQ(array.size(), 3u);
    for (const auto& s : array)
        EXPECT_FALSE(s->Color || s->Outline || s->Shadow || s->Font);
}

// Styles drawn on a white page with a crisp vertical stem ("I" of a sans font at 40 pixels).
class StyleDrawing : public qvtest::Canvas {
protected:
    // Measures the stem once per test and leaves a white page and a reset pen. Tests rely on the
    // bounds found here, so they must draw at the same kX, kY and with the same font.
    void SetUp() override {
        Canvas::SetUp();
        font = plat::LoadFont(kSans, 40);
        ASSERT_TRUE(font);
        // A body-only drawing on black finds the stem's fully covered columns and rows.
        const TextClassRef body = NewTextClass(font, NewRGB(255, 255, 255), nullptr, nullptr);
        body->DrawTextXY("I", kX, kY);
        const plat::Pixmap frame = plat::ReadFrame();
        // The threshold of 250 leaves out the soft, partly covered edge pixels.
        const qvtest::LitBox full = qvtest::FindLit(frame, 250);
        ASSERT_FALSE(full.Empty());
        left = full.left;
        right = full.right;
        top = full.top;
        bottom = full.bottom;
        // The bounds are inclusive, so a difference of 2 means three columns.
        ASSERT_GE(right - left, 2) << "a stem at least three pixels wide";
        midY = (top + bottom) / 2;
        plat::Clear(255, 255, 255);
        // Drawing with a style leaves its font in the pen, so the pen is reset before the test
        // starts.
        plat::ResetPen();
    }

    // Green body, red outline and black shadow, so a pixel's colour tells which layer covers it. A
    // part not asked for is null and is not drawn.
    TextClassRef Style(bool colour, bool outline, float shadow) const {
        return NewTextClass(font, colour ? NewRGB(0, 255, 0) : nullptr, outline ? NewRGB(255, 0, 0) : nullptr,
                            shadow > 0 ? NewDim(2, 2, shadow, 0) : nullptr);
    }

    static constexpr float kX = 20, kY = 20;
    plat::FontRef font;
    int left = 0, right = 0, top = 0, bottom = 0, midY = 0;
};

TEST_F(StyleDrawing, ShadowThenOutlineThenBody) {
    Style(true, true, 1)->DrawTextXY("I", kX, kY);
    const plat::Pixmap frame = plat::ReadFrame();
    const std::uint32_t core = frame.at((left + right) / 2, midY);
    EXPECT_EQ(qvtest::Green(core), 255) << "the body on top";
    EXPECT_EQ(qvtest::Red(core), 0);
    // One pixel left of the stem only the outline copy drawn at x - 1 covers.
    const std::uint32_t edge = frame.at(left - 1, midY);
    // Bounds instead of exact values leave room for the body's own soft edge, which may add a
    // little green here.
    EXPECT_GE(qvtest::Red(edge), 200);
    EXPECT_LE(qvtest::Green(edge), 60);
    // Two below and two right of the stem only the shadow reaches.
    const std::uint32_t shade = frame.at((left + right) / 2 + 2, bottom + 2);
    EXPECT_LE(std::max({qvtest::Red(shade), qvtest::Green(shade), qvtest::Blue(shade)}), 40);
}

TEST_F(StyleDrawing, LayersFadeWithTheCurrentAlpha) {
    plat::CurrentPen().alpha = 0.5f;
    // A red of 10 would show in the body if the pen's colour leaked into the style's.
    plat::CurrentPen().r = 10;
    Style(true, false, 0.5f)->DrawTextXY("I", kX, kY);
    EXPECT_EQ(plat::CurrentPen().alpha, 0.5f) << "alpha and colour restored";
    EXPECT_EQ(plat::CurrentPen().r, 10);
    EXPECT_EQ(plat::CurrentPen().font, font) << "the style's font stays set";
    const plat::Pixmap frame = plat::ReadFrame();
    // Shadow alone: black at 0.5 x 0.5 over white.
    const std::uint32_t shade = frame.at((left + right) / 2 + 2, bottom + 2);
    // A strength of 0.5 x 0.5 = 0.25 leaves 0.75 of the white page: 255 x 0.75 is about 191.
    EXPECT_NEAR(qvtest::Red(shade), 191, 4);
    // Body alone at 0.5: green over white, and never tinted by the pen's colour.
    const std::uint32_t core = frame.at(left, midY);
    // The shadow starts two columns further right, so it does not darken this one. Red is half of
    // 255, about 128; green is 255 in both body and page and so stays full.
    EXPECT_NEAR(qvtest::Red(core), 128, 4);
    EXPECT_EQ(qvtest::Green(core), 255);
}

TEST_F(StyleDrawing, WithoutColourOnlyOutlineAndShadow) {
    Style(false, true, 1)->DrawTextXY("I", kX, kY);
    const plat::Pixmap frame = plat::ReadFrame();
    const std::uint32_t core = frame.at((left + right) / 2, midY);
    // The copies shifted left and right by one pixel overlap in the middle of a stem at least
    // three pixels wide.
    EXPECT_GE(qvtest::Red(core), 250) << "the outline copies cover the stem; no body over them";
    EXPECT_EQ(qvtest::Green(core), 0);

    plat::Clear(255, 255, 255);
    NewTextClassArray(1)[0]->DrawTextXY("I", kX, kY);
    const plat::Pixmap blank = plat::ReadFrame();
    for (const std::uint32_t p : blank.argb)
        ASSERT_EQ(p & 0xFFFFFF, 0xFFFFFFu) << "a style with nothing draws nothing";
}

TEST_F(StyleDrawing, CurrentStyleDrawsAndMeasures) {
    const TextClassRef style = Style(true, false, 0);
    SetTextClass(style);
    // With the pen's font removed, the measuring call itself has to set the style's font.
    plat::CurrentPen().font = nullptr;
    EXPECT_EQ(TextWidthTC("III"), 3 * TextWidthTC("I"));
    EXPECT_EQ(plat::CurrentPen().font, font);
    EXPECT_EQ(TextHeightTC(), plat::FontLineHeight());
    DrawTextTC("I", kX, kY);
    // The page has a red of 255, so a red of 0 shows that the green body covered this pixel.
    EXPECT_EQ(qvtest::Red(plat::ReadFrame().at(left, midY)), 0);

    // Removes the global current style, which also keeps it from reaching later tests. The pen
    // still holds the font set above, so the next drawing uses the same glyph.
    SetTextClass(nullptr);
    plat::Clear(255, 255, 255);
    plat::CurrentPen().r = 0;
    plat::CurrentPen().g = 0;
    plat::CurrentPen().b = 255;
    DrawTextTC("I", kX, kY);
    const std::uint32_t plain = plat::ReadFrame().at(left, midY);
    EXPECT_EQ(qvtest::Blue(plain), 255) << "no style: the pen as it is";
    EXPECT_EQ(qvtest::Red(plain), 0);
}

} // namespace
