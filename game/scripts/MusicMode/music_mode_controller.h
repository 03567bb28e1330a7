#pragma once
// The player's music-mode songs: the saved list with the best progress of each, the current
// song and its loaded clip. The list lives in the setting MusicModeTracksSetting as JSON text
// (track_container.h) and is written back at every change: a song added or deleted, and a
// game over in music mode, which copies the current song's progress to its saved record.
//
// Start (Init, after injection): the stored list is read. An empty or missing setting starts
// an empty list and stores {"Tracks":[]}. Text that cannot be read whole is first copied,
// unchanged, to the backup setting (the same key parts plus "Backup"), with a warning naming the
// tracks left out, and the list goes on with the tracks that could be read (none when the text
// is no list at all): the player's songs are never silently lost.

#include <memory>

#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.Settings/Types/qv_setting.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/MusicMode/music_mode_interfaces.h"
#include "engine/core/signal.h"
#include "engine/di/injectable.h"

namespace MX::Scripts::MusicMode {

class MusicModeController final : public IMusicModeData,
                                  public IMusicModeCommand,
                                  public IMusicModeListener,
                                  public engine::Injectable {
public:
    using InjectConstructor = engine::ConstructorArgs<QV::Modules::Settings::ISettingsCommand, Game::IGameListener,
                                                      Game::IGameData, Data::GameSettingsData>;

    MusicModeController(std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand,
                        std::shared_ptr<Game::IGameListener> gameListener, std::shared_ptr<Game::IGameData> gameData,
                        std::shared_ptr<Data::GameSettingsData> gameSettings);

    void Inject(engine::Injector& in) override;
    // Reads the stored list (see above) and subscribes to the game over.
    void Init();

    // IMusicModeCommand
    void LoadTrack(const TrackPtr& track) override;
    void DeleteTrack(const TrackPtr& track) override;
    void UpdateCurrentTrackProgress(float progress) override;
    void SaveTrack(const TrackPtr& track) override;

    // IMusicModeData
    AudioClipPtr CurrentAudioClip() const override { return currentAudioClip_; }
    void SetCurrentAudioClip(AudioClipPtr clip) override { currentAudioClip_ = std::move(clip); }
    TrackPtr CurrentTrackContainer() const override { return currentTrackContainer_; }
    const TracksContainer& SavedTracks() const override { return savedTracks_; }

    // IMusicModeListener
    engine::Signal<const TrackPtr&>& OnLoadNewTrack() override { return onLoadNewTrack_; }
    engine::Signal<>& OnReloadTrack() override { return onReloadTrack_; }
    engine::Signal<const TrackPtr&>& OnUpdateTrackData() override { return onUpdateTrackData_; }

private:
    const QV::Modules::Settings::QVSetting& TracksSetting() const;
    void ReadSavedTracks();
    void StoreSavedTracks();
    void OnGameOver();

    std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand_;
    std::shared_ptr<Game::IGameListener> gameListener_;
    std::shared_ptr<Game::IGameData> gameData_;
    std::shared_ptr<Data::GameSettingsData> gameSettings_;
    engine::Signal<const TrackPtr&> onLoadNewTrack_;
    engine::Signal<> onReloadTrack_;
    engine::Signal<const TrackPtr&> onUpdateTrackData_;
    AudioClipPtr currentAudioClip_;
    TrackPtr currentTrackContainer_;
    TracksContainer savedTracks_;
    engine::Connection gameOverConnection_;
};

}  // namespace MX::Scripts::MusicMode
