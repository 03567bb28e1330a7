/*
 * Builds small object trees and checks the helpers that search them, create objects in them and
 * run delayed actions. The searches differ in order: collecting components goes level by level,
 * while looking up a name goes depth first, so each tree is shaped to tell the two apart. The
 * delay tests step the world by hand and count calls, with 0.1 s a frame unless told otherwise.
 */
#include <gtest/gtest.h>

#include "QV.Core/Extensions/qv_extensions_fire.h"
#include "QV.Core/Extensions/qv_extensions_scene.h"
#include "QV.Core/Errors/null_reference_error.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/core/time.h"

namespace QV::Core {
namespace {

using namespace QVExtensions;

struct Marker : engine::Component {};
// Not a component itself, but polymorphic, so a component that also implements it can be found by
// a dynamic cast.
struct IShape {
    virtual ~IShape() = default;
};
struct Square : engine::Component, IShape {};

struct SceneHelpers : ::testing::Test {
    engine::ScopedLogCapture log;
    engine::World world;

    engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& child = world.CreateObject(name);
        child.GetTransform().SetParent(&parent.GetTransform(), false);
        return child;
    }
    void Frames(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) world.Step(delta);
    }
};

TEST_F(SceneHelpers, ComponentsInChildrenGoLevelByLevel) {
    engine::SceneObject& root = world.CreateObject("root");
    engine::SceneObject& a = Child(root, "a");
    engine::SceneObject& b = Child(root, "b");
    engine::SceneObject& a1 = Child(a, "a1");
    engine::SceneObject& deep = Child(a1, "deep");
    for (engine::SceneObject* object : {&root, &a, &b, &a1, &deep}) object->AddComponent<Marker>();
    auto names = [](const std::vector<Marker*>& found) {
        std::vector<std::string> out;
        for (const Marker* m : found) out.push_back(m->GetSceneObject().Name());
        return out;
    };
    // Going depth first would put "a1" and "deep" ahead of "b".
    EXPECT_EQ(names(GetComponentsInChildren<Marker>(root)), (std::vector<std::string>{"root", "a", "b", "a1", "deep"}));
    // The first flag asks for inactive objects and the second for the starting object, so "a"
    // itself is missing here.
    EXPECT_EQ(names(GetComponentsInChildren<Marker>(a, false, false)), (std::vector<std::string>{"a1", "deep"}));
    // Switching off "a1" hides "deep" as well, because an object under an inactive parent is not
    // active either.
    a1.SetActive(false);
    EXPECT_EQ(names(GetComponentsInChildren<Marker>(root)), (std::vector<std::string>{"root", "a", "b"}));
    EXPECT_EQ(GetComponentsInChildren<Marker>(root, true).size(), 5u);
}

TEST_F(SceneHelpers, SearchFindsTheFirstNameDepthFirst) {
    engine::SceneObject& root = world.CreateObject("root");
    engine::SceneObject& a = Child(root, "a");
    engine::SceneObject& target = Child(a, "x");
    // This "x" is nearer the root but comes after "a", so the depth-first search reaches the one
    // inside "a" first.
    Child(root, "x");
    EXPECT_EQ(Search(root.GetTransform(), "x"), &target.GetTransform());
    EXPECT_EQ(Search(root.GetTransform(), "root"), &root.GetTransform());
    EXPECT_EQ(Search(root.GetTransform(), "X"), nullptr);
}

TEST_F(SceneHelpers, SafeAndInterfaceLookups) {
    engine::SceneObject& object = world.CreateObject("thing");
    EXPECT_EQ(GetSafeComponent<Marker>(object), nullptr);
    EXPECT_TRUE(log->Contains("Expected to find component of type Marker but found none", engine::LogLevel::Error));
    auto* square = object.AddComponent<Square>();
    EXPECT_EQ(GetInterfaceComponent<IShape>(object), square);
    object.AddComponent<Marker>();
    // This object has no IShape and adds nothing to the result. The first object has two
    // components, Square and Marker, and so lists its square twice.
    world.CreateObject("other").AddComponent<Marker>();
    // Each active component of the object contributes the object's match.
    EXPECT_EQ(FindObjectsOfInterface<IShape>(nullptr), (std::vector<IShape*>{square, square}));
}

TEST_F(SceneHelpers, PlacingHelpersCreateNamedObjectsWithTheirComponent) {
    engine::Component& receiver = *world.CreateObject("receiver").AddComponent<Marker>();
    Marker* made = InstantiateComponent<Marker>(receiver, "made", {1, 2, 3});
    EXPECT_EQ(made->GetSceneObject().Name(), "made");
    EXPECT_EQ(made->GetTransform().Position(), engine::Vector3(1, 2, 3));
    Marker* child = CreateChildObject<Marker>(made->GetTransform(), "child", false);
    EXPECT_EQ(child->GetTransform().Parent(), &made->GetTransform());
    // An unknown scene name throws; it does not fall back to the current scene.
    EXPECT_THROW(InstantiateComponentOnScene<Marker>(receiver, "lost", "NoSuchScene"), NullReferenceError);
    // Repeated calls return the same helper, not a new object each time.
    EXPECT_EQ(&Helper(), &Helper());
    EXPECT_EQ(Helper().GetSceneObject().Name(), "Mono Helper");
}

TEST_F(SceneHelpers, FireActionCountsScaledTimeAndHonoursPauseAndKill) {
    Marker& runner = *world.CreateObject("runner").AddComponent<Marker>();
    int fired = 0;
    // The argument's type picks the overload: a float is a delay in seconds, an int a number of
    // frames. Writing 0 for 0.0f would count frames instead.
    FireAction(runner, 0.0f, [&] { ++fired; });
    EXPECT_EQ(fired, 1);  // before FireAction returned

    // Two frames use up 0.2 of the 0.35 s, the five paused frames count for nothing, and the
    // remaining 0.15 s runs out on the second of the last three.
    auto handle = FireAction(runner, 0.35f, [&] { ++fired; });
    Frames(2);
    handle->Pause();
    Frames(5);
    EXPECT_EQ(fired, 1);
    handle->Continue();
    Frames(3);
    EXPECT_EQ(fired, 2);

    auto killed = FireAction(runner, 0.1f, [&] { ++fired; });  // its first step uses up the delay
    killed->Kill();
    Frames(3);
    engine::Time::SetTimeScale(0.0f);
    FireAction(runner, 0.25f, [&] { ++fired; });
    Frames(5);
    EXPECT_EQ(fired, 2);  // the kill held, and stopped time holds the delay
    // The time scale is global, so leaving it at zero would stop scaled time for whatever test
    // runs next in this process.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SceneHelpers, FireActionByFrames) {
    Marker& runner = *world.CreateObject("runner").AddComponent<Marker>();
    int fired = 0;
    FireAction(runner, 3, [&] { ++fired; });
    Frames(2);
    EXPECT_EQ(fired, 0);
    Frames(1);
    EXPECT_EQ(fired, 1);
    // A negative frame count behaves like no delay: the action has run by the time the call
    // returns.
    FireAction(runner, -2, [&] { ++fired; });
    EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace QV::Core
