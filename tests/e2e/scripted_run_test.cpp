#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/file_backend.h"
#include "engine/prefs/preference_table.h"
#include "run_zarvo.h"
#include "touch_script.h"

namespace zarvo::e2e {
namespace {

constexpr int kMaxFrames = 9000;  // two and a half minutes of play
constexpr int kSeed = 4;         // a run whose first life earns the revive offer

class ScriptedRun : public ::testing::Test {
protected:
    // The output of a seeded run of `frames` frames with `script`, on a fresh data folder.
    RunResult Run(const Script& script, int frames) {
        std::filesystem::remove_all(data.path);
        std::filesystem::create_directories(data.path);
        const auto input = data.path.parent_path() / (data.path.filename().string() + ".input");
        std::ofstream(input) << script.Text();
        return RunZarvo("--headless --debug --seed " + std::to_string(kSeed) + " --frames " + std::to_string(frames) + " --input " + input.string() +
                        " --data-dir " + data.path.string());
    }
    // The first frame by which `line` has been printed (the run is seeded, so it repeats); 0 if never.
    int FirstFrameOf(const Script& script, const std::string& line) {
        if (Run(script, kMaxFrames).output.find(line) == std::string::npos) return 0;
        int low = 1;
        int high = kMaxFrames;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (Run(script, middle).output.find(line) != std::string::npos) high = middle;
            else low = middle + 1;
        }
        return low;
    }
    const engine::PreferenceValue* Stored(const engine::PreferenceTable& table, const char* key) { return table.Find(key); }

    TempDataDir data;
};

// Start, the tutorial, at least two enemy types, a death with the revive offer taken (the house ad plays), a second death,
// the game-over menu and play back to the game menu; the stored best is the run's score.
TEST_F(ScriptedRun, AnEndlessRunWithARevivePlaysThroughToTheMenu) {
    constexpr const char* kRevive = "[QV] - [UI] - Show Additive Menu: ReviveMenu";
    constexpr const char* kGameOver = "[QV] - [UI] - Show Menu: GameOverMenu";

    Script firstLife;
    firstLife.Down(30, kPlayerStart);
    firstLife.RunRound(60, kMaxFrames);
    const int firstDeath = FirstFrameOf(firstLife, kRevive);
    ASSERT_GT(firstDeath, 0) << "the first life never reached the revive offer";

    // The finger lifts while the offer fades in, taps continue; after the five seconds of the
    // house ad (the game stands still) a touch on the player goes on with the run.
    auto revived = [firstDeath](int until) {
        Script script;
        script.Down(30, kPlayerStart);
        script.RunRound(60, firstDeath + 10);
        script.Up(firstDeath + 20);
        script.Tap(firstDeath + 40, kContinueButton);
        script.Down(firstDeath + 420, kPlayerStart);
        script.RunRound(firstDeath + 450, until);
        return script;
    };
    const int secondDeath = FirstFrameOf(revived(kMaxFrames), kGameOver);
    ASSERT_GT(secondDeath, firstDeath) << "the revived run never ended";

    Script whole = revived(secondDeath + 10);
    whole.Up(secondDeath + 20);
    whole.Tap(secondDeath + 60, kPlayButton);
    const RunResult run = Run(whole, secondDeath + 120);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    const auto at = [&out](const std::string& line, std::size_t from = 0) { return out.find(line, from); };
    ASSERT_NE(at(kRevive), std::string::npos) << out;
    EXPECT_NE(at("Analytics: Revive Continue"), std::string::npos) << out;
    EXPECT_EQ(at("Analytics: Revive Closed"), std::string::npos) << out;
    const std::size_t gameOver = at(kGameOver);
    ASSERT_NE(gameOver, std::string::npos) << out;
    EXPECT_LT(at("Analytics: Revive Continue"), gameOver) << out;
    EXPECT_EQ(at("Analytics: Game Over", at("Analytics: Game Over") + 1), std::string::npos) << "one game over: " << out;
    EXPECT_NE(at("[QV] - [UI] - Show Menu: GameMenu", gameOver), std::string::npos) << "play leads back: " << out;
    std::set<std::string> enemyTypes;
    constexpr std::string_view kNewEnemy = "[Game] - [Generation] - New Enemy: ";
    for (std::size_t line = at(std::string(kNewEnemy)); line != std::string::npos && line < gameOver;
         line = at(std::string(kNewEnemy), line + 1)) {
        const std::size_t name = line + kNewEnemy.size();
        enemyTypes.insert(out.substr(name, out.find('\n', name) - name));
    }
    EXPECT_GE(enemyTypes.size(), 2u) << "the run met one enemy type only: " << out;

    const engine::PreferenceTable stored = engine::FileBackend(data.path).Load();
    const engine::PreferenceValue* score = Stored(stored, "DEFAULT/SCORE");
    const engine::PreferenceValue* best = Stored(stored, "DEFAULT/BEST_SCORE");
    ASSERT_TRUE(score && best);
    ASSERT_TRUE(std::holds_alternative<float>(*score));
    EXPECT_GE(std::get<float>(*score), 15.0f) << "a revive needs a score of 15";
    EXPECT_EQ(*best, *score);
}

}  // namespace
}  // namespace zarvo::e2e
