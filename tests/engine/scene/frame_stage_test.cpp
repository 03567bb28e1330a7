// The frame order of world.h: stages in their fixed order around the component passes, and the
// hooks of one stage by their place, whatever order they were added in.

#include <gtest/gtest.h>

#include "engine/core/check.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "tests/engine/scene/life_recorder.h"

namespace engine {
namespace {

using testing::Journal;
using testing::LifeRecorder;

TEST(FrameStages, RunInTheDocumentedOrderAndHooksByPlaceNotByAge) {
    Journal journal;
    World world;
    auto* recorder = world.CreateObject("X").AddComponent<LifeRecorder>(journal, "x");
    recorder->recordFixedUpdate = true;
    world.Step(0.0f);  // starts the component, no fixed step yet
    journal.clear();

    // Added last stage first, and within a stage the later place first.
    auto note = [&journal](const char* text) { return [&journal, text] { journal.emplace_back(text); }; };
    world.AddHook(FrameStage::Present, note("Present"));
    world.AddHook(FrameStage::Render, HookOrder::Render, note("Render"));
    world.AddHook(FrameStage::Tweens, HookOrder::Tweens, note("Tweens"));
    world.AddHook(FrameStage::Tick, note("Tick.unplaced"));
    world.AddHook(FrameStage::Tick, HookOrder::AudioMixer, note("Tick.AudioMixer"));
    world.AddHook(FrameStage::Tick, HookOrder::ContainerTicks, note("Tick.ContainerTicks"));
    world.AddHook(FrameStage::Contacts, note("Contacts"));
    world.AddHook(FrameStage::PhysicsStep, note("PhysicsStep.second"));
    world.AddHook(FrameStage::PhysicsStep, note("PhysicsStep.third"));
    world.AddHook(FrameStage::PhysicsStep, static_cast<HookOrder>(1), note("PhysicsStep.first"));
    world.AddHook(FrameStage::Input, HookOrder::PointerEvents, note("Input"));

    world.Step(0.04f);  // two fixed steps
    const Journal fixedStep = {"x.FixedUpdate", "PhysicsStep.first", "PhysicsStep.second", "PhysicsStep.third",
                               "Contacts"};
    Journal expected = {"Input"};
    expected.insert(expected.end(), fixedStep.begin(), fixedStep.end());
    expected.insert(expected.end(), fixedStep.begin(), fixedStep.end());
    expected.insert(expected.end(), {"Tick.ContainerTicks", "Tick.AudioMixer", "Tick.unplaced", "x.Update", "Tweens",
                                     "x.LateUpdate", "Render", "Present"});
    EXPECT_EQ(journal, expected);
}

TEST(FrameStages, AHookMayAddAndRemoveHooksOfItsOwnStage) {
    World world;
    Journal journal;
    bool changed = false;
    World::HookId removed = 0;
    world.AddHook(FrameStage::Tick, HookOrder::ContainerTicks, [&] {
        journal.emplace_back("first");
        if (changed) return;
        changed = true;
        world.RemoveHook(removed);
        world.AddHook(FrameStage::Tick, HookOrder::ContainerTicks, [&] { journal.emplace_back("added"); });
    });
    removed = world.AddHook(FrameStage::Tick, HookOrder::AudioMixer, [&] { journal.emplace_back("removed"); });
    world.Step(0.01f);
    // The removed hook does not run; the added one waits for the stage's next turn.
    EXPECT_EQ(journal, (Journal{"first"}));
    world.Step(0.01f);
    EXPECT_EQ(journal, (Journal{"first", "first", "added"}));
}

TEST(FrameStagesDeathTest, SteppingInsideAFrameIsAProgrammingError) {
    World world;
    world.AddHook(FrameStage::Tick, [&world] { world.Step(0.01f); });
    if (kDebugChecks) {
        EXPECT_DEATH(world.Step(0.01f), "World::Step inside a frame");
    } else {
        world.Step(0.01f);  // the inner step is refused
        EXPECT_EQ(Time::FrameCount(), 1u);
    }
}

}  // namespace
}  // namespace engine
