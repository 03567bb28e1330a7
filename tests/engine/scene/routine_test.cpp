/*
 * Starts coroutines on a Host component and steps the world to see when they resume, what stops
 * them and how they end. Most bodies hold references to locals of the test, and the assertions
 * read those locals between steps. StartRoutine runs a body up to its first wait, and later
 * progress comes from World::Step.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/capturing_log_sink.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class Host : public Component {};

// Counts once when started and once per resumption, and ends only when stopped from outside. The
// coroutine keeps the reference, so the int must outlive its last step.
Routine Count(int& steps) {
    for (;;) {
        ++steps;
        co_await NextFrame{};
    }
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child begins");
    co_await NextFrame{};
    log.push_back("child ends");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent begins");
    co_await Child(log);
    log.push_back("parent resumes");
}

// Waits a frame before throwing, so the error arises inside World::Step and not inside
// StartRoutine.
Routine Failing() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

// The members are initialized in declaration order, and each one needs the one above it.
struct RoutineTest : ::testing::Test {
    World world;
    SceneObject& object = world.CreateObject("Host");
    Host* host = object.AddComponent<Host>();
};

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOncePerFrame) {
    int steps = 0;
    host->StartRoutine(Count(steps));
    EXPECT_EQ(steps, 1);
    world.Step(0.01f);
    world.Step(0.01f);
    EXPECT_EQ(steps, 3);
}

// Disabling leaves the routine running (1 at the start, 2 after the frame). Deactivating drops it
// for good, so the later activation and step leave the count at 2.
TEST_F(RoutineTest, StopsWhenTheObjectDeactivatesButNotWhenTheComponentIsDisabled) {
    int steps = 0;
    host->StartRoutine(Count(steps));
    host->SetEnabled(false);
    world.Step(0.01f);
    EXPECT_EQ(steps, 2);
    object.SetActive(false);
    EXPECT_EQ(host->RunningRoutineCount(), 0u);
    object.SetActive(true);
    world.Step(0.01f);
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, StopsWhenTheObjectIsDestroyed) {
    int steps = 0;
    RoutineHandle handle = host->StartRoutine(Count(steps));
    world.Destroy(object);
    world.Step(0.01f);
    // The handle can still be asked after its host object is gone.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(steps, 1) << "a destroyed object's routines never step again";
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatRoutine) {
    int a = 0;
    int b = 0;
    RoutineHandle first = host->StartRoutine(Count(a));
    host->StartRoutine(Count(b));
    host->StopRoutine(first);
    world.Step(0.01f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

// One step finishes the child and resumes the parent in the same frame; the return from a nested
// routine costs no extra frame.
TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCallerResumes) {
    std::vector<std::string> log;
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"}));
    world.Step(0.01f);
    EXPECT_EQ(log.back(), "parent resumes");
}

TEST_F(RoutineTest, WaitSecondsFollowsScaledTimeAndUnscaledIgnoresTheScale) {
    bool scaledDone = false;
    bool unscaledDone = false;
    // A coroutine lambda reads its captures through the closure object, so the closure is a named
    // local that lives until the routine is done.
    auto scaled = [&]() -> Routine { co_await WaitSeconds{0.5f}; scaledDone = true; };
    auto unscaled = [&]() -> Routine { co_await WaitSecondsUnscaled{0.5f}; unscaledDone = true; };
    host->StartRoutine(scaled());
    host->StartRoutine(unscaled());
    Time::SetTimeScale(0.5f);
    // Three frames give 0.6 s unscaled, past the 0.5 s wait, but 0.3 s at scale 0.5. Three more
    // bring the scaled time to 0.6 s.
    for (int i = 0; i < 3; ++i) world.Step(0.2f);
    EXPECT_TRUE(unscaledDone);
    EXPECT_FALSE(scaledDone);
    for (int i = 0; i < 3; ++i) world.Step(0.2f);
    EXPECT_TRUE(scaledDone);
}

// The condition is true from the outset, yet the routine goes on only after a step.
TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
    bool flag = true;
    bool done = false;
    auto wait = [&]() -> Routine { co_await WaitUntil{[&] { return flag; }}; done = true; };
    host->StartRoutine(wait());
    EXPECT_FALSE(done);
    world.Step(0.01f);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineAndIsLogged) {
    ScopedLogCapture log;
    RoutineHandle handle = host->StartRoutine(Failing());
    world.Step(0.01f);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log->Contains("routine failed", LogLevel::Exception));
}

// The object is switched off while the routine's own body is executing, so stopping it must not
// pull the coroutine away beneath the running code.
TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
    auto selfStop = [&]() -> Routine {
        co_await NextFrame{};
        object.SetActive(false);
        co_await NextFrame{};
        ADD_FAILURE() << "stopped routines never resume";
    };
    host->StartRoutine(selfStop());
    world.Step(0.01f);
    world.Step(0.01f);
    EXPECT_EQ(host->RunningRoutineCount(), 0u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A wait that owns what it waits on, built the way routine.h asks; the owner is released once.
TEST(RoutineOwnership, AWaitsPredicateReleasesItsCapturesOnce) {
    World world;
    Host* host = world.CreateObject("Host").AddComponent<Host>();
    auto job = std::make_shared<int>(0);
    // The pointer comes in as a parameter, which the coroutine frame owns, so nothing here depends
    // on the lambda's lifetime.
    auto wait = [](std::shared_ptr<int> owned) -> Routine {
        WaitUntil done([owned] { return *owned == 1; });
        co_await done;
    };
    host->StartRoutine(wait(job));
    // The three are job itself, the owned parameter in the coroutine frame and the copy captured
    // by the predicate.
    EXPECT_EQ(job.use_count(), 3) << "held by the routine and by its wait";
    *job = 1;
    world.Step(0.01f);
    EXPECT_EQ(host->RunningRoutineCount(), 0u);
    // Back to job alone: a leaked capture would leave the count higher, and one released twice
    // would leave it lower.
    EXPECT_EQ(job.use_count(), 1);
}

}  // namespace
}  // namespace engine
