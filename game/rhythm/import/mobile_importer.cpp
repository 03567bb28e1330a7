/*
 * Loads a whole song into a clip one frame after the request; the streaming route warns and then
 * awaits the same load.
 */
#include "game/rhythm/import/mobile_importer.h"

#include <filesystem>

#include "engine/core/log.h"

namespace MX::Rhythm {

engine::Routine MobileImporter::LoadFile(std::string path) {
    co_await engine::NextFrame{};
    std::string error;
    AudioClipPtr clip = engine::AudioClip::Load(path, std::filesystem::path(path).filename().string(), error);
    if (!clip) {
        engine::Log::Warning("The song " + path + " could not be imported: " + error);
        co_return;
    }
    // Stored before the announcement, so OnFileLoaded finds the new clip; a failed load leaves the
    // earlier one in place.
    audioClip_ = std::move(clip);
    OnFileLoaded();
}

engine::Routine MobileImporter::LoadFileStreaming(std::string path) {
    engine::Log::Warning("MobileImporter does not support streaming.");
    co_await LoadFile(std::move(path));
}

}  // namespace MX::Rhythm
