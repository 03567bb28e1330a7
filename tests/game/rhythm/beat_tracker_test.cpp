/*
 * Feeds made-up flux signals to a BeatTracker, one value per frame at 30 frames a second, and
 * checks the beats it finds. The feeding tests call Init, then TrackBeat for each value, then
 * FillStart and FillEnd where the ends matter, and read beatIndices and beats last. The query
 * tests skip the analysis and load a hand-made beat list through the other Init, so that expected
 * frames can be worked out by hand. BpmOfLastBeats is called directly with frames and lengths.
 */
#include "game/rhythm/analysis/beat_tracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "tests/game/rhythm/fixtures.h"

namespace MX::Rhythm {
namespace {

// At this rate 15 frames are 0.5 s or 120 bpm, and 20 frames are 2/3 s or 90 bpm.
constexpr float kFrameLength = 1.0f / 30.0f;

void Feed(BeatTracker& tracker, const std::vector<float>& flux) {
    for (float value : flux) tracker.TrackBeat(value);
}

std::vector<int> Gaps(const BeatTracker& tracker) {
    const auto frames = tracker.beatIndices();
    std::vector<int> gaps;
    // Starting at 1 gives no gaps for zero or one beat, without computing size() - 1 on an empty
    // list.
    for (std::size_t i = 1; i < frames.size(); ++i) gaps.push_back(frames[i] - frames[i - 1]);
    return gaps;
}

TEST(BeatTracker, PulseTrainsSettleOnTheirTempo) {
    struct Case {
        int period;      // frames between pulses
        int beatLength;  // quarter frames
        int beatGap;     // frames between beats
        float bpm;
    };
    // Every 40 frames is slower than 80 bpm and folds to half that length.
    for (const Case& c : std::vector<Case>{{15, 60, 15, 120}, {40, 80, 20, 90}}) {
        BeatTracker tracker;
        tracker.Init(kFrameLength);
        // Period 40 is 45 bpm and folds to 90, so a beat comes every 20 frames (80 quarter frames)
        // and every second beat falls where there is no pulse.
        Feed(tracker, Fixtures::PulseTrain(2000, c.period));
        tracker.FillStart();
        tracker.FillEnd();

        EXPECT_EQ(tracker.currentBeatLength(), c.beatLength) << c.period;
        const auto frames = tracker.beatIndices();
        // 2000 frames have room for about 133 beats of 15 frames or 100 of 20. The assert also
        // guards front() and back() below against an empty list.
        ASSERT_GT(frames.size(), 40u) << c.period;
        EXPECT_GT(frames.front(), 0);
        EXPECT_LE(frames.front(), c.beatGap);            // the start is filled back to the first beat length
        EXPECT_GT(frames.back(), 2000 - 2 * c.beatGap);  // and the end up to the last fed value
        for (int gap : Gaps(tracker)) EXPECT_NEAR(gap, c.beatGap, 1) << c.period;
        // The tempo of a beat is that of the beats before it, so it settles once the phase has.
        for (const auto& [frame, beat] : tracker.beats()) {
            if (frame >= 1000) {
                EXPECT_EQ(beat.bpm, c.bpm) << c.period << " at " << frame;
            }
        }
    }
}

TEST(BeatTracker, TheSameFeedGivesTheSameBeats) {
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> value(-20.0f, 20.0f);
    std::vector<float> flux(3000);
    for (float& v : flux) v = value(random);
    // The noise stays within -20 to 20, so a raised frame reaches 40 to 80 and stands out from its
    // neighbours. One in 14 frames is about 129 bpm.
    for (std::size_t f = 0; f < flux.size(); f += 14) flux[f] += 60.0f;

    std::vector<std::vector<int>> runs;
    std::vector<std::vector<float>> tempi;
    for (int run = 0; run < 2; ++run) {
        // Each run has a tracker of its own, so uninitialized members or state shared between
        // trackers could show up as a difference.
        BeatTracker tracker;
        tracker.Init(kFrameLength);
        Feed(tracker, flux);
        tracker.FillStart();
        tracker.FillEnd();
        runs.emplace_back(tracker.beatIndices().begin(), tracker.beatIndices().end());
        tempi.emplace_back();
        for (const auto& [frame, beat] : tracker.beats()) tempi.back().push_back(beat.bpm);
    }
    // Two empty runs would compare equal and prove nothing.
    ASSERT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(tempi[0], tempi[1]);
}

TEST(BeatTracker, SilenceHasNoTempoAndAPauseKeepsTheTempoItHad) {
    BeatTracker tracker;
    tracker.Init(kFrameLength);
    Feed(tracker, std::vector<float>(1500, 0.0f));
    EXPECT_EQ(tracker.currentBeatLength(), 0);
    EXPECT_TRUE(tracker.beatIndices().empty());
    EXPECT_EQ(tracker.NextBeat(700).bpm, 0.0f);

    // The tracker that has just seen silence is started over, so this part also covers a second
    // Init on a used object.
    tracker.Init(kFrameLength);
    std::vector<float> flux = Fixtures::PulseTrain(1500, 15);
    flux.resize(3000, 0.0f);  // a long pause after the rhythm
    Feed(tracker, flux);
    EXPECT_EQ(tracker.currentBeatLength(), 60);
    EXPECT_EQ(tracker.beats()[tracker.beatIndices().back()].bpm, 120.0f);
}

TEST(BeatTracker, NoBeatsBeforeTheFirstSearchHasRun) {
    BeatTracker tracker;
    tracker.Init(kFrameLength);
    // The values are frames 0 to 320 and the last pulse is at 315, so the value that triggers the
    // first search is a 0. It is the number of values that counts, not a pulse.
    const std::vector<float> flux = Fixtures::PulseTrain(321, 15);
    Feed(tracker, std::vector<float>(flux.begin(), flux.end() - 1));
    EXPECT_EQ(tracker.currentBeatLength(), 0);
    tracker.TrackBeat(flux.back());  // the 321st value queues the first search
    EXPECT_GT(tracker.currentBeatLength(), 0);
    // A beat length is known by now but no beat is placed, so the fills have nothing to extend and
    // must leave the list empty. The queries then answer with zeros.
    tracker.FillStart();
    tracker.FillEnd();
    EXPECT_TRUE(tracker.beatIndices().empty());
    EXPECT_EQ(tracker.NextBeat(100).bpm, 0.0f);
    EXPECT_EQ(tracker.NextBeat(100).index, 0);
    EXPECT_EQ(tracker.NextBeatIndex(100), 0);
    EXPECT_EQ(tracker.BeatTimer(50.5f), 0.0f);
    EXPECT_EQ(tracker.IsBeat(0), 0);
}

TEST(BpmOfLastBeats, RoundsHalvesToEvenAndUsesTheLastNineteenGaps) {
    struct Case {
        std::vector<int> frames;
        float length;
        float frameLength;
        float bpm;
    };
    std::vector<int> long_gap_then_twenties = {0};
    // 100 to 480 are 20 frames, so 19 gaps of 20 follow one gap of 100. The mean of all 20 gaps
    // would be 480 / 20 = 24 frames or 75 bpm; without the long one it is 90.
    for (int f = 100; f <= 480; f += 20) long_gap_then_twenties.push_back(f);
    // The tempo is 60 / (mean gap * frameLength), as in 60 / 24 = 2.5, which rounds to 2. The last
    // case works out at 60000 and is held at 199.
    const std::vector<Case> cases = {
        {{0, 24}, 24, 1.0f, 2},    // 2.5
        {{0, 40}, 40, 1.0f, 2},    // 1.5
        {{0, 8}, 8, 1.0f, 8},      // 7.5
        {{0, 120}, 120, 1.0f, 0},  // 0.5
        {{5}, 24, 1.0f, 2},        // no gap: the length
        {{0, 20, 40}, 20, kFrameLength, 90},
        {long_gap_then_twenties, 20, kFrameLength, 90},
        {{0, 1}, 1, 0.001f, 199},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BpmOfLastBeats(c.frames, c.length, c.frameLength), c.bpm) << c.frames.back();
    }
}

class BeatQueries : public ::testing::Test {
protected:
    void SetUp() override {
        tracker.Init(kFrameLength);
        // The middle number is the bpm and the last one the frame. The gaps differ, 10 and then
        // 20, so a query that measures the wrong gap gives a wrong result.
        const std::vector<Beat> beats = {{10, 90, 10}, {10, 90, 20}, {20, 90, 40}};
        tracker.Init(beats);
    }
    BeatTracker tracker;
};

TEST_F(BeatQueries, NextAndPreviousBeats) {
    struct Case {
        int f, next, prev;
    };
    // Next is the first beat at or after f, previous the last one strictly before it: frame 20
    // gives 20 and 10. Outside the list the answer stays at its ends, so 5 has the previous beat
    // 10 and 100 the next beat 40.
    for (const Case& c : std::vector<Case>{{5, 10, 10},
                                           {10, 10, 10},
                                           {11, 20, 10},
                                           {20, 20, 10},
                                           {21, 40, 20},
                                           {40, 40, 20},
                                           {41, 40, 40},
                                           {100, 40, 40}}) {
        EXPECT_EQ(tracker.NextBeatIndex(c.f), c.next) << c.f;
        EXPECT_EQ(tracker.PrevBeatIndex(c.f), c.prev) << c.f;
        EXPECT_EQ(tracker.NextBeat(c.f).index, c.next) << c.f;
        EXPECT_EQ(tracker.PrevBeat(c.f).index, c.prev) << c.f;
    }
}

TEST_F(BeatQueries, BeatTimerIsTheFractionBetweenBeats) {
    struct Case {
        float t, fraction;
    };
    for (const Case& c :
         std::vector<Case>{{15.0f, 0.5f}, {14.5f, 0.45f}, {10.0f, 0.0f}, {30.0f, 0.5f}, {50.0f, 0.0f}}) {
        // 14.5 lies 4.5 frames into a gap of 10, and 30 lies 10 frames into a gap of 20. After the
        // last beat there is no gap to measure and the result is 0.
        EXPECT_NEAR(tracker.BeatTimer(c.t), c.fraction, 1e-6) << c.t;
    }
}

TEST_F(BeatQueries, IsBeatTellsBeatsHalvesAndQuarters) {
    struct Case {
        int f;
        float min;
        int result;
    };
    // The quarters between 10 and 20 are at 12.5 and 17.5 and count at 13 and 18, so 12 is none. A
    // min of 6 is above the 5 frames of a half and a min of 3 above the 2.5 of a quarter, which
    // turns both to 0. A whole beat stays 1 even with a min of 100.
    for (const Case& c : std::vector<Case>{{20, 0, 1},
                                           {20, 100, 1},
                                           {15, 0, 2},
                                           {15, 6, 0},
                                           {18, 0, 4},
                                           {13, 0, 4},
                                           {13, 3, 0},
                                           {12, 0, 0},
                                           {30, 0, 2},
                                           {5, 0, 0},
                                           {45, 0, 0}}) {
        EXPECT_EQ(tracker.IsBeat(c.f, c.min), c.result) << c.f << " min " << c.min;
    }
}

TEST(BeatTracker, FillStartReplacesTheBeatsBeforeTheFirstConfidentOne) {
    BeatTracker tracker;
    tracker.Init(kFrameLength);
    std::vector<Beat> beats = {{7, 120, 50}, {7, 120, 57}};
    // Twelve evenly spaced beats, 62 to 172, follow two that are 7 frames apart.
    for (int f = 62; f < 62 + 12 * 10; f += 10) beats.push_back({10, 180, f});
    tracker.Init(beats);
    tracker.FillStart();

    std::vector<int> expected;
    // Counting back from 62 in tens ends at 2, as one more step would fall before frame 0. The old
    // beats 50 and 57 are not on this grid and must go.
    for (int f = 2; f < 62 + 12 * 10; f += 10) expected.push_back(f);
    EXPECT_EQ(std::vector<int>(tracker.beatIndices().begin(), tracker.beatIndices().end()), expected);
    EXPECT_FALSE(tracker.beats().Contains(57));
    EXPECT_EQ(tracker.beats()[2].bpm, 180);  // the last beat's tempo
}

}  // namespace
}  // namespace MX::Rhythm
