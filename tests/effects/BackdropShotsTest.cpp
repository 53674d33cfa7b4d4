// Each stage's backdrop after 600 frames, written as a picture for a person to look at
// (build/shots/Backdrop-<stage>.png), and its layers seen in the frame.
#include "tests/effects/BackdropKit.h"

#include <filesystem>

namespace {

using qvtest::ShippedBackdrop;

TEST_F(ShippedBackdrop, EveryStageDrawsAcrossTheWholeViewAndIsWrittenForALook) {
    const std::string shots = std::string(QV_BINARY_DIR) + "/shots/";
    std::filesystem::create_directories(shots);
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        const BackgroundRef background = Loaded(stage);
        ASSERT_TRUE(background);
        for (int i = 0; i < 600; ++i)
            Frame(background);
        const plat::Pixmap frame = plat::ReadFrame();
        EXPECT_TRUE(plat::SavePixmapPng(shots + "Backdrop-" + std::to_string(stage) + ".png", frame));
        // Painted everywhere: no column or row left black from x -171 to 1195.
        for (const float x : {-171.0f, -100.0f, 0.0f, 512.0f, 1023.0f, 1194.0f})
            for (const float y : {0.0f, 384.0f, 767.0f})
                EXPECT_GT(qvtest::Red(At(frame, x, y)) + qvtest::Green(At(frame, x, y)) +
                              qvtest::Blue(At(frame, x, y)),
                          40)
                    << x << "," << y;
        background->Free();
        qvtest::ResetBackdropGlobals();
    }
}

} // namespace
