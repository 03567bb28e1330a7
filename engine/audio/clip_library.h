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
    // names without a file, or whose file cannot be read, are left for Load to report. In the
    // background (DecodeInBackground), Load finds stand-ins meanwhile instead (AudioClip::CreatePending).
    static void Preload(std::span<const std::string> names);

    // Whether Preload returns before its files are decoded (a window, so that the first frame need not
    // wait for music it plays later); off by default: a headless run waits, its sound as every run's.
    static void DecodeInBackground(bool background);
    // Hands the clips decoded in the background to the library and to the sources holding their
    // stand-ins, and logs what could not be decoded. Main thread, once a frame.
    static void HandOverDecoded();
    // The decoded clip of a stand-in already handed over, else the clip itself.
    static std::shared_ptr<const AudioClip> Decoded(const std::shared_ptr<const AudioClip>& clip);
    // Stops the background decoding (the game is leaving) and drops what it decoded.
    static void StopDecoding();
};

// Reads json[key] (a clip name, or null for none) into clip; an absent member leaves it unchanged.
void ReadClip(const nlohmann::ordered_json& json, std::string_view key, std::shared_ptr<const AudioClip>& clip);
// Preloads every clip that json names under key, at any depth, before its entries are read one by one.
void PreloadClips(const nlohmann::ordered_json& json, std::string_view key);

}  // namespace engine
