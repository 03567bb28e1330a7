#include <gtest/gtest.h>

#include "golden_image.h"
#include "run_zarvo.h"

namespace zarvo::e2e {
namespace {

// Everything random in a run draws from the one seeded source, so a run is replayed exactly.
TEST(SeededRun, TwoRunsWithOneSeedGiveTheSameFrame) {
    TempDataDir data;
    const auto shoot = [&](const char* seed, const char* name) {
        TempDataDir runData;  // each run starts from the same (empty) data folder
        const auto shot = data.path / name;
        const RunResult run = RunZarvo("--headless --seed " + std::string(seed) + " --screenshot 90:" + shot.string() +
                                       " --data-dir " + runData.path.string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return shot;
    };
    ExpectSameImage(shoot("7", "first.png"), shoot("7", "second.png"));
    EXPECT_EQ(RunZarvo("--headless --seed seven").exitCode, 2);
}

}  // namespace
}  // namespace zarvo::e2e
