#include <gtest/gtest.h>

#include "golden_image.h"
#include "run_zarvo.h"

namespace zarvo::e2e {
namespace {

TEST(Screenshot, TheDemoMenuMatchesItsGoldenImagePixelForPixel) {
    TempDataDir data;
    const auto shot = data.path / "menu.png";
    const RunResult run = RunZarvo("--headless --screenshot 30:" + shot.string() + " --data-dir " + data.path.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectMatchesGolden(shot, "demo_menu.png");
}

TEST(Screenshot, AHeadlessRunWithoutAFrameCountEndsByItselfAndKeepsItsLastFrame) {
    TempDataDir data;
    const RunResult run = RunZarvo("--headless --data-dir " + data.path.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto shot = data.path / "last-frame.png";
    EXPECT_NE(run.output.find(shot.string()), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::is_regular_file(shot));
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
