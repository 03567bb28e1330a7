#pragma once
// The game's ads model over the native layer's ad network (the house ads on the desktop). It
// starts the network with the publisher key, preloads a video and a rewarded ad, remembers
// that a banner became available, silences the game between an ad's "audio_starting" and its
// "audio_finished", and passes each word on to the ads service.
//
// Display words ("show", "click", "audio_starting", "audio_finished", the two rewarded
// results, "hide") are accepted only for an ad of that kind this model asked to show, each
// once per showing, with one rewarded result at most; "hide" ends the showing, and so does
// "fetch_failed" (a show that failed never hides, and would otherwise block the kind for the
// session while its availability still says yes). Anything else ("available", "fetch_failed",
// words the network adds) is passed on as it comes. A word for no shown ad, or a repeated one,
// changes nothing and reaches nobody, so a stray "incentivized_result_complete" never grants a
// reward. An ad that ends while still muted gives the sound back.
//
// Made as a shared object (as the module asset makes its models): the network's listeners
// hold the model weakly, so a model that is dropped hears nothing more.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "QV.Modules.Ads/Model/i_ads_model.h"
#include "engine/core/reflected.h"
#include "engine/native/ad_network.h"

namespace MX::Scripts::Models::Global {

class AdsModel final : public engine::Reflected, public QV::Modules::Ads::AdsModelCallbacks,
                       public std::enable_shared_from_this<AdsModel> {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.Models.Global.AdsModel";
    using ListenerVolume = std::function<void(float volume)>;

    AdsModel();

    bool IsConnected() const override { return isConnected_; }
    bool BannerIsAvailable() const override { return bannerIsAvailable_; }
    bool InterstitialIsAvailable() const override { return Available(engine::native::AdKind::Interstitial); }
    bool VideoIsAvailable() const override { return Available(engine::native::AdKind::Video); }
    bool RewardedIsAvailable() const override { return Available(engine::native::AdKind::Rewarded); }

    void Initialize() override {}
    // No guard: a second call starts the network again and replaces the listeners.
    void Connect(const std::string& id, std::int32_t flags) override;
    void ShowBanner(bool isTop) override;
    void HideBanner() override;
    void DestroyBanner() override;
    void ShowInterstitial() override { Show(engine::native::AdKind::Interstitial); }
    void ShowVideo() override { Show(engine::native::AdKind::Video); }
    void ShowRewarded() override { Show(engine::native::AdKind::Rewarded); }

    // Where the mute goes; by default the world audio's master volume (0 muted, 1 full).
    void SetListenerVolume(ListenerVolume volume) { listenerVolume_ = std::move(volume); }

private:
    struct Showing {
        bool shown = false;
        bool muted = false;
        std::set<std::string> words;
    };

    static engine::native::IAdNetwork& Network();
    bool Available(engine::native::AdKind kind) const;
    void Show(engine::native::AdKind kind);
    void OnWord(engine::native::AdKind kind, const std::string& word);
    bool Accept(engine::native::AdKind kind, const std::string& word);
    QV::Modules::Ads::AdsCallback& EventOf(engine::native::AdKind kind);

    bool isConnected_ = false;
    bool bannerIsAvailable_ = false;
    std::map<engine::native::AdKind, Showing> showing_;
    ListenerVolume listenerVolume_;
};

}  // namespace MX::Scripts::Models::Global
