#pragma once
// Audio clips that designer data names: "Hit" is the first of Sounds/Hit.ogg, Sounds/Hit.wav,
// Music/Hit.ogg, Music/Hit.wav under the resources' root, decoded once and shared. Code (and tests) may
// register a clip under a name instead. A name without a file logs an error once and yields nothing.
// Main thread only.

#include <memory>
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
};

// Reads json[key] (a clip name, or null for none) into clip; an absent member leaves it unchanged.
void ReadClip(const nlohmann::ordered_json& json, std::string_view key, std::shared_ptr<const AudioClip>& clip);

}  // namespace engine
