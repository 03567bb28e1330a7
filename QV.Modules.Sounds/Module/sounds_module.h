#pragma once
// The sounds module's designer asset, "SoundsModule": named groups of named sounds, each one clip or a
// set of weighted variations, with its preload, activation delay, playback limit, volume and pitch
// ranges, and the mixer group it plays through.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_module_base.h"
#include "QV.Core/Values/qv_min_max.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace QV::Modules::Sounds {

enum class SoundTypes { Single = 0, Variative = 1 };
// Linear and InverseLinear select nothing: such a sound never sounds.
enum class VariativeSoundTypes { Random = 0, RandomExcept = 1, Linear = 2, InverseLinear = 3 };

struct VariativeSoundInfo {
    std::shared_ptr<const engine::AudioClip> SoundClip;
    float Weight = 0;
};

struct SoundContainer : QV::Core::QVContainerBase {
    SoundTypes SoundsType = SoundTypes::Single;
    bool OverrideMixer = false;
    engine::AudioMixerGroup SoundsMixerGroup;
    std::shared_ptr<const engine::AudioClip> SoundClip;
    VariativeSoundTypes VariativeGeneration = VariativeSoundTypes::Random;
    std::vector<VariativeSoundInfo> Variations;
    int PreloadCount = 0;       // sources made at load (per variation)
    float ActivationDelay = 0;  // seconds of unscaled time before the sound may play again
    int MaxActiveCount = 0;     // simultaneous playbacks; 0 or less: no limit
    bool OverrideOnMaxReached = false;
    QV::Core::QVMinMaxFloat Volume{1, 1};
    QV::Core::QVMinMaxFloat Pitch{1, 1};
    bool _advancedIsShown = false;  // editor only
};

struct SoundsGroupContainer : QV::Core::QVContainerBase {
    bool OverrideMixer = false;
    float Volume = 1;  // not read by the module
    engine::AudioMixerGroup SoundsGroupMixerGroup;
    std::vector<SoundContainer> Sounds;

    // The first sound of that name, or nullptr.
    const SoundContainer* FindSound(std::string_view name) const;
};

struct SoundsModule : QV::Core::QVModuleBase {
    engine::AudioMixerGroup DefaultSoundMixerGroup;
    std::vector<SoundsGroupContainer> SoundGroups;

    // The first group of that name, or nullptr.
    const SoundsGroupContainer* FindGroup(std::string_view name) const;
};

// Absent members keep their defaults; clips and mixer groups are stored by name, the enumerations by
// their numbers.
void from_json(const nlohmann::ordered_json& json, VariativeSoundInfo& info);
void from_json(const nlohmann::ordered_json& json, SoundContainer& sound);
void from_json(const nlohmann::ordered_json& json, SoundsGroupContainer& group);
void from_json(const nlohmann::ordered_json& json, SoundsModule& module);

}  // namespace QV::Modules::Sounds
