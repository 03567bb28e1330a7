#pragma once
// A song taken from the phone's music library (iPhone). The native picker exports the chosen song into
// the documents folder as "song.m4a" and calls back by name: LoadAudioClip with the song's title, or
// UserDidCancel. The export is kept as "<MD5Hash(title)>.m4a" beside it and saved as a track titled
// with the title, and the decoded clip, named after the title, is announced through OnMusicLoaded; a
// cancel or any failure announces nothing (a null clip), so the music-mode view hides its preloader.
// Naming the clip after the title keeps each song's stored analysis its own.
//
// Failures leave what was there: a missing export or one that does not decode keeps an earlier copy
// of the same title; the track is saved only once its clip was decoded.
//
// One per scene: the first that wakes is instance(); a later one destroys its own object. Once
// initialised it answers the native music library's callbacks (engine::native::IMusicLibrary), whose
// exports may come in the song's own format: "song<ext>" is kept as "<MD5Hash(title)><ext>".

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "QV.Core/Views/qv_view.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/scripts/MusicMode/music_mode_interfaces.h"

namespace MX::Scripts::MusicMode {

class iOSMusic : public QV::Core::QVView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.MusicMode.iOSMusic";
    // Decodes path into a clip named name (AudioClip::Load); nothing, with the reason in error.
    using ClipLoader =
        std::function<AudioClipPtr(const std::filesystem::path& path, const std::string& name, std::string& error)>;

    // The registered one, or nullptr.
    static iOSMusic* instance();

    // The application's own folder: the data path without its last 5 characters, cut before its last
    // "/"; nothing when the path is too short or has no "/" left to cut at.
    static std::optional<std::filesystem::path> BaseFolder(std::string_view persistentDataPath);
    // BaseFolder / "Documents", where the native side exports the picked song.
    static std::optional<std::filesystem::path> DocumentsFolder(std::string_view persistentDataPath);

    ClipLoader loader;  // the engine's decoder unless a test replaces it

    void Inject(engine::Injector& in) override;

    engine::Signal<const AudioClipPtr&>& OnMusicLoaded() { return onMusicLoaded_; }
    const AudioClipPtr& AudioClip() const { return audioClip_; }

    // Native callbacks.
    void LoadAudioClip(const std::string& songTitle);
    // An export at `exported` ("song<ext>" in the documents folder).
    void LoadExportedSong(const std::filesystem::path& exported, const std::string& songTitle);
    void UserDidCancel();
    // The song's details as the picker reads them; nothing uses them.
    void ExtractTitle(const std::string&) {}
    void ExtractArtist(const std::string&) {}
    void ExtractAlbumTitle(const std::string&) {}
    void ExtractBPM(const std::string&) {}
    void ExtractGenre(const std::string&) {}
    void ExtractLyrics(const std::string&) {}
    void ExtractDuration(const std::string&) {}
    void ExtractArtwork() {}

protected:
    void PreInit() override;
    void Init() override;

private:
    void Fail(const std::string& why);

    std::shared_ptr<IMusicModeCommand> MusicModeCommand;
    engine::Signal<const AudioClipPtr&> onMusicLoaded_;
    AudioClipPtr audioClip_;
};

}  // namespace MX::Scripts::MusicMode
