#pragma once
// What the game state controller offers: the run's state and scores (IGameData), the
// operations that start, pause, revive and end a run (IGameCommand) and its five events
// (IGameListener). One GameController stands behind all three.
//
// Run states: Idle (menus) -> GameStart -> Running -> death: GamePause (revive offered) or
// GameOver -> Idle. After GamePause, GameRevive leaves the clock kept until the next GameStart.

#include "engine/core/signal.h"

namespace MX::Scripts::Game {

enum class GameModeTypes { Endless = 0, MusicMode = 1 };

class IGameCommand {
public:
    virtual ~IGameCommand() = default;
    // Running, clock on, OnGameStart; generation starts only when the tutorial is done.
    // Timer, Score and the revive flag are kept (a revived run goes on with its clock).
    virtual void GameStart() = 0;
    // Death while CanShowRevive: generation stops, the revive menu opens, OnGamePause.
    virtual void GamePause() = 0;
    // The revive was taken: it cannot be offered again in this run; OnGameRevive.
    virtual void GameRevive() = 0;
    // Ends the run: stores Score and BestScore, raises OnGameOver (handlers see the final
    // scores), then resets the scores and the revive flag.
    virtual void GameOver() = 0;
    virtual void PauseScore() = 0;
    virtual void UnPauseScore() = 0;
    virtual void EnableDoubleScore() = 0;
};

class IGameData {
public:
    virtual ~IGameData() = default;
    virtual GameModeTypes CurrentGameModeType() const = 0;
    virtual void SetCurrentGameModeType(GameModeTypes type) = 0;
    virtual float Score() const = 0;
    virtual void SetScore(float score) = 0;
    virtual float BestScore() const = 0;
    virtual float MusicModeScore() const = 0;
    virtual void SetMusicModeScore(float score) = 0;
    virtual bool TimerIsRunning() const = 0;
    // Seconds of play in the current run; the main menu advances it, rockets lower it.
    virtual float Timer() const = 0;
    virtual void SetTimer(float seconds) = 0;
    virtual bool NewBestScore() const = 0;
    virtual bool GameIsRunning() const = 0;
    virtual bool TutorialIsRunning() const = 0;
    virtual void SetTutorialIsRunning(bool running) = 0;
    // No revive taken in this run, Score >= 15, tutorial done, endless mode, a video ad available.
    virtual bool CanShowRevive() = 0;
    virtual bool X2Enabled() const = 0;
};

class IGameListener {
public:
    virtual ~IGameListener() = default;
    virtual engine::Signal<>& OnGameStart() = 0;
    virtual engine::Signal<>& OnGamePause() = 0;
    virtual engine::Signal<>& OnGameRevive() = 0;
    virtual engine::Signal<>& OnGameOver() = 0;
    virtual engine::Signal<>& OnX2Activated() = 0;
};

}  // namespace MX::Scripts::Game
