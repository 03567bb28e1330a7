/*
 * Views under test call the bound interfaces, and the fakes answer from public fields that a test
 * may also set directly, record calls or raise signals. SetUp loads the root first and then fills
 * its container, so the bindings are in place before a test adds its views. Pools and generation
 * share one pool object, so a rocket destroyed through the generation also shows up as a Despawn
 * in the pool's calls. Time moves as the test steps it with Frame, Run or RunUntilTrue.
 */
#pragma once
// A Main scene whose context root holds fakes of the run around the playfield views: the game
// state (with a hand-set clock and running flag), the themes, the player position, the UI, the
// sounds, the pools, the generation's rocket bookkeeping, input, game services and the event
// hub, with real settings over the preference store, on a physics world where every layer
// touches every other. Views added with Add() are injected on the next Frame().

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "QV.Core/Root/qv_context_root.h"
#include "QV.Modules.Events/Controller/i_events_command.h"
#include "QV.Modules.GameCenter/Controller/game_center_interfaces.h"
#include "QV.Modules.Pools/pools_interfaces.h"
#include "QV.Modules.Settings/Controller/settings_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"
#include "game/scripts/Input/input_interfaces.h"
#include "game/scripts/Player/player_controller.h"
#include "game/scripts/Themes/themes_interfaces.h"
#include "tests/QV.Core/root_fixture.h"
#include "tests/game/scripts/UI/screen_fakes.h"
#include "tests/game/scripts/run_fakes.h"

namespace MX::Scripts::testing {

struct FakeGameState final : Game::IGameData, Game::IGameCommand, Game::IGameListener {
    Game::GameModeTypes mode = Game::GameModeTypes::Endless;
    bool running = false;
    // Separate from running: pausing the score stops this clock flag without ending the run.
    bool timerRunning = false;
    // Nothing here advances it. It keeps what the test or SetTimer last wrote.
    float timer = 0.0f;
    float score = 0.0f;
    // Holds the score pauses and resumes in order; the other commands show through the flags and
    // signals.
    std::vector<std::string> calls;
    engine::Signal<> onGameStart, onGamePause, onGameRevive, onGameOver, onX2Activated;

    // The flag changes before the signal goes out, so a listener that asks GameIsRunning gets the
    // new state. GamePause and GameOver keep the same order.
    void GameStart() override { running = true; onGameStart.Emit(); }
    void GamePause() override { running = false; onGamePause.Emit(); }
    // Only announces the revive and leaves running as it was, so a test that needs the run to go
    // on sets the flag itself.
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
    // Handed out by reference, so a change made by the test is seen at the next read. It raises no
    // signal; a test that wants views to react emits the colour as well.
    Themes::ThemeContainer theme;
    engine::Signal<engine::Color> onEnemy, onPlayer, onBackground;

    const Themes::ThemeContainer& CurrentTheme() const override { return theme; }
    bool AutoSwitch() const override { return false; }
    bool IsDay() const override { return true; }
    engine::Signal<engine::Color>& OnEnemyColorChange() override { return onEnemy; }
    engine::Signal<engine::Color>& OnPlayerColorChange() override { return onPlayer; }
    engine::Signal<engine::Color>& OnBackgroundColorChange() override { return onBackground; }
};

// Pools that behave like the real ones towards their instances (a despawned instance is told
// OnDespawned and deactivated; a spawn reuses an idle instance of the template, else makes
// one) and note every call.
class FakePlayfieldPools final : public QV::Modules::Pools::IPoolsCommand {
public:
    using IPoolsCommand::Spawn;
    std::vector<std::string> calls;

    void SwitchModel(std::shared_ptr<QV::Modules::Pools::IPoolsModel>) override {}
    engine::Transform* Spawn(const QV::Modules::Pools::QVPrefab& prefab, engine::Vector3 position, engine::Quaternion rotation,
                             engine::Transform* parent) override {
        // Here a prefab "Pool/Entry" is made from the template named Entry.
        const std::string& name = prefab.Name();
        // Logged under the full prefab name. The template overload below adds no entry, so one
        // prefab spawn gives one line.
        calls.push_back("Spawn " + name);
        // The template name is what follows the last slash: "Game/Rocket" gives "Rocket". Without
        // a slash, rfind returns npos, adding 1 wraps to 0, and the whole name is used.
        return Spawn(engine::ObjectTemplate{name.substr(name.rfind('/') + 1)}, position, rotation, parent);
    }
    // Takes an idle instance of the template or makes a new one, places and activates it, then
    // injects and notifies its views. Rotation and parent are ignored.
    engine::Transform* Spawn(const engine::ObjectTemplate& objectTemplate, engine::Vector3 position, engine::Quaternion,
                             engine::Transform*) override {
        // Idle instances are held by handle: a test may destroy one while it waits in the pool.
        std::vector<engine::Ref<engine::SceneObject>>& idle = idle_[objectTemplate.name];
        engine::SceneObject* object = nullptr;
        // The loop does not stop at the first hit, so the live instance returned last is the one
        // reused.
        for (const auto& instance : idle) {
            if (instance) object = instance.Get();
        }
        // Removes the chosen instance and the handles of destroyed ones in one pass. With no live
        // instance, object is null and just the dead handles go.
        std::erase_if(idle, [object](const auto& instance) { return !instance || instance.Get() == object; });
        if (!object) object = engine::World::Current().Instantiate(objectTemplate);
        // A template that yields no object ends here, before anything is recorded as spawned.
        if (!object) return nullptr;
        // The template name is kept with the object so that Despawn knows which idle list takes it
        // back.
        spawned_[object] = objectTemplate.name;
        object->GetTransform().SetPosition(position);
        object->SetActive(true);
        for (auto* view : object->GetComponentsInChildren<QV::Core::QVViewBase>(true)) {
            // Injection comes first, since OnSpawned may already use the injected members. It is
            // repeated on every spawn, also for a reused instance.
            view->ExternalInject();
            view->OnSpawned();
        }
        return &object->GetTransform();
    }
    engine::Transform* Spawn(const QV::Modules::Pools::QVPool&, QV::Modules::Pools::VariativePrefabsTypes, engine::Vector3,
                             engine::Quaternion, engine::Transform*) override {
        return nullptr;
    }
    void Despawn(engine::SceneObject* object, bool reset) override {
        // Logged before the check below, so despawning the same object twice gives two entries but
        // puts it in the idle list once.
        calls.push_back("Despawn " + object->Name());
        auto found = spawned_.find(object);
        if (found == spawned_.end()) return;
        // Has to come before the erase, which invalidates the iterator that holds the template
        // name.
        idle_[found->second].push_back(object);
        spawned_.erase(found);
        // The views are told while the object is still active, and by then IsSpawned already
        // answers false for it.
        for (auto* view : object->GetComponentsInChildren<QV::Core::QVViewBase>(true)) view->OnDespawned();
        object->SetActive(false);
        if (reset) object->GetTransform().SetPosition(engine::Vector3::Zero());
    }
    // Reaches through the transform to its owner, so the transform must not be null.
    void Despawn(engine::Transform* transform, bool reset) override { Despawn(&transform->Owner(), reset); }
    void DespawnGroup(bool, std::span<engine::Transform* const>) override {}
    void DespawnGroup(bool, std::span<engine::SceneObject* const>) override {}
    void DespawnAll(const QV::Modules::Pools::QVPrefab&, bool) override {}
    void DespawnAll(bool, std::span<const QV::Modules::Pools::QVPrefab>) override {}
    void CleanUpSpawnedDictionary() override {}

    bool IsSpawned(const engine::SceneObject& object) const { return spawned_.count(&object) > 0; }

private:
    std::map<const engine::SceneObject*, std::string> spawned_;
    std::map<std::string, std::vector<engine::Ref<engine::SceneObject>>> idle_;
};

struct FakeInput final : Input::IInputData, Input::IInputListener {
    // Independent of the touch signals: set it before emitting a touch if the handler reads the
    // position.
    engine::Vector2 finger;
    engine::Signal<bool> onTouchDown;
    engine::Signal<> onTouchUp, onBack;
    engine::Vector2 FingerPosition() const override { return finger; }
    engine::Signal<bool>& OnTouchDown() override { return onTouchDown; }
    engine::Signal<>& OnTouchUp() override { return onTouchUp; }
    engine::Signal<>& OnBack() override { return onBack; }
};

// Destroying a rocket despawns it, as the generation controller does.
struct FakeGeneration final : Generation::IGenerationCommand {
    // Has to be set before DestroyRocket is called; SetUp does so with the same pool that the
    // views get.
    std::shared_ptr<FakePlayfieldPools> pools;
    // Counts requests, including one for a rocket that the pool does not hold as spawned.
    int destroyed = 0;
    void StartGeneration() override {}
    void StopGeneration() override {}
    void GenerateNewEnemy(Generation::EnemyTypes) override {}
    void CreateDublicateEnemy(engine::Vector3) override {}
    void DestroyDublicateEnemy(engine::Transform*) override {}
    void CreateRocket(engine::Vector3) override {}
    void DestroyRocket(engine::Transform* rocket) override {
        ++destroyed;
        // No reset, so the rocket keeps the position where it was destroyed.
        pools->Despawn(rocket, false);
    }
};

struct FakeEvents final : QV::Modules::Events::IEventsCommand {
    std::vector<std::string> broadcast;
    // Notes the event's name and leaves the invoker unused, so a broadcast reaches no handler
    // through this fake.
    void Deliver(const QV::Modules::Events::QVEvent& event, const std::type_info&, const Invoker&) override {
        broadcast.push_back(event.Name());
    }
};

// The fixture and the container share each object, so a test can change a fake's fields after
// SetUp and the views see it.
struct PlayfieldFixture : QV::Core::testing::RootFixture {
    std::shared_ptr<FakeGameState> game = std::make_shared<FakeGameState>();
    std::shared_ptr<FakeThemes> themes = std::make_shared<FakeThemes>();
    std::shared_ptr<Player::PlayerController> player = std::make_shared<Player::PlayerController>();
    std::shared_ptr<FakeUI> ui = std::make_shared<FakeUI>();
    std::shared_ptr<FakeSounds> sounds = std::make_shared<FakeSounds>();
    // Starts with default keys; a test fills in those its views use.
    std::shared_ptr<Data::GameSettingsData> keys = std::make_shared<Data::GameSettingsData>();
    std::shared_ptr<FakePlayfieldPools> pools = std::make_shared<FakePlayfieldPools>();
    std::shared_ptr<FakeInput> input = std::make_shared<FakeInput>();
    std::shared_ptr<FakeGameCenter> gameCenter = std::make_shared<FakeGameCenter>();
    std::shared_ptr<FakeGeneration> generation = std::make_shared<FakeGeneration>();
    std::shared_ptr<FakeEvents> events = std::make_shared<FakeEvents>();
    std::shared_ptr<QV::Modules::Settings::SettingsController> settings = std::make_shared<QV::Modules::Settings::SettingsController>();

    void SetUp() override {
        RootFixture::SetUp();
        world.Service<engine::PhysicsWorld>().SetSettings({});  // every layer touches every other
        // The root must exist before its container can be filled. It loads with an empty
        // configuration, and the bindings follow below.
        LoadRoot([](QV::Core::QVContextRoot&) {});
        engine::Container& c = root->Container();
        // One object behind all three interfaces, so a command given by one view is visible to
        // another through the data and the signals.
        c.Bind<Game::IGameData, Game::IGameCommand, Game::IGameListener>().FromInstance(game);
        c.Bind<Themes::IThemesData, Themes::IThemesListener>().FromInstance(themes);
        c.Bind<Player::IPlayerData>().FromInstance(player);
        // Bound for reading and listening here. The test itself drives the menus through the ui
        // member.
        c.Bind<QV::Modules::UI::IUIData, QV::Modules::UI::IUIListener>().FromInstance(ui);
        c.Bind<QV::Modules::Sounds::ISoundCommand>().FromInstance(sounds);
        c.Bind<Data::GameSettingsData>().FromInstance(keys);
        c.Bind<QV::Modules::Pools::IPoolsCommand>().FromInstance(pools);
        generation->pools = pools;
        c.Bind<Generation::IGenerationCommand>().FromInstance(generation);
        c.Bind<Input::IInputData, Input::IInputListener>().FromInstance(input);
        c.Bind<QV::Modules::GameCenter::IGameCenterData, QV::Modules::GameCenter::IGameCenterCommand>().FromInstance(gameCenter);
        c.Bind<QV::Modules::Settings::ISettingsCommand>().FromInstance(settings);
        c.Bind<QV::Modules::Events::IEventsCommand>().FromInstance(events);
    }

    // One frame of `seconds` (the fixed steps it holds run too).
    void Frame(float seconds = 1.0f / 60.0f) { world.Step(seconds); }
    void Run(float seconds, float step = 1.0f / 60.0f) {
        // The small slack keeps a rounding error in the summed time from adding a frame: 0.5
        // seconds in steps of 0.25 gives two frames, at 0 and 0.25. Zero seconds gives none.
        for (float t = 0.0f; t < seconds - 1e-6f; t += step) Frame(step);
    }
    // Frames until `done` holds or `seconds` pass; whether it held.
    bool RunUntilTrue(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each frame and once more at the end, so one that already
        // holds costs no frame, and one that comes true in the last frame still counts.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
};

}  // namespace MX::Scripts::testing
