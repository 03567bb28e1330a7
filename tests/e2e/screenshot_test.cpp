#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/bitmap.h"
#include "run_zarvo.h"

namespace zarvo::e2e {
namespace {

// Set ZARVO_UPDATE_GOLDEN=1 to replace the golden image with what the build draws now.
TEST(Screenshot, TheDemoMenuMatchesItsGoldenImagePixelForPixel) {
    TempDataDir data;
    const auto shot = data.path / "menu.png";
    const RunResult run = RunZarvo("--headless --screenshot 30:" + shot.string() + " --data-dir " + data.path.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::filesystem::path golden = std::filesystem::path(ZARVO_TEST_DATA) / "golden" / "demo_menu.png";
    if (std::getenv("ZARVO_UPDATE_GOLDEN")) {
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "golden image written to " << golden;
    }
    const auto actual = engine::Bitmap::LoadPng(shot.string());
    const auto expected = engine::Bitmap::LoadPng(golden.string());
    ASSERT_TRUE(actual && expected);
    ASSERT_EQ(actual->Width(), expected->Width());
    ASSERT_EQ(actual->Height(), expected->Height());
    int differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < actual->Height(); ++y) {
        for (int x = 0; x < actual->Width(); ++x) {
            if (actual->Pixel(x, y) == expected->Pixel(x, y)) continue;
            if (differing++ == 0) firstX = x, firstY = y;
        }
    }
    EXPECT_EQ(differing, 0) << "first difference at (" << firstX << ", " << firstY << "); the shot is " << shot;
}

TEST(Screenshot, BadRequestsAreRefused) {
    TempDataDir data;
    EXPECT_EQ(RunZarvo("--headless --screenshot 0:x.png").exitCode, 2);
    EXPECT_EQ(RunZarvo("--headless --screenshot 30").exitCode, 2);
    EXPECT_EQ(RunZarvo("--headless --screenshot 5: ").exitCode, 2);
    const RunResult unwritable =
        RunZarvo("--headless --screenshot 2:/nonexistent-folder/shot.png --data-dir " + data.path.string());
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.output.find("could not be written"), std::string::npos) << unwritable.output;
    // A frame past --frames is never reached.
    EXPECT_EQ(RunZarvo("--headless --frames 3 --screenshot 9:" + (data.path / "late.png").string() + " --data-dir " +
                       data.path.string())
                  .exitCode,
              1);
}

}  // namespace
}  // namespace zarvo::e2e
