#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "golden_image.h"
#include "run_zarvo.h"

namespace zarvo::e2e {
namespace {

// A headless run that draws every frame redraws only what changed since the frame before; the
// frame it shows must be the one a run drawing that frame alone (a full redraw) shows.
struct Case {
    const char* name;
    int frame;
    const char* script;
};

class RetainedDrawing : public testing::TestWithParam<Case> {};

std::filesystem::path Shoot(const TempDataDir& data, const Case& c, bool everyFrame) {
    const auto shot = data.path / (everyFrame ? "every.png" : "alone.png");
    const auto input = data.path / "input.txt";
    std::ofstream(input) << c.script;
    std::string arguments = "--headless --seed 3 --input " + input.string() + " --screenshot " +
                            std::to_string(c.frame) + ":" + shot.string() + " --data-dir " + data.path.string() +
                            (everyFrame ? "/every" : "/alone");
    if (everyFrame) arguments += " --draw-every-frame";
    const RunResult run = RunZarvo(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return shot;
}

TEST_P(RetainedDrawing, AFrameDrawnAfterEveryOtherMatchesTheSameFrameDrawnAlone) {
    TempDataDir data;
    const auto every = Shoot(data, GetParam(), true);
    const auto alone = Shoot(data, GetParam(), false);
    ExpectSameImage(every, alone);
}

// The menu as it comes in and idles; a run with the player dragged about, its rockets, trails,
// hits and floating numbers.
INSTANTIATE_TEST_SUITE_P(
    Screens, RetainedDrawing,
    testing::Values(Case{"MenuComingIn", 25, ""}, Case{"MenuIdle", 150, ""},
                    Case{"RunUnderWay", 420, "30 down 540 1560\n120 move 300 1400\n240 move 800 1500\n"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarvo::e2e
