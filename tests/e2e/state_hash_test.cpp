#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "run_zarvo.h"
#include "touch_script.h"

namespace zarvo::e2e {
namespace {

constexpr int kSeconds = 180;
constexpr int kFrames = kSeconds * 60;
constexpr int kLapFrames = 780;

// Endless play for the whole run: every 14.5 seconds the finger taps the spot of the revive
// offer's "no, thanks" and the game-over menu's play (twice, a menu apart), goes down on the
// player's start (which starts a run from the game menu) and runs laps. During a run the taps
// only make the body glide to the finger and back.
Script EndlessPlay() {
    Script script;
    for (int frame = 30; frame < kFrames; frame += kLapFrames + 90) {
        script.Tap(frame, kPlayButton);
        script.Tap(frame + 40, kPlayButton);
        script.Down(frame + 80, kPlayerStart);
        script.RunRound(frame + 80, frame + 80 + kLapFrames);
        script.Up(frame + 81 + kLapFrames);
    }
    return script;
}

std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A seeded headless run with scripted play replays exactly: the state hashes of every second
// (the bodies, the run, the time scale and the random source) agree between two runs and with
// the hashes pinned in tests/data.
TEST(StateHash, ThreeMinutesOfSeededPlayReplayTheSameStateEverySecond) {
    TempDataDir work;
    const auto input = work.path / "play.input";
    std::ofstream(input) << EndlessPlay().Text();
    const auto hashes = [&](const std::string& name) {
        TempDataDir runData;  // each run starts from the same (empty) data folder
        const auto path = work.path / name;
        const RunResult run =
            RunZarvo("--headless --seed 2 --frames " + std::to_string(kFrames) + " --input " + input.string() +
                     " --state-hash " + path.string() + " --data-dir " + runData.path.string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
        return std::make_pair(Lines(path), run.output);
    };
    const auto [first, output] = hashes("first.txt");
    ASSERT_EQ(first.size(), static_cast<std::size_t>(kSeconds));
    // The script keeps playing: runs end and new ones start.
    int gameOvers = 0;
    for (std::size_t at = output.find("Analytics: Game Over"); at != std::string::npos;
         at = output.find("Analytics: Game Over", at + 1)) {
        ++gameOvers;
    }
    EXPECT_GE(gameOvers, 3) << output;
    EXPECT_EQ(hashes("second.txt").first, first);

    const std::filesystem::path pinned = std::filesystem::path(ZARVO_TEST_DATA) / "state_hashes.txt";
    if (std::getenv("ZARVO_UPDATE_GOLDEN")) {
        std::filesystem::copy_file(work.path / "first.txt", pinned, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "state hashes written to " << pinned;
    }
    const std::vector<std::string> expected = Lines(pinned);
    ASSERT_EQ(first.size(), expected.size()) << pinned << " is missing or cut short";
    for (std::size_t second = 0; second < first.size(); ++second) {
        ASSERT_EQ(first[second], expected[second])
            << "the run's state first differs from " << pinned << " at second " << second + 1
            << "; if the game is meant to play differently now, rerun with ZARVO_UPDATE_GOLDEN=1 to pin the new hashes";
    }
}

TEST(StateHash, AnUnwritableHashFileIsRefused) {
    const RunResult run = RunZarvo("--headless --frames 1 --state-hash /nonexistent/folder/hashes.txt");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("cannot write the state hashes to /nonexistent/folder/hashes.txt"), std::string::npos)
        << run.output;
}

}  // namespace
}  // namespace zarvo::e2e
