/*
 * Connects the revive menu to a ReviveOffer, which holds the countdown and its rules. Menu hooks,
 * buttons, frames and focus changes are passed on to the offer, and the ring is redrawn after
 * calls that can change its fill.
 */
#include "game/scripts/UI/revive_menu_view.h"

#include "engine/core/time.h"

namespace MX::Scripts::UI {

void ReviveMenuView::Inject(engine::Injector& in) {
    in.Member(GameCommand);
    in.Member(SoundCommand);
    in.Member(AdsCommand);
    in.Member(AdsData);
    in.Member(AdsListener);
    in.Member(gameSettings);
    QVMenuView::Inject(in);
}

void ReviveMenuView::InitializeMenu() {
    // The offer is built here because its services exist only after Inject. Duration is set before
    // Reset, which copies it into the counter.
    offer_.emplace(ReviveServices{GameCommand, SoundCommand, AdsCommand, AdsData, AdsListener});
    offer_->Duration = Duration;
    offer_->counterSound = gameSettings->ReviveCounterSound;
    offer_->Reset();
    DrawRing();
    // A menu change means the game has moved on, so a video that never said "hide" lets go.
    Listen(UIListener->OnMenuShow(), [this](const QV::Modules::UI::QVMenu&) { offer_->Recover(); });
}

void ReviveMenuView::ContinueGame() {
    if (offer_) offer_->Continue();
    DrawRing();
}

void ReviveMenuView::CloseRevive() {
    if (offer_) offer_->Close();
}

void ReviveMenuView::OnMenuShown() {
    if (offer_) offer_->Begin();
}

void ReviveMenuView::OnMenuClosed() {
    if (!offer_) return;
    offer_->Reset();
    DrawRing();
}

void ReviveMenuView::OnUpdate() {
    if (!offer_ || !offer_->IsCounting()) return;
    offer_->Tick(engine::Time::DeltaTime());
    DrawRing();
}

void ReviveMenuView::OnApplicationFocus(bool focused) {
    // Returning to the app also ends a wait for a video whose closing callback did not arrive.
    if (focused && offer_) offer_->Recover();
}

void ReviveMenuView::DrawRing() {
    if (CountdownImage && offer_) CountdownImage->fillAmount = offer_->Fill();
}

}  // namespace MX::Scripts::UI
