/*
 * Plays one state of a shared controller, held as an index into its states with -1 for none.
 * SetController clears the position, Play or the first Update chooses a state, and later updates
 * add scaled time. CurrentClip and NormalizedTime only read that position, so they give null and 0
 * until a state is chosen.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

// A missing key keeps the value the clip already has, so a fresh clip falls back to the defaults
// of its struct.
void from_json(const nlohmann::ordered_json& json, AnimationClip& clip) {
    clip.name = json.value("name", clip.name);
    clip.length = json.value("length", clip.length);
    clip.frameRate = json.value("frameRate", clip.frameRate);
    clip.loop = json.value("loop", clip.loop);
}

void from_json(const nlohmann::ordered_json& json, AnimatorController& controller) {
    controller.name = json.value("name", controller.name);
    if (json.contains("states")) controller.states = json.at("states").get<std::vector<AnimationClip>>();
    controller.defaultState = json.value("defaultState", controller.defaultState);
}

int StringToHash(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    // Read as unsigned so that bytes above 127 are not sign-extended, which would change the hash.
    // The product wraps at 32 bits, and the returned int may be negative.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    state_ = -1;
    stateTime_ = 0.0f;
    initialized_ = false;
}

// Leaves a state already chosen alone, so a Play made before the first Update is kept. When no
// state bears the default name, the first one is used.
void Animator::EnsureState() {
    if (!controller_ || state_ >= 0 || controller_->states.empty()) return;
    state_ = 0;
    for (size_t i = 0; i < controller_->states.size(); ++i) {
        if (controller_->states[i].name == controller_->defaultState) state_ = static_cast<int>(i);
    }
}

void Animator::Play(const std::string& stateName) {
    if (!controller_) return;
    for (size_t i = 0; i < controller_->states.size(); ++i) {
        if (controller_->states[i].name == stateName) {
            state_ = static_cast<int>(i);
            stateTime_ = 0.0f;
            return;
        }
    }
    Log::Error("Animator has no state '" + stateName + "'", &GetSceneObject());
}

const AnimationClip* Animator::CurrentClip() const {
    if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states.size())) return nullptr;
    return &controller_->states[static_cast<size_t>(state_)];
}

float Animator::NormalizedTime() const {
    const AnimationClip* clip = CurrentClip();
    // Guards the division: a clip without a positive length reports 0.
    if (!clip || clip->length <= 0.0f) return 0.0f;
    const float normalized = stateTime_ / clip->length;
    return clip->loop ? normalized : std::min(normalized, 1.0f);
}

void Animator::Update() {
    if (!controller_) return;
    EnsureState();
    // The first update after a new controller adds no time, so the state is seen at its start for
    // one frame. At speed 1 and 0.02 s a frame, three updates leave it at 0.04 s.
    if (initialized_) stateTime_ += Time::DeltaTime() * speed;
    initialized_ = true;
}

}  // namespace engine
