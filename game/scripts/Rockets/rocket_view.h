#pragma once
// The pooled homing rocket the rocketer launches. A launch pushes it off its launch point; after
// 0.1 s it homes on the player as a kinematic body at 1.5 x MoveSpeed units per second, its
// sprites turned to face the player; within DisableDetectionDistance it turns dynamic and
// coasts straight on from one impulse of AccelerationSpeed towards the player. A hit on the
// player costs a tenth of the score (off the run clock) and leaves a floating damage number; a
// hit on a wall breaks it. Every despawn, whatever the cause, leaves an explosion.
//
// Each spawn starts from a clean, dynamic body at rest, and the first hit of a flight is the
// only one that counts: a flight ends (and asks to be despawned) once, whatever mix of hits
// and despawns ends it.

#include <memory>

#include "QV.Core/Views/qv_view.h"
#include "engine/physics/contact_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/object_templates.h"
#include "engine/scene/routine.h"

namespace engine {
class Rigidbody2D;
}
namespace QV::Modules::Pools {
class IPoolsCommand;
}
namespace QV::Modules::Sounds {
class ISoundCommand;
}
namespace MX::Scripts::Data {
struct GameSettingsData;
}
namespace MX::Scripts::Game {
class IGameData;
}
namespace MX::Scripts::Generation {
class IGenerationCommand;
}
namespace MX::Scripts::Player {
class IPlayerData;
}
namespace MX::Scripts::Themes {
class IThemesData;
}

namespace MX::Scripts::Rockets {

class RocketView : public QV::Core::QVView, public engine::ContactListener2D {
public:
    static constexpr float kLaunchSeconds = 0.1f;
    static constexpr float kSpeedFactor = 1.5f;

    // Designer-set.
    engine::Ref<engine::SceneObject> SpritesHolder;
    engine::Ref<engine::SpriteRenderer> RocketSprite;
    engine::Ref<engine::SpriteRenderer> RocketBackgroundSprite;
    engine::Ref<engine::TrailRenderer> RocketTail;
    float MoveSpeed = 15.0f;
    float DisableDetectionDistance = 5.0f;
    float AccelerationSpeed = 10.0f;
    engine::ObjectTemplate RocketDamageText;

    void Inject(engine::Injector& in) override;
    void OnSpawned() override;
    void OnDespawned() override;
    void OnCollisionEnter2D(const engine::Contact2D& collision) override { Hit(collision.tag); }
    void OnTriggerEnter2D(const engine::Contact2D& collision) override { Hit(collision.tag); }

    bool IsHoming() const { return homing; }

protected:
    void Init() override;

private:
    void TurnToPlayer();
    engine::Routine Detection();
    void EndDetection();
    void Hit(const std::string& tag);
    void Destroy();

    std::shared_ptr<Player::IPlayerData> PlayerData;
    std::shared_ptr<Generation::IGenerationCommand> GenerationCommand;
    std::shared_ptr<Themes::IThemesData> ThemesData;
    std::shared_ptr<QV::Modules::Pools::IPoolsCommand> PoolsCommand;
    std::shared_ptr<Game::IGameData> GameData;
    std::shared_ptr<QV::Modules::Sounds::ISoundCommand> SoundCommand;
    std::shared_ptr<Data::GameSettingsData> gameSettings;

    engine::Ref<engine::Rigidbody2D> rig2D;
    engine::RoutineHandle detection;
    bool flying = false;  // from a spawn until its flight ends
    bool homing = false;
};

}  // namespace MX::Scripts::Rockets
