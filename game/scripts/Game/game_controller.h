/*
 * Holds the state of a run in plain members and serves it through three interfaces: commands
 * change it, the data getters and setters read and write it, and the signals announce the changes.
 * The setters neither check their value nor raise a signal, so whoever needs to know of a new
 * score or time must read it. The usual path is GameStart, optionally GamePause, GameRevive and
 * GameStart again, then GameOver, which resets the scores.
 */
#pragma once
// The single owner of a run's state: mode, running flags, the run clock, the scores and the
// revive offer. It does not advance the clock (the main menu does, while TimerIsRunning).
// Scores reach the settings store at every game over; a new best is saved at once, so it
// survives a crash before the next flush.

#include <memory>

#include "QV.Modules.Ads/Controller/ads_interfaces.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/di/injectable.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"

namespace MX::Scripts::Game {

class GameController final : public IGameData, public IGameCommand, public IGameListener, public engine::Injectable {
public:
    using InjectConstructor = engine::ConstructorArgs<QV::Modules::Settings::ISettingsCommand, Data::GameSettingsData,
                                                      Generation::IGenerationCommand, QV::Modules::UI::IUICommand,
                                                      QV::Modules::Ads::IAdsData>;

    // The parameters follow the order of the types in InjectConstructor; change the two together.
    GameController(std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand,
                   std::shared_ptr<Data::GameSettingsData> gameSettings,
                   std::shared_ptr<Generation::IGenerationCommand> generationCommand,
                   std::shared_ptr<QV::Modules::UI::IUICommand> uiCommand,
                   std::shared_ptr<QV::Modules::Ads::IAdsData> adsData);

    // Init is only registered here and runs from the post-inject callback, which captures this.
    void Inject(engine::Injector& in) override;
    // Reads the stored best score (0 when never stored).
    void Init();

    // IGameCommand
    void GameStart() override;
    void GamePause() override;
    void GameRevive() override;
    void GameOver() override;
    // Stops the clock flag alone: GameIsRunning stays as it was and no signal is raised.
    void PauseScore() override { timerIsRunning_ = false; }
    void UnPauseScore() override { timerIsRunning_ = true; }
    void EnableDoubleScore() override;

    // IGameData
    GameModeTypes CurrentGameModeType() const override { return currentGameModeType_; }
    void SetCurrentGameModeType(GameModeTypes type) override { currentGameModeType_ = type; }
    float Score() const override { return score_; }
    // Does not touch the best score, which is compared with this value only in GameOver.
    void SetScore(float score) override { score_ = score; }
    float BestScore() const override { return bestScore_; }
    float MusicModeScore() const override { return musicModeScore_; }
    // Reset with the score at game over, but not written to the settings store.
    void SetMusicModeScore(float score) override { musicModeScore_ = score; }
    bool TimerIsRunning() const override { return timerIsRunning_; }
    float Timer() const override { return timer_; }
    void SetTimer(float seconds) override { timer_ = seconds; }
    // The verdict of the last GameOver. It stays readable after the score is back at 0, until the
    // next GameOver or Init.
    bool NewBestScore() const override { return newBestScore_; }
    bool GameIsRunning() const override { return gameIsRunning_; }
    bool TutorialIsRunning() const override { return tutorialIsRunning_; }
    // A flag for callers only. Whether generation starts and a revive may be offered depends on
    // the stored setting read by TutorialDone.
    void SetTutorialIsRunning(bool running) override { tutorialIsRunning_ = running; }
    bool CanShowRevive() override;
    bool X2Enabled() const override { return x2Enabled_; }

    // IGameListener
    engine::Signal<>& OnGameStart() override { return onGameStart_; }
    engine::Signal<>& OnGamePause() override { return onGamePause_; }
    // Raised while both running flags are still false; they turn true in the GameStart that
    // follows.
    engine::Signal<>& OnGameRevive() override { return onGameRevive_; }
    engine::Signal<>& OnGameOver() override { return onGameOver_; }
    engine::Signal<>& OnX2Activated() override { return onX2Activated_; }

    // A revive needs at least this score.
    static constexpr float kReviveMinimumScore = 15.0f;

private:
    // Reads the store at each call, so a tutorial finished during the session counts from the next
    // check on.
    bool TutorialDone();

    // Used without a null check, like the three pointers below it; adsData_ alone may be null.
    std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand_;
    std::shared_ptr<QV::Modules::UI::IUICommand> uiCommand_;
    std::shared_ptr<Generation::IGenerationCommand> generationCommand_;
    std::shared_ptr<Data::GameSettingsData> gameSettings_;
    std::shared_ptr<QV::Modules::Ads::IAdsData> adsData_;

    GameModeTypes currentGameModeType_ = GameModeTypes::Endless;
    float score_ = 0.0f;
    float bestScore_ = 0.0f;
    float musicModeScore_ = 0.0f;
    bool newBestScore_ = false;
    bool gameIsRunning_ = false;
    bool tutorialIsRunning_ = false;
    bool timerIsRunning_ = false;
    // Kept through GamePause and GameRevive, so a revived run goes on from its time; GameOver sets
    // it to 0.
    float timer_ = 0.0f;
    engine::Signal<> onGameStart_, onGamePause_, onGameRevive_, onGameOver_, onX2Activated_;
    // Set when the revive is taken, not when the menu opens.
    bool reviveIsShown_ = false;
    bool x2Enabled_ = false;
};

}  // namespace MX::Scripts::Game
