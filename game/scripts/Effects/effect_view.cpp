/*
 * Runs a pooled effect from spawn to despawn. OnSpawned subscribes to game over, restarts the
 * particles, plays the sound and, with AutoDestruct, starts a timer of the measured length. The
 * timer, or game over for an effect without AutoDestruct, leads to DestroyParticle, which hands
 * the object back to the pools. OnDespawned then drops the subscription and the routines, also
 * when someone else despawned the effect.
 */
#include "game/scripts/Effects/effect_view.h"

#include <algorithm>

#include "engine/render/particle_component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace MX::Scripts::Effects {
namespace {

// A system of 100 s or more is taken as endless: it counts only through an emitter beside it.
constexpr float kEndlessDuration = 100.0f;

// Both parameters are taken by value because the coroutine outlives the call that starts it; a
// reference to the caller's lambda would dangle after the wait.
engine::Routine DestroyAfter(float seconds, std::function<void()> destroy) {
    co_await engine::WaitSeconds{seconds};
    destroy();
}

}  // namespace

void EffectView::Inject(engine::Injector& in) {
    in.Member(PoolsCommand);
    in.Member(GameListener);
    in.Member(SoundCommand);
    QVView::Inject(in);
}

void EffectView::Init() {
    // Remembers the emitter's original collision flag so that OnSpawned can restore it if it was
    // changed during an earlier use of this instance.
    if (auto* emitter = GetSceneObject().GetComponent<engine::ParticleEmitter>()) defaultCollision = emitter->settings.collision;
}

float EffectView::GetLongestDuration() const {
    float longest = 1.0f;
    // The whole hierarchy, inactive parts included.
    std::vector<const engine::Transform*> pending{&GetTransform()};
    while (!pending.empty()) {
        const engine::Transform* transform = pending.back();
        pending.pop_back();
        for (const engine::Transform* child : transform->Children()) pending.push_back(child);
        const engine::SceneObject* object = &transform->Owner();
        const auto* system = object->GetComponent<engine::ParticleSystem>();
        const auto* emitter = object->GetComponent<engine::ParticleEmitter>();
        // A system below 100 s hides the emitter on the same object. A 3 s system gives 3 + 2 = 5
        // s; a 100 s system beside an emitter with a 1.5 s lifetime gives 1.5 + 2 = 3.5 s.
        if (system && system->settings.duration < kEndlessDuration) {
            longest = std::max(longest, system->settings.duration);
        } else if (emitter) {
            longest = std::max(longest, emitter->settings.lifetime);
        }
    }
    return longest + 2.0f;
}

void EffectView::OnSpawned() {
    // Returns before anything is subscribed or played, so there is nothing to undo.
    if (!CanInitializeEffect) {
        PoolsCommand->Despawn(&GetSceneObject(), false);
        return;
    }
    gameOverConnection = GameListener->OnGameOver().Connect([this] { OnGameOver(); });
    if (auto* emitter = GetSceneObject().GetComponent<engine::ParticleEmitter>()) emitter->settings.collision = defaultCollision;
    duration = GetLongestDuration();
    // Particle systems play by themselves only when first woken: a reused instance replays.
    for (auto* particles : GetSceneObject().GetComponentsInChildren<engine::ParticleComponent>(true)) {
        particles->Stop(true);
        particles->Play();
    }
    soundId = SoundCommand->PlaySoundClip(effectSound, false);
    if (AutoDestruct) StartRoutine(DestroyAfter(duration, [this] { DestroyParticle(); }));
}

void EffectView::DestroyParticle() {
    SoundCommand->StopSoundClip(soundId);
    StopAllRoutines();
    PoolsCommand->Despawn(&GetSceneObject(), false);
}

void EffectView::OnGameOver() {
    gameOverConnection = {};
    // An AutoDestruct effect is left to its timer and plays to its end after the game is over.
    if (!AutoDestruct) DestroyParticle();
}

void EffectView::OnDespawned() {
    gameOverConnection = {};
    StopAllRoutines();
}

}  // namespace MX::Scripts::Effects
