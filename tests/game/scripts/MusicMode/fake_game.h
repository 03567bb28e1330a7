/*
 * Stands in for the game's data and its event source in a single object. Only the game mode is
 * really stored; the other getters return fixed values and their setters drop what they are given.
 * A test ends a run with EndRun, or emits one of the public signals, and code listening through
 * the interface hears it because the interface returns those same signals.
 */
#pragma once
// The game state as the music-mode controller sees it: the mode of the run and its game over.

#include "game/scripts/Game/game_interfaces.h"

namespace MX::Scripts::MusicMode::testing {

struct FakeGame final : Game::IGameData, Game::IGameListener {
    Game::GameModeTypes mode = Game::GameModeTypes::Endless;
    engine::Signal<> onGameStart, onGamePause, onGameRevive, onGameOver, onX2Activated;

    void EndRun(Game::GameModeTypes runMode) {
        // The mode is set before the signal goes out, because a listener may read it while
        // handling the game over.
        mode = runMode;
        onGameOver.Emit();
    }

    Game::GameModeTypes CurrentGameModeType() const override { return mode; }
    void SetCurrentGameModeType(Game::GameModeTypes type) override { mode = type; }
    float Score() const override { return 0.0f; }
    void SetScore(float) override {}
    float BestScore() const override { return 0.0f; }
    float MusicModeScore() const override { return 0.0f; }
    void SetMusicModeScore(float) override {}
    bool TimerIsRunning() const override { return false; }
    float Timer() const override { return 0.0f; }
    void SetTimer(float) override {}
    bool NewBestScore() const override { return false; }
    bool GameIsRunning() const override { return false; }
    bool TutorialIsRunning() const override { return false; }
    void SetTutorialIsRunning(bool) override {}
    bool CanShowRevive() override { return false; }
    bool X2Enabled() const override { return false; }

    engine::Signal<>& OnGameStart() override { return onGameStart; }
    engine::Signal<>& OnGamePause() override { return onGamePause; }
    engine::Signal<>& OnGameRevive() override { return onGameRevive; }
    engine::Signal<>& OnGameOver() override { return onGameOver; }
    engine::Signal<>& OnX2Activated() override { return onX2Activated; }
};

}  // namespace MX::Scripts::MusicMode::testing
