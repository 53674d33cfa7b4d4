// Makes every figure the game draws: the vector figures of the story characters, the bosses and
// the stage 1 giant, the raster animations of the town's units, citizens and walkers, the unit
// shadows and the characters' positions file. The same program always writes the same bytes.
//   qv_make_figures <game folder>
#include "tools/figuregen/Figures.h"
#include "tools/figuregen/TextOut.h"
#include "tools/figuregen/Units.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace fig;

// Soft white ellipses the town tints black: small, medium and large.
void AddShadowJobs(const std::string& game, std::vector<std::function<bool()>>& jobs) {
    const int sizes[3][2] = {{40, 14}, {64, 20}, {112, 34}};
    for (int i = 0; i < 3; ++i) {
        const int w = sizes[i][0], h = sizes[i][1];
        const std::string path = game + "/gfx/animations/Shadow" + std::to_string(i + 1) + ".png";
        jobs.push_back([path, w, h] {
            return PaintPng(path, w, h, w / 2.0, h / 2.0, [w, h](cairo_t* cr) {
                Ellipse(cr, 0, 0, w / 2.0, h / 2.0);
                cairo_pattern_t* const p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
                cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.9);
                cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, 0.6);
                cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
                cairo_matrix_t m;
                cairo_matrix_init_scale(&m, 2.0 / w, 2.0 / h);
                cairo_pattern_set_matrix(p, &m);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                cairo_pattern_destroy(p);
            });
        });
    }
}

// Where each character stands in dialogs and where its bubble goes, from its figure's box. The
// file's x values count from the wide area's left edge, 171 left of the screen's.
bool WritePositions(const std::string& game, const std::vector<VectorFigure>& chars) {
    constexpr int kArea = 171;
    constexpr int kBubbleW = 440, kBubbleH = 150;
    TextOut out;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const VectorFigure& f = chars[i];
        const Box box = FigureBox(f, 0, 1, {"EYES", "LIPSA", "LIPSE", "LIPSU"});
        double headX, headY;
        NodeAnchor(f, "EYES", headX, headY);
        // Seat the bust so its head clears the top edge with a margin and its bottom reaches the
        // bottom edge.
        const int charY = static_cast<int>(std::lround(std::max(-box.y1 + 768, 28 - box.y0) - 768));
        const int leftX = static_cast<int>(std::lround(-box.x0 - 60));
        const int rightX = static_cast<int>(std::lround(1024 - box.x1 + 60));
        const int rootY = 768 + charY;
        const int talkY =
            std::clamp(static_cast<int>(std::lround(rootY + headY - kBubbleH * 0.9)), 8, 768 - kBubbleH);
        const int talkLeftX = leftX + 150;
        const int talkRightX = rightX - 150 - kBubbleW;
        out.Open("Char");
        out.Entry("id", Int(static_cast<int>(i) + 1));
        out.Entry("CharLeftX", Int(leftX + kArea));
        out.Entry("CharRightX", Int(rightX + kArea));
        out.Entry("CharY", Int(charY));
        out.Entry("TalkLeftX", Int(talkLeftX + kArea));
        out.Entry("TalkRightX", Int(talkRightX + kArea));
        out.Entry("TalkLeftY", Int(talkY));
        // The right bubble sits lower, so that two bubbles at once stay apart.
        out.Entry("TalkRightY", Int(std::min(talkY + 170, 768 - kBubbleH - 8)));
        out.Close();
    }
    return out.Write(game + "/Data/CharsPositions.txt");
}

} // namespace

int main(const int argc, char** const argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: qv_make_figures <game folder>\n");
        return 2;
    }
    const std::string game = argv[1];
    std::vector<VectorFigure> figures = MakeCharacters();
    const std::size_t characterCount = figures.size();
    for (VectorFigure& m : MakeMonsters())
        figures.push_back(std::move(m));
    figures.push_back(MakeGiant());

    std::vector<std::function<bool()>> jobs;
    for (VectorFigure& f : figures)
        AddPictureJobs(game, f, jobs);
    AddUnitJobs(game, jobs);
    AddShadowJobs(game, jobs);

    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::vector<std::thread> workers;
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
    for (unsigned t = 0; t < n; ++t)
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++)
                if (!jobs[i]()) failed = true;
        });
    for (std::thread& w : workers)
        w.join();

    bool ok = !failed;
    for (const VectorFigure& f : figures)
        ok = WriteFigureFiles(game, f) && ok;
    ok = WriteUnitFiles(game) && ok;
    // The positions file comes last: the build takes it as the sign that the run is complete.
    // The boxes are those of the painted pictures, known only now.
    const std::vector<VectorFigure> characters(figures.begin(), figures.begin() + characterCount);
    ok = ok && WritePositions(game, characters);
    if (!ok) {
        std::fprintf(stderr, "qv_make_figures: cannot write the figures under %s\n", game.c_str());
        return 1;
    }
    return 0;
}
