/*
 * Imports a song exported by the music library as a stored track. PreInit registers a single
 * instance and Init subscribes it to the library's signals. An export then goes through
 * LoadExportedSong, which decodes it, renames it after its title, saves a track record and emits
 * the clip. Failures and cancels emit null on the same signal, so listeners get an answer either
 * way.
 */
#include "game/scripts/MusicMode/ios_music.h"

#include <system_error>

#include "engine/audio/audio_clip.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/native/native_services.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/scripts/MusicMode/md5_hash.h"

namespace MX::Scripts::MusicMode {
namespace fs = std::filesystem;

namespace {

engine::Ref<iOSMusic>& Registered() {
    static engine::Ref<iOSMusic> registered;
    return registered;
}

AudioClipPtr DecodeFile(const fs::path& path, const std::string& name, std::string& error) {
    return engine::AudioClip::Load(path, name, error);
}

}  // namespace

iOSMusic* iOSMusic::instance() { return Registered().Get(); }

std::optional<fs::path> iOSMusic::BaseFolder(std::string_view persistentDataPath) {
    // The last five characters are cut whatever they are, then the last remaining path component:
    // "/srv/app/Data" becomes "/srv/app", then "/srv". A path such as "/app/Data" gives nullopt,
    // as nothing would be left before the slash.
    if (persistentDataPath.size() <= 5) return std::nullopt;
    const std::string_view trimmed = persistentDataPath.substr(0, persistentDataPath.size() - 5);
    const std::size_t slash = trimmed.rfind('/');
    if (slash == std::string_view::npos || slash == 0) return std::nullopt;
    return fs::path(trimmed.substr(0, slash));
}

std::optional<fs::path> iOSMusic::DocumentsFolder(std::string_view persistentDataPath) {
    std::optional<fs::path> base = BaseFolder(persistentDataPath);
    if (base) *base /= "Documents";
    return base;
}

void iOSMusic::Inject(engine::Injector& in) {
    in.Member(MusicModeCommand);
    QVView::Inject(in);
}

void iOSMusic::PreInit() {
    if (instance() && instance() != this) {
        engine::World::Current().Destroy(GetSceneObject());
        return;
    }
    Registered() = this;
    // Keeps a loader that was set beforehand.
    if (!loader) loader = DecodeFile;
}

void iOSMusic::Init() {
    // A duplicate rejected in PreInit must not subscribe, or one export would be imported twice.
    if (instance() != this) return;
    auto& library = engine::native::NativeServices::Current().MusicLibrary();
    Listen(library.OnSongExported(),
           [this](const std::string& exported, const std::string& title) { LoadExportedSong(exported, title); });
    Listen(library.OnPickCancelled(), [this] { UserDidCancel(); });
}

void iOSMusic::Fail(const std::string& why) {
    engine::Log::Warning("[MX] - [MusicMode] - The song from the music library was not imported: " + why);
    onMusicLoaded_.Emit(nullptr);
}

void iOSMusic::LoadAudioClip(const std::string& songTitle) {
    const std::string& dataPath = engine::Application::PersistentDataPath();
    const std::optional<fs::path> documents = DocumentsFolder(dataPath);
    if (!documents) {
        audioClip_ = nullptr;
        return Fail("no documents folder beside the data folder " + dataPath);
    }
    LoadExportedSong(*documents / "song.m4a", songTitle);
}

void iOSMusic::LoadExportedSong(const fs::path& exported, const std::string& songTitle) {
    // Cleared first, so a failure further down does not leave the previous song's clip behind.
    audioClip_ = nullptr;
    // The id depends on the title alone, so importing the same title again with the same extension
    // replaces the earlier file.
    const std::string trackId = MD5Hash(songTitle);
    const fs::path target = exported.parent_path() / (trackId + exported.extension().string());

    std::error_code error;
    if (!fs::is_regular_file(exported, error)) return Fail("no exported file " + exported.string());
    std::string why;
    // Decoding comes before the rename, so an unreadable export cannot overwrite a good earlier
    // copy.
    AudioClipPtr clip = loader(exported, songTitle, why);
    if (!clip) return Fail(exported.string() + ": " + why);
    // rename replaces an earlier copy of the same title in one step.
    fs::rename(exported, target, error);
    if (error) return Fail(target.string() + ": " + error.message());

    auto track = std::make_shared<TrackContainer>();
    track->TrackId = trackId;
    track->FilePath = target.string();
    track->Title = songTitle;
    // Saved only after the rename succeeded, so FilePath names a file already in place.
    MusicModeCommand->SaveTrack(track);
    // Assigned before the signal, so listeners that look at audioClip_ see the new clip.
    audioClip_ = std::move(clip);
    onMusicLoaded_.Emit(audioClip_);
}

// Unlike Fail, this logs nothing; audioClip_ keeps its current value.
void iOSMusic::UserDidCancel() { onMusicLoaded_.Emit(nullptr); }

}  // namespace MX::Scripts::MusicMode
