/*
 * Runs the revive countdown and its outcomes: running out or closing ends the game, continuing
 * revives it and may show a video. While a video is awaited, videoConnection_ stays connected and
 * the callbacks stop and restart game time.
 */
#include "game/scripts/UI/revive_offer.h"

#include <algorithm>

#include "engine/analytics/analytics.h"
#include "engine/core/time.h"
#include "game/scripts/Models/Global/ads_callbacks.h"

namespace MX::Scripts::UI {

using Models::Global::AdsCallbacks;

void ReviveOffer::Reset() {
    canRunTimer_ = false;
    counter_ = Duration;
    fill_ = 1.0f;
}

void ReviveOffer::Begin() {
    counter_ = Duration;
    canRunTimer_ = true;
    soundId_ = services_.sounds->PlaySoundClip(counterSound, false);
}

void ReviveOffer::Tick(float scaledDelta) {
    if (!canRunTimer_) return;
    counter_ -= scaledDelta;
    // With a Duration of 5 and 2 seconds left the ring is 0.4 full. A Duration of zero or less
    // gives an empty ring instead of a division by zero.
    fill_ = Duration > 0.0f ? std::clamp(counter_ / Duration, 0.0f, 1.0f) : 0.0f;
    if (counter_ > 0.0f) return;
    canRunTimer_ = false;
    services_.game->GameOver();
    StopCounterSound();
}

void ReviveOffer::Continue() {
    StopCounterSound();
    // The timer is stopped before the revive, so a later Tick cannot end the revived game.
    Reset();
    services_.game->GameRevive();
    // A connection still open means a video is already awaited, so no second one is requested.
    // Connecting before ShowVideo catches callbacks sent during that call.
    if (services_.adsData->VideoIsAvailable() && !videoConnection_.Connected()) {
        videoConnection_ = services_.adsListener->OnVideoCallback().Connect(
            [this](const std::string& state) { OnVideoCallback(state); });
        services_.adsCommand->ShowVideo();
    }
    engine::Analytics::CustomEvent("Revive Continue");
}

void ReviveOffer::Close() {
    canRunTimer_ = false;
    services_.game->GameOver();
    StopCounterSound();
    engine::Analytics::CustomEvent("Revive Closed");
}

void ReviveOffer::Recover() {
    if (WaitsForVideo()) StopVideoWait();
}

void ReviveOffer::OnVideoCallback(const std::string& state) {
    if (state == AdsCallbacks::Show) {
        engine::Time::SetTimeScale(0.0f);
    } else if (state == AdsCallbacks::Hide || state == AdsCallbacks::FetchFailed) {
        StopVideoWait();
    }
}

void ReviveOffer::StopVideoWait() {
    engine::Time::SetTimeScale(1.0f);
    videoConnection_.Disconnect();
}

void ReviveOffer::StopCounterSound() {
    services_.sounds->StopSoundClip(soundId_);
    soundId_ = {};
}

}  // namespace MX::Scripts::UI
