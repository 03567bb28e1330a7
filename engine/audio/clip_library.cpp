#include "engine/audio/clip_library.h"

#include <filesystem>
#include <set>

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

}  // namespace

std::shared_ptr<const AudioClip> ClipLibrary::Load(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto clip = Resources::Load<const AudioClip>(name)) return clip;
    if (IsPlainName(name)) {
        for (const char* folder : {"Sounds", "Music"}) {
            for (const char* extension : {".ogg", ".wav"}) {
                const std::filesystem::path path = Resources::Root() / folder / (name + extension);
                std::error_code missing;
                if (!std::filesystem::is_regular_file(path, missing)) continue;
                std::string error;
                auto clip = AudioClip::Load(path, error);
                if (!clip) {
                    Log::Error("The clip '" + name + "' could not be read: " + error);
                    return nullptr;
                }
                Register(name, clip);
                return clip;
            }
        }
    }
    if (Reported().insert(name).second) Log::Error("There is no audio clip '" + name + "' in the assets");
    return nullptr;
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

}  // namespace engine
