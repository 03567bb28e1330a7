/*
 * Builds a panel of buttons that open house ads directly, without going through the ad network,
 * and prints the words they report. Open creates the overlay and wires each button to a method of
 * the new screen. ShowAd gives the card a callback that leads to Hear, which grows the line of
 * words. The card and the banner are separate overlays, so Close has to end them as well as the
 * screen itself.
 */
#include "engine/native/desktop/house_ad_test_screen.h"

#include <utility>

#include "engine/native/desktop/overlay_ui.h"
#include "engine/scene/world.h"

namespace engine::native {
namespace {

constexpr Color kButton{1.0f, 1.0f, 1.0f, 0.12f};
constexpr Color kInk{0.05f, 0.06f, 0.12f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kButtonSize{720.0f, 120.0f};
// Below the ad cards and the banner, which it opens over itself.
constexpr int kTestScreenOrder = kServiceOverlayOrder - 2;

void AddButton(Transform& panel, const std::string& name, float y, Color color, Color textColor, std::function<void()> onClick) {
    RectTransform& button = AddPanel(panel, name, "RoundedBox", color, kTop, {0.0f, y}, kButtonSize);
    AddText(button.GetTransform(), "Label", name, 50, textColor, kCentre, {0.0f, 0.0f}, kButtonSize).bold = true;
    button.GetSceneObject().AddComponent<ClickAction>()->onClick = std::move(onClick);
}

}  // namespace

HouseAdTestScreen& HouseAdTestScreen::Open() {
    // Closing an earlier screen first also removes its card and banner, which would otherwise stay
    // up with no button to control them.
    for (HouseAdTestScreen* open : World::Current().FindObjectsOfType<HouseAdTestScreen>()) open->Close();
    SceneObject& root = MakeOverlay("[HOUSE AD TEST]", kTestScreenOrder);
    // The component is added before the buttons because their click handlers capture it.
    auto* self = root.AddComponent<HouseAdTestScreen>();
    Transform& shade =
        AddPanel(root.GetTransform(), "Shade", "", Color{0.02f, 0.03f, 0.07f, 0.9f}, kCentre, {0.0f, 0.0f}, {1080.0f, 1920.0f})
            .GetTransform();
    Transform& panel = AddPanel(shade, "Panel", "", kServicePanel, kCentre, {0.0f, 0.0f}, {900.0f, 1400.0f}).GetTransform();
    AddPanel(panel, "Accent", "", kServiceGold, kTop, {0.0f, -4.0f}, {900.0f, 8.0f});
    AddText(panel, "Title", "Ad Test", 80, kServiceGold, kTop, {0.0f, -110.0f}, {860.0f, 110.0f}).bold = true;
    AddText(panel, "Hint", "House ads on demand; no reward is given", 40, kServiceMuted, kTop, {0.0f, -190.0f}, {860.0f, 60.0f});
    const std::pair<const char*, AdKind> ads[] = {
        {"Interstitial", AdKind::Interstitial}, {"Video", AdKind::Video}, {"Rewarded", AdKind::Rewarded}};
    // Buttons step down by 150: the ads at -310, -460 and -610, the banner at -760, and the words
    // line at -1020. The back button is fixed at -1280, so a further ad kind would push the words
    // line to -1170, where its 170 height overlaps that button.
    float y = -310.0f;
    for (const auto& [name, kind] : ads) {
        AddButton(panel, name, y, kButton, kServiceText, [self, kind = kind] { self->ShowAd(kind); });
        y -= 150.0f;
    }
    AddButton(panel, "Banner", y, kButton, kServiceText, [self] { self->SwitchBanner(); });
    // Room for a rewarded ad's five words on three lines.
    AddText(panel, "Words Title", "Reported", 40, kServiceMuted, kTop, {0.0f, y - 130.0f}, {820.0f, 60.0f});
    self->wordsLine_ = &AddText(panel, "Words", "-", 38, kServiceText, kTop, {0.0f, y - 260.0f}, {840.0f, 170.0f});
    AddButton(panel, "Back", -1280.0f, kServiceAccent, kInk, [self] { self->Close(); });
    return *self;
}

void HouseAdTestScreen::ShowAd(AdKind kind) {
    if (card_ && !card_->IsClosed()) return;
    // Cleared before Open, because the card reports "show" and "audio_starting" before Open
    // returns.
    words_.clear();
    // The card outlives this screen if the screen's object goes first.
    card_ = &HouseAdCard::Open(kind, [self = Ref<HouseAdTestScreen>(this)](const std::string& word) {
        if (HouseAdTestScreen* screen = self.Get()) screen->Hear(word);
    });
}

void HouseAdTestScreen::SwitchBanner() {
    if (banner_) {
        World::Current().Destroy(*banner_);
        // Emptied at once so that BannerShown is false straight away and the next press makes a
        // new banner.
        banner_ = {};
        return;
    }
    banner_ = &MakeHouseBanner(true);
}

void HouseAdTestScreen::Close() {
    // The card goes first, so its closing words still reach Hear while this screen exists.
    if (HouseAdCard* card = card_.Get()) card->Close();
    if (banner_) World::Current().Destroy(*banner_);
    banner_ = {};
    World::Current().Destroy(GetSceneObject());
}

void HouseAdTestScreen::Update() {
    // A card still up this frame took the back key for itself.
    if (!card_ && BackPressed()) Close();
}

// Joins the words in order of arrival: an interstitial ends as "show, audio_starting,
// audio_finished, hide".
void HouseAdTestScreen::Hear(const std::string& word) {
    words_ += (words_.empty() ? "" : ", ") + word;
    if (wordsLine_) wordsLine_->SetText(words_);
}

}  // namespace engine::native
