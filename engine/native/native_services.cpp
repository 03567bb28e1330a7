/*
 * Chooses the set of services once, when a world's instance is built, and ties their per-frame
 * work to that world's Input stage through a hook held until destruction.
 */
#include "engine/native/native_services.h"

#include "engine/core/application.h"
#include "engine/native/recording/recording_ad_network.h"
#include "engine/native/recording/recording_games_services.h"
#include "engine/native/recording/recording_local_notifications.h"
#include "engine/native/recording/recording_music_library.h"
#include "engine/native/recording/recording_share_intent.h"

namespace engine::native {

NativeServices::NativeServices(World& world) : world_(world), hook_(world.AddHook(FrameStage::Input, HookOrder::NativeCallbacks, [this] { RunFrame(); })) {
    if (Application::IsMobilePlatform()) {
        InstallRecordingServices();
    } else {
        InstallDesktopServices(world);
    }
}

// The hook's callback captures this object, so it has to be removed before the members it uses are
// gone.
NativeServices::~NativeServices() { world_.RemoveHook(hook_); }

NativeServices& NativeServices::Current() { return World::Current().Service<NativeServices>(); }

void NativeServices::InstallRecordingServices() {
    adNetwork_ = std::make_shared<RecordingAdNetwork>();
    androidGames_ = std::make_shared<RecordingAndroidGamesService>();
    iosGames_ = std::make_shared<RecordingIosGameService>();
    notifications_ = std::make_shared<RecordingLocalNotifications>();
    share_ = std::make_shared<RecordingShareIntent>();
    musicLibrary_ = std::make_shared<RecordingMusicLibrary>();
}

void NativeServices::RunFrame() {
    // Posted callbacks run ahead of the frame work; what the frame work posts waits for the next
    // frame's drain.
    dispatcher_.Drain();
    for (auto& work : frameWork_) work();
}

}  // namespace engine::native
