// Each stage's backdrop after 600 frames (fewer under the sanitizers), written as a picture for a person to look at
// (build/shots/Backdrop-<stage>.png), and painted across the whole view.
#include "tests/effects/BackdropKit.h"

#include <filesystem>

namespace {

// The fog and the falls are many turned, scaled pictures: the instrumented build draws fewer
// frames within its time.
#ifdef __SANITIZE_ADDRESS__
constexpr int kFrames = 100;
#else
constexpr int kFrames = 600;
#endif

class BackdropShot : public qvtest::ShippedBackdrop, public ::testing::WithParamInterface<int> {};

TEST_P(BackdropShot, DrawsAcrossTheWholeViewAndIsWrittenForALook) {
    const int stage = GetParam();
    const std::string shots = std::string(QV_BINARY_DIR) + "/shots/";
    std::filesystem::create_directories(shots);
    const BackgroundRef background = Loaded(stage);
    ASSERT_TRUE(background);
    for (int i = 0; i < kFrames; ++i)
        Frame(background);
    const plat::Pixmap frame = plat::ReadFrame();
    EXPECT_TRUE(plat::SavePixmapPng(shots + "Backdrop-" + std::to_string(stage) + ".png", frame));
    // Painted everywhere: nothing left black from x -171 to 1195.
    for (const float x : {-171.0f, -100.0f, 0.0f, 512.0f, 1023.0f, 1194.0f})
        for (const float y : {0.0f, 384.0f, 767.0f}) {
            const std::uint32_t p = At(frame, x, y);
            EXPECT_GT(qvtest::Red(p) + qvtest::Green(p) + qvtest::Blue(p), 40) << x << "," << y;
        }
    background->Free();
}

INSTANTIATE_TEST_SUITE_P(Stages, BackdropShot, ::testing::Range(1, 6));

} // namespace
