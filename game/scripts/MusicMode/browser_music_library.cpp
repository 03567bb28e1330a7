/*
 * Presents the file browser as a music picker and answers through signals. OpenPicker subscribes
 * and shows the browser, OnChosen receives the path, Export copies the file, and the outcome is
 * posted to the dispatcher. The posted callbacks capture this, so the library must outlive them.
 */
#include "game/scripts/MusicMode/browser_music_library.h"

#include <system_error>

#include "engine/audio/audio_file.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/scripts/UI/FileBrowser/file_browser_view.h"

namespace MX::Scripts::MusicMode {
namespace fs = std::filesystem;

BrowserMusicLibrary::BrowserMusicLibrary(engine::Ref<UI::FileBrowserView> picker, fs::path documents,
                                         engine::native::MainThreadDispatcher& dispatcher)
    : picker_(std::move(picker)), documents_(std::move(documents)), dispatcher_(dispatcher) {}

void BrowserMusicLibrary::OpenPicker() {
    UI::FileBrowserView* browser = picker_.Get();
    if (!browser) {
        engine::Log::Warning("[MX] - [MusicMode] - The music library has no picker");
        // Posted rather than emitted here, so a caller sees the cancel arrive the same way as
        // after a real pick.
        dispatcher_.Post([this] { onPickCancelled_.Emit(); });
        return;
    }
    // Connected before the browser is shown, so that no selection is missed.
    choice_ = UI::FileBrowserView::OnFileSelected().Connect([this](const std::string& song) { OnChosen(song); });
    browser->GetSceneObject().SetActive(true);
    browser->IsShown = true;
}

void BrowserMusicLibrary::OnChosen(const std::string& song) {
    // Released before CloseFileBrowser, so a selection signalled during closing does not come back
    // here.
    choice_ = {};
    if (UI::FileBrowserView* browser = picker_.Get(); browser && browser->IsShown) browser->CloseFileBrowser();
    std::string error;
    const fs::path exported = song.empty() ? fs::path() : Export(song, error);
    if (exported.empty()) {
        // An empty path means the user chose nothing, which is a cancel without a warning.
        if (!song.empty())
            engine::Log::Warning("[MX] - [MusicMode] - The song " + song + " was not exported: " + error);
        dispatcher_.Post([this] { onPickCancelled_.Emit(); });
        return;
    }
    // Captures copies because song is only a reference. For "/music/Blue Sky.ogg" the title is
    // "Blue Sky" and the file is "song.ogg".
    dispatcher_.Post(
        [this, exported, title = fs::path(song).stem().string()] { onSongExported_.Emit(exported.string(), title); });
}

fs::path BrowserMusicLibrary::Export(const fs::path& song, std::string& error) const {
    std::error_code code;
    if (!fs::is_regular_file(song, code)) {
        error = code ? code.message() : "not a regular file";
        return {};
    }
    const std::uintmax_t size = fs::file_size(song, code);
    // The code is tested first, since file_size returns the largest possible value on failure.
    if (code || size > engine::AudioLimits{}.maxFileBytes) {
        error = code ? code.message() : "too large";
        return {};
    }
    const fs::path exported = documents_ / ("song" + song.extension().string());
    fs::create_directories(documents_, code);
    // The last export picked again is already in place.
    const bool inPlace = !code && fs::exists(exported, code) && fs::equivalent(song, exported, code);
    // copy_file reports an error when source and target are the same file, so a song already in
    // place skips it.
    if (!code && !inPlace) fs::copy_file(song, exported, fs::copy_options::overwrite_existing, code);
    if (code) {
        error = code.message();
        return {};
    }
    return exported;
}

}  // namespace MX::Scripts::MusicMode
