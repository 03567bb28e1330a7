#include "engine/audio/clip_library.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_decode_batch.h"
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

// Files decoding in the background, with the stand-ins Load gives for them meanwhile.
struct PendingFiles {
    // Index i means the same file in all three lists and in the batch's results and errors.
    std::vector<std::string> names;
    std::vector<std::filesystem::path> paths;
    std::vector<std::shared_ptr<const AudioClip>> standIns;
    std::unique_ptr<ClipDecodeBatch> batch;
};

struct Background {
    bool on = false;
    std::vector<PendingFiles> pending;
    // Each stand-in handed over, kept alive beside its decoded clip (none when it could not be read).
    std::map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, std::shared_ptr<const AudioClip>>> decoded;
};

Background& BackgroundDecoding() {
    static Background background;
    return background;
}

// Assigning a fresh Background also destroys any running batches, which stops their workers and
// waits for them.
const ProcessState kBackgroundState{[] { BackgroundDecoding() = Background{}; }};

void ReportUnreadable(const std::string& name, const std::string& error) {
    Log::Error("The clip '" + name + "' could not be read: " + error);
}

// Opens the files (their shapes make the stand-ins) and starts decoding them; a file that does not open
// is left for Load to report.
void StartDecoding(std::vector<std::string> names, std::vector<std::filesystem::path> paths) {
    PendingFiles files;
    std::vector<std::unique_ptr<AudioStream>> streams;
    // Opened without the mute: the decoders' notes come from damaged frames, which opening reads
    // none of, and the mute is one at a time (an earlier batch decoding holds it).
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string error;
        auto stream = AudioStream::Open(paths[i].string(), error);
        if (!stream) continue;
        files.standIns.push_back(AudioClip::CreatePending(paths[i].stem().string(), stream->channels(),
                                                          stream->sampleRate(), stream->reportedFrames()));
        // Moved only once the open and the stem have read the path, and only for files that
        // opened, so that the lists stay in step with streams.
        files.names.push_back(std::move(names[i]));
        files.paths.push_back(std::move(paths[i]));
        streams.push_back(std::move(stream));
    }
    if (streams.empty()) return;
    for (std::size_t i = 0; i < files.names.size(); ++i) ClipLibrary::Register(files.names[i], files.standIns[i]);
    files.batch = std::make_unique<ClipDecodeBatch>(std::move(streams));
    BackgroundDecoding().pending.push_back(std::move(files));
}

// The first of the files a name may stand for, or nothing.
std::optional<std::filesystem::path> FindClipFile(const std::string& name) {
    if (!IsPlainName(name)) return std::nullopt;
    // The order decides between files of one name: with Sounds/theme.wav and Music/theme.ogg both
    // present, theme means Sounds/theme.wav.
    for (const char* folder : {"Sounds", "Music"}) {
        for (const char* extension : {".ogg", ".wav"}) {
            std::filesystem::path path = Resources::Root() / folder / (name + extension);
            std::error_code missing;
            if (std::filesystem::is_regular_file(path, missing)) return path;
        }
    }
    return std::nullopt;
}

// Walks the JSON to any depth, but takes only a string that sits directly under key: an array of
// strings under key gives nothing, while an array of objects is searched. Repeated names are kept
// here, and Preload drops them.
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
            // Nothing is registered on failure, so each further Load tries the file and reports it
            // again, unlike a missing file, which is reported once per name.
            ReportUnreadable(name, error);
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
    if (BackgroundDecoding().on) {
        StartDecoding(std::move(found), std::move(paths));
        return;
    }
    std::vector<std::string> errors;
    const auto clips = AudioClip::LoadAll(paths, errors);
    // Failures pass without a message: their names stay unregistered, so a later Load tries the
    // file again and reports it.
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i]) Register(found[i], clips[i]);
    }
}

// Affects later Preload calls only: batches already running go on, and Load decodes an
// unregistered file at once in either mode.
void ClipLibrary::DecodeInBackground(bool background) { BackgroundDecoding().on = background; }

void ClipLibrary::HandOverDecoded() {
    Background& background = BackgroundDecoding();
    for (auto files = background.pending.begin(); files != background.pending.end();) {
        // Take would block until the batch ends, so an unfinished one is left for a later call.
        if (!files->batch->Done()) {
            ++files;
            continue;
        }
        std::vector<std::string> errors;
        auto audio = files->batch->Take(errors);
        for (std::size_t i = 0; i < audio.size(); ++i) {
            std::shared_ptr<const AudioClip> clip;
            if (audio[i]) {
                clip = AudioClip::FromDecoded(files->paths[i], std::move(*audio[i]), files->paths[i].stem().string());
                Register(files->names[i], clip);
            } else {
                ReportUnreadable(files->names[i], errors[i]);
            }
            background.decoded[files->standIns[i].get()] = {files->standIns[i], clip};
            AudioSource::HandOver(*files->standIns[i], clip);
        }
        files = background.pending.erase(files);
    }
}

std::shared_ptr<const AudioClip> ClipLibrary::Decoded(const std::shared_ptr<const AudioClip>& clip) {
    const auto& decoded = BackgroundDecoding().decoded;
    const auto it = decoded.find(clip.get());
    return it == decoded.end() ? clip : it->second.second;
}

// Destroying a batch asks its workers to stop and joins them, so this can wait for the blocks
// being decoded. Finished batches not yet handed over are dropped too.
void ClipLibrary::StopDecoding() { BackgroundDecoding().pending.clear(); }

void ClipLibrary::Register(const std::string& name, std::shared_ptr<const AudioClip> clip) {
    Resources::Register<const AudioClip>(name, std::move(clip));
}

// A missing key leaves clip as it was, so a caller's default survives, while a value that is not a
// string, such as null, clears it.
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
