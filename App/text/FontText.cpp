/*
 * Breaks a text into lines that fit a width and draws them one below another, OneHeight apart.
 * CreateFormatedText measures and breaks once; the draw methods only place the stored lines.
 * DrawWithTextClass prefers images painted in the style, cached by PaintedFor, and draws a line
 * with the font when it has no image. Plain measuring and drawing share plat::CurrentPen(), so the
 * pen is set before use and stays changed afterwards.
 */
#include "App/text/FontText.h"

#include "App/formats/TextHelpers.h"
#include "App/text/TextStylePaint.h"

#include <cmath>
#include <cstdint>

namespace {

int HalfWidth(float width) {
    // Cuts to whole pixels before and after halving: 101.9 becomes 101, then 50.
    return static_cast<int>(width) / 2;
}

int Fixed(float v) {
    // Whole numbers make the cached looks compare exactly; 0.5 becomes 32768.
    return static_cast<int>(std::lround(v * 65536));
}

void PlainPen(const plat::FontRef& font) {
    plat::Pen& pen = plat::CurrentPen();
    pen.scale = {1, 1};
    pen.rotation = 0;
    pen.font = font;
}

} // namespace

// The returned reference holds only until the next call, which may erase or move the cached
// entries.
const std::vector<plat::ImageRef>& TFormatedText::PaintedFor(const TTextClass& style) {
    const auto colour = [](const RGBRef& c) {
        // Values are copied, not the reference, so a colour changed in place is painted anew. The
        // leading 1 tells a fully transparent black from no colour at all.
        return c ? std::array<int, 5>{1, Fixed(c->a), c->r, c->g, c->b} : std::array<int, 5>{};
    };
    const DimRef& s = style.Shadow;
    const StyleLook look{style.Font, colour(style.Color), colour(style.Outline),
                         s ? std::array<int, 4>{1, Fixed(s->w), Fixed(s->x), Fixed(s->y)}
                           : std::array<int, 4>{}};
    for (const PaintedLines& p : painted_) {
        if (p.look == look && p.texts == texts) return p.images;
    }
    // A text button alternates between its four state styles.
    if (painted_.size() >= 4) painted_.erase(painted_.begin());
    PaintedLines p{look, texts, {}};
    for (const std::string& line : texts)
        p.images.push_back(PaintStyledText(style, line));
    painted_.push_back(std::move(p));
    return painted_.back().images;
}

void TFormatedText::DrawWithTextClass(float x, float y, const TextClassRef& style, int alignment) {
    SetTextClass(style);
    if (alignment < 0 || alignment > 2) return;
    const std::vector<plat::ImageRef>* const painted =
        style && HasTextRasteriser() && PenDrawsPaintedText() ? &PaintedFor(*style) : nullptr;
    float lineY = y;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& line = texts[i];
        float lineX = x;
        if (alignment == 1) {
            lineX = x + static_cast<float>(Width) * 0.5f - static_cast<float>(HalfWidth(TextWidthTC(line)));
        } else if (alignment == 2) {
            lineX = x + static_cast<float>(Width) - TextWidthTC(line);
        }
        if (painted && (*painted)[i]) {
            DrawPaintedText(*style, *(*painted)[i], lineX, lineY);
        } else {
            DrawTextTC(line, lineX, lineY);
        }
        lineY += static_cast<float>(OneHeight);
    }
}

void TFormatedText::Draw(float x, float y, bool centred) {
    PlainPen(font);
    float lineY = y;
    for (const std::string& line : texts) {
        const float lineX =
            centred ? x + static_cast<float>(Width / 2 - HalfWidth(plat::TextWidth(line))) : x;
        plat::DrawText(line, lineX, lineY);
        lineY += static_cast<float>(OneHeight);
    }
}

void TFormatedText::DrawOutLined(float x, float y, int r, int g, int b) {
    PlainPen(font);
    plat::Pen& pen = plat::CurrentPen();
    const auto drawLines = [this](float lineX, float lineY) {
        for (const std::string& line : texts) {
            plat::DrawText(line, lineX, lineY);
            lineY += static_cast<float>(OneHeight);
        }
    };
    static constexpr float kOffsets[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    // The black copies go first, one pixel out along each diagonal, so the coloured text drawn
    // last covers their middle and leaves a rim.
    pen.r = pen.g = pen.b = 0;
    for (const auto& offset : kOffsets)
        drawLines(x + offset[0], y + offset[1]);
    pen.r = static_cast<std::uint8_t>(r);
    pen.g = static_cast<std::uint8_t>(g);
    pen.b = static_cast<std::uint8_t>(b);
    drawLines(x, y);
}

int TFormatedText::CountHeight() {
    Height = lines * OneHeight;
    return Height;
}

std::vector<std::string> BreakWordsIntoLines(const std::vector<std::string>& words, float width,
                                             const TTextWidthFn& measure) {
    std::vector<std::string> lines;
    if (words.empty()) return lines;
    std::string current = words.front();
    std::string candidate;
    for (std::size_t i = 1; i < words.size(); ++i) {
        candidate.assign(current).append(" ").append(words[i]);
        // With one unit per letter and a width of 10, "a bb ccc" measures 8 and stays together;
        // adding "dddd" makes 13, so that word starts the next line.
        if (measure(candidate) <= width) {
            current.swap(candidate);
        } else {
            lines.push_back(std::move(current));
            current = words[i];
        }
    }
    // The loop stores a line only when the next word does not fit, so the last one is still
    // waiting here.
    lines.push_back(std::move(current));
    return lines;
}

FormatedTextRef CreateFormatedText(std::string_view text, const plat::FontRef& font, int width,
                                   int extraHeight) {
    auto formatted = std::make_shared<TFormatedText>();
    const TStringList words = SplitWords(text);
    if (words.empty()) {
        // Font, Width and OneHeight keep their defaults in this case, so Height comes out as 0.
        formatted->texts.emplace_back(text);
    } else {
        plat::Pen& pen = plat::CurrentPen();
        pen.scale = {1, 1};
        // Must come before the line height and the widths are asked for, since those calls measure
        // with the pen's font.
        pen.font = font;
        formatted->OneHeight = extraHeight + static_cast<int>(plat::FontLineHeight());
        formatted->font = font;
        formatted->Width = width;
        formatted->texts = BreakWordsIntoLines(words, static_cast<float>(width),
                                               [](std::string_view s) { return plat::TextWidth(s); });
    }
    formatted->lines = static_cast<int>(formatted->texts.size());
    // Needs lines and OneHeight set first: 3 lines of height 20 with 4 extra give 72.
    formatted->CountHeight();
    return formatted;
}
