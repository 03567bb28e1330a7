/*
 * Drives EffectView and RocketDamageTextView through a playfield whose pools and sounds record
 * what is asked of them. Design registers a template, Spawn takes an instance of it from the pool,
 * and Run or Frame moves time on, so the order is design, spawn, run, check. The damage text needs
 * no pool: it sits on an ordinary object that removes itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/particle_component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_mesh.h"
#include "game/scripts/Effects/effect_view.h"
#include "game/scripts/Effects/rocket_damage_text_view.h"
#include "tests/game/scripts/playfield_fixture.h"

namespace MX::Scripts::Effects {
namespace {

using QV::Modules::Pools::QVPrefab;

struct EffectsTest : testing::PlayfieldFixture {
    struct Design {
        bool canInitialize = true;
        bool autoDestruct = true;
        float systemDuration = -1.0f;   // a ParticleSystem on a child, when not negative
        float emitterLifetime = -1.0f;  // the root's ParticleEmitter lifetime, when not negative
    };

    // The struct shares its name with this method, hence the word struct in the parameter.
    // Registering Burst again changes what later spawns are built from, which lets one test use
    // several designs. The lambda copies the design because it runs at the spawn, when the
    // caller's temporary is gone.
    void Design(const struct Design& design) {
        world.Templates().Register("Burst", [design](engine::SceneObject& object) {
            auto* view = object.AddComponent<EffectView>();
            view->effectSound = QV::Modules::Sounds::QVSound("Game", "Boom");
            view->CanInitializeEffect = design.canInitialize;
            view->AutoDestruct = design.autoDestruct;
            if (design.emitterLifetime >= 0.0f) object.AddComponent<engine::ParticleEmitter>()->settings.lifetime = design.emitterLifetime;
            if (design.systemDuration >= 0.0f) {
                engine::SceneObject& child = engine::World::Current().CreateObject("Sparks");
                child.GetTransform().SetParent(&object.GetTransform(), false);
                child.AddComponent<engine::ParticleSystem>()->settings.duration = design.systemDuration;
                child.SetActive(false);  // inactive parts count too
            }
        });
    }
    engine::SceneObject& Spawn() { return pools->Spawn(QVPrefab("Game", "Burst"), engine::Vector3::Zero())->Owner(); }
};

TEST_F(EffectsTest, LifeIsTheLongestEmitterPlusTwoAndAtLeastThree) {
    // The expected life is the longest counted part, taken as at least 1, plus 2. So 2.5 against
    // 1.5 gives 2.5 + 2 = 4.5, and 0.5 counts as 1 and gives 3.
    const struct {
        float systemDuration, emitterLifetime, seconds;
    } cases[] = {
        {-1.0f, -1.0f, 3.0f},   // no emitter at all
        {-1.0f, 0.5f, 3.0f},    // short lifetimes count as 1
        {99.9f, 4.0f, 101.9f},  // a system below 100 s counts
        {100.0f, -1.0f, 3.0f},  // one of 100 s counts only through an emitter on its object
        {2.5f, 1.5f, 4.5f},
    };
    for (const auto& c : cases) {
        Design({.systemDuration = c.systemDuration, .emitterLifetime = c.emitterLifetime});
        engine::SceneObject& effect = Spawn();
        EXPECT_FLOAT_EQ(effect.GetComponent<EffectView>()->GetLongestDuration(), c.seconds);
        // The old instance goes before the next row, so the next Spawn has to build one from the
        // new design.
        engine::World::Current().Destroy(effect);
        Frame();
    }
}

TEST_F(EffectsTest, AnAutoDestructingEffectReturnsToItsPoolOnItsTimerAndIsReused) {
    Design({.emitterLifetime = 1.0f});
    engine::SceneObject& effect = Spawn();
    EXPECT_EQ(sounds->played, std::vector<std::string>{"Game/Boom"});
    // A lifetime of 1 makes a life of 1 + 2 = 3 s. The checks stand at 2.9 s and 3.1 s, on either
    // side of it.
    Run(2.9f);
    EXPECT_TRUE(pools->IsSpawned(effect));
    Run(0.2f);
    EXPECT_FALSE(pools->IsSpawned(effect));
    EXPECT_EQ(sounds->stopped, std::vector<std::string>{"#1"});
    EXPECT_EQ(&Spawn(), &effect);  // the pool hands the same instance out again
    game->GameOver();              // an auto-destructing effect ignores the game over
    EXPECT_TRUE(pools->IsSpawned(effect));
}

TEST_F(EffectsTest, AnEffectDespawnedEarlyRunsNoTimerAndKeepsItsSound) {
    Design({});
    engine::SceneObject& effect = Spawn();
    Frame();
    pools->Despawn(&effect, false);
    effect.SetActive(true);  // even active again, no old timer or game-over subscription is left
    // With no emitter the life would be 3 s, so a timer left over from the first spawn would fire
    // within these 4 s.
    Run(4.0f);
    game->GameOver();
    // The one despawn counted is the test's own call; a second would come from a leftover timer or
    // game-over listener.
    EXPECT_EQ(std::count_if(pools->calls.begin(), pools->calls.end(), [](const std::string& call) { return call.starts_with("Despawn"); }),
              1);
    EXPECT_TRUE(sounds->stopped.empty());
}

TEST_F(EffectsTest, AStandingEffectLeavesAtGameOverAndARefusedOneAtOnce) {
    Design({.autoDestruct = false});
    engine::SceneObject& standing = Spawn();
    // Ten seconds is well past the 3 s an auto-destructing effect of this design would live.
    Run(10.0f);
    EXPECT_TRUE(pools->IsSpawned(standing));
    game->GameOver();
    EXPECT_FALSE(pools->IsSpawned(standing));
    EXPECT_EQ(sounds->stopped, std::vector<std::string>{"#1"});

    Design({.canInitialize = false});
    // The pool reuses returned instances, so the standing effect has to be destroyed first.
    // Otherwise Spawn could hand back the object built with the earlier design, which is allowed
    // to initialize.
    engine::World::Current().Destroy(standing);
    Frame();
    engine::SceneObject& refused = Spawn();
    // No frame runs after the spawn, so the refused effect must have gone back to the pool during
    // the Spawn call itself.
    EXPECT_FALSE(pools->IsSpawned(refused));
    EXPECT_EQ(sounds->played.size(), 1u);  // only the standing one's
}

TEST_F(EffectsTest, DamageTextRisesFadesOnRealTimeAndDestroysItself) {
    engine::SceneObject& label = world.CreateObject("Damage");
    // The object deletes itself later, which leaves the plain reference dangling; the handle can
    // still be asked whether it exists.
    const engine::Ref<engine::SceneObject> handle(&label);
    auto* view = label.AddComponent<RocketDamageTextView>();
    view->textMesh = label.AddComponent<engine::TextMesh>();
    label.GetTransform().SetPosition({1.0f, 3.0f, 0.0f});
    Frame();
    engine::Time::SetTimeScale(0.0f);
    view->SetDamage(5.75f);
    // The damage is shown negated and with one decimal, so 5.75 becomes -5.8.
    EXPECT_EQ(view->textMesh->Text(), "-5.8");
    Run(1.0f);  // paused: the fade has started on real time but neither tween moves
    EXPECT_FLOAT_EQ(label.GetTransform().Position().y, 3.0f);
    EXPECT_FLOAT_EQ(view->textMesh->color.a, 1.0f);
    engine::Time::SetTimeScale(1.0f);
    // The tweens follow scaled time and move only from here: partly faded after 0.5 s, gone after
    // 1.6 s.
    Run(0.5f);
    EXPECT_LT(view->textMesh->color.a, 1.0f);
    Run(1.1f);
    EXPECT_FALSE(handle);  // destroyed and freed
}

}  // namespace
}  // namespace MX::Scripts::Effects
