/*
 * Follows rockets from launch to impact in a world with running physics. A rocket is spawned
 * through the pool, carried by its launch impulse for a moment, then homes on the player as a
 * kinematic body, and within reach turns dynamic again and coasts. A flight ends on the player, on
 * a wall or by a despawn, and the tests read the outcome from the fakes' counts, the timer and the
 * damage label. Templates and keys must be registered before the first launch, which the fixture
 * sees to.
 */
#include "game/scripts/Rockets/rocket_view.h"

#include <gtest/gtest.h>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_mesh.h"
#include "game/scripts/Effects/rocket_damage_text_view.h"
#include "game/scripts/Generation/generation_interfaces.h"
#include "tests/game/scripts/playfield_fixture.h"

namespace MX::Scripts::Rockets {
namespace {

using QV::Modules::Pools::QVPrefab;

struct RocketViewTest : testing::PlayfieldFixture {
    engine::SceneObject* playerBody = nullptr;

    void SetUp() override {
        PlayfieldFixture::SetUp();
        keys->RocketPrefab = QVPrefab("Game", "Rocket");
        keys->RocketExplosionPrefab = QVPrefab("Game", "Boom");
        keys->RocketSpawnSound = QV::Modules::Sounds::QVSound("Game", "Launch");
        keys->RocketDamageSound = QV::Modules::Sounds::QVSound("Game", "Damage");
        keys->RocketDestroySound = QV::Modules::Sounds::QVSound("Game", "Break");
        themes->theme = {engine::Color(1, 0, 0), engine::Color(0, 1, 0), engine::Color(0, 0, 0.2f)};
        // An empty template is enough, because the tests only count how often the explosion is
        // spawned.
        world.Templates().Register("Boom", [](engine::SceneObject&) {});
        world.Templates().Register("Damage", [](engine::SceneObject& object) {
            auto* view = object.AddComponent<Effects::RocketDamageTextView>();
            view->textMesh = object.AddComponent<engine::TextMesh>();
        });
        world.Templates().Register("Rocket", [](engine::SceneObject& object) {
            object.AddComponent<engine::Rigidbody2D>();
            object.AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
            auto* view = object.AddComponent<RocketView>();
            // The sprite hangs on a child object, so the picture can be turned towards the player
            // without turning the body and its collider.
            engine::SceneObject& holder = engine::World::Current().CreateObject("Sprites");
            holder.GetTransform().SetParent(&object.GetTransform(), false);
            view->SpritesHolder = &holder;
            view->RocketSprite = holder.AddComponent<engine::SpriteRenderer>();
            view->RocketDamageText = engine::ObjectTemplate{"Damage"};
        });
        playerBody = &world.CreateObject("Player");
        playerBody->SetTag("Player");
        // Far heavier than a rocket, so a hit hardly moves the player from where the test put it.
        playerBody->AddComponent<engine::Rigidbody2D>()->SetMass(1000.0f);
        playerBody->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
        PlacePlayer({0.0f, -6.0f});
        Frame();
    }
    // Moves the collider and the published position together. If they differed, a rocket could aim
    // at one point while the impact waited at another.
    void PlacePlayer(engine::Vector2 at) {
        playerBody->GetTransform().SetPosition({at.x, at.y, 0.0f});
        player->SetPlayerPosition(playerBody->GetTransform().Position());
    }
    RocketView& Launch(engine::Vector2 at) {
        return *pools->Spawn(keys->RocketPrefab, engine::Vector3(at.x, at.y, 0.0f))->Owner().GetComponent<RocketView>();
    }
    static engine::Rigidbody2D& Body(RocketView& rocket) { return *rocket.GetSceneObject().GetComponent<engine::Rigidbody2D>(); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(pools->calls.begin(), pools->calls.end(), call)); }
    engine::SceneObject* DamageLabel() {
        // Gives the first label found, or null when no hit has produced one, so callers assert on
        // it before reading the text.
        for (auto* view : world.FindObjectsOfType<Effects::RocketDamageTextView>()) return &view->GetSceneObject();
        return nullptr;
    }
};

TEST_F(RocketViewTest, ALaunchHomesOnThePlayerThenCoastsIntoItAndCostsATenthOfTheScore) {
    game->running = true;
    game->score = 40.0f;
    game->timer = 40.0f;
    RocketView& rocket = Launch({0.0f, 6.0f});
    EXPECT_EQ(sounds->played, std::vector<std::string>{"Game/Launch"});
    EXPECT_EQ(rocket.RocketSprite->color, engine::Color(1, 0, 0));
    // Facing the player straight below: the holder is turned by atan2(-1, 0) - 90 = -180 degrees.
    EXPECT_NEAR(rocket.SpritesHolder->GetTransform().EulerAngles().z, 180.0f, 1e-3f);
    Run(0.05f);
    EXPECT_FALSE(Body(rocket).IsKinematic());  // the launch impulse carries it for 0.1 s
    Run(0.1f);
    EXPECT_TRUE(rocket.IsHoming());
    EXPECT_TRUE(Body(rocket).IsKinematic());
    ASSERT_TRUE(RunUntilTrue([&] { return !rocket.IsHoming(); }, 2.0f));
    // Homing stops within 5 units of the player. The extra 0.5 allows for the step in which the
    // limit is crossed and for the frame in which the test notices it.
    EXPECT_LE(engine::Vector2::Distance(rocket.GetTransform().Position().XY(), {0.0f, -6.0f}), 5.0f + 0.5f);
    EXPECT_FALSE(Body(rocket).IsKinematic());
    EXPECT_NEAR(Body(rocket).Velocity().Magnitude(), 10.0f, 0.5f);  // one impulse of AccelerationSpeed

    ASSERT_TRUE(RunUntilTrue([&] { return generation->destroyed > 0; }, 2.0f));
    // A tenth of the score of 40 is 4, so the timer drops from 40 to 36 and the label reads
    // "-4.0".
    EXPECT_FLOAT_EQ(game->timer, 36.0f);
    ASSERT_NE(DamageLabel(), nullptr);
    EXPECT_EQ(DamageLabel()->GetComponent<engine::TextMesh>()->Text(), "-4.0");
    EXPECT_EQ(Count("Spawn Game/Boom"), 1);
    EXPECT_EQ(sounds->Count("Game/Damage"), 1);
    // A further second shows that the finished flight is not counted again.
    Run(1.0f);
    EXPECT_EQ(generation->destroyed, 1);
}

TEST_F(RocketViewTest, AWallBreaksItAndAFlightEndsOnceWhateverHitsIt) {
    engine::SceneObject& wall = world.CreateObject("Wall");
    wall.SetTag("Wall");
    wall.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    wall.GetTransform().SetLocalScale({10.0f, 1.0f, 1.0f});
    wall.AddComponent<engine::BoxCollider2D>();
    PlacePlayer({0.0f, 8.0f});  // behind the wall
    RocketView& rocket = Launch({0.0f, 1.0f});
    ASSERT_TRUE(RunUntilTrue([&] { return generation->destroyed > 0; }, 2.0f));
    EXPECT_EQ(sounds->Count("Game/Break"), 1);
    EXPECT_FALSE(rocket.GetSceneObject().ActiveSelf());

    // A player and a wall met in the same contact pass, then the generation's despawn-all.
    RocketView& again = Launch({0.0f, 1.0f});
    engine::Contact2D onPlayer, onWall;
    onPlayer.tag = "Player";
    onWall.tag = "Wall";
    // The callbacks are called directly so that three hits fall into one flight. Only the first
    // may count: the totals go from one to two, not to four.
    again.OnCollisionEnter2D(onPlayer);
    again.OnCollisionEnter2D(onWall);
    again.OnTriggerEnter2D(onPlayer);
    EXPECT_EQ(generation->destroyed, 2);
    EXPECT_EQ(Count("Spawn Game/Boom"), 2);
}

TEST_F(RocketViewTest, ARespawnAfterADespawnMidHomingStartsFromACleanDynamicBody) {
    RocketView& rocket = Launch({0.0f, 8.0f});
    PlacePlayer({0.0f, -8.0f});
    Run(0.3f);
    // Makes sure the despawn really catches the rocket in its kinematic phase, the state that must
    // not leak into the next launch.
    ASSERT_TRUE(rocket.IsHoming());
    pools->Despawn(&rocket.GetSceneObject(), false);  // the generation stopped
    EXPECT_EQ(Count("Spawn Game/Boom"), 1);
    RocketView& again = Launch({0.0f, 8.0f});
    // The pool has to hand back the same object, otherwise the checks below would say nothing
    // about leftover state.
    ASSERT_EQ(&again, &rocket);
    EXPECT_FALSE(Body(again).IsKinematic());
    EXPECT_FALSE(again.IsHoming());
    Frame(0.02f);
    // Only this launch's impulse: (player - rocket), unnormalised, on a body of 1 kg.
    EXPECT_NEAR(Body(again).Velocity().y, -16.0f, 0.1f);
    EXPECT_NEAR(Body(again).Velocity().x, 0.0f, 1e-3f);
    Run(0.15f);
    EXPECT_TRUE(again.IsHoming());
}

TEST_F(RocketViewTest, AHitAtScoreZeroShowsZeroAndTakesNothing) {
    // The timer is deliberately not zero: a cost worked out from it would be 0.3, so the label
    // would read "-0.3" and the timer would fall to 2.7.
    game->timer = 3.0f;
    PlacePlayer({0.0f, -1.0f});
    Launch({0.0f, 1.0f});  // within reach at once: it coasts from its first homing frame
    ASSERT_TRUE(RunUntilTrue([&] { return generation->destroyed > 0; }, 2.0f));
    EXPECT_FLOAT_EQ(game->timer, 3.0f);
    ASSERT_NE(DamageLabel(), nullptr);
    EXPECT_EQ(DamageLabel()->GetComponent<engine::TextMesh>()->Text(), "-0.0");
}

}  // namespace
}  // namespace MX::Scripts::Rockets
