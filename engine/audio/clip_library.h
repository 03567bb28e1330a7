#pragma once
// Audio clips that designer data names: "Hit" is the first of Sounds/Hit.ogg, Sounds/Hit.wav,
// Music/Hit.ogg, Music/Hit.wav under the resources' root, decoded once and shared. Code (and tests) may
// register a clip under a name instead. A name without a file logs an error once and yields nothing.
// Main thread only.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/audio_clip.h"

namespace engine {

class ClipLibrary {
public:
    // The clip of that name, or nullptr (an empty name is none, without a message).
    static std::shared_ptr<const AudioClip> Load(const std::string& name);
    // Makes Load(name) return this clip.
    static void Register(const std::string& name, std::shared_ptr<const AudioClip> clip);
    // Decodes the files of the named clips not loaded yet side by side, so that Load finds them ready;
    // names without a file, or whose file cannot be read, are left for Load to report.
    static void Preload(std::span<const std::string> names);
};

// Reads json[key] (a clip name, or null for none) into clip; an absent member leaves it unchanged.
void ReadClip(const nlohmann::ordered_json& json, std::string_view key, std::shared_ptr<const AudioClip>& clip);
// Preloads every clip that json names under key, at any depth, before its entries are read one by one.
void PreloadClips(const nlohmann::ordered_json& json, std::string_view key);

}  // namespace engine
