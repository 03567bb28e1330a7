#pragma once
// A Main scene whose context root holds fakes of the run around the playfield views: the game
// state (with a hand-set clock and running flag), the themes, the player position, the UI and
// the sounds. Views added with Add() are injected on the next Frame().

#include <memory>
#include <string>
#include <vector>

#include "QV.Core/Root/qv_context_root.h"
#include "engine/core/time.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Player/player_controller.h"
#include "game/scripts/Themes/themes_interfaces.h"
#include "tests/QV.Core/root_fixture.h"
#include "tests/game/scripts/run_fakes.h"

namespace MX::Scripts::testing {

struct FakeGameState final : Game::IGameData, Game::IGameCommand, Game::IGameListener {
    Game::GameModeTypes mode = Game::GameModeTypes::Endless;
    bool running = false;
    bool timerRunning = false;
    float timer = 0.0f;
    float score = 0.0f;
    std::vector<std::string> calls;
    engine::Signal<> onGameStart, onGamePause, onGameRevive, onGameOver, onX2Activated;

    void GameStart() override { running = true; onGameStart.Emit(); }
    void GamePause() override { running = false; onGamePause.Emit(); }
    void GameRevive() override { onGameRevive.Emit(); }
    void GameOver() override { running = false; onGameOver.Emit(); }
    void PauseScore() override { calls.push_back("PauseScore"); timerRunning = false; }
    void UnPauseScore() override { calls.push_back("UnPauseScore"); timerRunning = true; }
    void EnableDoubleScore() override {}

    Game::GameModeTypes CurrentGameModeType() const override { return mode; }
    void SetCurrentGameModeType(Game::GameModeTypes type) override { mode = type; }
    float Score() const override { return score; }
    void SetScore(float value) override { score = value; }
    float BestScore() const override { return 0.0f; }
    float MusicModeScore() const override { return 0.0f; }
    void SetMusicModeScore(float) override {}
    bool TimerIsRunning() const override { return timerRunning; }
    float Timer() const override { return timer; }
    void SetTimer(float seconds) override { timer = seconds; }
    bool NewBestScore() const override { return false; }
    bool GameIsRunning() const override { return running; }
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

struct FakeThemes final : Themes::IThemesData, Themes::IThemesListener {
    Themes::ThemeContainer theme;
    engine::Signal<engine::Color> onEnemy, onPlayer, onBackground;

    const Themes::ThemeContainer& CurrentTheme() const override { return theme; }
    bool AutoSwitch() const override { return false; }
    bool IsDay() const override { return true; }
    engine::Signal<engine::Color>& OnEnemyColorChange() override { return onEnemy; }
    engine::Signal<engine::Color>& OnPlayerColorChange() override { return onPlayer; }
    engine::Signal<engine::Color>& OnBackgroundColorChange() override { return onBackground; }
};

struct PlayfieldFixture : QV::Core::testing::RootFixture {
    std::shared_ptr<FakeGameState> game = std::make_shared<FakeGameState>();
    std::shared_ptr<FakeThemes> themes = std::make_shared<FakeThemes>();
    std::shared_ptr<Player::PlayerController> player = std::make_shared<Player::PlayerController>();
    std::shared_ptr<FakeUI> ui = std::make_shared<FakeUI>();
    std::shared_ptr<FakeSounds> sounds = std::make_shared<FakeSounds>();
    std::shared_ptr<Data::GameSettingsData> keys = std::make_shared<Data::GameSettingsData>();

    void SetUp() override {
        RootFixture::SetUp();
        LoadRoot([](QV::Core::QVContextRoot&) {});
        engine::Container& c = root->Container();
        c.Bind<Game::IGameData, Game::IGameCommand, Game::IGameListener>().FromInstance(game);
        c.Bind<Themes::IThemesData, Themes::IThemesListener>().FromInstance(themes);
        c.Bind<Player::IPlayerData>().FromInstance(player);
        c.Bind<QV::Modules::UI::IUIData, QV::Modules::UI::IUIListener>().FromInstance(ui);
        c.Bind<QV::Modules::Sounds::ISoundCommand>().FromInstance(sounds);
        c.Bind<Data::GameSettingsData>().FromInstance(keys);
    }

    // One frame of `seconds` (the fixed steps it holds run too).
    void Frame(float seconds = 1.0f / 60.0f) { world.Step(seconds); }
    void Run(float seconds, float step = 1.0f / 60.0f) {
        for (float t = 0.0f; t < seconds - 1e-6f; t += step) Frame(step);
    }
};

}  // namespace MX::Scripts::testing
