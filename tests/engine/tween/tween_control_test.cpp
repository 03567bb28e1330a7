/*
 * Ends tweens by handle, id, target, destruction or their own callbacks, and checks the value left
 * behind, the callbacks run and which other tweens live on. The fixture supplies the world, an
 * object and a float that TweenValue drives, and each of its steps advances 0.25 s. Completing
 * kills run a tween to its end value first, while plain kills leave the value alone. The last
 * tests cover failing callbacks and routines that wait for a tween.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/capturing_log_sink.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/wait_for_tween.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine::testing {
namespace {

using TweenControlTest = TweenFixture;

// One row of the table: how the tween loops, how it is killed and what must be left.
struct KillCase {
    const char* name;
    int loops;
    LoopType type;
    bool complete;
    float expected;  // the value after the kill, half a loop into the third loop of a 0 to 10 tween
    int completions;
};

// Four yoyo loops end on the way back, at 0, and four incremental loops of 10 end at 40. An
// endless tween has no last loop, so completing it finishes the current third one, at 30.
TEST_F(TweenControlTest, KillStopsWhereItIsOrJumpsToTheEndAndCompletes) {
    const KillCase cases[] = {
        {"plain", 1, LoopType::Restart, false, 5, 0},
        {"completing", 1, LoopType::Restart, true, 10, 1},
        {"completing yoyo of four", 4, LoopType::Yoyo, true, 0, 1},
        {"completing incremental of four", 4, LoopType::Incremental, true, 40, 1},
        {"completing forever ends the current loop", -1, LoopType::Incremental, true, 30, 1},
        {"plain forever", -1, LoopType::Yoyo, false, 5, 0},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's float is shared by all cases, and each tween reads its start from it.
        value = 0.0f;
        int completions = 0;
        Tween tween = TweenValue(10.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        // Two steps are 0.5 s, half of a single loop; ten are 2.5 s, half a loop into the third.
        Steps(c.loops == 1 ? 2 : 10);
        tween.Kill(c.complete);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(value, c.expected);
        Steps(2);
        EXPECT_EQ(value, c.expected) << "a killed tween never moves again";
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenControlTest, CompletingATweenThatNeverStartedReadsItsStartFirst) {
    value = 1.0f;
    int completions = 0;
    // Relative means the end is start plus 10. The delay keeps the start unread until the
    // completing kill, which must fetch the 1 first to arrive at 11.
    Tween tween = TweenValue(10.0f, 1.0f).SetDelay(5.0f).SetRelative().OnComplete([&] { ++completions; });
    tween.Kill(true);
    EXPECT_EQ(value, 11.0f);
    EXPECT_EQ(completions, 1);
    tween.Kill(true);
    EXPECT_EQ(completions, 1) << "a second kill does nothing";
}

TEST_F(TweenControlTest, KillByIdReachesOnlyThatId) {
    float other = 0.0f;
    Tween menuA = TweenValue(10.0f, 1.0f).SetId("menu");
    Tween menuB = Tweens::DelayedCall(1.0f, [] {}).SetId("menu");
    Tween game = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f).SetId("game");
    Tween unnamed = Tweens::DelayedCall(1.0f, [] {});
    Steps(1);
    // Counts both kinds of tween under the id, the value tween and the delayed call. Completing
    // takes the value straight to 10.
    EXPECT_EQ(Tweens::Kill("menu", true), 2);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(menuA.IsActive());
    EXPECT_FALSE(menuB.IsActive());
    EXPECT_TRUE(game.IsActive());
    EXPECT_EQ(Tweens::Kill("menu"), 0) << "killed tweens are not counted again";
    EXPECT_EQ(Tweens::Kill(""), 0) << "an empty id names no tween";
    EXPECT_TRUE(unnamed.IsActive());
}

TEST_F(TweenControlTest, KillTargetReachesEveryTweenOfThatObjectOnly) {
    SceneObject& other = world.CreateObject("Other");
    Tween move = Tweens::Move(transform, {1, 1, 1}, 1.0f);
    // The getter and setter do nothing useful; the tween is here for its target, the object
    // itself, where Move targets the transform of the same object.
    Tween fade = Tweens::Fade(object, [] { return 1.0f; }, [](float) {}, 0.0f, 1.0f);
    Tween elsewhere = Tweens::Scale(other.GetTransform(), {2, 2, 2}, 1.0f);
    Tween free = TweenValue(1.0f, 1.0f);
    EXPECT_EQ(Tweens::KillTarget(object, true), 2);
    EXPECT_EQ(transform.Position(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(elsewhere.IsActive());
    EXPECT_TRUE(free.IsActive());
}

TEST_F(TweenControlTest, ATweenDiesWithItsTargetAndNeverCallsBack) {
    struct Sprite : Component {
        float alpha = 1.0f;
    };
    Sprite& sprite = *object.AddComponent<Sprite>();
    int callbacks = 0;
    Tween move = Tweens::Move(transform, {4, 0, 0}, 1.0f).OnUpdate([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
    // Getter and setter refer to the sprite's memory, so the tween must not run them once the
    // sprite is gone.
    Tween fade = Tweens::Fade(sprite, [&] { return sprite.alpha; }, [&](float a) { sprite.alpha = a; }, 0.0f, 1.0f)
                     .OnComplete([&] { ++callbacks; });
    Steps(1);
    ASSERT_EQ(callbacks, 1);

    world.Destroy(sprite);
    // Carries out the destruction without stepping a frame, so the checks below do not depend on a
    // tween pass noticing it.
    world.FlushDestroyed();
    EXPECT_FALSE(fade.IsActive()) << "a component target counts too";
    EXPECT_TRUE(move.IsActive());

    world.Destroy(object);
    world.FlushDestroyed();
    EXPECT_FALSE(move.IsActive());
    // Even a completing kill must stay silent on a tween that ended with its target; the count
    // remains at the one OnUpdate from the first step.
    move.Kill(true);
    Steps(4);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenControlTest, ATweenMayKillItselfFromItsOwnCallbacks) {
    struct SelfKill {
        bool complete;
        float killAt;  // the value on which its OnUpdate kills it; 10 is the last update
        float expected;
        int completions;
    };
    // A plain kill on the last update leaves the value at 10 but no completion, as OnUpdate runs
    // before OnComplete.
    for (const SelfKill& c : {SelfKill{false, 5, 5, 0}, SelfKill{true, 5, 10, 1}, SelfKill{false, 10, 10, 0},
                              SelfKill{true, 10, 10, 1}}) {
        SCOPED_TRACE(std::string(c.complete ? "completing" : "plain") + " at " + std::to_string(c.killAt));
        value = 0.0f;
        int completions = 0;
        // Declared before it is assigned so that the callbacks can capture the handle by reference
        // and find the real tween in it when they run.
        Tween tween;
        tween = TweenValue(10.0f, 1.0f).OnComplete([&] {
            ++completions;
            // A completing kill from within the completion must not start another one, or the
            // count would pass 1.
            tween.Kill(true);
        });
        tween.OnUpdate([&] {
            // Exact comparison works because quarter-second steps give 2.5, 5, 7.5 and 10 without
            // rounding.
            if (value == c.killAt) tween.Kill(c.complete);
        });
        Steps(5);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenControlTest, TweensMadeOrKilledByCallbacksWaitForTheNextPass) {
    float later = 0.0f;
    Tween second;
    Tween victim;
    // Lasts one step, so its completion runs in the first pass, ahead of the victim that was made
    // after it.
    TweenValue(1.0f, 0.25f).OnComplete([&] {
        victim.Kill();
        second = Tweens::To([&] { return later; }, [&](float v) { later = v; }, 8.0f, 0.5f).SetEase(Ease::Linear);
    });
    // Due in the same pass, but after its killer.
    victim = Tweens::DelayedCall(0.25f, [] { FAIL() << "killed by the first tween's completion"; });
    Steps(1);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(later, 0.0f) << "made during the pass, it first advances on the next";
    Steps(1);
    // One step of 0.25 s is half of the 0.5 s tween, hence half of 8.
    EXPECT_EQ(later, 4.0f);
}

TEST_F(TweenControlTest, KillingByIdLeavesTweensThatTheCompletionsMake) {
    int made = 0;
    Tween replacement;
    TweenValue(1.0f, 1.0f).SetId("fade").OnComplete([&] {
        ++made;
        replacement = Tweens::DelayedCall(1.0f, [] {}).SetId("fade");
    });
    // The replacement carries the same id and appears during the kill, yet it is neither counted
    // nor ended; otherwise such a callback could keep the kill going forever.
    EXPECT_EQ(Tweens::Kill("fade", true), 1);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(replacement.IsActive());
}

TEST_F(TweenControlTest, AFailingCallbackIsLoggedAndTheOtherTweensGoOn) {
    ScopedLogCapture log;
    float other = 0.0f;
    Tweens::DelayedCall(0.0f, [] { throw std::runtime_error("broken callback"); });
    // Made after the failing call and due in the same step, so reaching 1 shows that the pass
    // continued past the exception.
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.25f);
    Steps(1);
    EXPECT_TRUE(log->Contains("broken callback"));
    EXPECT_EQ(other, 1.0f);
}

// Takes the handle by value, so the coroutine has its own copy, but the vector by reference, which
// must outlive the routine.
Routine AwaitTween(Tween tween, std::vector<std::int64_t>& resumedAt) {
    co_await WaitForTween(tween);
    resumedAt.push_back(Time::CurrentFrameIndex());
}

TEST_F(TweenControlTest, ARoutineAwaitsATweenUntilItEndsOrIsKilled) {
    struct Host : Component {};
    Host& host = *object.AddComponent<Host>();
    std::vector<std::int64_t> resumedAt;
    Tween finishing = TweenValue(1.0f, 0.5f);
    Tween killed = Tweens::DelayedCall(10.0f, [] {});
    host.StartRoutine(AwaitTween(finishing, resumedAt));
    host.StartRoutine(AwaitTween(killed, resumedAt));
    Steps(2);  // frames 0 and 1: the tween ends in frame 1's Tweens pass, after the routines
    EXPECT_TRUE(resumedAt.empty());
    killed.Kill();
    Steps(1);
    // Both resume in frame 2: one tween ended after frame 1's routines had already run, the other
    // was killed between frames 1 and 2.
    EXPECT_EQ(resumedAt, (std::vector<std::int64_t>{2, 2}));
}

}  // namespace
}  // namespace engine::testing
