// The desktop's answers to the phone services.

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/native/desktop/house_ad_network.h"
#include "engine/native/desktop/libnotify_poster.h"
#include "engine/native/desktop/local_game_services.h"
#include "engine/native/desktop/notification_scheduler.h"
#include "engine/native/desktop/pictures_share_intent.h"
#include "engine/native/desktop/service_screens.h"
#include "engine/native/native_services.h"

namespace engine::native {
namespace {

// An unset variable becomes an empty string, because building a std::string from the null that
// getenv returns is undefined. Callers cannot tell unset from empty.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The desktop has no music library: a pick is cancelled on the next frame.
class DesktopMusicLibrary final : public IMusicLibrary {
public:
    explicit DesktopMusicLibrary(MainThreadDispatcher& dispatcher) : dispatcher_(dispatcher) {}
    engine::Signal<const std::string&, const std::string&>& OnSongExported() override { return onSongExported_; }
    engine::Signal<>& OnPickCancelled() override { return onPickCancelled_; }
    void OpenPicker() override {
        // Posting instead of emitting lets OpenPicker return before the cancel handlers run.
        dispatcher_.Post([this] { onPickCancelled_.Emit(); });
    }

private:
    MainThreadDispatcher& dispatcher_;
    // The interface asks for this signal; this class never emits it.
    engine::Signal<const std::string&, const std::string&> onSongExported_;
    engine::Signal<> onPickCancelled_;
};

// SDL_OpenURL returns 0 on success. On failure the log gets SDL's reason but not the address.
bool OpenInBrowser(const std::string& https) {
    // SDL hands the address to the desktop's opener as one argument; it never reaches a shell.
    if (SDL_OpenURL(https.c_str()) == 0) return true;
    Log::Warning(std::string("The link could not be opened: ") + SDL_GetError());
    return false;
}

}  // namespace

void NativeServices::InstallDesktopServices(World&) {
    adNetwork_ = std::make_shared<HouseAdNetwork>();
    const std::string& data = Application::PersistentDataPath();
    // Without a data folder the path stays empty, and LocalGameServices then neither loads nor
    // saves, so scores last only for this run.
    const std::filesystem::path file = data.empty() ? std::filesystem::path() : std::filesystem::path(data) / "game-services.json";
    auto games = std::make_shared<LocalGameServices>(file, dispatcher_,
                                                     [](ServiceScreen screen, const ServiceRows& rows) {
                                                         ServicesListScreen::Open(screen, rows);
                                                     });
    // Both platform slots share one object, so a score submitted through either is seen through
    // the other.
    androidGames_ = games;
    iosGames_ = games;
    // The steady clock keeps the scheduler's timing independent of changes to the system time.
    auto scheduler = std::make_shared<NotificationScheduler>(std::make_shared<LibnotifyPoster>(),
                                                             [] { return std::chrono::steady_clock::now(); });
    notifications_ = scheduler;
    // The lambda holds its own shared_ptr, so the scheduler lives as long as this callback does,
    // even if notifications_ is replaced.
    AddFrameWork([scheduler] { scheduler->Tick(); });
    share_ = std::make_shared<PicturesShareIntent>(
        PicturesFolder(Environment("HOME"), Environment("XDG_CONFIG_HOME")),
        [](const std::string& text) { ScreenNotice::Show(text); }, OpenInBrowser, [] { return std::chrono::system_clock::now(); });
    musicLibrary_ = std::make_shared<DesktopMusicLibrary>(dispatcher_);
}

}  // namespace engine::native
