#pragma once
// Designer data of the animator bridge, loaded from the resources as "AnimEventsData": per
// animator controller, per clip, the module actions to run at chosen frames.
// Controllers and clips are named (the engine's assets are identified by name).

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Actions/qv_module_event.h"

namespace QV::Core {

enum class AnimationLengthTypes { Seconds = 0, Frames = 1 };

struct AnimationEventContainer {
    std::string Clip;
    AnimationLengthTypes LengthType = AnimationLengthTypes::Seconds;
    float Time = 0.0f;
    int Frame = 0;  // with Event, the only members read at run time
    QVModuleEvent Event;
};

struct AnimationContainer {
    std::string AnimatorController;
    std::string AnimationClip;
    std::vector<AnimationEventContainer> AnimationEvents;

    AnimationContainer() = default;
    AnimationContainer(std::string animatorController, std::string animationClip)
        : AnimatorController(std::move(animatorController)), AnimationClip(std::move(animationClip)) {}

    // -1 without a clip, otherwise the hash of the clip's name.
    int Hash() const;
};

struct AnimatorContainer {
    std::string AnimatorController;
    std::vector<AnimationContainer> Animations;
};

struct AnimEventsData {
    std::vector<AnimatorContainer> Animators;
};

void from_json(const nlohmann::ordered_json& json, AnimationEventContainer& entry);
void from_json(const nlohmann::ordered_json& json, AnimationContainer& entry);
void from_json(const nlohmann::ordered_json& json, AnimatorContainer& entry);
void from_json(const nlohmann::ordered_json& json, AnimEventsData& data);

}  // namespace QV::Core
