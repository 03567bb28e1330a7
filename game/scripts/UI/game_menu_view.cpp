/*
 * Turns touch, game, gift, theme and menu signals into changes of the title, the hint and the game
 * state. InitializeMenu colours the title and makes the lasting subscriptions; the back key is
 * connected separately, on show, and released on hide. Alpha changes go through the Set and Fade
 * helpers, which first kill the element's running tween, so the latest call wins.
 */
#include "game/scripts/UI/game_menu_view.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "game/scripts/UI/run_clock.h"

namespace MX::Scripts::UI {

using QV::Modules::UI::QVMenu;

void GameMenuView::Inject(engine::Injector& in) {
    in.Member(gameData);
    in.Member(gameCommand);
    in.Member(gameListener);
    in.Member(inputListener);
    in.Member(giftsListener);
    in.Member(giftsData);
    in.Member(musicModeCommand);
    in.Member(musicModeData);
    in.Member(gameSettings);
    in.Member(themesListener);
    in.Member(themesData);
    QVMenuView::Inject(in);
}

void GameMenuView::InitializeMenu() {
    const auto& theme = themesData->CurrentTheme();
    for (const auto& word : {titleFirstWordText, titleSecondWordText}) {
        // The letters are filled with the background colour, so they stand out by their outlines:
        // enemy colour for the first word, player colour for the second.
        if (word) word->color = theme.BackgroundColor;
    }
    if (titleFirstWordText) titleFirstWordText->outlineColor = theme.EnemyColor;
    if (titleSecondWordText) titleSecondWordText->outlineColor = theme.PlayerColor;
    SetHintAlpha(0.0f);

    Listen(inputListener->OnTouchDown(), [this](bool touchedPlayer) { OnTouchDown(touchedPlayer); });
    Listen(UIListener->OnMenuShown(), [this](const QVMenu& menu) { OnOtherMenuShown(menu); });
    Listen(gameListener->OnGameStart(), [this] {
        FadeLogo(0.0f, 0.5f);
        SetHintAlpha(0.0f);
    });
    Listen(gameListener->OnGameOver(), [this] { UICommand->ShowMenu(gameSettings->GameOverMenu, false); });
    Listen(gameListener->OnGameRevive(), [this] { SetHintAlpha(1.0f); });
    // The colours above are read once; these three subscriptions keep the title in step when the
    // theme changes later.
    Listen(themesListener->OnBackgroundColorChange(), [this](engine::Color color) {
        for (const auto& word : {titleFirstWordText, titleSecondWordText}) {
            if (word) word->color = color;
        }
    });
    Listen(themesListener->OnEnemyColorChange(), [this](engine::Color color) {
        if (titleFirstWordText) titleFirstWordText->outlineColor = color;
    });
    Listen(themesListener->OnPlayerColorChange(), [this](engine::Color color) {
        if (titleSecondWordText) titleSecondWordText->outlineColor = color;
    });
    Listen(giftsListener->OnGiftTaken(), [this] { OnGiftTaken(); });
    Listen(giftsListener->OnGiftReady(), [this] {
        SetLogoAlpha(0.0f);
        SetHintAlpha(0.0f);
    });
    // The gift may have become ready before the subscription above existed, so its state is also
    // checked once here.
    if (giftsData->HasGift()) {
        SetLogoAlpha(0.0f);
        SetHintAlpha(0.0f);
    }
    // The menu the game starts on is shown without a show event: it takes the back key from the
    // start, or Escape would do nothing until the player came back to it after a run.
    if (const auto module = UIData->Module(); module && Menu() == module->InitializationMenu) ListenToBack();
}

void GameMenuView::ListenToBack() {
    backConnection_ = inputListener->OnBack().Connect([this] { OnBack(); });
}

void GameMenuView::OnMenuShow() {
    // OnMenuHide dropped the connection, so each return to this menu has to make a new one.
    ListenToBack();
    SetLogoAlpha(1.0f);
    SetHintAlpha(0.0f);
}

void GameMenuView::OnMenuHide() { backConnection_.Disconnect(); }

void GameMenuView::OnUpdate() {
    AdvanceRunClock(engine::Time::DeltaTime(), *gameData, *musicModeData, *musicModeCommand);
}

void GameMenuView::OnTouchDown(bool touchedPlayer) {
    // A touch beside the character, or one during a run, starts nothing.
    if (!gameData->GameIsRunning() && touchedPlayer) gameCommand->GameStart();
}

void GameMenuView::OnGiftTaken() {
    gameData->SetCurrentGameModeType(Game::GameModeTypes::Endless);
    // Nothing in this class sets it back to true, so every later game over takes the branch that
    // hides both title and hint.
    showLogo_ = false;
    FadeLogo(0.0f, 0.5f);
    FadeHint(1.0f, 0.35f);
    // The HUD counts up to the same head start from the same best score.
    const float headStart = HeadStart(gameData->BestScore());
    // Timer and score receive the same value; setting only one would start the clock and the
    // points apart.
    gameData->SetTimer(headStart);
    gameData->SetScore(headStart);
}

void GameMenuView::OnOtherMenuShown(const QVMenu& menu) {
    // At game over the title fades in while the hint appears at once, unless a gift was taken. The
    // gift menu clears both, and other menus change nothing.
    if (menu == gameSettings->GameOverMenu) {
        if (showLogo_) {
            FadeLogo(1.0f, 0.5f);
            SetHintAlpha(1.0f);
        } else {
            SetHintAlpha(0.0f);
            SetLogoAlpha(0.0f);
        }
    } else if (menu == gameSettings->GiftMenu) {
        SetLogoAlpha(0.0f);
        SetHintAlpha(0.0f);
    }
}

void GameMenuView::OnBack() {
    // A count of 1 means this menu is alone. With a second one open over it, such as the settings,
    // the key is left to that menu.
    if (UIData->ShownMenusCount() == 1) UICommand->ShowPopUp(gameSettings->ExitPopUp, false, "", "");
}

void GameMenuView::SetLogoAlpha(float alpha) {
    if (!logoCanvas) return;
    // A fade still running would overwrite the alpha set below on its next step.
    engine::Tweens::KillTarget(*logoCanvas);
    logoCanvas->alpha = alpha;
}

void GameMenuView::SetHintAlpha(float alpha) {
    if (!instructionsText) return;
    engine::Tweens::KillTarget(*instructionsText);
    instructionsText->color.a = alpha;
}

void GameMenuView::FadeLogo(float alpha, float duration) {
    if (!logoCanvas) return;
    // The callbacks hold a plain pointer, so the tween must not outlive the canvas group. The
    // getter supplies the alpha of the moment: a fade cut short at 0.4 carries on from 0.4 instead
    // of jumping.
    engine::CanvasGroup* group = logoCanvas.Get();
    engine::Tweens::KillTarget(*group);
    engine::Tweens::Fade(*group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, duration);
}

void GameMenuView::FadeHint(float alpha, float duration) {
    if (!instructionsText) return;
    engine::Label* hint = instructionsText.Get();
    // Tweens are killed by target, so stopping the hint's fade leaves the logo's running.
    engine::Tweens::KillTarget(*hint);
    engine::Tweens::Fade(*hint, [hint] { return hint->color.a; }, [hint](float a) { hint->color.a = a; }, alpha, duration);
}

}  // namespace MX::Scripts::UI
