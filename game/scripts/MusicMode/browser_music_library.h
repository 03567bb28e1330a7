#pragma once
// The phone's music library on this system (--platform ios): the file browser is the picker. The
// chosen song is copied into the documents folder as "song<its extension>", as the phone's picker
// exports "song.m4a" (a format not read here), and the export is announced a frame later, as a native
// answer, with the file name's stem as the song's title. Closing the browser, a file that is not a
// regular file within the decoder's size limit, or a copy that fails is a cancel (logged).

#include <filesystem>
#include <string>

#include "engine/core/signal.h"
#include "engine/native/main_thread_dispatcher.h"
#include "engine/native/music_library.h"
#include "engine/scene/object.h"

namespace MX::Scripts::UI {
class FileBrowserView;
}

namespace MX::Scripts::MusicMode {

class BrowserMusicLibrary final : public engine::native::IMusicLibrary {
public:
    BrowserMusicLibrary(engine::Ref<UI::FileBrowserView> picker, std::filesystem::path documents,
                        engine::native::MainThreadDispatcher& dispatcher);

    engine::Signal<const std::string&, const std::string&>& OnSongExported() override { return onSongExported_; }
    engine::Signal<>& OnPickCancelled() override { return onPickCancelled_; }
    // Shows the browser; without one, the pick is cancelled.
    void OpenPicker() override;

private:
    void OnChosen(const std::string& song);
    // The copy's path, or empty with the reason in error.
    std::filesystem::path Export(const std::filesystem::path& song, std::string& error) const;

    engine::Ref<UI::FileBrowserView> picker_;
    std::filesystem::path documents_;
    engine::native::MainThreadDispatcher& dispatcher_;
    engine::Connection choice_;
    engine::Signal<const std::string&, const std::string&> onSongExported_;
    engine::Signal<> onPickCancelled_;
};

}  // namespace MX::Scripts::MusicMode
