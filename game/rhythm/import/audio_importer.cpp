/*
 * Runs one import at a time as a routine, hands the loaded clip to listeners or to the components
 * of its object, and keeps replaced clips alive in a queue that Update empties as they fall due.
 */
#include "game/rhythm/import/audio_importer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace MX::Rhythm {

void AudioImporter::ImportFile(const std::string& path) {
    StartAnew(kReleaseDelay);
    StartRoutine(LoadFile(path));
}

void AudioImporter::ImportFileStreaming(const std::string& path, int initialLength) {
    initialLength_ = std::max(1, initialLength);
    StartAnew(kStreamingReleaseDelay);
    StartRoutine(LoadFileStreaming(path));
}

void AudioImporter::StartAnew(float delay) {
    StopAllRoutines();
    // The clip moves into the queue with its due time, so a clip replaced at 10 s with a delay of
    // 5 s is let go in the first Update at or after 15 s. Without a clip nothing is queued.
    if (audioClip_) releases_.push_back({engine::Time::TimeSinceStart() + delay, std::move(audioClip_)});
    audioClip_ = nullptr;
}

engine::Routine AudioImporter::LoadFile(std::string) { co_await engine::NextFrame{}; }

engine::Routine AudioImporter::LoadFileStreaming(std::string) { co_await engine::NextFrame{}; }

void AudioImporter::OnFileLoaded() {
    if (FileLoaded.ListenerCount() > 0) {
        FileLoaded.Emit(audioClip_);
    } else {
        GetSceneObject().SendMessage("OnSongLoaded", std::any(audioClip_));
    }
}

void AudioImporter::Update() {
    const float now = engine::Time::TimeSinceStart();
    std::erase_if(releases_, [now](const Release& release) { return release.at <= now; });
}

void AudioImporter::OnDestroy() { releases_.clear(); }

}  // namespace MX::Rhythm
