/*
 * Moves a run through start, pause for a revive, revive and end, changing the flags and scores
 * here and passing the work on generation, menus and stored values to the injected commands. Init
 * has to run before the first game over, which compares against the best score it loads.
 * GameRevive only closes the offer: a GameStart must follow to set the running flags again.
 */
#include "game/scripts/Game/game_controller.h"

#include <utility>

namespace MX::Scripts::Game {

GameController::GameController(std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand,
                               std::shared_ptr<Data::GameSettingsData> gameSettings,
                               std::shared_ptr<Generation::IGenerationCommand> generationCommand,
                               std::shared_ptr<QV::Modules::UI::IUICommand> uiCommand,
                               std::shared_ptr<QV::Modules::Ads::IAdsData> adsData)
    : settingsCommand_(std::move(settingsCommand)),
      uiCommand_(std::move(uiCommand)),
      generationCommand_(std::move(generationCommand)),
      gameSettings_(std::move(gameSettings)),
      adsData_(std::move(adsData)) {}

void GameController::Inject(engine::Injector& in) {
    in.PostInject([this] { Init(); });
}

void GameController::Init() {
    newBestScore_ = false;
    bestScore_ = settingsCommand_->GetFloat(gameSettings_->BestScoreSetting);
}

bool GameController::TutorialDone() { return settingsCommand_->GetBool(gameSettings_->TutorialDoneSetting); }

void GameController::GameStart() {
    gameIsRunning_ = true;
    timerIsRunning_ = true;
    onGameStart_.Emit();
    // During the tutorial the enemy starts the generation when the tutorial ends.
    if (TutorialDone()) generationCommand_->StartGeneration();
}

void GameController::GamePause() {
    generationCommand_->StopGeneration();
    gameIsRunning_ = false;
    timerIsRunning_ = false;
    uiCommand_->ShowAdditiveMenu(gameSettings_->ReviveMenu, false);
    onGamePause_.Emit();
}

void GameController::GameRevive() {
    reviveIsShown_ = true;
    uiCommand_->CloseMenu(gameSettings_->ReviveMenu, false);
    onGameRevive_.Emit();
}

void GameController::GameOver() {
    generationCommand_->StopGeneration();
    timerIsRunning_ = false;
    // Zeroed before the signal, so OnGameOver handlers can still read the score but not the run's
    // time.
    timer_ = 0.0f;
    // Strictly greater: with a best of 20, a score of 20 is no new best and 21 is.
    newBestScore_ = score_ > bestScore_;
    if (newBestScore_) bestScore_ = score_;
    settingsCommand_->SetFloat(gameSettings_->ScoreSetting, score_);
    settingsCommand_->SetFloat(gameSettings_->BestScoreSetting, bestScore_);
    onGameOver_.Emit();
    // Saved at every game over, once its listeners have counted the game: a crash or a kill
    // later loses nothing of the run.
    settingsCommand_->Save();
    // Cleared only after the signal and the save, so handlers still see GameIsRunning as true.
    // newBestScore_ is left standing for later readers.
    gameIsRunning_ = false;
    reviveIsShown_ = false;
    score_ = 0.0f;
    musicModeScore_ = 0.0f;
    x2Enabled_ = false;
}

void GameController::EnableDoubleScore() {
    x2Enabled_ = true;
    onX2Activated_.Emit();
}

// The score limit is inclusive: 15 qualifies, 14.9 does not. The ads pointer is tested because it
// may be null, and then no revive is offered.
bool GameController::CanShowRevive() {
    return !reviveIsShown_ && score_ >= kReviveMinimumScore && TutorialDone() &&
           currentGameModeType_ != GameModeTypes::MusicMode && adsData_ && adsData_->VideoIsAvailable();
}

}  // namespace MX::Scripts::Game
