/*
 * Registers scenes as builder functions, loads, unloads and replaces them, and checks which
 * objects, flags and lookups result. Builders create their objects through the world, and those
 * objects land in the scene being loaded. Further tests cover object templates, which are
 * registered and built in the same style, and how transforms combine poses and activity through a
 * parent.
 */
#include <gtest/gtest.h>

#include "engine/core/capturing_log_sink.h"
#include "engine/scene/world.h"
#include "life_recorder.h"

namespace engine {
namespace {

using testing::CallsOf;
using testing::Journal;
using testing::LifeRecorder;

// Carries no behavior; it gives FindObjectsOfType something to count.
class Marker : public Component {};

// The journal is declared before the world and so is destroyed after it, which lets recorders
// write during teardown.
struct SceneManagerTest : ::testing::Test {
    Journal journal;
    World world;
    SceneManager& scenes = world.Scenes();

    void SetUp() override {
        // Registration order sets the build index: Main gets 0 and Extra gets 1.
        scenes.Register("Main", "Assets/Scenes/Main", [this](Scene&) {
            world.CreateObject("Root").AddComponent<LifeRecorder>(journal, "main");
        });
        scenes.Register("Extra", "Assets/Scenes/Extra", [this](Scene&) {
            world.CreateObject("ExtraRoot").AddComponent<Marker>();
        });
    }
};

TEST_F(SceneManagerTest, LoadedScenesByIndexAndNameWithTheirFlags) {
    scenes.LoadScene("Main");
    scenes.LoadScene("Extra", LoadSceneMode::Additive);
    ASSERT_EQ(scenes.SceneCount(), 2);
    Scene* main = scenes.GetSceneAt(0);
    EXPECT_EQ(main->Name(), "Main");
    EXPECT_EQ(main->BuildIndex(), 0);
    EXPECT_TRUE(main->IsValid() && main->IsLoaded());
    EXPECT_EQ(scenes.GetSceneByName("Extra")->BuildIndex(), 1);
    EXPECT_EQ(scenes.ActiveScene(), main) << "an additive load keeps the active scene";
    EXPECT_EQ(scenes.GetSceneAt(2), nullptr);

    // The Scene pointer stays usable after the unload, so a holder can ask it whether it is still
    // valid.
    Scene* extra = scenes.GetSceneByName("Extra");
    EXPECT_TRUE(scenes.UnloadScene(extra));
    EXPECT_FALSE(extra->IsValid());
    EXPECT_FALSE(extra->IsLoaded());
    EXPECT_FALSE(scenes.UnloadScene(main)) << "the last loaded scene stays";
}

// The same scene is loaded twice, giving two separate roots with one Marker each. Passing true
// counts the one on the inactive root as well.
TEST_F(SceneManagerTest, FindsComponentsAcrossLoadedScenesActiveOnlyByDefault) {
    scenes.LoadScene("Extra");
    scenes.LoadScene("Extra", LoadSceneMode::Additive);
    EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 2u);
    scenes.GetSceneAt(1)->RootObjects().front()->SetActive(false);
    EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Marker>(true).size(), 2u);
}

TEST_F(SceneManagerTest, SingleLoadAskedDuringAFrameHappensAtItsEndAndKeepsSurvivors) {
    scenes.LoadScene("Main");
    SceneObject& keeper = world.CreateObject("Keeper");
    keeper.AddComponent<Marker>();
    scenes.DontDestroyOnLoad(keeper);
    // A Ref turns false once its object is destroyed, which a plain reference could not show.
    Ref<SceneObject> keeperHandle(&keeper);
    Ref<SceneObject> mainRoot(scenes.GetSceneAt(0)->RootObjects().front());

    world.Step(0.01f);
    auto* recorder = mainRoot->GetComponent<LifeRecorder>();
    // Asks for the load from inside Update, in the middle of the frame, when the component making
    // the request belongs to the scene about to go.
    recorder->onUpdate = [&] {
        scenes.LoadScene("Extra");
        EXPECT_EQ(scenes.ActiveScene()->Name(), "Main") << "not before the frame ends";
    };
    world.Step(0.01f);
    EXPECT_FALSE(mainRoot);
    EXPECT_EQ(CallsOf(journal, "main").back(), "OnDestroy");
    EXPECT_TRUE(keeperHandle);
    // The place that holds the persistent object is not counted as a loaded scene.
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Extra");
    // One Marker is on Keeper and the other on the new ExtraRoot.
    EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 2u) << "the persistent object is found too";
}

TEST_F(SceneManagerTest, UnknownSceneLogsAnErrorAndLoadsNothing) {
    ScopedLogCapture log;
    scenes.LoadScene("Nowhere");
    EXPECT_EQ(scenes.SceneCount(), 0);
    EXPECT_TRUE(log->Contains("Nowhere", LogLevel::Error));
}

// Only the parent is named in the move. Extra then has two roots, ExtraRoot and Parent, because
// Child changes scene but stays below its parent.
TEST_F(SceneManagerTest, MovingAnObjectTakesItsSubtree) {
    scenes.LoadScene("Main");
    scenes.LoadScene("Extra", LoadSceneMode::Additive);
    SceneObject& parent = world.CreateObject("Parent");
    SceneObject& child = world.CreateObject("Child");
    child.GetTransform().SetParent(&parent.GetTransform());
    Scene* extra = scenes.GetSceneByName("Extra");
    scenes.MoveObjectToScene(parent, *extra);
    EXPECT_EQ(parent.GetScene(), extra);
    EXPECT_EQ(child.GetScene(), extra);
    EXPECT_EQ(extra->RootObjects().size(), 2u);
}

TEST(ObjectTemplates, InstantiateNamesTheCopyAndWakesItAfterTheBuild) {
    Journal journal;
    World world;
    world.Templates().Register("Rocket", [&](SceneObject& root) {
        // The builder runs again for the second copy, when the journal already holds the first
        // copy's calls, so it compares sizes and does not expect an empty journal.
        const size_t before = journal.size();
        root.GetTransform().SetLocalPosition({1, 2, 0});
        root.AddComponent<LifeRecorder>(journal, "rocket");
        auto& flame = world.CreateObject("Flame");
        flame.GetTransform().SetParent(&root.GetTransform(), false);
        EXPECT_EQ(journal.size(), before) << "life calls wait for the end of the build";
    });
    SceneObject* copy = world.Instantiate(ObjectTemplate{"Rocket"});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Rocket(Clone)");
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(1, 2, 0));
    EXPECT_EQ(copy->GetTransform().ChildCount(), 1);
    EXPECT_EQ(journal, (Journal{"rocket.Awake", "rocket.OnEnable"}));

    // A given pose replaces the (1, 2, 0) that the builder sets on the root.
    SceneObject* placed = world.Instantiate(ObjectTemplate{"Rocket"}, {5, 5, 0}, Quaternion::Identity());
    EXPECT_EQ(placed->GetTransform().Position(), Vector3(5, 5, 0));

    ScopedLogCapture log;
    EXPECT_EQ(world.Instantiate(ObjectTemplate{"Missing"}), nullptr);
    EXPECT_TRUE(log->Contains("Missing", LogLevel::Error));
}

// The child's local (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0)
// and moved by the parent's position to (10, 2, 0).
TEST(TransformHierarchy, WorldPoseFollowsTheParentAndReparentingCanKeepIt) {
    World world;
    SceneObject& parent = world.CreateObject("Parent");
    SceneObject& child = world.CreateObject("Child");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    parent.GetTransform().SetEulerAngles({0, 0, 90});
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    const Vector3 world1 = child.GetTransform().Position();
    EXPECT_NEAR(world1.x, 10, 1e-5);
    EXPECT_NEAR(world1.y, 2, 1e-5);

    // Keeping the world pose moves the parent's share into the child's own values, so its local
    // scale becomes 2.
    child.GetTransform().SetParent(nullptr, true);
    EXPECT_NEAR(child.GetTransform().Position().y, 2, 1e-5);
    EXPECT_NEAR(child.GetTransform().LocalScale().x, 2, 1e-5);

    // A child of an inactive parent is inactive in the hierarchy.
    child.GetTransform().SetParent(&parent.GetTransform());
    // Affects the child through the hierarchy alone; its own flag stays set, so it would be active
    // again together with the parent.
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
}

}  // namespace
}  // namespace engine
