#include <gtest/gtest.h>

#include "run_zarvo.h"

namespace zarvo::e2e {
namespace {

// The first run reads no counter (its IsFirstRun), the second reads the first run's count.
TEST(SettingsRunCount, TwoRunsWithOneDataFolderCountOneThenTwo) {
    TempDataDir data;
    const std::string arguments = "--headless --frames 30 --debug --data-dir " + data.path.string();
    for (int run = 1; run <= 2; ++run) {
        const RunResult result = RunZarvo(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find("[QV] - [Settings] - Initialized"), std::string::npos) << result.output;
        EXPECT_EQ(StoredRuns(data.path), run) << "after run " << run;
    }
}

}  // namespace
}  // namespace zarvo::e2e
