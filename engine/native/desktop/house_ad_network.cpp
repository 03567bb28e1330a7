#include "engine/native/desktop/house_ad_network.h"

#include "engine/native/desktop/house_ad_test_screen.h"
#include "engine/scene/world.h"

namespace engine::native {

void HouseAdNetwork::Start(const std::string&, std::int32_t) { started_ = true; }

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
    if (!bannerLoaded_) {
        bannerLoaded_ = true;
        Report(AdKind::Banner, AdWords::kAvailable);
    }
    if (banner_) World::Current().Destroy(*banner_);
    banner_ = &MakeHouseBanner(position == "top");
    Report(AdKind::Banner, AdWords::kShow);
}

void HouseAdNetwork::HideBanner() {
    if (!banner_ || !banner_->ActiveSelf()) return;
    banner_->SetActive(false);
    Report(AdKind::Banner, AdWords::kHide);
}

void HouseAdNetwork::ShowTestScreen() { HouseAdTestScreen::Open(); }

void HouseAdNetwork::DestroyBanner() {
    if (banner_) World::Current().Destroy(*banner_);
    banner_ = {};
}

}  // namespace engine::native
