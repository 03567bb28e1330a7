/*
 * Polls the saved gift on each late update while the game-over menu is current and switches
 * between two looks: a countdown with the image at rest, or an empty text with the animator
 * running. A press on the button leads through the game menu to the gift menu.
 */
#include "game/scripts/UI/Gift/gift_timer_view.h"

#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/scripts/UI/Gift/gift_timer_text.h"

namespace MX::Scripts::UI {

void GiftTimerView::Inject(engine::Injector& in) {
    in.Member(giftsData);
    in.Member(uiData);
    in.Member(uiCommand);
    in.Member(gameSettings);
    QVView::Inject(in);
}

void GiftTimerView::Init() {
    // The resting position is captured before the animator is used, so the countdown look can put
    // the image back there.
    if (giftImage && giftImage->GetRectTransform()) defaultPosition = giftImage->GetRectTransform()->AnchoredPosition();
    if (giftAnimator) giftAnimator->SetEnabled(false);
}

void GiftTimerView::OnLateUpdate() {
    if (uiData->CurrentMenu() != gameSettings->GameOverMenu) return;
    const auto& gift = giftsData->SavedGift();
    const auto next = gift ? gift->NextDateTime() : std::nullopt;
    // No readable record yet: nothing to count down to, and nothing ready either.
    if (!next) return;
    // Zero or negative once the gift is due, which is when the text comes back empty. With 1.2
    // seconds left it still reads 00:00:02.
    const Gifts::UtcTicks remaining = *next - clock();
    const std::string text = GiftTimerText(remaining);
    if (text.empty()) {
        if (giftTimeDateText) giftTimeDateText->SetText("");
        if (giftAnimator) giftAnimator->SetEnabled(true);
        return;
    }
    // The animator is stopped before the pose is reset, since a running one could move the image
    // again.
    if (giftAnimator) giftAnimator->SetEnabled(false);
    if (giftImage) {
        if (auto* rect = giftImage->GetRectTransform()) rect->SetAnchoredPosition(defaultPosition);
        giftImage->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    }
    if (giftTimeDateText) giftTimeDateText->SetText(text);
}

void GiftTimerView::TakeGift() {
    // The button can also be pressed during the countdown; without a gift the press does nothing.
    if (!giftsData || !giftsData->HasGift()) return;
    uiCommand->ShowMenu(gameSettings->GameMenu, true);
    uiCommand->ShowAdditiveMenu(gameSettings->GiftMenu, false);
}

}  // namespace MX::Scripts::UI
