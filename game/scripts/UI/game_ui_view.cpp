/*
 * Drives the playfield's score, enemy prison, ready marker and tutorial hint from menu, run, gift
 * and theme signals. Init connects the handlers, which mostly start tweens on colours and alphas,
 * while OnUpdate redraws the hint and the score only during a run. OnGiftTaken leaves the score's
 * former colour in savedColor_ for the next OnGameStart to restore. OnGameStart also starts an
 * achievement routine, which runs until the game over menu begins to show.
 */
#include "game/scripts/UI/game_ui_view.h"

#include <string>

#include "QV.Core/Utils/qv_number_format.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/scripts/Enemy/enemy_view.h"
#include "game/scripts/UI/run_clock.h"
#include "game/scripts/UI/score_achievements.h"
#include "game/scripts/UI/screen_placement.h"

namespace MX::Scripts::UI {

using QV::Modules::UI::QVMenu;

namespace {
// Marks savedColor_ as empty and has to equal its initial value in the header. OnGiftTaken saves
// colours with alpha 0, whereas this marker has alpha 1.
constexpr engine::Color kNothingSaved(1.0f, 0.0f, 1.0f, 1.0f);
constexpr float kHintHeight = 2.0f;
constexpr float kHintMargin = 0.3f;
constexpr float kScoreWidthShare = 0.92f;  // of the screen's width, at most
constexpr float kBlinkSeconds = 0.25f;
constexpr float kOutlineSeconds = 0.8f;

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}
}  // namespace

void GameUIView::Inject(engine::Injector& in) {
    in.Member(uiListener);
    in.Member(gameListener);
    in.Member(gameData);
    in.Member(themesData);
    in.Member(themesListener);
    in.Member(poolsCommand);
    in.Member(gameCenterCommand);
    in.Member(gameCenterData);
    in.Member(gameSettings);
    in.Member(giftsListener);
    QVView::Inject(in);
}

void GameUIView::Init() {
    // The sprites are collected once, so a renderer added under the prison later takes no part in
    // FadePrison.
    if (enemyPrison) {
        for (engine::SpriteRenderer* sprite : enemyPrison->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            enemyPrisonSprites_.emplace_back(sprite);
        }
    }
    // The designed size is read before FitScore can shrink the text. The score starts transparent
    // and appears through FadeScore.
    if (scoreText) {
        scoreSize_ = scoreText->characterSize;
        scoreText->color.a = 0.0f;
        scoreText->SetText(QV::Core::FormatFixed1(gameData->Score()));
    }
    // The marker keeps its own alpha here and in the colour handler below, so a theme change
    // cannot reveal a hidden marker or disturb a fade.
    if (PlayerPrepare) PlayerPrepare->color = WithAlpha(themesData->CurrentTheme().PlayerColor, PlayerPrepare->color.a);
    if (enemyTutorialText) enemyTutorialText->color.a = 0.0f;

    Listen(uiListener->OnMenuShow(), [this](const QVMenu& menu) { OnMenuShow(menu); });
    Listen(uiListener->OnMenuShown(), [this](const QVMenu& menu) { OnMenuShown(menu); });
    Listen(gameListener->OnGameStart(), [this] { OnGameStart(); });
    Listen(gameListener->OnGameRevive(), [this] { OnGameRevive(); });
    Listen(gameListener->OnX2Activated(), [this] { OnX2Activated(); });
    Listen(giftsListener->OnGiftTaken(), [this] { OnGiftTaken(); });
    Listen(themesListener->OnPlayerColorChange(), [this](engine::Color color) {
        if (PlayerPrepare) PlayerPrepare->color = WithAlpha(color, PlayerPrepare->color.a);
    });
}

void GameUIView::OnUpdate() {
    // Outside a run nothing is redrawn per frame, which leaves the text of a gift count-up alone.
    // Menus that need a fresh score call DrawScore themselves.
    if (!gameData->GameIsRunning()) return;
    if (enemyView && enemyView->isTutorial && enemyView->tutorialIsRunning && enemyTutorialText) {
        const engine::Vector3 enemy = enemyView->GetTransform().Position();
        enemyTutorialText->GetTransform().SetPosition(HintPosition({enemy.x, enemy.y + kHintHeight, 0.0f}));
        if (!textBlinkStarted_) StartBlink();
    } else if (enemyTutorialText && enemyTutorialText->color.a > 0.0f) {
        // If the tutorial ends just when the blink is at alpha 0, this branch is skipped for that
        // frame; the running tween then raises the alpha and a later frame stops it.
        StopBlink();
    }
    DrawScore();
}

// The hint follows the enemy but stays whole on screen when the enemy runs along an edge.
engine::Vector3 GameUIView::HintPosition(engine::Vector3 over) const {
    // Needs enemyTutorialText to be set, which OnUpdate checks first. Without a main camera the
    // wanted position is used as it is.
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return over;
    const engine::Rect view = camera->WorldRect();
    const engine::Vector2 half = WorldSize(*enemyTutorialText) * 0.5f;
    // Each axis is limited separately, using half of the text's current world size, so the limits
    // follow the length of the hint.
    return {KeptInside(over.x, half.x, view.XMin(), view.XMax(), kHintMargin),
            KeptInside(over.y, half.y, view.YMin(), view.YMax(), kHintMargin), over.z};
}

void GameUIView::DrawScore() {
    if (!scoreText) return;
    // Endless mode shows a plain number such as 57.3, and other modes show the music score as
    // 57.3%.
    const std::string text = gameData->CurrentGameModeType() == Game::GameModeTypes::Endless
                                 ? QV::Core::FormatFixed1(gameData->Score())
                                 : QV::Core::FormatFixed1(gameData->MusicModeScore()) + "%";
    // The text changes only when the shown tenth does, so most frames avoid both SetText and the
    // measuring in FitScore.
    if (text == scoreText->Text()) return;
    scoreText->SetText(text);
    FitScore();
}

// Long scores (music mode's percentages, endless scores from 100 on) shrink to stay within the
// screen's sides.
void GameUIView::FitScore() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || scoreSize_ <= 0.0f) return;
    // The designed size is restored before measuring; otherwise a score shrunk once would be
    // measured small and could not grow back. With a view 10 wide the room is 9.2, so a score
    // measuring 11.5 gets 9.2 / 11.5 = 0.8 of its designed size.
    scoreText->characterSize = scoreSize_;
    const float width = WorldSize(*scoreText).x;
    const float room = camera->WorldRect().width * kScoreWidthShare;
    if (width > room) scoreText->characterSize = scoreSize_ * room / width;
}

// Runs the hint's alpha from 0 to 1 and back, 0.25 s each way, until StopBlink. The flag keeps
// OnUpdate from starting another tween every frame, and the caller must have checked that the hint
// exists.
void GameUIView::StartBlink() {
    textBlinkStarted_ = true;
    engine::TextMesh* hint = enemyTutorialText.Get();
    hint->color.a = 0.0f;
    textBlinkTween_ = engine::Tweens::To([hint] { return hint->color.a; }, [hint](float a) { hint->color.a = a; }, 1.0f,
                                         kBlinkSeconds)
                          .SetTarget(*hint)
                          .SetLoops(-1, engine::LoopType::Yoyo);
}

void GameUIView::StopBlink() {
    // The tween goes first, because a live one would write its own alpha over the 0 set below.
    textBlinkTween_.Kill(false);
    textBlinkStarted_ = false;
    if (enemyTutorialText) enemyTutorialText->color.a = 0.0f;
}

// Fades each prison sprite on its own tween. The callback is attached to every one of them, so it
// runs once per sprite and must bear repeating, as SetPrisonActive(false) does; with no sprites it
// does not run at all.
void GameUIView::FadePrison(float alpha, float duration, std::function<void()> done) {
    for (const auto& sprite : enemyPrisonSprites_) {
        if (!sprite) continue;
        engine::SpriteRenderer* renderer = sprite.Get();
        // An earlier fade on this sprite is removed so that two tweens don't write the same alpha.
        engine::Tweens::KillTarget(*renderer);
        auto tween = engine::Tweens::Fade(
            *renderer, [renderer] { return renderer->color.a; }, [renderer](float a) { renderer->color.a = a; }, alpha,
            duration);
        if (done) tween.OnComplete(done);
    }
}

void GameUIView::FadePlayerPrepare(float alpha, float duration, std::function<void()> done) {
    if (!PlayerPrepare) return;
    engine::SpriteRenderer* marker = PlayerPrepare.Get();
    engine::Tweens::KillTarget(*marker);
    auto tween = engine::Tweens::Fade(
        *marker, [marker] { return marker->color.a; }, [marker](float a) { marker->color.a = a; }, alpha, duration);
    if (done) tween.OnComplete(std::move(done));
}

// Unlike the other fades, this does not kill the target's tweens: the gift count-up has the same
// text as its target and would end with them.
void GameUIView::FadeScore(float alpha, float duration) {
    if (!scoreText) return;
    engine::TextMesh* text = scoreText.Get();
    engine::Tweens::Fade(*text, [text] { return text->color.a; }, [text](float a) { text->color.a = a; }, alpha, duration);
}

void GameUIView::TweenOutline(engine::Color color, float duration) {
    if (!scoreText) return;
    engine::TextMesh* text = scoreText.Get();
    engine::Tweens::ColorTo(*text, [text] { return text->outlineColor; }, [text](engine::Color c) { text->outlineColor = c; },
                            color, duration);
}

void GameUIView::SetPrisonActive(bool active) {
    if (enemyPrison) enemyPrison->SetActive(active);
}

void GameUIView::SetPlayerPrepareActive(bool active) {
    if (PlayerPrepare) PlayerPrepare->GetSceneObject().SetActive(active);
}

void GameUIView::OnGameStart() {
    if (enemyPrison) {
        // The break effect is spawned at the prison's place while the prison is still there; the
        // fade below then removes it.
        poolsCommand->Spawn(gameSettings->PrisonBreakPrefab, enemyPrison->GetTransform().Position(),
                            engine::Quaternion::Identity(), nullptr);
    }
    // The count-up must end here, or it would go on writing its number over the one DrawScore
    // shows during the run.
    giftScoreIncreasingTween_.Kill(true);
    // The saved colour has alpha 0, so after a gift the score fades in from nothing in its former
    // colour.
    if (scoreText && !(savedColor_ == kNothingSaved)) scoreText->color = savedColor_;
    FadeScore(1.0f, FadeDuration);
    if (scoreText) TweenOutline(WithAlpha(scoreText->outlineColor, 0.0f), FadeDuration);
    // The prison and the marker are switched off only when their fades finish, since doing it at
    // once would cut the fades short.
    FadePrison(0.0f, 0.1f, [this] { SetPrisonActive(false); });
    FadePlayerPrepare(0.0f, 0.1f, [this] { SetPlayerPrepareActive(false); });
    // Cleared so that a later start without a gift leaves the score's colour as it is.
    savedColor_ = kNothingSaved;
    achievementRoutines_.push_back(StartRoutine(AchievementRoutine()));
}

void GameUIView::OnGiftTaken() {
    if (!scoreText) return;
    const auto& theme = themesData->CurrentTheme();
    // Saved before the highlight replaces it, with alpha 0 ready for the fade in OnGameStart.
    savedColor_ = WithAlpha(scoreText->color, 0.0f);
    scoreText->color = WithAlpha(theme.BackgroundInvertedColor(), scoreText->color.a);
    scoreText->outlineColor = theme.PlayerColor;
    FadeScore(1.0f, bestScoreDuration);
    TweenOutline(theme.PlayerColor, kOutlineSeconds);
    // The same best score as the game menu's head start, so the count-up ends where the clock starts.
    const float headStart = HeadStart(gameData->BestScore());
    engine::TextMesh* text = scoreText.Get();
    // The counted value is shared by the tween's getter and setter, which outlive this call, so it
    // cannot be a local variable.
    auto shown = std::make_shared<float>(0.0f);
    giftScoreIncreasingTween_ =
        engine::Tweens::To([shown] { return *shown; },
                           [shown, text](float v) {
                               *shown = v;
                               text->SetText(QV::Core::FormatFixed1(v));
                           },
                           headStart, bestScoreDuration)
            .SetTarget(*text)
            .OnComplete([text, headStart] { text->SetText(QV::Core::FormatFixed1(headStart)); });
}

// Highlights the score without touching savedColor_, so OnGameStart keeps this colour unless a
// gift has saved another.
void GameUIView::OnX2Activated() {
    if (!scoreText) return;
    scoreText->color = WithAlpha(themesData->CurrentTheme().BackgroundInvertedColor(), scoreText->color.a);
    scoreText->outlineColor = WithAlpha(scoreText->outlineColor, 0.0f);
    FadeScore(1.0f, bestScoreDuration);
}

void GameUIView::OnGameRevive() {
    // The marker must be active before it fades in; the revive menu has left it at alpha 0.
    SetPlayerPrepareActive(true);
    TweenOutline(themesData->CurrentTheme().PlayerColor, kOutlineSeconds);
    FadePlayerPrepare(1.0f, kOutlineSeconds);
}

void GameUIView::OnMenuShow(const QVMenu& menu) {
    if (menu == gameSettings->GameMenu) {
        // No run may be going at this point, and then OnUpdate does not draw the score.
        DrawScore();
        SetPlayerPrepareActive(true);
        FadePrison(1.0f, 0.2f);
        FadePlayerPrepare(1.0f, 0.2f);
    } else if (menu == gameSettings->GameOverMenu) {
        FadePrison(0.0f, 0.1f);
        FadePlayerPrepare(0.0f, 0.1f);
        StopBlink();
        SetPlayerPrepareActive(false);
        // The routines never end by themselves. One is added per OnGameStart, so all are stopped
        // here to keep checks from piling up over several runs.
        for (const auto& routine : achievementRoutines_) StopRoutine(routine);
        achievementRoutines_.clear();
    } else if (menu == gameSettings->ReviveMenu) {
        DrawScore();
        SetPrisonActive(true);
        SetPlayerPrepareActive(true);
        FadePrison(1.0f, 0.2f);
        if (PlayerPrepare) {
            // Running fades are killed first so the alpha stays at 0. The marker is then active
            // but invisible until OnGameRevive fades it in.
            engine::Tweens::KillTarget(*PlayerPrepare);
            PlayerPrepare->color.a = 0.0f;
        }
    }
}

void GameUIView::OnMenuShown(const QVMenu& menu) {
    if (menu != gameSettings->GameOverMenu) return;
    FadeScore(0.0f, 0.35f);
    // The prison is made active again for the next game menu, whose branch in OnMenuShow only
    // fades it in and does not activate it.
    SetPrisonActive(true);
}

engine::Routine GameUIView::AchievementRoutine() {
    for (;;) {
        // The wait comes before the check, so a run that ends within the first 2.5 s gets no check
        // from this routine.
        co_await engine::WaitSeconds{kAchievementCheckSeconds};
        AwardScoreAchievements(gameData->Score(), *gameSettings, *gameCenterData, *gameCenterCommand);
    }
}

}  // namespace MX::Scripts::UI
