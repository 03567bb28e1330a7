/*
 * Checks how tweens spend time: loops, delays, zero lengths, time scaling, pausing and frames
 * longer than the tween. Most cases drive the fixture's float with a linear tween from 0 to 10 and
 * step the world by quarter seconds, so the expected samples can be worked out by hand. Nothing
 * moves until the world is stepped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace engine::testing {
namespace {

using TweenTimingTest = TweenFixture;

struct LoopCase {
    const char* name;
    // A count of 0 still plays once, and -1 repeats until the tween is killed.
    int loops;
    LoopType type;
    std::vector<float> samples;  // the value after each quarter second of a 0.5 s tween from 0 to 10
    bool completes;
};

// A quarter second is half a loop, so every second sample falls on a loop boundary. There Restart
// already shows the next loop's start, 0, except after the last loop, which stays on 10.
// Incremental starts each loop where the last one ended, so its third loop runs from 20 to 30. The
// finite cases take one sample too many to show that the value holds.
TEST_F(TweenTimingTest, LoopsRestartPlayBackOrCarryOn) {
    const LoopCase cases[] = {
        {"restart twice", 2, LoopType::Restart, {5, 0, 5, 10, 10}, true},
        {"yoyo twice", 2, LoopType::Yoyo, {5, 10, 5, 0, 0}, true},
        {"yoyo three times", 3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 10}, true},
        {"incremental three times", 3, LoopType::Incremental, {5, 10, 15, 20, 25, 30, 30}, true},
        {"no loops", 0, LoopType::Yoyo, {5, 10, 10}, true},
        {"restart forever", -1, LoopType::Restart, {5, 0, 5, 0, 5, 0, 5, 0, 5}, false},
        {"yoyo forever", -1, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 5, 0, 5}, false},
        {"incremental forever", -1, LoopType::Incremental, {5, 10, 15, 20, 25, 30, 35}, false},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        int completions = 0;
        Tween tween = TweenValue(10.0f, 0.5f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            Steps(1);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.samples);
        EXPECT_EQ(tween.IsActive(), !c.completes);
        EXPECT_EQ(completions, c.completes ? 1 : 0) << "OnComplete comes once, after the last loop";
        // The endless tweens would otherwise go on writing to value during the next case, and
        // their callback refers to a counter local to this pass.
        tween.Kill();
    }
}

TEST_F(TweenTimingTest, ZeroDurationJumpsToTheEndOnItsFirstUpdateAfterTheDelay) {
    int completions = 0;
    Tween instant = TweenValue(7.0f, 0.0f).OnComplete([&] { ++completions; });
    EXPECT_EQ(value, 0.0f) << "nothing happens before the first Tweens pass";
    Steps(1);
    EXPECT_EQ(value, 7.0f);
    EXPECT_FALSE(instant.IsActive());
    EXPECT_EQ(completions, 1);

    // The delay takes two steps. The jump happens on the very step that uses it up, and the three
    // loops add just one completion, from 1 to 2.
    Tween delayed = TweenValue(-3.0f, 0.0f).SetDelay(0.5f).SetLoops(3, LoopType::Restart).OnComplete([&] { ++completions; });
    Steps(1);
    EXPECT_EQ(value, 7.0f);
    EXPECT_TRUE(delayed.IsActive());
    Steps(1);
    EXPECT_EQ(value, -3.0f);
    EXPECT_EQ(completions, 2) << "every loop of a zero-length tween ends on the same update";
}

TEST_F(TweenTimingTest, TheStartValueIsReadWhenTheDelayEnds) {
    Tween tween = TweenValue(10.0f, 1.0f).SetDelay(0.5f);
    Steps(1);
    EXPECT_EQ(value, 0.0f);
    value = 4.0f;  // changed by someone else while the tween waits
    // This step uses up the delay exactly, leaving no time to move, so the tween takes 4 as its
    // start and stays there.
    Steps(1);
    EXPECT_EQ(value, 4.0f);
    // Half of the way is 4 + 0.5 * 6 = 7; a start read at creation would have given 5.
    Steps(2);
    EXPECT_EQ(value, 7.0f) << "halfway from 4 to 10";
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f) << "the delay is not part of the elapsed time";
}

TEST_F(TweenTimingTest, ATimeScaleOfZeroStopsScaledTweensOnly) {
    float unscaledValue = 0.0f;
    int calls = 0;
    Tween scaled = TweenValue(10.0f, 1.0f);
    Tweens::To([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUnscaled(true);
    // The two calls add 1 and 100, so the sum tells which of them has run.
    Tweens::DelayedCall(0.5f, [&] { ++calls; }).SetUnscaled(true);
    Tweens::DelayedCall(0.5f, [&] { calls += 100; });
    Time::SetTimeScale(0.0f);
    Steps(2);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(unscaledValue, 5.0f);
    EXPECT_EQ(calls, 1);

    Time::SetTimeScale(2.0f);
    // At scale 2 this step counts as half a second for scaled tweens, enough for value to reach 5
    // and for the scaled call to fire, but as a quarter for unscaled ones.
    Steps(1);
    EXPECT_EQ(value, 5.0f) << "scaled tweens follow the time scale";
    EXPECT_EQ(unscaledValue, 7.5f) << "unscaled tweens ignore it";
    EXPECT_EQ(calls, 101);
    EXPECT_TRUE(scaled.IsActive());
}

TEST_F(TweenTimingTest, APausedTweenHoldsItsPlaceUntilPlayedAgain) {
    Tween tween = TweenValue(10.0f, 1.0f);
    Steps(1);
    tween.Pause();
    Steps(3);
    EXPECT_EQ(value, 2.5f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(tween.Duration(), 1.0f);

    tween.Play();
    EXPECT_TRUE(tween.IsPlaying());
    // One quarter was played before the pause, so three more finish the tween; the paused frames
    // do not count.
    Steps(3);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(tween.Duration(), 0.0f) << "an ended tween reads as none";
}

TEST_F(TweenTimingTest, ALongFrameFinishesEveryLoopItCovers) {
    int completions = 0;
    // Five loops take 0.05 s, well inside one 0.25 s frame. Each adds 10, so the value must reach
    // 50 with a single completion.
    TweenValue(10.0f, 0.01f).SetLoops(5, LoopType::Incremental).OnComplete([&] { ++completions; });
    Steps(1);
    EXPECT_FLOAT_EQ(value, 50.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine::testing
