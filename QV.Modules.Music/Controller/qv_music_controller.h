#pragma once
// The music service, made by the container behind IQVMusicData, IQVMusicCommand and IQVMusicListener.
// When it initializes it loads "MusicModule" and builds "Audio Manager"/"Music"/"<name> Playlist", one
// QVPlaylistModel per named playlist entry. It remembers the playlist that plays: set by either Play and
// by the playlist steps, cleared by Stop; a playlist that ends by itself stays remembered. Main thread.

#include <memory>
#include <vector>

#include "QV.Modules.Music/Controller/music_interfaces.h"
#include "QV.Modules.Music/Playback/qv_playlist_model.h"
#include "engine/di/injectable.h"
#include "engine/scene/object.h"

namespace QV::Modules::Music {


class QVMusicController final : public IQVMusicData, public IQVMusicCommand, public IQVMusicListener, public engine::Injectable {
public:
    void Inject(engine::Injector& injector) override;

    std::shared_ptr<MusicModule> Module() const override { return module_; }
    const QVMusicContainer* GetMusicContainer(const QVMusic& music) const override;
    const QVPlaylistContainer* GetPlaylistContainer(const QVMusic& music) const override;
    const QVPlaylistContainer* GetPlaylistContainer(const QVPlaylist& playlist) const override;

    void Play(const QVPlaylist& playlist) override;
    void Play(const QVMusic& music) override;
    void Stop() override;
    void NextPlaylist() override;
    void PreviousPlaylist() override;
    void NextMusic() override;
    void PreviousMusic() override;
    void SwitchSnapshot(const engine::AudioMixerSnapshot& snapshot, float duration) override;

    // The playlist remembered as playing, or nullptr.
    QVPlaylistModel* PlayingPlaylist() const { return playing_.Get(); }
    QVPlaylistModel* Playlist(const std::string& name) const;

private:
    void Initialize();
    void Switch(QVPlaylistModel* next);
    void StepPlaylist(int direction);

    std::shared_ptr<MusicModule> module_;
    engine::Ref<QVPlaylistModel> playing_;
    std::vector<engine::Ref<QVPlaylistModel>> playlists_;  // asset order
};

}  // namespace QV::Modules::Music
