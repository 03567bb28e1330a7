/*
 * Turns music keys into calls on playlist models: layer 0 of a key picks the playlist by name,
 * layer 1 the clip inside it. Initialize fills playlists_ after injection, and the playback
 * methods search or step through that list. playing_ is the state they share: a change of playlist
 * stops the one it refers to, then starts the next. The container getters read the module's data
 * and don't touch the models.
 */
#include "QV.Modules.Music/Controller/qv_music_controller.h"

#include <algorithm>

#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Modules.Music/Playback/qv_playlist_model.h"
#include "QV.Modules.Sounds/Controller/audio_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace QV::Modules::Music {

void QVMusicController::Inject(engine::Injector& injector) {
    injector.PostInject([this] { Initialize(); });
}

void QVMusicController::Initialize() {
    module_ = QV::Core::QVModulesUtils::LoadModule<MusicModule>();
    // Without a module playlists_ stays empty, so Play finds nothing and the container getters
    // return nullptr.
    if (!module_) return;
    engine::World& world = engine::World::Current();
    engine::SceneObject& manager = QV::Modules::Sounds::AudioManagerObject();
    engine::SceneObject& music = world.CreateObject("Music", manager.GetScene());
    music.GetTransform().SetParent(&manager.GetTransform(), false);
    for (const QVPlaylistContainer& entry : module_->Playlists) {
        // Models are looked up by name, so an unnamed entry gets none; positions in playlists_ can
        // therefore differ from those in module_->Playlists.
        if (entry.Name.empty()) continue;
        engine::SceneObject& object = world.CreateObject(entry.Name + " Playlist", music.GetScene());
        object.GetTransform().SetParent(&music.GetTransform(), false);
        auto* playlist = object.AddComponent<QVPlaylistModel>();
        playlist->Load(entry, module_->Volume, module_->AudioMixer);
        playlists_.emplace_back(playlist);
    }
}

QVPlaylistModel* QVMusicController::Playlist(const std::string& name) const {
    for (const auto& playlist : playlists_) {
        if (playlist && playlist->Name() == name) return playlist.Get();
    }
    return nullptr;
}

// next must not be null; both callers check it first. When next is the current playlist, as in a
// step through a list of one, it is stopped and started again.
void QVMusicController::Switch(QVPlaylistModel* next) {
    if (QVPlaylistModel* current = playing_.Get()) current->Stop();
    next->Play();
    playing_ = next;
}

void QVMusicController::Play(const QVPlaylist& playlist) {
    if (playlist.IsNone()) return;
    QVPlaylistModel* found = Playlist(playlist.GetLayerId(0));
    if (!found || found == playing_.Get()) return;
    Switch(found);
}

void QVMusicController::Play(const QVMusic& music) {
    if (music.IsNone()) return;
    QVPlaylistModel* found = Playlist(music.GetLayerId(0));
    if (!found) return;
    // The current playlist is stopped only when the clip belongs to another one.
    if (QVPlaylistModel* current = playing_.Get(); current && current != found) current->Stop();
    found->PlayMusicClip(music.GetLayerId(1));
    playing_ = found;
}

void QVMusicController::Stop() {
    if (QVPlaylistModel* current = playing_.Get()) current->Stop();
    playing_ = nullptr;
}

void QVMusicController::NextPlaylist() { StepPlaylist(1); }

void QVMusicController::PreviousPlaylist() { StepPlaylist(-1); }

void QVMusicController::StepPlaylist(int direction) {
    QVPlaylistModel* current = playing_.Get();
    if (!current) return;
    const auto count = static_cast<long>(playlists_.size());
    const long index = std::find(playlists_.begin(), playlists_.end(), engine::Ref<QVPlaylistModel>(current)) - playlists_.begin();
    // Adding count keeps the index from going below 0: with 3 playlists, index 0 and direction -1,
    // -1 % 3 is -1, plus 3 is 2, the last one; from 2 a step of 1 gives 3 % 3 = 0. count is at
    // least 1 here, because playing_ is set only from entries of playlists_.
    QVPlaylistModel* next = playlists_[static_cast<std::size_t>(((index + direction) % count + count) % count)].Get();
    if (next) Switch(next);
}

void QVMusicController::NextMusic() {
    if (QVPlaylistModel* current = playing_.Get()) current->NextMusic();
}

void QVMusicController::PreviousMusic() {
    if (QVPlaylistModel* current = playing_.Get()) current->PreviousMusic();
}

void QVMusicController::SwitchSnapshot(const engine::AudioMixerSnapshot& snapshot, float duration) {
    if (snapshot.IsNone()) return;
    engine::World::Current().Service<engine::AudioSystem>().GetAudioMixer().TransitionTo(snapshot, duration);
}

const QVPlaylistContainer* QVMusicController::GetPlaylistContainer(const QVPlaylist& playlist) const {
    return module_ && !playlist.IsNone() ? module_->FindPlaylist(playlist.GetLayerId(0)) : nullptr;
}

const QVPlaylistContainer* QVMusicController::GetPlaylistContainer(const QVMusic& music) const {
    return module_ && !music.IsNone() ? module_->FindPlaylist(music.GetLayerId(0)) : nullptr;
}

const QVMusicContainer* QVMusicController::GetMusicContainer(const QVMusic& music) const {
    const QVPlaylistContainer* playlist = GetPlaylistContainer(music);
    return playlist ? playlist->FindMusic(music.GetLayerId(1)) : nullptr;
}

}  // namespace QV::Modules::Music
