/*
 * Answers the ad calls with cards and a banner built on this machine. Show and ShowBanner do
 * nothing before Start; after it, Show opens one card at a time and passes each word the card
 * reports to that kind's listener, tagged "house". The banner is tracked apart from the card, so
 * both can be up together.
 */
#include "engine/native/desktop/house_ad_network.h"

#include "engine/native/desktop/overlay_ui.h"
#include "engine/scene/world.h"

namespace engine::native {
namespace {

constexpr float kBannerHeight = 120.0f;

// A thin strip of our own, across the screen's top or bottom edge.
SceneObject& MakeBanner(bool top) {
    SceneObject& root = MakeOverlay("[HOUSE BANNER]", kServiceOverlayOrder - 1);
    const Vector2 anchor{0.5f, top ? 1.0f : 0.0f};
    const float y = top ? -kBannerHeight / 2 : kBannerHeight / 2;
    Transform& strip =
        AddPanel(root.GetTransform(), "Strip", "", Color{0.08f, 0.09f, 0.18f, 0.94f}, anchor, {0.0f, y}, {1080.0f, kBannerHeight})
            .GetTransform();
    AddPanel(strip, "Accent", "", Color{0.25f, 0.85f, 1.0f, 1.0f}, Vector2{0.5f, top ? 0.0f : 1.0f}, {0.0f, 0.0f}, {1080.0f, 6.0f});
    AddPanel(strip, "Dot", "Circle", Color{1.0f, 0.33f, 0.42f, 1.0f}, Vector2{0.0f, 0.5f}, {70.0f, 0.0f}, {56.0f, 56.0f});
    Localized(AddText(strip, "Text", "", 38, Color{0.93f, 0.95f, 1.0f, 1.0f}, Vector2{0.5f, 0.5f}, {40.0f, 0.0f},
                      {960.0f, 100.0f}),
              "Ads/Banner");
    return root;
}

}  // namespace

void HouseAdNetwork::Start(const std::string&, std::int32_t) { started_ = true; }

// The card kinds share card_, so an open video card also makes a rewarded ad unavailable. A banner
// is never available by this test.
bool HouseAdNetwork::IsAvailable(AdKind kind) const { return started_ && kind != AdKind::Banner && (!card_ || card_->IsClosed()); }

void HouseAdNetwork::Report(AdKind kind, const std::string& word) {
    auto it = listeners_.find(kind);
    if (it != listeners_.end() && it->second) it->second(word, "house");
}

void HouseAdNetwork::Show(AdKind kind) {
    if (!IsAvailable(kind)) return;
    card_ = &HouseAdCard::Open(kind, [this, kind](const std::string& word) { Report(kind, word); });
}

void HouseAdNetwork::ShowBanner(const std::string& position) {
    if (!started_) return;
    // The word "available" goes out once per network object, before the first "show".
    // DestroyBanner leaves the flag set, so later banners report only "show".
    if (!bannerLoaded_) {
        bannerLoaded_ = true;
        Report(AdKind::Banner, AdWords::kAvailable);
    }
    if (banner_) World::Current().Destroy(*banner_);
    banner_ = &MakeBanner(position == "top");
    Report(AdKind::Banner, AdWords::kShow);
}

void HouseAdNetwork::HideBanner() {
    // A banner that is already hidden is skipped, so "hide" is reported once per showing.
    if (!banner_ || !banner_->ActiveSelf()) return;
    banner_->SetActive(false);
    Report(AdKind::Banner, AdWords::kHide);
}

void HouseAdNetwork::DestroyBanner() {
    if (banner_) World::Current().Destroy(*banner_);
    banner_ = {};
}

}  // namespace engine::native
