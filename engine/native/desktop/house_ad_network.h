#pragma once
// The desktop's ad network: no network at all, only our own house ads. Once started, an
// interstitial, video or rewarded ad is always ready while no card is up, and shows as the
// house-ad card; the banner is a thin strip of our own at the top or bottom of the screen.
// The publisher key is not used (and never logged). Its test screen shows each kind on demand.

#include <map>
#include <string>

#include "engine/native/ad_network.h"
#include "engine/native/desktop/house_ad_card.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace engine::native {

class HouseAdNetwork final : public IAdNetwork {
public:
    void Start(const std::string& publisherKey, std::int32_t flags) override;
    void FetchVideo() override {}
    void FetchRewarded() override {}
    void SetListener(AdKind kind, AdListener listener) override { listeners_[kind] = std::move(listener); }
    bool IsAvailable(AdKind kind) const override;
    void Show(AdKind kind) override;
    void ShowBanner(const std::string& position) override;
    void HideBanner() override;
    void DestroyBanner() override;
    // Opens HouseAdTestScreen, which shows its own cards and banner.
    void ShowTestScreen() override;

    HouseAdCard* ShownCard() const { return card_.Get(); }

private:
    void Report(AdKind kind, const std::string& word);

    bool started_ = false;
    std::map<AdKind, AdListener> listeners_;
    Ref<HouseAdCard> card_;
    Ref<SceneObject> banner_;
    bool bannerLoaded_ = false;
};

}  // namespace engine::native
