#pragma once
// The music mode's driver, on the scene object that carries the analysis component (Velunor) and
// its audio source. It gets a song (the file browser, a saved track, or the music library where
// there is one), records it as a saved track, has it analysed and shows the game menu when the
// analysis is done; during a music-mode run it plays the song, sets the enemy's speed each frame
// from the bass of the coming onsets (music_mode_rhythm.h), changes the enemy's colour at the
// tempo's interval and ends the run at the end of the song.
//
// Songs are opened by their file-system path as given. Every failure to get a song hides the
// preloader; one the player can act on (a missing file, one that does not decode, a failed import)
// also shows the message pop-up with the file's name and the reason, and the menu stays usable.
// ClearMusicModeData cancels a song still loading or being analysed: it never reaches the menu.
// Opening the current song again restarts it when it is loaded, and opens it afresh when it is not
// (its last load failed, or it was cleared).

#include <filesystem>
#include <memory>
#include <string>

#include "QV.Core/Views/qv_view.h"
#include "QV.Modules.Music/Controller/music_interfaces.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "game/rhythm/component/velunor.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Data/themes_settings_data.h"
#include "game/scripts/Enemy/Configuration/enemy_interfaces.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/MusicMode/ios_music.h"
#include "game/scripts/MusicMode/music_mode_interfaces.h"
#include "game/scripts/MusicMode/music_mode_rhythm.h"
#include "game/scripts/Themes/themes_interfaces.h"

namespace MX::Scripts::UI {
class FileBrowserView;
}

namespace MX::Scripts::MusicMode {

class MusicModeView : public QV::Core::QVView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.MusicMode.MusicModeView";

    engine::Ref<UI::FileBrowserView> FileBrowser;
    // Draws the analysis over the screen during a run (Velunor::DrawDebugLines).
    bool IsDebug = false;
    // Where the phone's music library (iOSMusic::instance()) is used instead of the file browser (iPhone).
    bool UseMusicLibrary = false;

    void Inject(engine::Injector& in) override;

    // Starts choosing a new song.
    void LoadNewTrack();
    // Stops the song, forgets the current clip and cancels a song still loading or analysing.
    void ClearMusicModeData();
    // The end of the song: the run ends.
    void OnEndOfSong();

    bool Initialized() const { return initialized; }
    const EnemySpeedRule& SpeedRule() const { return speedRule; }

protected:
    void Init() override;
    void OnUpdate() override;

private:
    void OnFileChosen(const std::string& path);
    void OnLibraryClip(const AudioClipPtr& clip);
    void OnSavedTrack(const TrackPtr& track);
    void OnReloadTrack();
    // saved: the saved track being opened again, or nullptr for a new song (saved as a track).
    void StartLoading(const std::string& path, TrackPtr saved);
    engine::Routine LoadPath(std::string path, TrackPtr saved);
    engine::Routine Analyse();
    engine::Routine ColorLoop();
    void OnGameStart();
    void OnGameOver();
    void ShowPreloader();
    void HidePreloader();
    // Tells the player in the message pop-up; `detail` (the decoder's words) goes to the log only.
    void Fail(const std::string& file, const std::string& reasonTerm, const std::string& detail = {});
    void UpdateEnemySpeed();

    std::shared_ptr<Game::IGameCommand> GameCommand;
    std::shared_ptr<QV::Modules::UI::IUICommand> UICommand;
    std::shared_ptr<Game::IGameData> GameData;
    std::shared_ptr<Game::IGameListener> GameListener;
    std::shared_ptr<Enemy::Configuration::IEnemyData> EnemyData;
    std::shared_ptr<Themes::IThemesCommand> ThemesCommand;
    std::shared_ptr<Themes::IThemesData> ThemesData;  // the player's colour, which the enemy's keeps clear of
    std::shared_ptr<IMusicModeListener> MusicModeListener;
    std::shared_ptr<IMusicModeData> MusicModeData;
    std::shared_ptr<IMusicModeCommand> MusicModeCommand;
    std::shared_ptr<Data::GameSettingsData> gameSettings;
    std::shared_ptr<QV::Modules::Music::IQVMusicCommand> musicCommand;
    std::shared_ptr<QV::Modules::Sounds::ISoundCommand> soundCommand;
    std::shared_ptr<Data::ThemesSettingsData> themesSettingsData;

    engine::Ref<Rhythm::Velunor> velunor;
    AudioClipPtr currentMusicClip;
    bool initialized = false;
    EnemySpeedRule speedRule;
    engine::RoutineHandle loading;
    engine::Connection fileChoice;
    engine::Connection libraryChoice;
    engine::Connection songEnded;
};

}  // namespace MX::Scripts::MusicMode
