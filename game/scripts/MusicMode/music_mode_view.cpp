/*
 * Lets the player choose a song, opens and analyses it behind a preloader, and then runs a
 * music-mode game on it. A file from the browser, a saved track and a library song with a saved
 * record all go through StartLoading to the LoadPath routine, which publishes the clip and shows
 * the game menu; a library clip without a record goes through Analyse instead. OnGameStart plays
 * the song and sets initialized, which lets the speed updates and the end-of-song game over
 * through until OnGameOver or LoadNewTrack clears it.
 */
#include "game/scripts/MusicMode/music_mode_view.h"

#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/files/regular_file.h"
#include "engine/localization/localization.h"
#include "engine/native/native_services.h"
#include "engine/scene/scene_object.h"
#include "game/scripts/MusicMode/md5_hash.h"
#include "game/scripts/UI/FileBrowser/file_browser_view.h"

namespace MX::Scripts::MusicMode {
namespace fs = std::filesystem;

namespace {
constexpr float kMixerSwitchSeconds = 1.0f;
}  // namespace

void MusicModeView::Inject(engine::Injector& in) {
    in.Member(GameCommand);
    in.Member(UICommand);
    in.Member(GameData);
    in.Member(GameListener);
    in.Member(EnemyData);
    in.Member(ThemesCommand);
    in.Member(ThemesData);
    in.Member(MusicModeListener);
    in.Member(MusicModeData);
    in.Member(MusicModeCommand);
    in.Member(gameSettings);
    in.Member(musicCommand);
    in.Member(soundCommand);
    in.Member(themesSettingsData);
    QVView::Inject(in);
}

void MusicModeView::Init() {
    if (FileBrowser) FileBrowser->GetSceneObject().SetActive(false);
    velunor = GetSceneObject().GetComponent<Rhythm::Velunor>();
    // Not fatal: the signals below are still connected, and opening a song later ends in a message
    // to the player.
    if (!velunor) {
        engine::Log::Error("[MX] - [MusicMode] - No analysis component on " + GetSceneObject().Name(), &GetSceneObject());
    } else {
        // The menu waits for the whole song to be analysed; finished analyses are kept for the next time.
        velunor->setPreCalculate(true);
        velunor->setStoreAnalyses(true);
        songEnded = velunor->SongEnded.Connect([this] { OnEndOfSong(); });
    }
    Listen(GameListener->OnGameStart(), [this] { OnGameStart(); });
    Listen(GameListener->OnGameOver(), [this] { OnGameOver(); });
    Listen(MusicModeListener->OnLoadNewTrack(), [this](const TrackPtr& track) { OnSavedTrack(track); });
    Listen(MusicModeListener->OnReloadTrack(), [this] { OnReloadTrack(); });
}

void MusicModeView::OnReloadTrack() {
    // The clip may already be set while Analyse is still waiting, so the running routine is
    // checked before the clip.
    if (loading.IsRunning()) return;  // the menu comes when the song is ready
    if (currentMusicClip) {
        UICommand->ShowMenu(gameSettings->GameMenu, false);
        return;
    }
    // The current song failed to open, or was cleared: it is opened again.
    OnSavedTrack(MusicModeData->CurrentTrackContainer());
}

void MusicModeView::LoadNewTrack() {
    // Also drops a choice still awaited from an earlier call, so a late answer to it is not taken
    // for this one.
    ClearMusicModeData();
    initialized = false;
    if (UseMusicLibrary) {
        ShowPreloader();
        iOSMusic* library = iOSMusic::instance();
        if (!library) {
            engine::Log::Error("[MX] - [MusicMode] - No music-library import to take a song from", &GetSceneObject());
            HidePreloader();
            return;
        }
        // Connected before the picker opens: an answer given during OpenPicker itself would
        // otherwise be missed and the preloader would stay up.
        libraryChoice = library->OnMusicLoaded().Connect([this](const AudioClipPtr& clip) { OnLibraryClip(clip); });
        // The native services are reached only here, where the library is used.
        engine::native::NativeServices::Current().MusicLibrary().OpenPicker();
        return;
    }
    if (!FileBrowser) {
        engine::Log::Error("[MX] - [MusicMode] - No file browser to choose a song with", &GetSceneObject());
        return;
    }
    // The signal belongs to the browser class and not to this browser object, so the connection is
    // held for one choice only and dropped in OnFileChosen.
    fileChoice = UI::FileBrowserView::OnFileSelected().Connect([this](const std::string& path) { OnFileChosen(path); });
    FileBrowser->GetSceneObject().SetActive(true);
    FileBrowser->IsShown = true;
}

void MusicModeView::OnFileChosen(const std::string& path) {
    // Dropped before the browser is closed, so a signal raised by the closing cannot enter this
    // handler again.
    fileChoice = {};
    if (FileBrowser && FileBrowser->IsShown) FileBrowser->CloseFileBrowser();
    if (path.empty()) return;  // the browser was closed
    ShowPreloader();
    StartLoading(path, nullptr);
}

void MusicModeView::OnLibraryClip(const AudioClipPtr& clip) {
    libraryChoice = {};
    if (!clip) {
        HidePreloader();  // a cancel, or a failed import (already logged)
        return;
    }
    // The exported song then opens as a saved one: from its file, streamed, with its analysis stored
    // beside the file's identity, so that opening it again from the list finds that analysis.
    if (const TrackPtr saved = MusicModeData->SavedTracks().FindById(MD5Hash(clip->Name()))) {
        // The import names the clip after the song's title, so the hash of the clip's name is the
        // TrackId it was saved under.
        StartLoading(saved->FilePath, saved);
        return;
    }
    // Without a saved record there is no path to open, so the decoded clip itself is handed to the
    // analysis.
    currentMusicClip = clip;
    MusicModeData->SetCurrentAudioClip(clip);
    loading = StartRoutine(Analyse());
}

void MusicModeView::OnSavedTrack(const TrackPtr& track) {
    ShowPreloader();
    // A null track gives an empty path, on which LoadPath only hides the preloader again.
    StartLoading(track ? track->FilePath : std::string(), track);
}

void MusicModeView::StartLoading(const std::string& path, TrackPtr saved) {
    // Two loads side by side would both set the current clip and open the menu, and the slower one
    // would win.
    if (loading.IsRunning()) StopRoutine(loading);
    loading = StartRoutine(LoadPath(path, std::move(saved)));
}

// Both parameters are taken by value because the routine goes on after its caller has returned,
// when a reference to a signal's argument could be dangling. Every early exit has to take the
// preloader down, either directly or through Fail.
engine::Routine MusicModeView::LoadPath(std::string path, TrackPtr saved) {
    std::error_code error;
    if (path.empty()) {
        HidePreloader();
        co_return;
    }
    // Opened without reading, to tell a file that went away from a FIFO, socket or device in its place.
    engine::OpenRegularFile(path, std::numeric_limits<std::uintmax_t>::max(), error);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        Fail(path, "PopUp/SongGone");
        co_return;
    }
    // Other errors, such as a denied permission, are not judged here: the decoder tries the file,
    // and if it fails its own error is reported below.
    if (error == engine::FileRefusal::NotRegularFile) {
        Fail(path, "PopUp/SongNotAFile", error.message());
        co_return;
    }
    co_await engine::NextFrame{};  // the preloader is drawn first
    if (!velunor) {
        Fail(path, "PopUp/SongNotAnalysed");
        co_return;
    }
    // The song decodes (and, the first time, is analysed) on the component's worker while the pop-up shows.
    speedRule.Reset();
    // A saved track keeps its own title (a library song's file is named after its title's hash).
    velunor->NewSongFromFile(path, saved ? saved->Title : std::string());
    // The error has to be part of the condition, or a file that cannot be decoded would keep the
    // routine waiting. The component is tested each time because it may go away during the wait.
    co_await engine::WaitUntil([this] { return !velunor || velunor->songLoaded() || !velunor->loadError().empty(); });
    if (!velunor || !velunor->songLoaded()) {
        Fail(path, "PopUp/SongUnreadable", velunor ? velunor->loadError() : std::string());
        co_return;
    }
    AudioClipPtr clip = velunor->clip();
    // A file can decode without error and still hold no sound.
    if (clip->Samples() == 0) {
        Fail(path, "PopUp/SongSilent");
        co_return;
    }
    // A new file becomes a track only now that it is known to play. Two files whose clips have the
    // same name share a TrackId, and SaveTrack then keeps the earlier record.
    if (!saved) {
        auto track = std::make_shared<TrackContainer>();
        track->TrackId = MD5Hash(clip->Name());
        track->FilePath = path;
        track->Title = clip->Name();
        track->Length = static_cast<float>(clip->LengthSeconds());
        MusicModeCommand->SaveTrack(track);
    }
    currentMusicClip = clip;
    MusicModeData->SetCurrentAudioClip(clip);
    HidePreloader();
    UICommand->ShowMenu(gameSettings->GameMenu, false);
}

// The way for a clip already decoded in memory: there is no file to check and no track is saved.
engine::Routine MusicModeView::Analyse() {
    speedRule.Reset();
    if (!velunor) {
        Fail(currentMusicClip ? currentMusicClip->Name() : std::string(), "PopUp/SongNotAnalysed");
        co_return;
    }
    velunor->NewSong(currentMusicClip);
    // Both are awaited, so the menu does not open on a song that is loaded but only partly
    // analysed.
    co_await engine::WaitUntil([this] { return velunor && velunor->analysisDone() && velunor->songLoaded(); });
    HidePreloader();
    UICommand->ShowMenu(gameSettings->GameMenu, false);
}

void MusicModeView::ClearMusicModeData() {
    // Read before the handle is cleared. A stopped routine never reaches its own HidePreloader, so
    // that is made up for at the end.
    const bool wasLoading = loading.IsRunning();
    if (wasLoading) StopRoutine(loading);
    loading = {};
    fileChoice = {};
    libraryChoice = {};
    if (velunor && velunor->songLoaded()) velunor->Stop();
    currentMusicClip = nullptr;
    MusicModeData->SetCurrentAudioClip(nullptr);
    speedRule.Reset();
    if (wasLoading) HidePreloader();
}

void MusicModeView::OnEndOfSong() {
    // Outside a run, the end of the song must not end a game.
    if (initialized) GameCommand->GameOver();
}

void MusicModeView::OnGameStart() {
    if (GameData->CurrentGameModeType() != Game::GameModeTypes::MusicMode) return;
    // Leaving here keeps initialized false, so neither the speed rule nor the colour loop runs
    // without a song.
    if (!velunor || !velunor->songLoaded()) {
        engine::Log::Warning("[MX] - [MusicMode] - A music-mode run started without a song", &GetSceneObject());
        return;
    }
    soundCommand->SwitchSnapshot(engine::AudioMixerSnapshot{gameSettings->SoundMuted}, kMixerSwitchSeconds);
    musicCommand->SwitchSnapshot(engine::AudioMixerSnapshot{gameSettings->MusicMuted}, kMixerSwitchSeconds);
    velunor->Play();
    // Replaying the same song starts at its first frame again; without the reset the scan would
    // stay where the last run left it and find no onsets.
    speedRule.Reset();
    initialized = true;
    StartRoutine(ColorLoop());
}

void MusicModeView::OnGameOver() {
    if (GameData->CurrentGameModeType() != Game::GameModeTypes::MusicMode) return;
    if (velunor && velunor->songLoaded()) velunor->Stop();
    speedRule.Reset();
    initialized = false;
    // Ends ColorLoop even in the middle of its wait. Otherwise a run started before that wait was
    // over could have the old loop changing colours beside its own.
    StopAllRoutines();
}

engine::Routine MusicModeView::ColorLoop() {
    while (GameData->GameIsRunning()) {
        // The tempo is read anew each round; without the component, 0 selects the fixed interval
        // for songs without a tempo.
        co_await engine::WaitSeconds{ColorSwitchInterval(velunor ? velunor->bpm() : 0.0f)};
        // The run may have ended during the wait.
        if (!GameData->GameIsRunning()) break;
        const auto colors = TempoColors(themesSettingsData->PlayerColors, ThemesData->CurrentTheme().PlayerColor);
        // When every palette colour is too close to the player's, the enemy keeps its colour for
        // this round.
        if (!colors.empty()) {
            ThemesCommand->SwitchEnemyColor(colors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))]);
        }
        // Keeps two rounds at least a frame apart, however short the interval.
        co_await engine::NextFrame{};
    }
}

void MusicModeView::OnUpdate() {
    // UpdateEnemySpeed uses the component without checking it and relies on this test.
    if (!initialized || !velunor || !velunor->songLoaded()) return;
    if (IsDebug) velunor->DrawDebugLines();
    UpdateEnemySpeed();
}

void MusicModeView::UpdateEnemySpeed() {
    // The struct only refers to the component's analysis data, so it is built afresh each frame
    // and must not be kept.
    const SongRhythm song{velunor->low(), velunor->mid(), velunor->high(), velunor->currentFrame(),
                          velunor->totalFrames(), velunor->interpolation()};
    if (const std::optional<float> speed = speedRule.Update(song)) EnemyData->SetEnemySpeed(*speed);
}

void MusicModeView::ShowPreloader() { UICommand->ShowPopUp(gameSettings->PreloaderPopUp, true, "", ""); }

void MusicModeView::HidePreloader() { UICommand->HidePopUp(gameSettings->PreloaderPopUp, true); }

// The log gets the technical detail where there is one, otherwise the translated reason; the
// player sees the translated reason either way.
void MusicModeView::Fail(const std::string& file, const std::string& reasonTerm, const std::string& detail) {
    auto& localization = engine::Localization::Instance();
    const std::string reason = localization.Get(reasonTerm);
    engine::Log::Warning("[MX] - [MusicMode] - The song " + file + " could not be opened: " + (detail.empty() ? reason : detail),
                         &GetSceneObject());
    HidePreloader();
    // Only the last part of the path is shown: "/music/a.mp3" appears as "a.mp3", with the reason
    // on the next line.
    std::string body = fs::path(file).filename().string();
    body += "\n";
    body += reason;
    UICommand->ShowPopUp(gameSettings->MessagePopUp, true, localization.Get("PopUp/SongFailed"), body);
}

}  // namespace MX::Scripts::MusicMode
