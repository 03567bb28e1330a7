/*
 * Keeps one registered controller, passes queries and stops to musicManager, and writes values
 * reported through the callbacks to the log without storing them. Awake settles which controller
 * is registered; the forwarding methods do not check it.
 */
#include "game/scripts/MusicMode/apple_music_controller.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/scripts/MusicMode/music_manager.h"

namespace MX::Scripts::MusicMode {
namespace {

// The one shared reference behind instance() and Awake. As a function-local static it is created
// on first use, so it does not depend on initialisation order between source files.
engine::Ref<AppleMusicController>& Registered() {
    static engine::Ref<AppleMusicController> registered;
    return registered;
}

}  // namespace

AppleMusicController* AppleMusicController::instance() { return Registered().Get(); }

void AppleMusicController::Awake() {
    if (instance() && instance() != this) {
        // Destroys the whole scene object, including its other components. The return keeps the
        // earlier registration in place.
        engine::World::Current().Destroy(GetSceneObject());
        return;
    }
    Registered() = this;
}

void AppleMusicController::QueryAppleMusic(const std::string& productID) { musicManager::queryAppleMusic(productID); }

void AppleMusicController::StopAppleMusic() { musicManager::stopAppleMusic(); }

void AppleMusicController::DidReceiveResponse(const std::string& response) { engine::Log::Info(response); }

void AppleMusicController::ExtractTitle(const std::string& value) { engine::Log::Info("Title: " + value); }

void AppleMusicController::ExtractArtist(const std::string& value) { engine::Log::Info("Artist: " + value); }

void AppleMusicController::ExtractAlbumTitle(const std::string& value) { engine::Log::Info("Album title: " + value); }

void AppleMusicController::ExtractGenre(const std::string& value) { engine::Log::Info("Genre: " + value); }

void AppleMusicController::ExtractLyrics(const std::string& value) { engine::Log::Info("Lyrics: " + value); }

void AppleMusicController::ExtractDuration(const std::string& value) { engine::Log::Info("Duration: " + value); }

}  // namespace MX::Scripts::MusicMode
