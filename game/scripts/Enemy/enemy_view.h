#pragma once
// The main enemy, the one body that is always on the field. It shows the current enemy type
// (picture, colour, speed), idles in the menus at a rising speed, resets itself around a run's
// start, a death and a game over, runs the tutorial that teaches the player to keep away, runs
// each type's mechanics loop and asks for the next type when a loop ends, and is itself the
// invisibler's mechanic.
//
// States: Idle (menus, revive offer: bouncing, speed rising 2 -> 5 over 10 s); Tutorial (a run
// while the tutorial is not done: freezes within 6.7 units of the player, resumes at 8.7; done
// after TutorialRepeats escapes, which starts the generation); Mechanics (the current type's
// loop; the speed follows the run clock except for the resizer); Hidden (after a game over:
// invisible, still, at its start, until the game menu shows again).

#include <memory>
#include <vector>

#include "QV.Modules.UI/Types/qv_menu.h"
#include "engine/tween/tween.h"
#include "game/scripts/Enemy/Configuration/enemy_types.h"
#include "game/scripts/Enemy/enemy_base_view.h"

#include "engine/physics/collider_2d.h"
#include "engine/render/particle_component.h"
#include "engine/timecontrol/local_time_scale.h"

namespace QV::Modules::Settings {
class ISettingsCommand;
}
namespace QV::Modules::UI {
class IUIListener;
}
namespace MX::Scripts::Data {
struct GenerationSettingsData;
}
namespace MX::Scripts::Enemy::Configuration {
struct EnemyContainer;
}
namespace MX::Scripts::Enemy::Mechanics {
class IEnemyControl;
}
namespace MX::Scripts::Game {
class IGameListener;
}
namespace MX::Scripts::Generation {
class IGenerationCommand;
class IGenerationListener;
}  // namespace MX::Scripts::Generation
namespace MX::Scripts::Player {
class IPlayerData;
}
namespace MX::Scripts::Themes {
class IThemesCommand;
}

namespace MX::Scripts::Enemy {

class EnemyView final : public EnemyBaseView {
public:
    // Designer-set.
    engine::Ref<engine::ParticleSystem> EnemyBackgroundParticles;
    engine::Ref<engine::Collider2D> coll2D;  // switched off and on around deaths
    int TutorialRepeats = 3;
    engine::Ref<engine::SpriteRenderer> tutoriaArealSpriteRenderer;
    engine::Ref<engine::Component> musicModeAnimator;
    std::vector<engine::Ref<engine::Component>> musicModeComponents;

    // Read by the in-game screen to blink its tutorial hint.
    bool tutorialIsRunning = false;
    bool isTutorial = false;

    static constexpr float kTutorialFreezeDistance = 6.7f;
    static constexpr float kTutorialResumeDistance = 8.7f;
    static constexpr float kTutorialSpeed = 7.0f;
    static constexpr float kIdleSpeedFrom = 2.0f;
    static constexpr float kIdleSpeedTo = 5.0f;
    static constexpr float kIdleRiseSeconds = 10.0f;
    static constexpr float kInvisibilityWindowSeconds = 10.0f;
    static constexpr float kInvisibleManipulatorStrength = 10.0f;
    static constexpr float kVisibilityFadeSeconds = 0.2f;

    void Inject(engine::Injector& in) override;

protected:
    void Init() override;
    void OnLateUpdate() override;
    void CollisionEnter2D(const engine::Contact2D& collision) override;

private:
    // Start-up.
    void LoadDefaults();
    void Load();
    void Listen();

    // Look and speed.
    const Configuration::EnemyContainer* RecordOf(Configuration::EnemyTypes type) const;
    void SetEnemyData(Configuration::EnemyTypes type);
    void SwitchMusicModeComponents();
    void ProcessAcceleration();
    // The first attraction manipulator of the background particles, or nullptr.
    engine::ParticleManipulator* Manipulator() const;
    void SetManipulatorStrength(float strength);
    void SetTutorialAreaAlpha(float alpha);
    void SetVisibility(bool isVisible, float duration);
    void SwitchTrailColor(float alpha);
    void ResetTrailWidth();
    // Stops the body and puts it at its start position.
    void ReturnToStart();

    // Run and generation events.
    void OnMenuShow(const QV::Modules::UI::QVMenu& menu);
    void OnGameStart();
    void OnGamePause();
    void OnGameRevive();
    void OnGameOver();
    void OnGenerateNewEnemy(Configuration::EnemyTypes type);
    void OnStartGeneration();
    void OnStopGeneration();

    // Mechanics.
    engine::Routine MechanicsLoop(Configuration::EnemyTypes type);
    engine::Routine InvisibilityRoutine();
    void StartMechanicsLoop(Configuration::EnemyTypes type);

    // Tutorial.
    void RunTutorial();
    void ContinueTutorial();
    void FinishTutorial();
    bool TutorialDone();
    float DistanceToPlayer() const;

    std::shared_ptr<QV::Modules::UI::IUIListener> UIListener;
    std::shared_ptr<Game::IGameListener> GameListener;
    std::shared_ptr<Generation::IGenerationListener> GenerationListener;
    std::shared_ptr<Themes::IThemesCommand> ThemesCommand;
    std::shared_ptr<Generation::IGenerationCommand> GenerationCommand;
    std::shared_ptr<Player::IPlayerData> PlayerData;
    std::shared_ptr<QV::Modules::Settings::ISettingsCommand> SettingsCommand;
    std::shared_ptr<Data::GenerationSettingsData> generationSettingsData;

    std::shared_ptr<Mechanics::IEnemyControl> enemyControl_;
    const Configuration::EnemyContainer* currentEnemyContainer_ = nullptr;
    engine::Ref<engine::LocalTimeScale> localTime_;
    float defaultSpeed_ = 0.0f;
    engine::Vector3 defaultPosition_;
    bool reviveWasShown_ = false;
    bool canBecomeInvisible_ = false;
    bool isChangingVisibility_ = false;
    float defaultManipulatorStrength_ = 0.0f;
    int tutorialRepeats_ = 0;
    bool canSwitchTutorialState_ = true;
    engine::Tween acclerationTween_, invisibleTween_, tutorialTween_, tempTween_;
    engine::RoutineHandle currentMechanicRoutine_;
    std::vector<engine::GradientAlphaKey> defaultGradientAlphaKeys_;
};

}  // namespace MX::Scripts::Enemy
