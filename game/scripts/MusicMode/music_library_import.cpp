/*
 * Takes over a song the phone has exported: the file is checked, decoded, renamed after its
 * title's hash and saved as a track, and then the clip is announced. Each step that can refuse the
 * song returns through Fail, which logs the reason and emits a null clip.
 */
#include "game/scripts/MusicMode/music_library_import.h"

#include <system_error>

#include "engine/core/log.h"
#include "game/scripts/MusicMode/md5_hash.h"

namespace MX::Scripts::MusicMode {
namespace fs = std::filesystem;

MusicLibraryImport::MusicLibraryImport(std::shared_ptr<IMusicModeCommand> musicModeCommand,
                                       std::string persistentDataPath, ClipLoader loader)
    : musicModeCommand_(std::move(musicModeCommand)),
      persistentDataPath_(std::move(persistentDataPath)),
      loader_(std::move(loader)) {}

std::optional<fs::path> MusicLibraryImport::BaseFolder(std::string_view persistentDataPath) {
    if (persistentDataPath.size() <= 5) return std::nullopt;
    // "/a/b/Library" becomes "/a/b/Li", whose last "/" is at 4, which gives "/a/b".
    const std::string_view trimmed = persistentDataPath.substr(0, persistentDataPath.size() - 5);
    const std::size_t slash = trimmed.rfind('/');
    if (slash == std::string_view::npos || slash == 0) return std::nullopt;
    return fs::path(trimmed.substr(0, slash));
}

void MusicLibraryImport::Fail(const std::string& why) {
    engine::Log::Warning("[MX] - [MusicMode] - The song from the music library was not imported: " + why);
    onMusicLoaded_.Emit(nullptr);
}

void MusicLibraryImport::LoadAudioClip(const std::string& songTitle) {
    // Cleared first, so that after a failure AudioClip() does not still give the previous song.
    audioClip_ = nullptr;
    const std::optional<fs::path> base = BaseFolder(persistentDataPath_);
    if (!base) return Fail("no documents folder beside the data folder " + persistentDataPath_);
    const fs::path source = *base / "Documents" / "song.m4a";
    const std::string trackId = MD5Hash(songTitle);
    const fs::path target = *base / "Documents" / (trackId + ".m4a");

    std::error_code error;
    if (!fs::is_regular_file(source, error)) return Fail("no exported file " + source.string());
    std::string why;
    AudioClipPtr clip = loader_(source, why);
    if (!clip) return Fail(source.string() + ": " + why);
    // rename replaces an earlier copy of the same title in one step.
    fs::rename(source, target, error);
    if (error) return Fail(target.string() + ": " + error.message());

    auto track = std::make_shared<TrackContainer>();
    track->TrackId = trackId;
    track->FilePath = target.string();
    track->Title = songTitle;
    // Must follow the rename, since SaveTrack refuses a path with no file. For a title already
    // saved it changes nothing, and the old record then leads to the new file.
    musicModeCommand_->SaveTrack(track);
    // Stored before the signal, so a listener that reads AudioClip() sees the same clip.
    audioClip_ = std::move(clip);
    onMusicLoaded_.Emit(audioClip_);
}

void MusicLibraryImport::UserDidCancel() { onMusicLoaded_.Emit(nullptr); }

}  // namespace MX::Scripts::MusicMode
