/*
 * Sets up a whole run with the real game, generation, enemy, theme and input controllers, and with
 * fakes for menus, ads and sounds. The constructor registers types, resources and object
 * templates; Start loads the Main scene, whose context root calls back into Bind for the run's
 * bindings. Small views then play the parts of menu, player and rocket, while the test moves the
 * player and steps frames with reported input. The accessors resolve from the root's container, so
 * they can be used once Start has run.
 */
#include "run_scene.h"

#include <gtest/gtest.h>

#include "QV.Core/Setup/qv_bindings_setup.h"
#include "QV.Modules.Pools/pools_module.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/camera.h"
#include "engine/render/particle_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/resources/resources.h"
#include "engine/timecontrol/local_time_scale.h"
#include "engine/timecontrol/motion_recorder_2d.h"
#include "engine/types/type_registry.h"
#include "game/scripts/Constants/layers.h"
#include "game/scripts/Constants/tags.h"
#include "game/scripts/Enemy/Configuration/enemy_controller.h"
#include "game/scripts/Enemy/duplicate_enemy_view.h"
#include "game/scripts/Game/game_controller.h"
#include "game/scripts/Generation/generation_controller.h"
#include "game/scripts/Input/input_controller.h"
#include "game/scripts/Themes/themes_controller.h"

namespace MX::Scripts::testing {
namespace {

using QV::Modules::Pools::QVPrefab;
using QV::Modules::Sounds::QVSound;
namespace Layers = Constants::Layers::Integer;
namespace Tags = Constants::Tags;

// The context root creates the set-up from its registered type name, so no argument can be passed
// to it. This pointer tells it which RunScene to bind; Start sets it and clears it again.
RunScene* building = nullptr;

// The run's own bindings, run by the context root after the settings and pools set-ups.
struct RunBindings final : engine::Reflected, QV::Core::IQVBindingsSetup {
    void SetupBindings(engine::Container& container) override { building->Bind(container); }
};
// Used both to register the type and to name it in the root's set-up list, so the two cannot drift
// apart.
constexpr const char* kRunBindings = "Tests.RunBindings";

// The main menu's part in a run: the clock turns play time into the score while it runs, and
// a touch on the player starts a run when none is going.
class MenuStandIn final : public QV::Core::QVView {
public:
    void Inject(engine::Injector& in) override {
        in.Member(gameData_);
        in.Member(gameCommand_);
        in.Member(inputListener_);
        QVView::Inject(in);
    }

protected:
    void Init() override {
        Listen(inputListener_->OnTouchDown(), [this](bool onPlayer) {
            // A touch on the player during a run is ignored, so picking the player up again does
            // not restart the game.
            if (onPlayer && !gameData_->GameIsRunning()) gameCommand_->GameStart();
        });
    }
    void OnUpdate() override {
        if (!gameData_->TimerIsRunning()) return;
        gameData_->SetTimer(gameData_->Timer() + engine::Time::DeltaTime());
        // The score is overwritten with the timer on every counted frame: 12.5 seconds played is a
        // score of 12.5. To bring a running game to a certain score, set the timer, not the score.
        gameData_->SetScore(gameData_->Timer());
    }

private:
    std::shared_ptr<Game::IGameData> gameData_;
    std::shared_ptr<Game::IGameCommand> gameCommand_;
    std::shared_ptr<Input::IInputListener> inputListener_;
};

// The player view's part: the body follows the finger from a touch on it until the finger
// lifts, and the player's position is written every frame.
class PlayerStandIn final : public QV::Core::QVView {
public:
    void Inject(engine::Injector& in) override {
        in.Member(playerData_);
        in.Member(inputData_);
        in.Member(inputListener_);
        QVView::Inject(in);
    }

protected:
    void Init() override {
        // A touch beside the player also clears the flag, so the body follows only a touch that
        // began on it.
        Listen(inputListener_->OnTouchDown(), [this](bool onPlayer) { attached_ = onPlayer; });
        Listen(inputListener_->OnTouchUp(), [this] { attached_ = false; });
    }
    void OnUpdate() override {
        auto* body = GetSceneObject().GetComponent<engine::Rigidbody2D>();
        if (attached_ && body) body->SetPosition(inputData_->FingerPosition());
        // Written even when no finger is down, so a move made by PlacePlayer reaches the code that
        // reads the player's position too.
        playerData_->SetPlayerPosition(GetTransform().Position());
    }

private:
    std::shared_ptr<Player::IPlayerData> playerData_;
    std::shared_ptr<Input::IInputData> inputData_;
    std::shared_ptr<Input::IInputListener> inputListener_;
    bool attached_ = false;
};

// The rocket view's part in the generation's bookkeeping: a spawned rocket "hits" something
// after a while and asks to be despawned.
class RocketStandIn final : public QV::Core::QVView {
public:
    // Public so that the Rocket template can set it before the view is spawned.
    float lifetime = 1.0f;
    void Inject(engine::Injector& in) override {
        in.Member(generationCommand_);
        QVView::Inject(in);
    }
    // Begins anew with each spawn, so a rocket reused from the pool flies its full lifetime again.
    void OnSpawned() override { StartRoutine(Fly()); }

private:
    engine::Routine Fly() {
        co_await engine::WaitSeconds(lifetime);
        generationCommand_->DestroyRocket(&GetTransform());
    }
    std::shared_ptr<Generation::IGenerationCommand> generationCommand_;
};

// Creates in the current world and hands out a reference; the world owns the object.
engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& child = engine::World::Current().CreateObject(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

// A bouncing enemy body: solid circle on the enemy layer, the trigger that meets the player on
// its own layer, two sprites, a trail, a recorder of its motion and a time scale of its own.
void BuildEnemyBody(engine::SceneObject& object, Enemy::EnemyBaseView& view) {
    object.SetTag(Tags::Enemy);
    object.SetLayer(Layers::Enemy);
    object.AddComponent<engine::Rigidbody2D>();
    object.AddComponent<engine::LocalTimeScale>();
    object.AddComponent<engine::MotionRecorder2D>();
    auto* body = object.AddComponent<engine::CircleCollider2D>();
    // The same material values that Wall uses, so both sides of a bounce agree.
    body->SetMaterial({0.0f, 1.0f});
    engine::SceneObject& trigger = Child(object, "Trigger");
    trigger.SetLayer(Layers::Ignore_Raycast);
    trigger.AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    view.EnemySprite = Child(object, "Sprite").AddComponent<engine::SpriteRenderer>();
    view.EnemyBackgroundSprite = Child(object, "Background").AddComponent<engine::SpriteRenderer>();
    view.EnemyTrail = object.AddComponent<engine::TrailRenderer>();
    view.IsTabletOverride = false;
}

void Wall(const std::string& name, engine::Vector2 center, engine::Vector2 size) {
    engine::SceneObject& wall = engine::World::Current().CreateObject(name);
    wall.SetTag(Tags::Wall);
    wall.GetTransform().SetPosition(center);
    // The size is given through the scale, as the collider's own size stays at its default.
    wall.GetTransform().SetLocalScale({size.x, size.y, 1.0f});
    wall.AddComponent<engine::BoxCollider2D>()->SetMaterial({0.0f, 1.0f});
}

QV::Modules::Pools::PrefabContainer Entry(const std::string& name, const std::string& objectTemplate, int max = 0) {
    QV::Modules::Pools::PrefabContainer entry;
    entry.Name = name;
    entry.Prefab = engine::ObjectTemplate{objectTemplate};
    // Nothing is made ahead, so an instance appears with the first spawn that needs it.
    entry.PreloadCount = 0;
    entry.MaxCount = max;
    return entry;
}

}  // namespace

// Makes one record per given type. Both ends of each range are equal, which leaves no spread, so
// runs differ by the chosen types and speed and not by chance in these values.
Data::GenerationSettingsData QuickGeneration(std::vector<EnemyTypes> types, float speed) {
    Data::GenerationSettingsData data;
    for (EnemyTypes type : types) {
        auto& record = data.Enemies.emplace_back();
        record.EnemyType = type;
        record.Name = Enemy::Configuration::EnemyTypeName(type);
        record.EnemySpeed = {speed, speed};
        // Named after the type, so a test can find the spawn of a particular enemy in the list of
        // played sounds.
        record.SpawnSound = QVSound("Enemy", record.Name);
    }
    data.InternalMechanicsLoops = {1.0f, 1.0f};
    data.GenerationInterval = {0.0f, 0.0f};
    data.InternalGenerationAwait = {0.0f, 0.0f};
    return data;
}

RunScene::RunScene() {
    auto& registry = engine::TypeRegistry::Instance();
    // The set-ups are found by type name when the root loads, so all of these have to be
    // registered before Start.
    QV::Core::RegisterCoreTypes(registry);
    QV::Modules::Settings::RegisterSettingsTypes(registry);
    QV::Modules::Pools::RegisterPoolsTypes(registry);
    registry.Register<RunBindings>("Tests", kRunBindings);
    // A test may run several in turn: each starts as the game does, with nothing saved, held or loaded.
    engine::PreferenceStore::SetCurrent(nullptr);
    engine::Input::Reset();
    // Must come before the modules are registered below, or they would be cleared away with the
    // rest.
    engine::Resources::Clear();
    engine::Resources::Register("SettingsModule", std::make_shared<QV::Modules::Settings::SettingsModule>());

    keys = std::make_shared<Data::GameSettingsData>();
    keys->GameMenu = QV::Modules::UI::QVMenu("Game");
    keys->ReviveMenu = QV::Modules::UI::QVMenu("Revive");
    keys->GameOverMenu = QV::Modules::UI::QVMenu("GameOver");
    keys->TutorialDoneSetting = QV::Modules::Settings::QVSetting({"Game", "TutorialDone"});
    keys->ScoreSetting = QV::Modules::Settings::QVSetting({"Game", "Score"});
    keys->BestScoreSetting = QV::Modules::Settings::QVSetting({"Game", "BestScore"});
    keys->IsFirstRunSetting = QV::Modules::Settings::QVSetting({"Game", "IsFirstRun"});
    keys->AutoSwitchSetting = QV::Modules::Settings::QVSetting({"Game", "AutoSwitch"});
    keys->IsDaySetting = QV::Modules::Settings::QVSetting({"Game", "IsDay"});
    // Group and name have to match the pool and the entries registered further down: "Game" and
    // "Rocket" lead to the Rocket entry of the pool named Game.
    keys->DuplicateEnemyPrefab = QVPrefab("Game", "DuplicateEnemy");
    keys->RocketPrefab = QVPrefab("Game", "Rocket");
    keys->WallContactPrefab = QVPrefab("Game", "WallContact");
    keys->EnemyDeathPrefab = QVPrefab("Game", "EnemyDeath");
    keys->PlayerDeathPrefab = QVPrefab("Game", "PlayerDeath");
    keys->EnemyCollisionSound = QVSound("Enemy", "Collision");
    keys->DuplicateSound = QVSound("Enemy", "DuplicateGone");
    keys->EnemySwitchSound = QVSound("Enemy", "Switch");
    // One enemy type by default. A test can change the data or swap the pointer until Start, when
    // Bind hands it to the container.
    generation = std::make_shared<Data::GenerationSettingsData>(QuickGeneration({EnemyTypes::Duplicator}));
    themes = std::make_shared<Data::ThemesSettingsData>();

    auto pools = std::make_shared<QV::Modules::Pools::PoolsModule>();
    auto& pool = pools->Pools.emplace_back();
    // The three effect entries share one empty template, since these runs need the object and not
    // its look.
    pool.Name = "Game";
    // Effects are never taken back in these runs: a few of each are enough.
    pool.Prefabs = {Entry("DuplicateEnemy", "DuplicateEnemy"), Entry("Rocket", "Rocket"),
                    Entry("WallContact", "Effect", 4), Entry("EnemyDeath", "Effect", 4),
                    Entry("PlayerDeath", "Effect", 4)};
    engine::Resources::Register("PoolsModule", pools);
    BuildTemplates();
}

RunScene::~RunScene() {
    // Warnings and errors logged by the game code fail the test here, even if its own expectations
    // held.
    for (const auto& entry : log_->Entries()) {
        if (entry.level != engine::LogLevel::Info) {
            ADD_FAILURE() << "logged during the run: " << entry.message;
        }
    }
    // Dropped in the destructor's body, while the other members still exist, so no handler can
    // fire into a half-destroyed scene.
    connections_.clear();
}

void RunScene::BuildTemplates() {
    // The builder runs when an instance is made, not now, so a lifetime changed by the test
    // applies to instances made after that.
    world_.Templates().Register("DuplicateEnemy", [this](engine::SceneObject& object) {
        auto* view = object.AddComponent<Enemy::DuplicateEnemyView>();
        // Equal ends make the duplicate's lifetime exact rather than picked from a range.
        view->DestroyInterval = {duplicateLifetime, duplicateLifetime};
        BuildEnemyBody(object, *view);
    });
    world_.Templates().Register("Rocket", [this](engine::SceneObject& object) {
        object.AddComponent<RocketStandIn>()->lifetime = rocketLifetime;
    });
    world_.Templates().Register("Effect", [](engine::SceneObject&) {});
}

void RunScene::Start() {
    world_.Scenes().Register("Main", "Scenes/Main", [this](engine::Scene&) { BuildMain(); });
    // Has to be set before the load and stay set over the frames after it, because the root's
    // set-up reads it while the scene comes up.
    building = this;
    world_.Scenes().LoadScene("Main");
    Frames(2);
    building = nullptr;
    // Shown last, once the controllers and views exist, since a signal reaches only those already
    // listening.
    ui->Show(keys->GameMenu);
}

void RunScene::BuildMain() {
    engine::SceneObject& rootObject = world_.CreateObject("ROOT");
    root_ = rootObject.AddComponent<QV::Core::QVContextRoot>();
    root_->BindingsSetup = {QV::Core::QVBindingSetupContainer("QV.Modules.Settings.QVSettingsModuleBindingsSetup"),
                            QV::Core::QVBindingSetupContainer("QV.Modules.Pools.QVPoolsModuleBindingsSetup"),
                            QV::Core::QVBindingSetupContainer(kRunBindings)};

    engine::SceneObject& eye = world_.CreateObject("Main Camera");
    eye.SetTag(Tags::MainCamera);
    eye.GetTransform().SetPosition({0, 0, -10});
    // The camera shows exactly the playfield's height, so the upper and lower view edges lie on
    // the inner faces of the walls.
    eye.AddComponent<engine::Camera>()->orthographicSize = kHalfHeight;

    // Wall thickness. Each centre lies half of it outside the field, so the inner face is right on
    // the edge: the right wall is centred at kHalfWidth + 1 and begins at kHalfWidth.
    const float d = 2.0f;
    Wall("Right", {kHalfWidth + d / 2, 0}, {d, 2 * kHalfHeight});
    Wall("Left", {-kHalfWidth - d / 2, 0}, {d, 2 * kHalfHeight});
    // Wider than the field by one thickness on each side, so top and bottom cover the corners and
    // leave no gap for the enemy.
    Wall("Top", {0, kHalfHeight + d / 2}, {2 * kHalfWidth + 2 * d, d});
    Wall("Bottom", {0, -kHalfHeight - d / 2}, {2 * kHalfWidth + 2 * d, d});

    world_.CreateObject("Menu").AddComponent<MenuStandIn>();

    player_ = &world_.CreateObject("Player");
    player_->SetTag(Tags::Player);
    player_->SetLayer(Layers::Player);
    player_->GetTransform().SetPosition({0, -6, 0});
    // Dynamic, though it is only ever teleported: a trigger meets a body only when one of the two
    // is dynamic, and the enemy is kinematic while it rewinds or stands frozen.
    player_->AddComponent<engine::Rigidbody2D>();
    player_->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
    player_->AddComponent<PlayerStandIn>();

    engine::SceneObject& enemy = world_.CreateObject("Enemy");
    // Starts 8 units above the player, so the two do not meet in the first frames.
    enemy.GetTransform().SetPosition({0, 2, 0});
    enemy_ = enemy.AddComponent<Enemy::EnemyView>();
    BuildEnemyBody(enemy, *enemy_);
    // Looked up after BuildEnemyBody, which adds it. This is the solid circle; the trigger sits on
    // a child object.
    enemy_->coll2D = enemy.GetComponent<engine::CircleCollider2D>();
    enemy_->tutoriaArealSpriteRenderer = Child(enemy, "TutorialArea").AddComponent<engine::SpriteRenderer>();
    auto* particles = Child(enemy, "Particles").AddComponent<engine::ParticleSystem>();
    particles->settings.manipulators.emplace_back().strength = 2.0f;
    enemy_->EnemyBackgroundParticles = particles;
}

// Called by RunBindings while the root sets itself up. Objects bound from an instance are shared
// with the test, which can read and change them during the run.
void RunScene::Bind(engine::Container& container) {
    container.Bind<Data::GameSettingsData>().FromInstance(keys);
    container.Bind<Data::GenerationSettingsData>().FromInstance(generation);
    container.Bind<Data::ThemesSettingsData>().FromInstance(themes);
    container.Bind<QV::Modules::UI::IUIData, QV::Modules::UI::IUICommand, QV::Modules::UI::IUIListener>().FromInstance(
        ui);
    container.Bind<QV::Modules::Ads::IAdsData>().FromInstance(ads);
    container.Bind<QV::Modules::Sounds::ISoundCommand>().FromInstance(sounds);
    // A single instance serves all the listed interfaces, so a command sent through one is seen
    // through the others. The controllers below are bound the same way.
    container.Bind<Themes::IThemesData, Themes::IThemesCommand, Themes::IThemesListener>()
        .To<Themes::ThemesController>()
        .AsSingle();
    container.Bind<Input::IInputData, Input::IInputListener>().To<Input::InputController>().AsSingle();
    container.Bind<Player::IPlayerData>().To<Player::PlayerController>().AsSingle();
    container
        .Bind<Enemy::Configuration::IEnemyData, Enemy::Configuration::IEnemyCommand,
              Enemy::Configuration::IEnemyListener>()
        .To<Enemy::Configuration::EnemyController>()
        .AsSingle();
    container.Bind<Generation::IGenerationData, Generation::IGenerationCommand, Generation::IGenerationListener>()
        .To<Generation::GenerationController>()
        .AsSingle();
    container.Bind<Game::IGameData, Game::IGameCommand, Game::IGameListener>().To<Game::GameController>().AsSingle();
}

void RunScene::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Comes before the step, so what was reported since the last frame is there for this one;
        // TouchPlayer relies on it.
        engine::Input::BeginFrame();  // as the frame loop does
        world_.Step(1.0f / 60.0f);
    }
}

bool RunScene::RunUntil(const std::function<bool()>& done, float seconds) {
    // Counts whole frames instead of summing time: 0.5 seconds is 30 frames. The condition is
    // checked before each and once after the last.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

namespace {
// Input is reported in screen points while the tests think in world units. It needs the main
// camera, so it works after Start.
engine::Vector2 ToScreen(engine::Vector2 world) {
    return engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0}).XY();
}
}  // namespace

void RunScene::PlacePlayer(engine::Vector2 position) {
    // The finger moves along with the body. Otherwise a player still held by a touch would jump
    // back to the old finger position on the next update.
    engine::Input::ReportMousePosition(ToScreen(position));
    player_->GetComponent<engine::Rigidbody2D>()->SetPosition(position);
}

// Press and release each get a frame of their own, so both are seen. With no run going, the press
// starts one; afterwards the player is no longer attached to the finger.
void RunScene::TouchPlayer() {
    const engine::Vector2 at = player_->GetTransform().Position().XY();
    engine::Input::ReportMousePosition(ToScreen(at));
    engine::Input::ReportTouch(engine::kMouseTouchId, engine::TouchPhase::Began, ToScreen(at));
    Frames(1);
    engine::Input::ReportTouch(engine::kMouseTouchId, engine::TouchPhase::Ended, ToScreen(at));
    Frames(1);
}

void RunScene::PlayerOntoEnemy() { PlacePlayer(enemy_->GetTransform().Position().XY()); }

// Picks the corner diagonally opposite the enemy: with the enemy at (1, -2), the upper left one. A
// coordinate of exactly 0 leads to the positive side. The inset of 0.6 leaves 0.2 between the wall
// and the player's radius of 0.4.
engine::Vector2 RunScene::FarCorner() const {
    const engine::Vector2 enemy = enemy_->GetTransform().Position().XY();
    const float inset = 0.6f;
    return {enemy.x > 0 ? -kHalfWidth + inset : kHalfWidth - inset,
            enemy.y > 0 ? -kHalfHeight + inset : kHalfHeight - inset};
}

// Puts the player 5 units above the enemy and waits up to 30 frames for the tutorial to begin.
// False means it did not, and no further time is spent.
bool RunScene::ApproachEnemy() {
    PlacePlayer(enemy_->GetTransform().Position().XY() + engine::Vector2(0.0f, 5.0f));
    if (!RunUntil([this] { return enemy_->tutorialIsRunning; }, 0.5f)) return false;
    Seconds(0.3f);  // the freeze takes 0.2 s
    return true;
}

// Measured from where the enemy is now, and almost twice as far as ApproachEnemy goes. No frame is
// stepped, so the caller has to let time pass.
void RunScene::EscapeEnemy() { PlacePlayer(enemy_->GetTransform().Position().XY() + engine::Vector2(0.0f, 9.5f)); }

bool RunScene::PlayTutorial() {
    // Far off to the side first, so that the touch starts the run before the first approach brings
    // the player close.
    PlacePlayer(enemy_->GetTransform().Position().XY() + engine::Vector2(12.0f, 0.0f));
    TouchPlayer();
    // One approach and escape for each repeat, stopping at the first approach that fails. With no
    // repeats, it just starts the run and returns true.
    for (int i = 0; i < enemy_->TutorialRepeats; ++i) {
        if (!ApproachEnemy()) return false;
        EscapeEnemy();
        Seconds(0.7f);  // the resume takes 0.6 s
    }
    return true;
}

engine::Rigidbody2D& RunScene::EnemyBody() const {
    // BuildEnemyBody gives the enemy its body, so the pointer is set once the scene is built.
    return *enemy_->GetSceneObject().GetComponent<engine::Rigidbody2D>();
}

// Needs the root made in BuildMain. The reference outlives the temporary pointer because the
// container holds the single controller.
Game::IGameCommand& RunScene::GameCommand() const { return *root_->Container().Resolve<Game::IGameCommand>(); }
Game::IGameData& RunScene::GameData() const { return *root_->Container().Resolve<Game::IGameData>(); }
Game::IGameListener& RunScene::GameListener() const { return *root_->Container().Resolve<Game::IGameListener>(); }
Generation::IGenerationData& RunScene::GenerationData() const {
    return *root_->Container().Resolve<Generation::IGenerationData>();
}
Generation::IGenerationCommand& RunScene::GenerationCommand() const {
    return *root_->Container().Resolve<Generation::IGenerationCommand>();
}
Generation::IGenerationListener& RunScene::GenerationListener() const {
    return *root_->Container().Resolve<Generation::IGenerationListener>();
}
Enemy::Configuration::IEnemyData& RunScene::EnemyData() const {
    return *root_->Container().Resolve<Enemy::Configuration::IEnemyData>();
}
// Settings and pools are not bound in Bind; they come from the modules' own set-ups listed in
// BuildMain.
QV::Modules::Settings::ISettingsCommand& RunScene::Settings() const {
    return *root_->Container().Resolve<QV::Modules::Settings::ISettingsCommand>();
}
QV::Modules::Pools::IPoolsCommand& RunScene::Pools() const {
    return *root_->Container().Resolve<QV::Modules::Pools::IPoolsCommand>();
}

}  // namespace MX::Scripts::testing
