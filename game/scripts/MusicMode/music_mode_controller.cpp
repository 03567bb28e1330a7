/*
 * Keeps the music-mode songs in memory and mirrors them to one setting as JSON. Init loads the
 * list and only then subscribes to the game over. Records are shared pointers, so the current song
 * may be the very object in the list or another one with the same TrackId; OnGameOver therefore
 * finds the saved record by id and copies the progress across. Progress reported during a run
 * stays in memory until then.
 */
#include "game/scripts/MusicMode/music_mode_controller.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "QV.Core/Debug/qv_debug.h"
#include "engine/analytics/analytics.h"
#include "engine/core/application.h"
#include "engine/files/json_salvage.h"
#include "engine/prefs/utf8.h"

namespace MX::Scripts::MusicMode {
namespace {

using QV::Core::QVDebug;
using QV::Modules::Settings::QVSetting;

// The error_code form does not throw; a path that cannot be examined counts as missing.
bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// A text the JSON writer refuses would keep the whole list from being stored.
bool HasWritableTexts(const TrackContainer& track) {
    return engine::IsValidUtf8(track.TrackId) && engine::IsValidUtf8(track.Title) && engine::IsValidUtf8(track.FilePath);
}

// Only the music-library import (iPhone) copies songs, as "<TrackId>.m4a" (or in the song's own
// format, where the picker exports another); any other file is the player's own and is never
// deleted, whatever the platform says.
bool IsImportedCopy(const TrackContainer& track) {
    // The stem is the file name without its extension: "/docs/ab12.m4a" gives "ab12", which must
    // equal the TrackId.
    return engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer && !track.TrackId.empty() &&
           std::filesystem::path(track.FilePath).stem() == track.TrackId && FileExists(track.FilePath);
}

}  // namespace

MusicModeController::MusicModeController(std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand,
                                         std::shared_ptr<Game::IGameListener> gameListener,
                                         std::shared_ptr<Game::IGameData> gameData,
                                         std::shared_ptr<Data::GameSettingsData> gameSettings)
    : settingsCommand_(std::move(settingsCommand)),
      gameListener_(std::move(gameListener)),
      gameData_(std::move(gameData)),
      gameSettings_(std::move(gameSettings)),
      currentTrackContainer_(std::make_shared<TrackContainer>()) {}

void MusicModeController::Inject(engine::Injector& in) {
    in.PostInject([this] { Init(); });
}

void MusicModeController::Init() {
    ReadSavedTracks();
    gameOverConnection_ = gameListener_->OnGameOver().Connect([this] { OnGameOver(); });
}

const QVSetting& MusicModeController::TracksSetting() const { return gameSettings_->MusicModeTracksSetting; }

void MusicModeController::ReadSavedTracks() {
    const std::string text = settingsCommand_->GetString(TracksSetting());
    savedTracks_ = TracksContainer{};
    if (!text.empty()) {
        const QVSetting backup = TracksSetting().Backup();
        try {
            std::vector<std::string> dropped;
            savedTracks_ = ReadTrackList(engine::ParseSalvaging(text), dropped);
            // A list read whole needs no rewriting, so this skips the store at the end.
            if (dropped.empty()) return;
            // The backup has to be written before StoreSavedTracks below replaces the original
            // text.
            settingsCommand_->SetString(backup, text);
            std::string reasons;
            for (const std::string& reason : dropped) {
                if (!reasons.empty()) reasons += "; ";
                reasons += reason;
            }
            QVDebug::LogWarningFormat(
                "[MX] - [MusicMode] - The saved track list could not be read whole ({0}); it was kept under '{1}' "
                "and the other {2} track(s) are kept",
                reasons, backup.Name(), savedTracks_.Tracks.size());
        } catch (const std::exception& error) {
            // An exception can also come after the list was assigned, for instance while storing
            // the backup; clearing it again keeps the list as empty as the warning says.
            savedTracks_ = TracksContainer{};
            settingsCommand_->SetString(backup, text);
            QVDebug::LogWarningFormat(
                "[MX] - [MusicMode] - The saved track list could not be read ({0}); it was kept under '{1}' and "
                "the list starts empty",
                error.what(), backup.Name());
        }
    }
    // Reached with an empty setting, a partly read list or an unreadable one.
    StoreSavedTracks();
}

void MusicModeController::StoreSavedTracks() {
    const nlohmann::ordered_json json = savedTracks_;
    // dump throws on text that is not valid UTF-8, so SaveTrack has to keep such texts out of the
    // list.
    settingsCommand_->SetString(TracksSetting(), json.dump());
}

void MusicModeController::LoadTrack(const TrackPtr& track) {
    if (!track) return;
    // With the same id the record passed in is not taken over: the current object stays, with the
    // progress it has gathered.
    if (currentTrackContainer_ && currentTrackContainer_->TrackId == track->TrackId) {
        onReloadTrack_.Emit();
        return;
    }
    // Set before the signal, so that listeners asking for the current song get the new one.
    currentTrackContainer_ = track;
    onLoadNewTrack_.Emit(track);
}

void MusicModeController::DeleteTrack(const TrackPtr& track) {
    if (!track) return;
    // Done before the list is looked at, so a current song that was never saved is cleared too.
    if (currentTrackContainer_ && currentTrackContainer_->TrackId == track->TrackId) currentTrackContainer_ = nullptr;
    // A different object with the same TrackId stops here, so it can remove neither the saved
    // record nor its file.
    if (!savedTracks_.Holds(*track)) return;
    if (IsImportedCopy(*track)) {
        std::error_code error;
        // A failed removal is ignored and the record still goes.
        std::filesystem::remove(track->FilePath, error);
    }
    std::erase(savedTracks_.Tracks, track);
    StoreSavedTracks();
}

void MusicModeController::UpdateCurrentTrackProgress(float progress) {
    // With progress at 40, a report of 35 or 100 is ignored and 55 is taken. NaN fails both
    // comparisons and is ignored as well.
    if (currentTrackContainer_ && progress < 100.0f && progress >= currentTrackContainer_->Progress) {
        currentTrackContainer_->Progress = progress;
    }
}

void MusicModeController::SaveTrack(const TrackPtr& track) {
    if (!track || savedTracks_.Holds(*track) || savedTracks_.FindById(track->TrackId)) return;
    if (track->FilePath.empty() || track->Title.empty() || !FileExists(track->FilePath)) return;
    if (!HasWritableTexts(*track)) {
        QVDebug::LogWarningFormat("[MX] - [MusicMode] - A song whose name is not UTF-8 is not saved: {0}",
                                  track->FilePath);
        return;
    }
    savedTracks_.Tracks.push_back(track);
    // No OnLoadNewTrack follows: MusicModeView answers that signal by opening the file, and it
    // saves a new song only after having opened it.
    StoreSavedTracks();
    currentTrackContainer_ = track;
    engine::Analytics::CustomEvent("Music Mode", {{"Load Track", track->Title}});
}

void MusicModeController::OnGameOver() {
    if (gameData_->CurrentGameModeType() != Game::GameModeTypes::MusicMode || !currentTrackContainer_) return;
    const TrackPtr saved = savedTracks_.FindById(currentTrackContainer_->TrackId);
    // A current song that is not in the list has its progress neither stored nor announced.
    if (!saved) return;
    saved->Progress = currentTrackContainer_->Progress;
    StoreSavedTracks();
    onUpdateTrackData_.Emit(currentTrackContainer_);
}

}  // namespace MX::Scripts::MusicMode
