#pragma once
// A small animation state player: a controller holds states named after their clips (length,
// frame rate, looping); the animator plays one state on layer 0 and advances its time each
// frame on scaled time. It moves nothing itself: views read its state.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/component.h"

namespace engine {

struct AnimationClip {
    std::string name;
    float length = 0.0f;      // seconds
    float frameRate = 30.0f;  // frames per second
    bool loop = true;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimationClip> states;  // each state plays the clip it is named after
    std::string defaultState;           // empty: the first state
};

void from_json(const nlohmann::ordered_json& json, AnimationClip& clip);
void from_json(const nlohmann::ordered_json& json, AnimatorController& controller);

// A 32-bit hash of a state or clip name (FNV-1a), stable across runs.
int StringToHash(const std::string& name);

class Animator : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // False until the animator has run once with a controller.
    bool IsInitialized() const { return initialized_; }

    // Starts the named state from its beginning; an unknown name logs an error and changes nothing.
    void Play(const std::string& stateName);
    // The clip of layer 0's current state, or nullptr.
    const AnimationClip* CurrentClip() const;
    // Layer 0's time in clip lengths since the state started (1.5 is halfway through the second loop);
    // a clip that does not loop stops at 1.
    float NormalizedTime() const;

    float speed = 1.0f;

protected:
    void Update() override;

private:
    void EnsureState();

    std::shared_ptr<const AnimatorController> controller_;
    int state_ = -1;
    float stateTime_ = 0.0f;
    bool initialized_ = false;
};

}  // namespace engine
