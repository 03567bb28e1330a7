/*
 * Checks which layers may touch, first with the game's own settings and then with settings made to
 * be wrong or changed while running. PhysicsSettings2D is read from JSON or set by hand, handed to
 * a PhysicsScene with SetSettings, and judged by the contacts that the scene's listeners record.
 * Wrong entries are looked for in the log, which the tests catch with a sink of their own.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/capturing_log_sink.h"
#include "engine/physics/physics_settings.h"
#include "physics_scene.h"

namespace engine {
namespace {

using testing::PhysicsScene;

// The game's layers and the pairs that touch, as the playfield needs them.
enum Layer { Default = 0, TransparentFX, IgnoreRaycast, Water, UI, Player, Enemy, Rocket, Prison, kLayers };

TEST(CollisionMatrix, TheGamesMatrixMakesContactsForExactlyItsPairs) {
    const std::set<std::pair<int, int>> touching = {
        {Default, Enemy}, {Default, Rocket}, {Enemy, Enemy}, {Enemy, Prison}, {IgnoreRaycast, Player}, {Player, Rocket},
    };
    const PhysicsSettings2D settings = PhysicsSettings2D::LoadOrDefault();
    // The enum and the settings must give a layer the same number, or the loop below would compare
    // the wrong pairs.
    ASSERT_EQ(settings.LayerIndex("Prison"), Prison);
    ASSERT_EQ(settings.LayerIndex("Ignore_Raycast"), IgnoreRaycast);
    for (int a = 0; a < kLayers; ++a) {
        // Starting at a takes each unordered pair once, 45 for nine layers, and matches the set
        // above, where the lower layer stands first.
        for (int b = a; b < kLayers; ++b) {
            SCOPED_TRACE(::testing::Message() << "layers " << a << " and " << b);
            PhysicsScene scene;
            scene.physics.SetSettings(settings);
            Rigidbody2D& first = scene.Ball("First", {0, 0}, {0, 0});
            first.GetSceneObject().SetLayer(a);
            // Half a unit apart, the balls overlap from the start, so a single step is enough for
            // an enter.
            Rigidbody2D& second = scene.Ball("Second", {0.5f, 0}, {0, 0});
            second.GetSceneObject().SetLayer(b);
            scene.Listen(first.GetSceneObject(), "first");
            scene.Steps(1);
            EXPECT_EQ(scene.Count("first.CollisionEnter:Second"), touching.contains({a, b}) ? 1 : 0);
        }
    }
}

TEST(CollisionMatrix, SettingsReadTheirMembersAndSkipWhatIsWrong) {
    auto log = std::make_shared<CapturingLogSink>();
    Log::SetSink(log);
    PhysicsSettings2D defaults;
    from_json(nlohmann::ordered_json::parse("{}"), defaults);
    EXPECT_TRUE(defaults.matrix.Collides(0, 15)) << "without pairs every layer touches every other";
    EXPECT_EQ(defaults.queryMask, kAllLayers);

    PhysicsSettings2D settings;
    // Once a list of pairs is given, only those pairs touch, in either order. The number 16 is
    // refused for Wide, and a pair naming an unknown layer is dropped with an error while the good
    // one beside it stays.
    from_json(nlohmann::ordered_json::parse(R"({
        "Layers": {"Default": 0, "Wide": 16, "Enemy": 6, "Odd": "x"},
        "Collisions": [["Default", "Enemy"], ["Default", "Nowhere"], ["Enemy"], 7],
        "QueryIgnores": ["Enemy", "Nowhere"]})"),
              settings);
    EXPECT_EQ(settings.layers, (std::map<std::string, int>{{"Default", 0}, {"Enemy", 6}}));
    EXPECT_TRUE(settings.matrix.Collides(0, 6));
    EXPECT_TRUE(settings.matrix.Collides(6, 0));
    EXPECT_FALSE(settings.matrix.Collides(0, 0));
    EXPECT_FALSE(settings.matrix.Collides(6, 6));
    // Enemy is layer 6, so bit 6 is cleared; the unknown name clears nothing.
    EXPECT_EQ(settings.queryMask, kAllLayers & ~(1u << 6));
    for (const char* text : {"Wide", "Odd", "Nowhere", "[\"Enemy\"]", "7"}) {
        EXPECT_TRUE(log->Contains(text, LogLevel::Error)) << text;
    }

    // Members of the wrong kind leave their defaults, so a damaged file does not stop every contact.
    PhysicsSettings2D odd;
    from_json(nlohmann::ordered_json::parse(R"({"Layers": [1], "Collisions": {"a": 1}, "QueryIgnores": "Enemy"})"), odd);
    PhysicsSettings2D notAnObject;
    from_json(nlohmann::ordered_json::parse("[]"), notAnObject);
    EXPECT_TRUE(odd.layers.empty());
    EXPECT_TRUE(odd.matrix.Collides(3, 3));
    EXPECT_EQ(odd.queryMask, kAllLayers);
    for (const char* text : {"Layers must be an object", "Collisions must be a list", "QueryIgnores must be a list",
                             "the settings must be an object"}) {
        EXPECT_TRUE(log->Contains(text, LogLevel::Error)) << text;
    }
}

TEST(CollisionMatrix, ChangingTheMatrixEndsPairsThatNoLongerTouch) {
    PhysicsScene scene;
    SceneObject& field = scene.Box("Field", {0, 0}, {4, 4});
    field.GetComponent<Collider2D>()->SetIsTrigger(true);
    scene.Listen(field, "field");
    Rigidbody2D& ball = scene.Ball("Ball", {0, 0}, {0, 0});
    ball.GetSceneObject().GetComponent<Collider2D>()->SetLayer(Enemy);
    scene.Steps(2);
    PhysicsSettings2D apart;
    apart.matrix.Set(Default, Enemy, false);
    scene.physics.SetSettings(apart);
    scene.Steps(2);
    // Both stays come from the two steps before the change; the two after it bring the exit and no
    // stay.
    EXPECT_EQ(scene.Count("field.TriggerStay:Ball"), 2);
    EXPECT_EQ(scene.Count("field.TriggerExit:Ball"), 1);
}

TEST(CollisionMatrix, ALayerBeyondTheFiltersBitsIsReportedOnceAndTouchesNothing) {
    auto log = std::make_shared<CapturingLogSink>();
    Log::SetSink(log);
    PhysicsScene scene;
    Rigidbody2D& far = scene.Ball("Far", {0, 0}, {0, 0});
    // The balls overlap, so with a usable layer they would collide. Three steps meet the same
    // layer, and still one report is expected.
    far.GetSceneObject().SetLayer(20);
    scene.Ball("Near", {0.5f, 0}, {0, 0});
    scene.Listen(far.GetSceneObject(), "far");
    scene.Steps(3);
    EXPECT_TRUE(scene.journal.empty());
    int reports = 0;
    for (const LogEntry& entry : log->Entries()) reports += entry.message.find("layer 20") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace engine
