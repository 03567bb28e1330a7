#include <gtest/gtest.h>

#include "golden_image.h"
#include "run_zarvo.h"

namespace zarvo::e2e {
namespace {

// The demo asks its question 1.5 s after start-up; by frame 120 the pop-up menu has faded in.
TEST(Screenshot, TheDemoQuestionPopUpMatchesItsGoldenImage) {
    TempDataDir data;
    const auto shot = data.path / "pop_up.png";
    const RunResult run = RunZarvo("--headless --debug --screenshot 120:" + shot.string() + " --data-dir " + data.path.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[QV] - [UI] - Show Pop Up: Try Controls"), std::string::npos) << run.output;
    ExpectMatchesGolden(shot, "demo_pop_up.png");
}

}  // namespace
}  // namespace zarvo::e2e
