#pragma once
// The in-world HUD of the playfield: the big outlined score behind the play, the prison that
// holds the enemy before a run, the ready marker on the player's start spot, the blinking hint
// over the enemy during the tutorial, the count-up of a gift head start and the highlight of a
// double-score run. While a run goes on it checks the score achievements every 2.5 s.

#include <memory>
#include <vector>

#include "QV.Core/Views/qv_view.h"
#include "QV.Modules.GameCenter/Controller/game_center_interfaces.h"
#include "QV.Modules.Pools/pools_interfaces.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/core/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/text_mesh.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Gifts/gifts_interfaces.h"
#include "game/scripts/Themes/themes_interfaces.h"

namespace MX::Scripts::Enemy {
class EnemyView;
}

namespace MX::Scripts::UI {

class GameUIView final : public QV::Core::QVView {
public:
    // Designer-set.
    engine::Ref<engine::TextMesh> scoreText;
    engine::Ref<engine::SceneObject> enemyPrison;  // every sprite renderer below it fades together
    engine::Ref<engine::SpriteRenderer> PlayerPrepare;
    float FadeDuration = 0.5f;
    float bestScoreDuration = 5.0f;
    engine::Ref<engine::TextMesh> enemyTutorialText;
    engine::Ref<Enemy::EnemyView> enemyView;

    static constexpr float kAchievementCheckSeconds = 2.5f;

    void Inject(engine::Injector& in) override;

protected:
    void Init() override;
    void OnUpdate() override;

private:
    void DrawScore();
    void FitScore();
    engine::Vector3 HintPosition(engine::Vector3 over) const;
    void StartBlink();
    void StopBlink();
    void FadePrison(float alpha, float duration, std::function<void()> done = {});
    void FadePlayerPrepare(float alpha, float duration, std::function<void()> done = {});
    void FadeScore(float alpha, float duration);
    void TweenOutline(engine::Color color, float duration);
    void SetPrisonActive(bool active);
    void SetPlayerPrepareActive(bool active);

    void OnGameStart();
    void OnGiftTaken();
    void OnX2Activated();
    void OnGameRevive();
    void OnMenuShow(const QV::Modules::UI::QVMenu& menu);
    void OnMenuShown(const QV::Modules::UI::QVMenu& menu);
    engine::Routine AchievementRoutine();

    std::shared_ptr<QV::Modules::UI::IUIListener> uiListener;
    std::shared_ptr<Game::IGameListener> gameListener;
    std::shared_ptr<Game::IGameData> gameData;
    std::shared_ptr<Themes::IThemesData> themesData;
    std::shared_ptr<Themes::IThemesListener> themesListener;
    std::shared_ptr<QV::Modules::Pools::IPoolsCommand> poolsCommand;
    std::shared_ptr<QV::Modules::GameCenter::IGameCenterCommand> gameCenterCommand;
    std::shared_ptr<QV::Modules::GameCenter::IGameCenterData> gameCenterData;
    std::shared_ptr<Data::GameSettingsData> gameSettings;
    std::shared_ptr<Gifts::IGiftsListener> giftsListener;

    std::vector<engine::Ref<engine::SpriteRenderer>> enemyPrisonSprites_;
    float scoreSize_ = 0.0f;  // the score's designed height, kept while it fits the screen's width
    engine::Tween textBlinkTween_;
    engine::Tween giftScoreIncreasingTween_;
    engine::Color savedColor_ = engine::Color(1.0f, 0.0f, 1.0f, 1.0f);  // magenta: nothing saved
    bool textBlinkStarted_ = false;
    std::vector<engine::RoutineHandle> achievementRoutines_;
};

}  // namespace MX::Scripts::UI
