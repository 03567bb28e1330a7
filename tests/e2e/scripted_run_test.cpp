#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/prefs/file_backend.h"
#include "engine/prefs/preference_table.h"
#include "run_zarvo.h"

namespace zarvo::e2e {
namespace {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// Screen pixels of a playfield point (100 pixels a world unit, the origin mid-screen).
Point OnScreen(float worldX, float worldY) { return {540.0f + 100.0f * worldX, 960.0f - 100.0f * worldY}; }

const Point kPlayerStart = OnScreen(0.0f, -6.0f);
const Point kContinueButton{540.0f, 1290.0f};
const Point kPlayButton{540.0f, 1540.0f};  // the game-over menu's play, 580 below the centre

// An input script: the finger goes down, runs round the field's corners at a steady speed
// (from any point of the field one corner is out of the tutorial's reach), and taps buttons.
class Script {
public:
    void Down(int frame, Point at) {
        Line(frame, "down", at);
        finger_ = at;
        frame_ = frame;
    }
    void Up(int frame) { Line(frame_ = frame, "up", finger_); }
    void Tap(int frame, Point at) {
        Down(frame, at);
        Up(frame + 2);
    }
    // Laps of the field's corners from frame `from` up to frame `until`.
    void RunRound(int from, int until) {
        const Point corners[] = {OnScreen(-4.6f, -8.8f), OnScreen(-4.6f, 8.8f), OnScreen(4.6f, 8.8f), OnScreen(4.6f, -8.8f)};
        constexpr float kPixelsPerFrame = 12.0f;
        frame_ = from;
        for (;;) {
            for (const Point corner : corners) {
                const Point start = finger_;
                const float dx = corner.x - start.x;
                const float dy = corner.y - start.y;
                const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / kPixelsPerFrame)));
                for (int i = 1; i <= steps; ++i) {
                    if (++frame_ > until) return;
                    const float t = static_cast<float>(i) / static_cast<float>(steps);
                    Line(frame_, "move", {start.x + dx * t, start.y + dy * t});
                }
                finger_ = corner;
            }
        }
    }
    std::string Text() const { return text_.str(); }

private:
    void Line(int frame, const char* kind, Point at) {
        text_ << frame << ' ' << kind << ' ' << std::lround(at.x) << ' ' << std::lround(at.y) << '\n';
    }
    std::ostringstream text_;
    Point finger_;
    int frame_ = 0;
};

constexpr int kMaxFrames = 9000;  // two and a half minutes of play
constexpr int kSeed = 12;        // a run whose first life earns the revive offer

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
