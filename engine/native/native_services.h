#pragma once
// The native services of the running platform, one per world (a World service): on the
// desktop the desktop implementations, on the phone platforms (--platform android|ios) the
// recording fakes, so the phone models run against something that answers. Tests may replace
// any service. The frame drains the main-thread dispatcher and runs the services' frame work in
// the Input stage, before the components update.
//
//   auto& ads = engine::native::NativeServices::Current().AdNetwork();

#include <functional>
#include <memory>
#include <vector>

#include "engine/native/ad_network.h"
#include "engine/native/games_services.h"
#include "engine/native/local_notifications.h"
#include "engine/native/main_thread_dispatcher.h"
#include "engine/native/music_library.h"
#include "engine/native/share_intent.h"
#include "engine/scene/world.h"

namespace engine::native {

class NativeServices {
public:
    explicit NativeServices(World& world);
    ~NativeServices();
    NativeServices(const NativeServices&) = delete;
    NativeServices& operator=(const NativeServices&) = delete;

    // The current world's services (made on first use).
    static NativeServices& Current();

    MainThreadDispatcher& Dispatcher() { return dispatcher_; }
    IAdNetwork& AdNetwork() { return *adNetwork_; }
    IAndroidGamesService& AndroidGames() { return *androidGames_; }
    IIosGameService& IosGames() { return *iosGames_; }
    ILocalNotifications& Notifications() { return *notifications_; }
    IShareIntent& Share() { return *share_; }
    IMusicLibrary& MusicLibrary() { return *musicLibrary_; }

    void SetAdNetwork(std::shared_ptr<IAdNetwork> service) { adNetwork_ = std::move(service); }
    void SetAndroidGames(std::shared_ptr<IAndroidGamesService> service) { androidGames_ = std::move(service); }
    void SetIosGames(std::shared_ptr<IIosGameService> service) { iosGames_ = std::move(service); }
    void SetNotifications(std::shared_ptr<ILocalNotifications> service) { notifications_ = std::move(service); }
    void SetShare(std::shared_ptr<IShareIntent> service) { share_ = std::move(service); }
    void SetMusicLibrary(std::shared_ptr<IMusicLibrary> service) { musicLibrary_ = std::move(service); }

    // Work a service does once per frame, after the dispatcher is drained.
    void AddFrameWork(std::function<void()> work) { frameWork_.push_back(std::move(work)); }

private:
    void InstallDesktopServices(World& world);
    void InstallRecordingServices();
    void RunFrame();

    World& world_;
    World::HookId hook_;
    MainThreadDispatcher dispatcher_;
    std::vector<std::function<void()>> frameWork_;
    std::shared_ptr<IAdNetwork> adNetwork_;
    std::shared_ptr<IAndroidGamesService> androidGames_;
    std::shared_ptr<IIosGameService> iosGames_;
    std::shared_ptr<ILocalNotifications> notifications_;
    std::shared_ptr<IShareIntent> share_;
    std::shared_ptr<IMusicLibrary> musicLibrary_;
};

}  // namespace engine::native
