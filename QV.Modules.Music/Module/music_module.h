#pragma once
// The music module's designer asset, "MusicModule": named playlists of tracks with their volumes,
// fades, loop flags and mixer groups, and the interactive music themes (themes > tracks > instruments >
// loops) with the mode that keeps their loops in step.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_module_base.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace QV::Modules::Music {

// Perfomance: loops start when needed, at the sample position of the loop that started last.
// Accuracy: every loop of a track starts together and only volumes move.
enum class QVInteractiveMusicModes { Perfomance = 0, Accuracy = 1 };

struct QVMusicContainer : QV::Core::QVContainerBase {
    std::shared_ptr<const engine::AudioClip> Clip;
    bool OverrideMusicMixer = false;
    engine::AudioMixerGroup MixerGroup;
    float Volume = 1;
    float FadeIn = 1;   // seconds; below 0 counts as 0
    float FadeOut = 1;  // seconds; below 0 counts as 0
    bool Loop = false;
};

struct QVPlaylistContainer : QV::Core::QVContainerBase {
    float Volume = 1;  // 0 .. 1
    bool OverridePlaylistMixer = false;
    engine::AudioMixerGroup MixerGroup;
    bool LoopPlaylist = false;
    bool Shuffle = false;
    std::vector<QVMusicContainer> MusicContainers;

    const QVMusicContainer* FindMusic(std::string_view name) const;
};

struct QVInteractiveLoopContainer {
    std::shared_ptr<const engine::AudioClip> Clip;
    float Volume = 1;
};

struct QVInteractiveInstrumentContainer : QV::Core::QVContainerBase {
    float Volume = 1;
    float Weight = 0;  // the strength from which the instrument sounds
    engine::AudioMixerGroup Mixer;
    std::vector<QVInteractiveLoopContainer> Loops;
    float FadeIn = 0;
    float FadeOut = 0;
};

struct QVInteractiveTrackContainer : QV::Core::QVContainerBase {
    int BeatsPerMinute = 0;
    int BeatsPerMeasure = 0;
    int SampleRate = 0;
    std::vector<QVInteractiveInstrumentContainer> Instruments;
};

struct QVInteractiveThemeContainer : QV::Core::QVContainerBase {
    std::vector<QVInteractiveTrackContainer> Tracks;
};

struct MusicModule : QV::Core::QVModuleBase {
    engine::AudioMixerGroup AudioMixer;  // the group of all music unless a playlist or track overrides it
    float Volume = 1;                    // 0 .. 1
    std::vector<QVPlaylistContainer> Playlists;
    QVInteractiveMusicModes InteractiveMusicMode = QVInteractiveMusicModes::Perfomance;
    std::vector<QVInteractiveThemeContainer> InteractiveThemes;

    // The first entry of that name, or nullptr.
    const QVPlaylistContainer* FindPlaylist(std::string_view name) const;
};

// Absent members keep their defaults; clips and mixer groups are stored by name, enumerations by number.
void from_json(const nlohmann::ordered_json& json, QVMusicContainer& entry);
void from_json(const nlohmann::ordered_json& json, QVPlaylistContainer& entry);
void from_json(const nlohmann::ordered_json& json, QVInteractiveLoopContainer& entry);
void from_json(const nlohmann::ordered_json& json, QVInteractiveInstrumentContainer& entry);
void from_json(const nlohmann::ordered_json& json, QVInteractiveTrackContainer& entry);
void from_json(const nlohmann::ordered_json& json, QVInteractiveThemeContainer& entry);
void from_json(const nlohmann::ordered_json& json, MusicModule& module);

}  // namespace QV::Modules::Music
