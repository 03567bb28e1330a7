/*
 * Fills the sounds configuration from JSON, one reader per nesting level: the module reads its
 * groups, a group its sounds, a sound its variations. The quoted keys are the names stored in the
 * asset, so they must stay as they are even if a C++ member is renamed. The two finders look
 * entries up by name in the vectors that these readers fill.
 */
#include "QV.Modules.Sounds/Module/sounds_module.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"
#include "engine/audio/clip_library.h"

namespace QV::Modules::Sounds {

using QV::Core::ReadEnum;
using QV::Core::ReadField;

const SoundContainer* SoundsGroupContainer::FindSound(std::string_view name) const { return QV::Core::FindNamed(Sounds, name); }

const SoundsGroupContainer* SoundsModule::FindGroup(std::string_view name) const { return QV::Core::FindNamed(SoundGroups, name); }

void from_json(const nlohmann::ordered_json& json, VariativeSoundInfo& info) {
    engine::ReadClip(json, "SoundClip", info.SoundClip);
    ReadField(json, "Weight", info.Weight);
}

void from_json(const nlohmann::ordered_json& json, SoundContainer& sound) {
    QV::Core::ReadContainerBase(json, sound);
    ReadEnum(json, "SoundsType", sound.SoundsType);
    ReadField(json, "OverrideMixer", sound.OverrideMixer);
    ReadField(json, "SoundsMixerGroup", sound.SoundsMixerGroup);
    // The single clip and the variations are both read whatever SoundsType says. The view later
    // uses one or the other by that type, so an entry may carry both.
    engine::ReadClip(json, "SoundClip", sound.SoundClip);
    ReadEnum(json, "VariativeGeneration", sound.VariativeGeneration);
    ReadField(json, "Variations", sound.Variations);
    ReadField(json, "PreloadCount", sound.PreloadCount);
    ReadField(json, "ActivationDelay", sound.ActivationDelay);
    ReadField(json, "MaxActiveCount", sound.MaxActiveCount);
    ReadField(json, "OverrideOnMaxReached", sound.OverrideOnMaxReached);
    ReadField(json, "Volume", sound.Volume);
    ReadField(json, "Pitch", sound.Pitch);
    ReadField(json, "_advancedIsShown", sound._advancedIsShown);
}

void from_json(const nlohmann::ordered_json& json, SoundsGroupContainer& group) {
    QV::Core::ReadContainerBase(json, group);
    ReadField(json, "OverrideMixer", group.OverrideMixer);
    ReadField(json, "Volume", group.Volume);
    ReadField(json, "SoundsGroupMixerGroup", group.SoundsGroupMixerGroup);
    ReadField(json, "Sounds", group.Sounds);
}

void from_json(const nlohmann::ordered_json& json, SoundsModule& module) {
    // Gets the module's whole JSON before any group is parsed, ahead of the ReadClip calls that
    // nested sounds and variations make with the same key.
    engine::PreloadClips(json, "SoundClip");
    ReadField(json, "_editingEnabled", module._editingEnabled);
    ReadField(json, "DefaultSoundMixerGroup", module.DefaultSoundMixerGroup);
    ReadField(json, "SoundGroups", module.SoundGroups);
}

}  // namespace QV::Modules::Sounds
