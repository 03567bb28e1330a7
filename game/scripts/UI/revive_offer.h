#pragma once
// The revive offer's rules, apart from the screen that shows them: a countdown of Duration
// seconds of scaled time that ends the run when it runs out, continue (revive at once, then a
// video ad) and close (end the run).
//
// The video freezes the game (time scale 0) from its "show" until its "hide". The video words
// are listened to at most once at a time and only when a video is available; "hide" and
// "fetch_failed" restore the time scale to 1 and end the subscription. A video that shows and
// never hides is recovered by Recover (the screen calls it on focus gain and menu changes),
// so the game is never frozen for good.

#include <memory>

#include "QV.Modules.Ads/Controller/ads_interfaces.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "QV.Modules.Sounds/Types/playback_id.h"
#include "QV.Modules.Sounds/Types/qv_sound.h"
#include "engine/core/signal.h"
#include "game/scripts/Game/game_interfaces.h"

namespace MX::Scripts::UI {

struct ReviveServices {
    std::shared_ptr<Game::IGameCommand> game;
    std::shared_ptr<QV::Modules::Sounds::ISoundCommand> sounds;
    std::shared_ptr<QV::Modules::Ads::IAdsCommand> adsCommand;
    std::shared_ptr<QV::Modules::Ads::IAdsData> adsData;
    std::shared_ptr<QV::Modules::Ads::IAdsListener> adsListener;
};

class ReviveOffer {
public:
    float Duration = 5.0f;
    QV::Modules::Sounds::QVSound counterSound;

    explicit ReviveOffer(ReviveServices services) : services_(std::move(services)) {}

    // Not counting, the full time left, the ring full.
    void Reset();
    // The menu is shown: the countdown starts and the counter sound plays.
    void Begin();
    // One frame of `scaledDelta` seconds; at zero the run ends (GameOver) and the sound stops.
    void Tick(float scaledDelta);
    // Revives the run, then plays a video ad when one is available; the run never waits for it.
    void Continue();
    // The player turned the offer down: the run ends.
    void Close();
    // The safety net: a video still holding the game frozen lets it go.
    void Recover();

    // 1 full, 0 empty: the time left over Duration.
    float Fill() const { return fill_; }
    bool IsCounting() const { return canRunTimer_; }
    bool WaitsForVideo() const { return videoConnection_.Connected(); }

private:
    void OnVideoCallback(const std::string& state);
    void StopVideoWait();
    void StopCounterSound();

    ReviveServices services_;
    float counter_ = 5.0f;
    float fill_ = 1.0f;
    bool canRunTimer_ = false;
    QV::Modules::Sounds::PlaybackId soundId_;
    engine::Connection videoConnection_;
};

}  // namespace MX::Scripts::UI
