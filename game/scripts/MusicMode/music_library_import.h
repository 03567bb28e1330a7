#pragma once
// A song taken from the phone's music library. The native picker exports the chosen song into the
// documents folder as "song.m4a" and calls back by name: LoadAudioClip with the song's title, or
// UserDidCancel. The export is kept as "<MD5Hash(title)>.m4a" beside it and saved as a track, and the
// decoded clip is announced through OnMusicLoaded; a cancel or any failure announces nothing (a null
// clip), so the music-mode view hides its preloader.
//
// Failures leave what was there: a missing export or one that does not decode keeps an earlier copy
// of the same title; the track is saved only once its clip was decoded.
//
// The native side is asked through engine::native::IMusicLibrary, whose two answers reach these
// callbacks; this system has no music library, so its desktop answer is a cancel.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "game/scripts/MusicMode/music_mode_interfaces.h"

namespace MX::Scripts::MusicMode {

class MusicLibraryImport {
public:
    using ClipLoader = std::function<AudioClipPtr(const std::filesystem::path&, std::string& error)>;

    // persistentDataPath: the application's data folder inside its own folder (".../<app>/Library" on
    // the phone), from which the documents folder is found. loader decodes a file (AudioClip::Load).
    MusicLibraryImport(std::shared_ptr<IMusicModeCommand> musicModeCommand, std::string persistentDataPath,
                       ClipLoader loader);

    // The application's own folder: the data path without its last 5 characters, cut before its last
    // "/"; nothing when the path is too short or has no "/" left to cut at.
    static std::optional<std::filesystem::path> BaseFolder(std::string_view persistentDataPath);

    engine::Signal<const AudioClipPtr&>& OnMusicLoaded() { return onMusicLoaded_; }
    const AudioClipPtr& AudioClip() const { return audioClip_; }

    // Native callbacks.
    void LoadAudioClip(const std::string& songTitle);
    void UserDidCancel();

private:
    void Fail(const std::string& why);

    std::shared_ptr<IMusicModeCommand> musicModeCommand_;
    std::string persistentDataPath_;
    ClipLoader loader_;
    engine::Signal<const AudioClipPtr&> onMusicLoaded_;
    AudioClipPtr audioClip_;
};

}  // namespace MX::Scripts::MusicMode
