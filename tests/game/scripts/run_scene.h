#pragma once
// A headless run of the game's real controllers and enemy on a real physics world, stepped
// 1/60 s a frame: a walled 9 x 16 field under the main camera, the main enemy, a player body
// moved by the test (or by the finger, through the input controller, once it is touched), the
// pooled duplicate bodies, stand-in rockets that end after a while, and a clock that turns
// play time into the score while it runs, as the main menu does. Menus, ads and sounds are
// recording stand-ins (run_fakes.h); everything else is the game's own.
//
// A warning or an error logged during a run fails the test that ran it. RunScene is a plain
// object so that one test can build two runs (the determinism test).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QV.Core/Root/qv_context_root.h"
#include "QV.Core/register_core_types.h"
#include "QV.Modules.Pools/pools_controller.h"
#include "QV.Modules.Pools/register_pools_types.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.Settings/Module/settings_module.h"
#include "QV.Modules.Settings/register_settings_types.h"
#include "engine/core/capturing_log_sink.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Data/generation_settings_data.h"
#include "game/scripts/Data/themes_settings_data.h"
#include "game/scripts/Enemy/Configuration/enemy_interfaces.h"
#include "game/scripts/Enemy/enemy_view.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"
#include "game/scripts/Input/input_interfaces.h"
#include "game/scripts/Player/player_controller.h"
#include "run_fakes.h"

namespace engine {
class Rigidbody2D;
}

namespace MX::Scripts::testing {

using Enemy::Configuration::EnemyTypes;

// The field's inner edges: x in [-kHalfWidth, kHalfWidth], y in [-kHalfHeight, kHalfHeight].
inline constexpr float kHalfWidth = 4.5f;
inline constexpr float kHalfHeight = 8.0f;
// Where nothing on the field reaches the player.
inline constexpr engine::Vector2 kOffField{30.0f, 0.0f};

// One record per type with a steady speed of `speed` (Min = Max), no sounds but the type's name.
Data::GenerationSettingsData QuickGeneration(std::vector<EnemyTypes> types, float speed = 6.0f);

class RunScene {
public:
    // The designer data of the run; change it before Start.
    std::shared_ptr<Data::GameSettingsData> keys;
    std::shared_ptr<Data::GenerationSettingsData> generation;
    std::shared_ptr<Data::ThemesSettingsData> themes;
    std::shared_ptr<FakeUI> ui = std::make_shared<FakeUI>();
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<FakeSounds> sounds = std::make_shared<FakeSounds>();
    float duplicateLifetime = 3.0f;  // DestroyInterval of the duplicate bodies: (x, x)
    float rocketLifetime = 1.0f;     // seconds until a stand-in rocket "hits"

    RunScene();
    ~RunScene();

    // Loads Main and runs its first frames; the game menu is shown, the enemy idles.
    void Start();
    void Frames(int count);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Runs frames until `done` holds or `seconds` pass; whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds);

    // The player's body goes there (and the player's position with it).
    void PlacePlayer(engine::Vector2 position);
    // A scripted touch on the player (a mouse press, as on the desktop): the game menu starts a
    // run on it and the player follows the finger from then on.
    void TouchPlayer();
    // Puts the player on the enemy; the enemy's trigger meets it at the next physics step.
    void PlayerOntoEnemy();
    // The field's corner farthest from the enemy.
    engine::Vector2 FarCorner() const;
    // The tutorial's two moves: the player comes within reach (the enemy freezes; false when it
    // does not within half a second), or goes out of reach (the enemy resumes).
    bool ApproachEnemy();
    void EscapeEnemy();
    // Touches the player out of the enemy's reach, which starts a run, and plays the whole
    // tutorial; whether every approach froze the enemy.
    bool PlayTutorial();

    engine::World& World() { return world_; }
    Enemy::EnemyView& EnemyView() const { return *enemy_; }
    engine::Rigidbody2D& EnemyBody() const;
    engine::SceneObject& Player() const { return *player_; }

    Game::IGameCommand& GameCommand() const;
    Game::IGameData& GameData() const;
    Game::IGameListener& GameListener() const;
    Generation::IGenerationData& GenerationData() const;
    Generation::IGenerationCommand& GenerationCommand() const;
    Generation::IGenerationListener& GenerationListener() const;
    Enemy::Configuration::IEnemyData& EnemyData() const;
    QV::Modules::Settings::ISettingsCommand& Settings() const;
    QV::Modules::Pools::IPoolsCommand& Pools() const;

    // Binds the run's services; the context root runs it as one of its set-ups.
    void Bind(engine::Container& container);

private:
    void BuildMain();
    void BuildTemplates();

    engine::ScopedLogCapture log_;
    engine::World world_;
    QV::Core::QVContextRoot* root_ = nullptr;
    Enemy::EnemyView* enemy_ = nullptr;
    engine::SceneObject* player_ = nullptr;
    std::vector<engine::Connection> connections_;
};

}  // namespace MX::Scripts::testing
