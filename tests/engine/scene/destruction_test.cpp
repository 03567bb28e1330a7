/*
 * Checks when destroyed objects and components get their last calls and when they are really
 * freed. Destroy puts the work off until the end of the frame or an explicit FlushDestroyed;
 * LifeRecorder's hooks let a test act from inside an update or a destroy call, and its journal,
 * read through CallsOf, shows the resulting order.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "life_recorder.h"

namespace engine {
namespace {

using testing::CallsOf;
using testing::Journal;
using testing::LifeRecorder;

TEST(Destruction, IsDeferredToTheEndOfTheFrameAndHandlesTurnToNone) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    auto& object = world.CreateObject("X");
    auto* recorder = object.AddComponent<LifeRecorder>(journal, "x");
    // Unlike the raw pointer, a Ref can be tested after its target is freed: it then reads as
    // none.
    Ref<SceneObject> handle(&object);
    Ref<LifeRecorder> componentHandle(recorder);
    world.Step(0.016f);

    // Set after the first step, so the object lives through one full frame and destroys itself in
    // the Update of the second.
    recorder->onUpdate = [&] {
        world.Destroy(object);
        EXPECT_TRUE(handle) << "the object still exists until the frame ends";
    };
    world.Step(0.016f);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(handle.Get(), nullptr);
    // The second Update has no LateUpdate after it: destruction is deferred, but the object drops
    // out of the rest of the frame's passes.
    EXPECT_EQ(CallsOf(journal, "x"), (Journal{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "Update",
                                               "OnDisable", "OnDestroy"}))
        << "a destroyed object gets no more updates in its last frame";
}

TEST(Destruction, EveryDestroyCallOfABatchRunsBeforeAnythingIsFreed) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    auto& parent = world.CreateObject("Parent");
    auto& child = world.CreateObject("Child");
    // As a child it goes down with its parent, although Destroy is never called on it.
    child.GetTransform().SetParent(&parent.GetTransform());
    auto* parentRecorder = parent.AddComponent<LifeRecorder>(journal, "parent");
    auto* childRecorder = child.AddComponent<LifeRecorder>(journal, "child");
    auto& other = world.CreateObject("Other");
    other.AddComponent<LifeRecorder>(journal, "other");
    Ref<SceneObject> otherHandle(&other);

    // The parent's destroy call reaches its child and asks for another destruction.
    bool childAliveDuringParentDestroy = false;
    parentRecorder->onDestroy = [&] {
        // Reads the child through a raw pointer, which holds up because nothing in the batch is
        // freed until the destroy calls have run.
        childAliveDuringParentDestroy = childRecorder->GetSceneObject().Name() == "Child";
        // Asked for while the flush is already running; that same flush must also take care of it,
        // since no second one follows before the checks.
        world.Destroy(other);
    };
    world.Destroy(parent);
    world.FlushDestroyed();
    EXPECT_TRUE(childAliveDuringParentDestroy);
    EXPECT_FALSE(otherHandle);
    EXPECT_EQ(CallsOf(journal, "child").back(), "OnDestroy");
    EXPECT_EQ(CallsOf(journal, "other").back(), "OnDestroy");
    // Parent, child and the late addition are all out of the scene.
    EXPECT_EQ(world.Scenes().ActiveScene()->ObjectCount(), 0u);
}

TEST(Destruction, DestroyingOneComponentKeepsTheObject) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    auto& object = world.CreateObject("X");
    auto* recorder = object.AddComponent<LifeRecorder>(journal, "x");
    // Given a component instead of an object, Destroy removes that component and leaves its owner
    // in the world.
    world.Destroy(*recorder);
    world.FlushDestroyed();
    EXPECT_EQ(object.GetComponent<LifeRecorder>(), nullptr);
    EXPECT_TRUE(object.Components().empty());
    EXPECT_EQ(CallsOf(journal, "x"), (Journal{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
}

TEST(Destruction, WorldTeardownDestroysEverything) {
    Journal journal;
    {
        // The inner scope ends the world first, so the journal can be read after the teardown has
        // written to it.
        World world;
        world.CreateObject("X").AddComponent<LifeRecorder>(journal, "x");
    }
    EXPECT_EQ(CallsOf(journal, "x").back(), "OnDestroy");
}

}  // namespace
}  // namespace engine
