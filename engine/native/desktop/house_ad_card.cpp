/*
 * Builds the full-screen house ad and the banner strip from overlay panels and runs the ad's
 * countdown. Open lays out the card, sets the component's state and reports the opening words;
 * Update then counts down. Time running out, the back key and the close control all end in Finish,
 * which reports the closing words and destroys the object. The report callback is called
 * unchecked, so it must not be empty.
 */
#include "engine/native/desktop/house_ad_card.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/native/desktop/overlay_ui.h"
#include "engine/scene/world.h"

namespace engine::native {
namespace {

const Color kNight{0.05f, 0.06f, 0.12f, 1.0f};
const Color kPanel{0.11f, 0.13f, 0.24f, 1.0f};
const Color kPlayer{0.25f, 0.85f, 1.0f, 1.0f};
const Color kEnemy{1.0f, 0.33f, 0.42f, 1.0f};
const Color kGold{1.0f, 0.8f, 0.3f, 1.0f};
const Color kText{0.93f, 0.95f, 1.0f, 1.0f};
const Color kMuted{0.6f, 0.65f, 0.8f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr float kBannerHeight = 120.0f;

// The game's own picture: the dodging player, the bouncing enemy and its trail of echoes.
void AddArt(Transform& card) {
    AddPanel(card, "Arena", "RoundedBox", kPanel, kCentre, {0.0f, 260.0f}, {760.0f, 760.0f});
    // Each echo is larger, less transparent and nearer the enemy: echo 0 is 90 wide at (-250, 520)
    // with alpha 0.12, echo 3 is 126 wide at (-40, 340) with alpha 0.48.
    for (int echo = 0; echo < 4; ++echo) {
        const float a = 0.12f + 0.12f * static_cast<float>(echo);
        const float step = static_cast<float>(echo);
        AddPanel(card, "Echo", "Circle", Color{kEnemy.r, kEnemy.g, kEnemy.b, a}, kCentre,
                 {-250.0f + 70.0f * step, 520.0f - 60.0f * step}, {90.0f + 12.0f * step, 90.0f + 12.0f * step});
    }
    AddPanel(card, "Enemy", "Circle", kEnemy, kCentre, {60.0f, 250.0f}, {170.0f, 170.0f});
    AddPanel(card, "PlayerRing", "Ring", kPlayer, kCentre, {-160.0f, 20.0f}, {150.0f, 150.0f});
    AddPanel(card, "Player", "Circle", kPlayer, kCentre, {-160.0f, 20.0f}, {90.0f, 90.0f});
}

}  // namespace

HouseAdCard& HouseAdCard::Open(AdKind kind, Report report, float seconds) {
    SceneObject& root = MakeOverlay("[HOUSE AD]");
    Transform& card = AddPanel(root.GetTransform(), "Card", "", kNight, kCentre, {0.0f, 0.0f}, {1080.0f, 1920.0f}).GetTransform();
    AddArt(card);
    AddText(card, "Title", "ZARVO", 150, kText, kCentre, {0.0f, -260.0f}, {1000.0f, 190.0f}).bold = true;
    Localized(AddText(card, "Tagline", "", 52, kMuted, kCentre, {0.0f, -390.0f}, {1000.0f, 80.0f}), "Ads/Tagline");
    Localized(AddText(card, "Offer", "", 46, kGold, kCentre, {0.0f, -520.0f}, {1000.0f, 70.0f}),
              kind == AdKind::Rewarded ? "Ads/RewardOffer" : "Ads/Thanks");

    auto* self = root.AddComponent<HouseAdCard>();
    self->kind_ = kind;
    self->report_ = std::move(report);
    self->remaining_ = seconds;
    RectTransform& timer = AddPanel(card, "Timer", "RoundedBox", kPanel, kCentre, {0.0f, -720.0f}, {520.0f, 110.0f});
    self->countdown_ = &AddText(timer.GetTransform(), "Countdown", "", 48, kText, kCentre, {0.0f, 0.0f}, {500.0f, 100.0f});
    RectTransform& close = AddPanel(card, "Close", "Circle", Color{1.0f, 1.0f, 1.0f, 0.16f}, Vector2{1.0f, 1.0f},
                                    {-110.0f, -120.0f}, {120.0f, 120.0f});
    AddText(close.GetTransform(), "Cross", "\xE2\x9C\x95", 84, kText, kCentre, {0.0f, 6.0f}, {120.0f, 120.0f});
    close.GetSceneObject().AddComponent<ClickAction>()->onClick = [self] { self->Close(); };
    // The fields and the countdown text are set before the first report, because the callback runs
    // inside Open, before the caller has the returned reference.
    self->ShowRemaining();
    self->report_(AdWords::kShow);
    self->report_(AdWords::kAudioStarting);
    return *self;
}

void HouseAdCard::Update() {
    if (closed_) return;
    // Checked before time is taken off, so a back press in the frame that would have ended the
    // countdown still counts as closing early.
    if (BackPressed()) {
        Close();
        return;
    }
    remaining_ -= Time::UnscaledDeltaTime();
    if (remaining_ <= 0.0f) {
        Finish(true);
        return;
    }
    ShowRemaining();
}

// Update finishes the card itself once time is up, so this passes true only for a card opened with
// no seconds to run and closed before its first Update.
void HouseAdCard::Close() { Finish(remaining_ <= 0.0f); }

void HouseAdCard::Finish(bool watchedToEnd) {
    if (closed_) return;
    // Set before the callbacks run, so a listener that calls Close from inside one does not report
    // the ending twice.
    closed_ = true;
    if (kind_ == AdKind::Rewarded) report_(watchedToEnd ? AdWords::kRewardedComplete : AdWords::kRewardedIncomplete);
    report_(AdWords::kAudioFinished);
    report_(AdWords::kHide);
    World::Current().Destroy(GetSceneObject());
}

SceneObject& MakeHouseBanner(bool top) {
    SceneObject& root = MakeOverlay("[HOUSE BANNER]", kServiceOverlayOrder - 1);
    const Vector2 anchor{0.5f, top ? 1.0f : 0.0f};
    // Half the height inwards from the edge, 60 below the top or 60 above the bottom, keeps the
    // whole strip of 120 on screen.
    const float y = top ? -kBannerHeight / 2 : kBannerHeight / 2;
    Transform& strip =
        AddPanel(root.GetTransform(), "Strip", "", Color{0.08f, 0.09f, 0.18f, 0.94f}, anchor, {0.0f, y}, {1080.0f, kBannerHeight})
            .GetTransform();
    AddPanel(strip, "Accent", "", kPlayer, Vector2{0.5f, top ? 0.0f : 1.0f}, {0.0f, 0.0f}, {1080.0f, 6.0f});
    AddPanel(strip, "Dot", "Circle", kEnemy, Vector2{0.0f, 0.5f}, {70.0f, 0.0f}, {56.0f, 56.0f});
    Localized(AddText(strip, "Text", "", 38, kText, Vector2{0.5f, 0.5f}, {40.0f, 0.0f}, {960.0f, 100.0f}), "Ads/Banner");
    return root;
}

void HouseAdCard::ShowRemaining() {
    // Rounding up shows 5 for 4.2 seconds left and keeps 1 on display until the time is really
    // over.
    const int seconds = static_cast<int>(std::ceil(std::max(remaining_, 0.0f)));
    const std::string& language = Localization::Instance().CurrentLanguage();
    // The text is rebuilt only when the whole second or the language changes. shownSeconds_ starts
    // at -1, which the clamped count cannot equal, so the first call gets through.
    if ((seconds == shownSeconds_ && language == shownLanguage_) || !countdown_) return;
    shownSeconds_ = seconds;
    shownLanguage_ = language;
    countdown_->SetText(Localization::Instance().Format(kind_ == AdKind::Rewarded ? "Ads/RewardIn" : "Ads/ClosesIn",
                                                        {std::to_string(seconds)}));
}

}  // namespace engine::native
