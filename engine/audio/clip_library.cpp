#include "engine/audio/clip_library.h"

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

// Names are plain file stems: anything that could leave the folders is refused.
bool IsPlainName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." && name != "..";
}

// The missing names already said, once per name.
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

const ProcessState kReportedState{[] { Reported().clear(); }};

// The first of the files a name may stand for, or nothing.
std::optional<std::filesystem::path> FindClipFile(const std::string& name) {
    if (!IsPlainName(name)) return std::nullopt;
    for (const char* folder : {"Sounds", "Music"}) {
        for (const char* extension : {".ogg", ".wav"}) {
            std::filesystem::path path = Resources::Root() / folder / (name + extension);
            std::error_code missing;
            if (std::filesystem::is_regular_file(path, missing)) return path;
        }
    }
    return std::nullopt;
}

void CollectClipNames(const nlohmann::ordered_json& json, std::string_view key, std::vector<std::string>& names) {
    if (json.is_object()) {
        for (const auto& [member, value] : json.items()) {
            if (member == key && value.is_string())
                names.push_back(value.get<std::string>());
            else
                CollectClipNames(value, key, names);
        }
    } else if (json.is_array()) {
        for (const auto& value : json) CollectClipNames(value, key, names);
    }
}

}  // namespace

std::shared_ptr<const AudioClip> ClipLibrary::Load(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto clip = Resources::Load<const AudioClip>(name)) return clip;
    if (const auto path = FindClipFile(name)) {
        std::string error;
        auto clip = AudioClip::Load(*path, error);
        if (!clip) {
            Log::Error("The clip '" + name + "' could not be read: " + error);
            return nullptr;
        }
        Register(name, clip);
        return clip;
    }
    if (Reported().insert(name).second) Log::Error("There is no audio clip '" + name + "' in the assets");
    return nullptr;
}

void ClipLibrary::Preload(std::span<const std::string> names) {
    std::set<std::string> wanted;
    std::vector<std::string> found;
    std::vector<std::filesystem::path> paths;
    for (const std::string& name : names) {
        if (name.empty() || !wanted.insert(name).second || Resources::Load<const AudioClip>(name)) continue;
        if (auto path = FindClipFile(name)) {
            found.push_back(name);
            paths.push_back(std::move(*path));
        }
    }
    std::vector<std::string> errors;
    const auto clips = AudioClip::LoadAll(paths, errors);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i]) Register(found[i], clips[i]);
    }
}

void ClipLibrary::Register(const std::string& name, std::shared_ptr<const AudioClip> clip) {
    Resources::Register<const AudioClip>(name, std::move(clip));
}

void ReadClip(const nlohmann::ordered_json& json, std::string_view key, std::shared_ptr<const AudioClip>& clip) {
    if (!json.is_object()) return;
    const auto it = json.find(key);
    if (it == json.end()) return;
    clip = it->is_string() ? ClipLibrary::Load(it->get<std::string>()) : nullptr;
}

void PreloadClips(const nlohmann::ordered_json& json, std::string_view key) {
    std::vector<std::string> names;
    CollectClipNames(json, key, names);
    ClipLibrary::Preload(names);
}

}  // namespace engine
