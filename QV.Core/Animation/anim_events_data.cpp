#include "QV.Core/Animation/anim_events_data.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"
#include "engine/animation/animator.h"

namespace QV::Core {

int AnimationContainer::Hash() const { return AnimationClip.empty() ? -1 : engine::StringToHash(AnimationClip); }

void from_json(const nlohmann::ordered_json& json, AnimationEventContainer& entry) {
    ReadField(json, "Clip", entry.Clip);
    if (json.contains("LengthType")) entry.LengthType = static_cast<AnimationLengthTypes>(json.at("LengthType").get<int>());
    ReadField(json, "Time", entry.Time);
    ReadField(json, "Frame", entry.Frame);
    ReadField(json, "Event", entry.Event);
}

void from_json(const nlohmann::ordered_json& json, AnimationContainer& entry) {
    ReadField(json, "AnimatorController", entry.AnimatorController);
    ReadField(json, "AnimationClip", entry.AnimationClip);
    ReadField(json, "AnimationEvents", entry.AnimationEvents);
}

void from_json(const nlohmann::ordered_json& json, AnimatorContainer& entry) {
    ReadField(json, "AnimatorController", entry.AnimatorController);
    ReadField(json, "Animations", entry.Animations);
}

void from_json(const nlohmann::ordered_json& json, AnimEventsData& data) { ReadField(json, "Animators", data.Animators); }

}  // namespace QV::Core
