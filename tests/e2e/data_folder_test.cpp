// One data folder, one running game; the signals that end a game from outside still save it.

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "run_zarvo.h"
#include "running_game.h"

namespace zarvo::e2e {
namespace {

// A headless game beside the test, started with --debug so that its start-up can be seen.
RunningGame Started(const std::filesystem::path& dataDir) {
    return RunningGame({"--headless", "--frames", "100000000", "--debug", "--data-dir", dataDir.string()});
}

constexpr const char* kStarted = "[QV] - [Core] - Initialization Done";

TEST(DataFolder, ASecondGameOnTheFolderSaysOneIsRunningAndLeavesItsProgressAlone) {
    TempDataDir data;
    RunningGame first = Started(data.path);
    ASSERT_TRUE(first.WaitFor(kStarted)) << first.Output();

    const RunResult second = RunZarvo("--headless --frames 5 --data-dir " + data.path.string());
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.output.find("another game is already running with the data folder " + data.path.string()),
              std::string::npos)
        << second.output;

    EXPECT_EQ(first.StopWith(SIGTERM), 0) << first.Output();
    EXPECT_EQ(StoredRuns(data.path), 1);
    // Free again once the first game has gone.
    EXPECT_EQ(RunZarvo("--headless --frames 5 --data-dir " + data.path.string()).exitCode, 0);
    EXPECT_EQ(StoredRuns(data.path), 2);
}

TEST(DataFolder, EverySignalThatEndsAGameFromOutsideSavesIt) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        TempDataDir data;
        RunningGame game = Started(data.path);
        ASSERT_TRUE(game.WaitFor(kStarted)) << game.Output();
        EXPECT_EQ(game.StopWith(signal), 0) << game.Output();
        EXPECT_EQ(StoredRuns(data.path), 1);
    }
}

}  // namespace
}  // namespace zarvo::e2e
