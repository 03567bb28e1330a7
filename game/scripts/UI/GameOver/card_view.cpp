/*
 * Shows or hides the result cards and carries out their buttons' actions. EnableCard and
 * DisableCard share SetCardState, while CanShowCard says whether a card may be picked. The rating
 * card does its work within Action; the ad card only starts the ad there, and the reward follows
 * in OnRewardedCallback.
 */
#include "game/scripts/UI/GameOver/card_view.h"

#include "engine/analytics/analytics.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/scripts/Models/Global/ads_callbacks.h"
#include "game/scripts/UI/game_over_menu_view.h"

namespace MX::Scripts::UI {

using Models::Global::AdsCallbacks;

namespace {

// The words that end a rewarded ad, completed or not.
bool EndsTheAd(const std::string& state) {
    return state == AdsCallbacks::Hide || state == AdsCallbacks::FetchFailed ||
           state == AdsCallbacks::RewardedResultComplete || state == AdsCallbacks::RewardedResultIncomplete;
}

}  // namespace

void CardView::Awake() {
    QVView::Awake();
    GameOverMenu = GetSceneObject().GetComponentInParent<GameOverMenuView>();
    CanvasGroup = GetSceneObject().GetComponent<engine::CanvasGroup>();
    // Must follow the lookup, as SetCardState skips the canvas group while it is null and the card
    // would stay visible.
    DisableCard();
}

void CardView::EnableCard() { SetCardState(true); }

void CardView::DisableCard() { SetCardState(false); }

void CardView::SetCardState(bool enabled) {
    if (CanvasGroup) {
        CanvasGroup->alpha = enabled ? 1.0f : 0.0f;
        // Zero alpha only hides the card; these two flags also keep it from taking touches while
        // invisible.
        CanvasGroup->interactable = enabled;
        CanvasGroup->blocksRaycasts = enabled;
    }
    IsCardEnabled = enabled;
}

void RateUsCardView::Inject(engine::Injector& in) {
    in.Member(settingsCommand);
    in.Member(gameSettings);
    CardView::Inject(in);
}

bool RateUsCardView::CanShowCard() {
    return settingsCommand && !settingsCommand->GetBool(gameSettings->RateUsShowedSetting);
}

void RateUsCardView::Action() {
    // Goes first because RateGame is given the settings that CanShowCard reads, so the new pick is
    // made after any change to them.
    RateUs();
    if (GameOverMenu) GameOverMenu->GenerateNewCard();
}

void RateUsCardView::RateUs() {
    if (!settingsCommand) return;
    RateGame(storePages, *settingsCommand, *gameSettings);
    engine::Analytics::CustomEvent("Rate Us");
}

void X2CardView::Inject(engine::Injector& in) {
    in.Member(gameCommand);
    in.Member(gameSettings);
    in.Member(uiCommand);
    in.Member(adsListener);
    in.Member(adsCommand);
    in.Member(adsData);
    CardView::Inject(in);
}

void X2CardView::Init() {
    // The ad's outcome arrives through this signal, not as a result of Action.
    Listen(adsListener->OnRewardedCallback(), [this](const std::string& state) { OnRewardedCallback(state); });
}

bool X2CardView::CanShowCard() { return adsData && adsData->RewardedIsAvailable(); }

void X2CardView::Action() {
    if (!adsCommand) return;
    adsCommand->ShowRewarded();
    engine::Analytics::CustomEvent("Double Score Activated");
}

void X2CardView::OnRewardedCallback(const std::string& state) {
    // Whatever the ad said while it ran, the game goes on at normal speed once it is over.
    if (EndsTheAd(state)) engine::Time::SetTimeScale(1.0f);
    // Hide, for example, restores the speed above and stops here; only RewardedResultComplete goes
    // on to double the score.
    if (state != AdsCallbacks::RewardedResultComplete) return;
    uiCommand->ShowMenu(gameSettings->GameMenu, false);
    gameCommand->EnableDoubleScore();
}

}  // namespace MX::Scripts::UI
