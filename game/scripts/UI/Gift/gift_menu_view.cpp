/*
 * Runs a gift from its announcement to its collection. ShowGift opens the menu, either when the UI
 * finishes initializing with a gift waiting or when the listener reports one ready. OnMenuShown
 * then starts the particles and the looping sound, OpenGift ends the loop and starts the closing
 * swirl, and a delayed TakeGift hands over the gift and closes the menu. The isTaken flag links
 * these steps and is cleared for each showing.
 */
#include "game/scripts/UI/Gift/gift_menu_view.h"

#include "engine/tween/tweens.h"
#include "game/scripts/UI/Settings/mixer_state.h"

namespace MX::Scripts::UI {

namespace {
constexpr float kSwirlStart = 2.0f;
constexpr float kSwirlEnd = 10.0f;
constexpr float kSwirlSeconds = 1.0f;
constexpr float kTakeDelaySeconds = 2.0f;
}  // namespace

void GiftMenuView::Inject(engine::Injector& in) {
    in.Member(giftsCommand);
    in.Member(giftsData);
    in.Member(giftsListener);
    in.Member(gameData);
    in.Member(soundCommand);
    in.Member(musicCommand);
    in.Member(settingsCommand);
    in.Member(generationCommand);
    in.Member(notificationsCommand);
    in.Member(gameSettings);
    QVMenuView::Inject(in);
}

void GiftMenuView::Awake() {
    QVMenuView::Awake();
    SetEmission(false);
}

void GiftMenuView::InitializeMenu() {
    Listen(UIListener->OnInitializationDone(), [this] {
        if (giftsData->HasGift()) ShowGift();
    });
    // This runs between the two subscriptions: a ready signal raised during the call itself would
    // not reach the handler below, but a gift held by then is still found by the HasGift check
    // once the UI is initialized.
    giftsCommand->ApplicationOpen();
    Listen(giftsListener->OnGiftReady(), [this] { ShowGift(); });
}

void GiftMenuView::ShowGift() {
    isTaken = false;
    UICommand->ShowAdditiveMenu(gameSettings->GiftMenu, false);
}

void GiftMenuView::OnMenuShown() {
    isTaken = false;
    if (giftEffect) {
        giftEffect->settings.scale = 1.0f;
        giftEffect->settings.velocityScale = 1.0f;
        // OpenGift's tween leaves the turbulence at 10, so a later showing has to start again from
        // 2.
        giftEffect->settings.turbulenceStrength = kSwirlStart;
    }
    SetEmission(true);
    // The id is kept because OpenGift needs it to stop the loop.
    loopingId = soundCommand->PlaySoundClip(gameSettings->GiftLoopSound, true);
}

void GiftMenuView::OpenGift() {
    // A second press during the two-second delay would otherwise schedule another TakeGift.
    if (isTaken || !giftsCommand) return;
    isTaken = true;
    soundCommand->StopSoundClip(loopingId);
    soundCommand->PlaySoundClip(gameSettings->GiftOpenSound, false);
    if (giftEffect) {
        engine::ParticleEmitter* effect = giftEffect.Get();
        engine::Tweens::To([effect] { return effect->settings.turbulenceStrength; },
                           [effect](float v) { effect->settings.turbulenceStrength = v; }, kSwirlEnd, kSwirlSeconds)
            .SetTarget(*effect)
            .OnComplete([this] { SetEmission(false); });
    }
    // Unscaled time lets the delay elapse even when the game's time scale is zero. The swirl lasts
    // one second and then stops emission, so at normal speed the last particles have about a
    // second to fade before the menu closes.
    engine::Tweens::DelayedCall(kTakeDelaySeconds, [this] { TakeGift(); }).SetUnscaled(true).SetTarget(*this);
    giftsCommand->SetGift();
}

void GiftMenuView::TakeGift() {
    // Read first, because the mode is overwritten with Endless below and the check would then
    // never see music mode.
    const bool fromMusicMode = gameData->CurrentGameModeType() == Game::GameModeTypes::MusicMode;
    giftsCommand->TakeGift();
    gameData->SetCurrentGameModeType(Game::GameModeTypes::Endless);
    // The head start is for endless: leave music mode as its own switch to endless does.
    if (fromMusicMode) {
        RestoreStoredMixerState(*settingsCommand, *gameSettings, *soundCommand, *musicCommand);
        generationCommand->GenerateNewEnemy(Enemy::Configuration::EnemyTypes::None);
    }
    UICommand->CloseMenu(gameSettings->GiftMenu, false);
}

void GiftMenuView::SetEmission(bool on) {
    if (giftEffect) giftEffect->SetEmitting(on);
}

void GiftMenuView::OnApplicationFocus(bool focused) {
    // Without giftsCommand, both branches are skipped, so a focus change that comes before
    // injection touches none of the services.
    if (!giftsCommand) return;
    if (focused) {
        notificationsCommand->CancelAllLocalNotifications();
    } else {
        giftsCommand->ApplicationClose();
    }
}

}  // namespace MX::Scripts::UI
