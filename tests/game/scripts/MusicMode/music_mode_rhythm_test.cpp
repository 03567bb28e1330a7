/*
 * Checks the rules that turn a song's analysis into play: enemy speed from bass and onsets, the
 * time between colour switches from the tempo, and the colours left to choose from. Songs are
 * built by hand from three bands, so each expected number can be worked out on paper.
 * EnemySpeedRule keeps its lines from one Update to the next, so the order of the Step calls
 * within a test matters.
 */
#include "game/scripts/MusicMode/music_mode_rhythm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace MX::Scripts::MusicMode {
namespace {

using Rhythm::Onset;

// One band filled by hand: a smoothed energy per frame and onsets at chosen frames.
struct Band {
    // The smoothed energy is the same in every frame, so the bass up to an onset is just the
    // number of frames times the energy.
    explicit Band(int frames, float energy = 0.0f) : values(static_cast<std::size_t>(frames), 0.0f),
                                                     smooth(static_cast<std::size_t>(frames), energy) {}
    // Onsets are keyed by frame, so a second one at the same frame replaces the first.
    void AddOnset(int frame, float strength) { onsets[frame] = Onset{frame, strength, 0}; }
    Rhythm::AnalysisData Data() const { return {name, values, values, smooth, values, onsets}; }

    std::string name = "band";
    std::vector<float> values;
    std::vector<float> smooth;
    std::map<int, Onset> onsets;
};

struct Song {
    // Only the low band gets energy; the other two can add onsets but no bass.
    explicit Song(int frames, float lowEnergy) : frames(frames), low(frames, lowEnergy), mid(frames), high(frames) {}
    std::optional<float> Step(EnemySpeedRule& rule, int currentFrame, float interpolation) const {
        const auto l = low.Data(), m = mid.Data(), h = high.Data();
        return rule.Update(SongRhythm{l, m, h, currentFrame, frames, interpolation});
    }
    int frames;
    Band low, mid, high;
};

TEST(EnemySpeedRule, SteadyBassBeforeAnOnsetSetsTheSpeed) {
    Song song(1000, 50.0f);
    song.low.AddOnset(50, 3.0f);
    EnemySpeedRule rule;
    // From frame 10 the onset is 40 frames ahead: e = 1 + 0.2 x 2000 - 0.2 x 50 x 0.5 = 396.
    song.Step(rule, 0, 0.0f);
    const std::optional<float> speed = song.Step(rule, 10, 0.5f);
    ASSERT_TRUE(speed);
    // The energy is divided by 700 and scaled to a top speed of 18: 396 / 700 is about 0.57, which
    // gives about 10.2.
    EXPECT_NEAR(*speed, 396.0f / 700.0f * 18.0f, 1e-3f);
    // The onset was in view during both steps but has only one line, so a line is not added again.
    ASSERT_EQ(rule.lines().size(), 1u);

    // Closer to the onset the stretch of bass is shorter: 21 frames give v = 0.6 ... still above 0.25.
    EXPECT_NEAR(*song.Step(rule, 29, 0.0f), (1.0f + 0.2f * 21 * 50) / 700.0f * 18.0f, 1e-3f);
    // Ten frames ahead v = 0.14: the speed is kept; at the onset's frame the line goes.
    EXPECT_FALSE(song.Step(rule, 40, 0.0f));
    EXPECT_FALSE(song.Step(rule, 50, 0.0f));
    EXPECT_TRUE(rule.lines().empty());
}

TEST(EnemySpeedRule, OnsetsAtTheBandThresholdsAddNoLine) {
    struct Case {
        float low, mid, high;
        std::size_t lines;
    };
    // Small beside the thresholds, yet far larger than a float's rounding step there, so the sum
    // really lies above them.
    const float above = 1e-4f;
    const Case cases[] = {
        {0.25f, 0.2f, 0.1f, 0},  // at each threshold: nothing
        {0.25f + above, 0.2f, 0.1f, 1},
        {0.25f, 0.2f + above, 0.1f, 1},
        {0.25f, 0.2f, 0.1f + above, 1},
    };
    for (const Case& c : cases) {
        // With this energy an onset 60 frames ahead gives (1 + 0.2 x 6000) / 700, about 1.7. That
        // is well over 0.25, so the speed depends only on whether a line exists.
        Song song(300, 100.0f);
        song.low.AddOnset(60, c.low);
        song.mid.AddOnset(60, c.mid);
        song.high.AddOnset(60, c.high);
        EnemySpeedRule rule;
        const std::optional<float> speed = song.Step(rule, 0, 0.0f);
        EXPECT_EQ(rule.lines().size(), c.lines) << c.low << " " << c.mid << " " << c.high;
        EXPECT_EQ(speed.has_value(), c.lines > 0);
    }
}

TEST(EnemySpeedRule, LooksOnlyAHundredFramesAheadAndNotPastTheSong) {
    Song song(150, 100.0f);
    // The view from frame 0 ends at frame 99, one short of this onset.
    song.low.AddOnset(100, 1.0f);  // first seen when frame 1 plays
    song.low.AddOnset(149, 1.0f);  // the last frame
    EnemySpeedRule rule;
    song.Step(rule, 0, 0.0f);
    EXPECT_TRUE(rule.lines().empty());
    song.Step(rule, 1, 0.0f);
    ASSERT_EQ(rule.lines().size(), 1u);
    // Far past the end: the scan stops at the last frame, the speed is clamped at 18.
    const std::optional<float> speed = song.Step(rule, 60, 0.0f);
    ASSERT_EQ(rule.lines().size(), 2u);
    EXPECT_EQ(rule.lines().back().frame, 149);
    // Either onset ahead is enough for the limit: 40 frames give 801 / 700 and 89 frames give 1781
    // / 700, both above 1.
    EXPECT_FLOAT_EQ(*speed, 18.0f);
    EXPECT_FALSE(song.Step(rule, 149, 0.0f));
    EXPECT_TRUE(rule.lines().empty());
}

TEST(ColorSwitchInterval, FollowsTheTempoAndWaitsTwoSecondsWithoutOne) {
    // The interval is the tempo divided by 60, so 120 gives 2 seconds and 90 gives 1.5.
    EXPECT_FLOAT_EQ(ColorSwitchInterval(120.0f), 2.0f);
    EXPECT_FLOAT_EQ(ColorSwitchInterval(90.0f), 1.5f);
    // NaN fails every ordered comparison, so a plain test for tempo <= 0 would let it through as
    // an interval.
    for (float none : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_FLOAT_EQ(ColorSwitchInterval(none), 2.0f) << none;
    }
}

TEST(TempoColors, KeepOnlyThePaletteColoursClearOfThePlayersColour) {
    using engine::Color;
    // Yellow and lime are the closest pair, about 0.42 apart in RGB, while the near player colour
    // below is about 0.08 from yellow. The limit has to fall between the two.
    const Color yellow{1.0f, 0.84f, 0.1f}, pink{1.0f, 0.41f, 0.71f}, blue{0.2f, 0.5f, 1.0f}, lime{0.6f, 0.95f, 0.2f};
    const std::vector<Color> palette{yellow, pink, blue, lime};
    const struct {
        const char* label;
        Color player;
        std::vector<Color> expected;
    } cases[] = {
        {"the player has a palette colour", yellow, {pink, blue, lime}},
        {"a player near a palette colour", {0.95f, 0.8f, 0.15f}, {pink, blue, lime}},
        {"alpha plays no part", {0.2f, 0.5f, 1.0f, 0.0f}, {yellow, pink, lime}},
        {"no player colour left (clear black)", Color::Clear(), palette},
    };
    for (const auto& c : cases) EXPECT_EQ(TempoColors(palette, c.player), c.expected) << c.label;
    // The result can be empty, so a caller must not pick from it without checking.
    EXPECT_TRUE(TempoColors({yellow, {0.98f, 0.86f, 0.12f}}, yellow).empty()) << "a palette all near the player's";
}

}  // namespace
}  // namespace MX::Scripts::MusicMode
