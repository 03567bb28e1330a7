#pragma once
// The house-ad network's test screen, a developer aid: a button per ad kind shows that kind at
// once (the interstitial, video and rewarded cards, the banner at the top, on and off), and a
// line under them lists the words the last ad reported. Those words stay on this screen: the
// game's listeners hear nothing, so no reward is given. The back key or its close control
// closes it (the back key closes a card first).

#include <string>

#include "engine/native/ad_network.h"
#include "engine/native/desktop/house_ad_card.h"
#include "engine/native/native_screen.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace engine::native {

class HouseAdTestScreen final : public NativeScreen {
public:
    // Replaces a test screen already open.
    static HouseAdTestScreen& Open();

    // What the buttons do.
    void ShowAd(AdKind kind);
    void SwitchBanner();
    void Close();

    // The words of the last ad, comma-separated.
    const std::string& Words() const { return words_; }
    bool BannerShown() const { return static_cast<bool>(banner_); }

    void Update() override;

private:
    void Hear(const std::string& word);

    Ref<HouseAdCard> card_;
    Ref<SceneObject> banner_;
    Label* wordsLine_ = nullptr;
    std::string words_;
};

}  // namespace engine::native
