#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "golden_image.h"
#include "run_zarvo.h"

namespace zarvo::e2e {
namespace {

// A time zone in which it is now `hour` o'clock (within the hour), so that the themes' day and
// night follow the test, not the time it runs at. POSIX offsets count west of UTC.
std::string TimeZoneAt(int hour) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return "ZZZ" + std::to_string(utc.tm_hour - hour);
}

// Frame `frame` of a seeded run at `hour` o'clock, with the scripted input `script` (none when
// empty), against the golden image `golden`.
void ExpectScreen(const std::string& golden, int hour, int frame, const std::string& script = {}) {
    TempDataDir data;
    const auto shot = data.path / golden;
    std::string arguments = "--headless --seed 7 --screenshot " + std::to_string(frame) + ":" + shot.string() +
                            " --data-dir " + data.path.string();
    if (!script.empty()) {
        const auto input = data.path / "input.txt";
        std::ofstream(input) << script;
        arguments += " --input " + input.string();
    }
    setenv("TZ", TimeZoneAt(hour).c_str(), 1);
    const RunResult run = RunZarvo(arguments);
    unsetenv("TZ");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectMatchesGolden(shot, golden);
}

TEST(Screenshot, TheMainMenuInTheDayThemeMatchesItsGoldenImage) { ExpectScreen("main_menu_day.png", 13, 40); }

TEST(Screenshot, TheMainMenuInTheNightThemeMatchesItsGoldenImage) { ExpectScreen("main_menu_night.png", 2, 40); }

// A touch on the player starts the run: the score shows behind the play, the tutorial's hint
// blinks over the enemy.
TEST(Screenshot, ARunInProgressWithItsScoreMatchesItsGoldenImage) {
    ExpectScreen("run_in_progress.png", 13, 200, "30 down 540 1560\n");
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
