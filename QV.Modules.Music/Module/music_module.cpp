/*
 * Fills the music structs from the module's JSON and finds entries by name. Reading starts at the
 * MusicModule overload, and each list it reads is made of entries with an overload of their own,
 * so the tree is built from playlists and themes down to single clips. Every overload writes
 * straight into the object it is given, which already holds its defaults.
 */
#include "QV.Modules.Music/Module/music_module.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"
#include "engine/audio/clip_library.h"

namespace QV::Modules::Music {

using QV::Core::ReadEnum;
using QV::Core::ReadField;

// Gives a pointer into MusicContainers, or nullptr when no entry has the name; it dangles once
// that vector is changed or destroyed.
const QVMusicContainer* QVPlaylistContainer::FindMusic(std::string_view name) const {
    return QV::Core::FindNamed(MusicContainers, name);
}

const QVPlaylistContainer* MusicModule::FindPlaylist(std::string_view name) const { return QV::Core::FindNamed(Playlists, name); }

void from_json(const nlohmann::ordered_json& json, QVMusicContainer& entry) {
    // Fills the inherited part, which holds the Name that lookups and playback objects depend on.
    QV::Core::ReadContainerBase(json, entry);
    engine::ReadClip(json, "Clip", entry.Clip);
    ReadField(json, "OverrideMusicMixer", entry.OverrideMusicMixer);
    ReadField(json, "MixerGroup", entry.MixerGroup);
    ReadField(json, "Volume", entry.Volume);
    // Fade times are not clamped here; QVMusicModel::Load raises negative ones to 0.
    ReadField(json, "FadeIn", entry.FadeIn);
    ReadField(json, "FadeOut", entry.FadeOut);
    ReadField(json, "Loop", entry.Loop);
}

void from_json(const nlohmann::ordered_json& json, QVPlaylistContainer& entry) {
    QV::Core::ReadContainerBase(json, entry);
    ReadField(json, "Volume", entry.Volume);
    ReadField(json, "OverridePlaylistMixer", entry.OverridePlaylistMixer);
    ReadField(json, "MixerGroup", entry.MixerGroup);
    ReadField(json, "LoopPlaylist", entry.LoopPlaylist);
    ReadField(json, "Shuffle", entry.Shuffle);
    ReadField(json, "MusicContainers", entry.MusicContainers);
}

// A loop has no inherited part to read, so it carries no name and is reached only through its
// instrument's list.
void from_json(const nlohmann::ordered_json& json, QVInteractiveLoopContainer& entry) {
    engine::ReadClip(json, "Clip", entry.Clip);
    ReadField(json, "Volume", entry.Volume);
}

void from_json(const nlohmann::ordered_json& json, QVInteractiveInstrumentContainer& entry) {
    QV::Core::ReadContainerBase(json, entry);
    ReadField(json, "Volume", entry.Volume);
    ReadField(json, "Weight", entry.Weight);
    ReadField(json, "Mixer", entry.Mixer);
    ReadField(json, "Loops", entry.Loops);
    ReadField(json, "FadeIn", entry.FadeIn);
    ReadField(json, "FadeOut", entry.FadeOut);
}

void from_json(const nlohmann::ordered_json& json, QVInteractiveTrackContainer& entry) {
    QV::Core::ReadContainerBase(json, entry);
    ReadField(json, "BeatsPerMinute", entry.BeatsPerMinute);
    ReadField(json, "BeatsPerMeasure", entry.BeatsPerMeasure);
    ReadField(json, "SampleRate", entry.SampleRate);
    ReadField(json, "Instruments", entry.Instruments);
}

void from_json(const nlohmann::ordered_json& json, QVInteractiveThemeContainer& entry) {
    QV::Core::ReadContainerBase(json, entry);
    ReadField(json, "Tracks", entry.Tracks);
}

void from_json(const nlohmann::ordered_json& json, MusicModule& module) {
    // Must come before the lists are read, since their entries ask for their clips under this same
    // "Clip" key.
    engine::PreloadClips(json, "Clip");
    ReadField(json, "_editingEnabled", module._editingEnabled);
    ReadField(json, "AudioMixer", module.AudioMixer);
    ReadField(json, "Volume", module.Volume);
    ReadField(json, "Playlists", module.Playlists);
    // Stored as a number: 1 selects Accuracy, while an absent member leaves Perfomance.
    ReadEnum(json, "InteractiveMusicMode", module.InteractiveMusicMode);
    ReadField(json, "InteractiveThemes", module.InteractiveThemes);
}

}  // namespace QV::Modules::Music
