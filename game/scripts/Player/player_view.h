#pragma once
// The player's body: it publishes its position every frame, follows the finger during a run,
// lets touch pressure strengthen the pull of its background particles, stops the score clock
// while it is out of sight, hides and shows itself and its trail at the run's events, and
// grants the first-run achievement.
//
// Attached (following the finger exactly) or detached. A touch that begins on the body attaches
// it; one that begins elsewhere, a lifted finger, a death and a game over detach it. While
// detached during a run the body glides to the finger (one catch-up of 0.15 s that follows the
// moving finger) and attaches when it arrives. The catch-up is dropped at every reset of the
// body (death, game over, revive, game-menu show) and when a touch attaches it, so a glide in
// flight never moves a hidden body or re-attaches it after a reset.

#include <memory>
#include <string>
#include <vector>

#include "QV.Core/Views/qv_view.h"
#include "engine/core/vector.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/gradient.h"
#include "engine/render/particle_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace QV::Modules::GameCenter {
class IGameCenterCommand;
class IGameCenterData;
}  // namespace QV::Modules::GameCenter
namespace QV::Modules::Settings {
class ISettingsCommand;
}
namespace QV::Modules::UI {
class IUIListener;
struct QVMenu;
}  // namespace QV::Modules::UI
namespace MX::Scripts::Data {
struct GameSettingsData;
}
namespace MX::Scripts::Game {
class IGameCommand;
class IGameData;
class IGameListener;
}  // namespace MX::Scripts::Game
namespace MX::Scripts::Input {
class IInputData;
class IInputListener;
}  // namespace MX::Scripts::Input
namespace MX::Scripts::Themes {
class IThemesCommand;
}

namespace MX::Scripts::Player {

class IPlayerData;

class PlayerView : public QV::Core::QVView {
public:
    static constexpr float kCatchUpSeconds = 0.15f;
    // Pressure (as a share of the most a touch reports) below this leaves the pull as designed.
    static constexpr float kPressureThreshold = 0.15f;
    static constexpr float kPressureStrength = 15.0f;

    // Designer-set.
    engine::Ref<engine::SpriteRenderer> PlayerSprite;
    engine::Ref<engine::SpriteRenderer> PlayerBackgroundSprite;
    std::string normalSprite;
    std::string musicModeSprite;
    engine::Ref<engine::TrailRenderer> PlayerTrail;
    engine::Ref<engine::ParticleComponent> PlayerBackgroundParticles;

    void Inject(engine::Injector& in) override;
    bool IsTouchedPlayer() const { return isTouchedPlayer; }

protected:
    void Init() override;
    void OnUpdate() override;

private:
    void LoadDefaults();
    void Listen();
    void OnMenuShow(const QV::Modules::UI::QVMenu& menu);
    void OnGameStart();
    void OnGamePause();
    void OnGameRevive();
    void OnGameOver();

    void Detach();
    void StartCatchUp();
    void KillCatchUp();
    void ResetPosition();
    void HoldBody();
    void ApplyPressure();
    void SetManipulatorStrength(float strength);
    void RestoreManipulator();
    void SwitchSprites(bool on);
    void SwitchTrail(bool on);

    std::shared_ptr<Themes::IThemesCommand> themesCommand;
    std::shared_ptr<Game::IGameData> gameData;
    std::shared_ptr<Input::IInputData> inputData;
    std::shared_ptr<Game::IGameListener> gameListener;
    std::shared_ptr<Input::IInputListener> inputListener;
    std::shared_ptr<Game::IGameCommand> gameCommand;
    std::shared_ptr<IPlayerData> playerData;
    std::shared_ptr<QV::Modules::UI::IUIListener> uiListener;
    std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand;
    std::shared_ptr<QV::Modules::GameCenter::IGameCenterData> gameCenterData;
    std::shared_ptr<QV::Modules::GameCenter::IGameCenterCommand> gameCenterCommand;
    std::shared_ptr<Data::GameSettingsData> gameSettings;

    std::vector<engine::GradientAlphaKey> defaultTrailAlphaKeys;
    float defaultManipulatorStrength = 0.0f;
    engine::Vector2 defaultPosition;
    bool isTouchedPlayer = false;
    engine::Tween catchUp;
    engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace MX::Scripts::Player
