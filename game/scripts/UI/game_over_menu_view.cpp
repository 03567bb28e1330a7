/*
 * Shows the result of a finished run, does its bookkeeping and leads into the next run. OnGameOver
 * fills the labels, counts the game, picks a card and submits a new best; PlayButton and
 * SwitchGameMode then open the next menu and ask for a matching enemy. A music run can end with an
 * endless-looking result: endlessResultToSettle_ marks it until the next update or button press
 * moves the mode to endless, so the screen and the mode agree.
 */
#include "game/scripts/UI/game_over_menu_view.h"

#include "QV.Core/Utils/qv_extensions_random.h"
#include "QV.Core/Utils/qv_number_format.h"
#include "engine/analytics/analytics.h"
#include "engine/localization/localization.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/scripts/MusicMode/music_mode_view.h"
#include "game/scripts/UI/GameOver/card_view.h"
#include "game/scripts/UI/GameOver/game_over_rules.h"
#include "game/scripts/UI/Settings/mixer_state.h"
#include "game/scripts/UI/Sharing/screenshot_camera_view.h"
#include "game/scripts/UI/screen_placement.h"

namespace MX::Scripts::UI {

using Enemy::Configuration::EnemyTypes;
using Game::GameModeTypes;

namespace {

constexpr const char* kBestTerm = "Game Over/Best";

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void GameOverMenuView::Inject(engine::Injector& in) {
    in.Member(gameData);
    in.Member(gameListener);
    in.Member(settingsCommand);
    in.Member(poolsCommand);
    in.Member(musicModeData);
    in.Member(gameCenterData);
    in.Member(gameCenterCommand);
    in.Member(themesCommand);
    in.Member(generationCommand);
    in.Member(gameSettings);
    in.Member(musicCommand);
    in.Member(soundCommand);
    in.Member(inputListener);
    QVMenuView::Inject(in);
}

void GameOverMenuView::InitializeMenu() {
    Listen(gameListener->OnGameOver(), [this] { OnGameOver(); });
    Listen(UIListener->OnMenuClose(), [this](const QV::Modules::UI::QVMenu& menu) { OnMenuCloseOver(menu); });
    // The best line contains a translated term, so it is rebuilt when the language changes.
    languageConnection_ = engine::Localization::Instance().OnLanguageChanged.Connect([this] { ShowBestLine(); });
    ShowBestLine();
}

void GameOverMenuView::OnGameOver() {
    const GameModeTypes mode = gameData->CurrentGameModeType();
    // The track container is passed only for a music run; in other modes it is null, so a track
    // left from an earlier run can't reach the result.
    const GameOverResult result = ResultOf(
        mode, {gameData->Score(), gameData->BestScore(), gameData->MusicModeScore()},
        mode == GameModeTypes::MusicMode ? musicModeData->CurrentTrackContainer() : nullptr);
    if (currentScore) currentScore->SetText(result.currentScore);
    if (bestScore) bestScore->SetText(result.bestScore);
    // The first flag describes the result on screen and lasts until the next game over, for
    // OnMenuCloseOver to read. The second is a one-time order to change the mode: an endless run
    // leaves it false, a music run with an endless look sets it.
    resultLooksEndless_ = result.endlessLook;
    endlessResultToSettle_ = mode == GameModeTypes::MusicMode && result.endlessLook;
    SetModeObjects(result.endlessLook);
    if (result.endlessLook && gameData->NewBestScore() && bestScore) {
        // The effect is the playfield's: it bursts where the playfield shows under the label.
        const auto* rect = bestScore->GetRectTransform();
        const auto under = rect ? PlayfieldPointUnder(*rect) : std::nullopt;
        // With no rect or no matching playfield point, the effect falls back to the label's own
        // position.
        poolsCommand->Spawn(gameSettings->NewRecordPrefab, under.value_or(bestScore->GetTransform().Position()),
                            engine::Quaternion::Identity(), nullptr);
    }
    if (result.countsAsGame) {
        // The value before this run goes to the rating check and the value including it to the
        // achievements: with 4 stored, 5 is written, IsRatePromptGame gets 4 and the awards get 5.
        const int before = settingsCommand->GetInt(gameSettings->GamesPlayedSetting);
        settingsCommand->SetInt(gameSettings->GamesPlayedSetting, before + 1);
        // The shown flag is only read here; showing the pop-up from this method doesn't set it.
        if (!settingsCommand->GetBool(gameSettings->RateUsShowedSetting) && IsRatePromptGame(before)) {
            UICommand->ShowPopUp(gameSettings->RateUsPopUp, false, "", "");
        }
        AwardGamesPlayedAchievements(before + 1, *gameSettings, *gameCenterData, *gameCenterCommand);
    }
    GenerateNewCard();
    if (gameData->NewBestScore()) {
        gameCenterCommand->SubmitScore(gameSettings->BestScoresLeaderboard, LeaderboardValue(gameData->BestScore()));
    }
    ShowBestLine();
}

// The six objects form two opposite sets of three, so one set shows while the other is hidden. A
// new object for one mode needs its line here, or it stays on in both.
void GameOverMenuView::SetModeObjects(bool isEndless) {
    SetActive(normalSprite, isEndless);
    SetActive(musicSmallSprite, isEndless);
    SetActive(currentScoreHeader, isEndless);
    SetActive(musicTrackHeader, !isEndless);
    SetActive(musicSprite, !isEndless);
    SetActive(normalSmallSprite, !isEndless);
}

void GameOverMenuView::OnMenuShow() {
    backConnection_ = inputListener->OnBack().Connect([this] {
        if (UIData->ShownMenusCount() == 1) UICommand->ShowPopUp(gameSettings->ExitPopUp, false, "", "");
    });
    // Until the result is settled the mode still says music, so the flag is tested too; otherwise
    // the music set would show beside endless labels.
    SetModeObjects(gameData->CurrentGameModeType() == GameModeTypes::Endless || endlessResultToSettle_);
}

void GameOverMenuView::OnMenuHide() { backConnection_.Disconnect(); }

void GameOverMenuView::OnUpdate() { SettleEndlessResult(); }

// Runs from OnUpdate and at the start of both mode buttons, so a press that comes before the next
// update already sees the endless mode. The flag is cleared first, so later calls do nothing.
void GameOverMenuView::SettleEndlessResult() {
    if (!endlessResultToSettle_) return;
    endlessResultToSettle_ = false;
    // If the mode has been changed in the meantime, that newer choice stands.
    if (gameData->CurrentGameModeType() != GameModeTypes::MusicMode) return;
    gameData->SetCurrentGameModeType(GameModeTypes::Endless);
}

void GameOverMenuView::OnMenuCloseOver(const QV::Modules::UI::QVMenu& menu) {
    // The music list closing back onto this menu without a song (a song shows the game menu,
    // which replaces this one) leaves the endless result on screen: the mode goes back to endless
    // with it, so the labels, the images and the mode button all show one mode.
    if (menu != gameSettings->MusicModeMenu || UIData->CurrentMenu() != Menu()) return;
    // A result that looks like music keeps the music mode, as the screen already matches it.
    if (gameData->CurrentGameModeType() != GameModeTypes::MusicMode || !resultLooksEndless_) return;
    gameData->SetCurrentGameModeType(GameModeTypes::Endless);
    SetModeObjects(true);
    generationCommand->GenerateNewEnemy(EnemyTypes::None);
}

void GameOverMenuView::GenerateNewCard() {
    // All cards go off before one is chosen, so at most one shows. When none can be shown, the
    // menu has no card and lastCardView keeps its old value.
    for (const auto& card : cardViews) {
        if (card) card->DisableCard();
    }
    if (CardView* next = NextCard()) {
        next->EnableCard();
        lastCardView = next;
    }
}

CardView* GameOverMenuView::NextCard() const {
    std::vector<CardView*> candidates;
    for (const auto& card : cardViews) {
        if (card && card->CanShowCard()) candidates.push_back(card.Get());
    }
    namespace Ext = QV::Core::QVExtensions;
    if (!lastCardView) return Ext::PickRandom(candidates);
    // Avoids showing the same card twice running when there is a choice: with A and B available
    // and A shown last, B is picked. With only A available there is no other, so the line below
    // repeats A.
    CardView* other = Ext::PickRandomExcept(candidates, lastCardView.Get());
    return other ? other : Ext::PickRandom(candidates);
}

void GameOverMenuView::PlayButton() {
    // Must come before the mode is read, or a music run with an endless result would open the
    // music list instead of the game.
    SettleEndlessResult();
    const bool endless = gameData->CurrentGameModeType() == GameModeTypes::Endless;
    if (endless) {
        UICommand->ShowMenu(gameSettings->GameMenu, false);
    } else {
        // Additive, so this menu stays beneath the list; closing the list without a song comes
        // back here through OnMenuCloseOver.
        UICommand->ShowAdditiveMenu(gameSettings->MusicModeMenu, false);
    }
    generationCommand->GenerateNewEnemy(endless ? EnemyTypes::None : EnemyTypes::Deciherzer);
    themesCommand->SwitchPlayerColor();
}

void GameOverMenuView::SwitchGameMode() {
    // Settled first so the toggle starts from what the screen shows: an endless-looking music run
    // becomes endless, then music. Unsettled, the same press would only reach endless.
    SettleEndlessResult();
    const bool toMusic = gameData->CurrentGameModeType() == GameModeTypes::Endless;
    gameData->SetCurrentGameModeType(toMusic ? GameModeTypes::MusicMode : GameModeTypes::Endless);
    if (toMusic) {
        UICommand->ShowAdditiveMenu(gameSettings->MusicModeMenu, false);
        SetModeObjects(false);
        // Drops the data of the previous music run before a new song is chosen.
        if (musicModeView) musicModeView->ClearMusicModeData();
    } else {
        // Leaving music mode hands the mixer back to the player's stored switches, so a switch
        // that was off stays off in the endless run.
        RestoreStoredMixerState(*settingsCommand, *gameSettings, *soundCommand, *musicCommand);
        UICommand->ShowMenu(gameSettings->GameMenu, false);
        SetModeObjects(true);
    }
    generationCommand->GenerateNewEnemy(toMusic ? EnemyTypes::Deciherzer : EnemyTypes::None);
}

void GameOverMenuView::OpenSettings() { UICommand->ShowAdditiveMenu(gameSettings->SettingsMenu, false); }

void GameOverMenuView::Share() {
    // This only raises the request; the picture is drawn and shared in the share camera's late
    // update, after this method has returned.
    if (sharingView) sharingView->CreateScreenshot();
    if (!gameCenterData->AchievementCompleted(gameSettings->PaparazziAchievement)) {
        gameCenterCommand->SubmitAchievement(gameSettings->PaparazziAchievement, 100.0f);
    }
    engine::Analytics::CustomEvent("Sharing", {{"Score", QV::Core::FormatGeneral(gameData->BestScore())}});
}

// Called at initialization, on a language change and at every game over, as the line joins a
// translated term to the best score and either may have changed.
void GameOverMenuView::ShowBestLine() {
    if (!bestLine || !gameData) return;
    bestLine->SetText(BestLine(engine::Localization::Instance().Get(kBestTerm), gameData->BestScore()));
}

}  // namespace MX::Scripts::UI
