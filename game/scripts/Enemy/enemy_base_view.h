#pragma once
// Base of every enemy body on the field (the main enemy and its pooled duplicates). A body is
// launched in a random direction and, after every physics step, moves at the shared enemy
// speed divided among the bodies on the field; it spins, reacts to wall, prison and enemy
// contacts, and ends the run (or offers the revive) when its trigger meets the player while a
// run is going. Bouncing is the physics' own; the speed is restored through the motion
// recorder's view of the body, so that a rewind replays what was recorded.
//
// Designer-set members are public fields filled by the object template; the injected ones are
// declared in Inject.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "QV.Core/Views/qv_view.h"
#include "engine/physics/contact_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/gradient.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/timecontrol/motion_recorder_2d.h"
#include "engine/tween/tween.h"
namespace QV::Modules::Pools {
class IPoolsCommand;
}
namespace QV::Modules::Sounds {
class ISoundCommand;
}
namespace MX::Scripts::Data {
struct GameSettingsData;
}
namespace MX::Scripts::Enemy::Configuration {
class IEnemyData;
}
namespace MX::Scripts::Game {
class IGameCommand;
class IGameData;
}  // namespace MX::Scripts::Game
namespace MX::Scripts::Generation {
class IGenerationData;
}

namespace MX::Scripts::Enemy {

class EnemyBaseView : public QV::Core::QVView, public engine::ContactListener2D {
public:
    // Designer-set.
    engine::Ref<engine::SpriteRenderer> EnemySprite;
    engine::Ref<engine::SpriteRenderer> EnemyBackgroundSprite;
    engine::Ref<engine::TrailRenderer> EnemyTrail;
    float RotationSpeed = 4.0f;  // degrees per second
    // Overrides the screen-size test for tablets (which move every body 1.5 times faster).
    std::optional<bool> IsTabletOverride;

    // A screen diagonal above this many inches is a tablet.
    static constexpr float kTabletDiagonalInches = 6.5f;
    // Whether a screen of that many pixels at that dpi is a tablet; an unknown dpi (0, negative
    // or not finite, as desktops and headless runs report) is not.
    static bool IsTabletScreen(int width, int height, float dpi);

    void Inject(engine::Injector& in) override;

    void OnCollisionEnter2D(const engine::Contact2D& collision) override;
    void OnTriggerEnter2D(const engine::Contact2D& collision) override;

protected:
    void Awake() override;
    void OnFixedUpdate() override;
    // After the base's own handling of a solid contact.
    virtual void CollisionEnter2D(const engine::Contact2D& collision) = 0;

    // A random velocity (each axis in [-5, 5]) and spin direction.
    void Launch();
    static void SwitchSpritesState(bool on, std::span<engine::SpriteRenderer* const> sprites);
    void SwitchSpritesState(bool on);
    void SwitchTrailState(engine::TrailRenderer* trail, bool on);

    std::shared_ptr<QV::Modules::Sounds::ISoundCommand> SoundCommand;
    std::shared_ptr<Generation::IGenerationData> GenerationData;
    std::shared_ptr<Configuration::IEnemyData> EnemyData;
    std::shared_ptr<QV::Modules::Pools::IPoolsCommand> PoolsCommand;
    std::shared_ptr<Game::IGameData> GameData;
    std::shared_ptr<Game::IGameCommand> GameCommand;
    std::shared_ptr<Data::GameSettingsData> GameSettings;

    engine::Ref<engine::Rigidbody2D> rig2D;
    engine::Ref<engine::MotionRecorder2D> motionRecorder;

private:
    void BoostSpin();

    std::vector<engine::GradientAlphaKey> defaultTrailAlphaKeys_;
    int rotationDirection_ = 1;
    float defaultRotationSpeed_ = 4.0f;
    bool isTablet_ = false;
    engine::Tween spinTween_;
};

}  // namespace MX::Scripts::Enemy
