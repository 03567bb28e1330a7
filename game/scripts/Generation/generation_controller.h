#pragma once
// Chooses the enemy types in cycles without repetition and keeps the lists of duplicate bodies
// and rockets on the field; a singleton behind IGenerationData, IGenerationCommand and
// IGenerationListener.
//
// A cycle: the first draw of a fresh cycle lists Deciherzer (so the music-mode type is never
// drawn for an endless run), then every other configured type is handed out once in random
// order; once every configured type is listed the cycle starts again. A type named by a caller
// joins the cycle (once). With no type configured the error "Please enable at least one Enemy"
// is logged and None is handed out.

#include <memory>
#include <vector>

#include "QV.Modules.Pools/pools_interfaces.h"
#include "engine/di/injectable.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Data/generation_settings_data.h"
#include "game/scripts/Enemy/Configuration/enemy_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"

namespace MX::Scripts::Generation {

class GenerationController final : public IGenerationData,
                                   public IGenerationCommand,
                                   public IGenerationListener,
                                   public engine::Injectable {
public:
    using InjectConstructor = engine::ConstructorArgs<Enemy::Configuration::IEnemyData, QV::Modules::Pools::IPoolsCommand,
                                                      Data::GameSettingsData, Data::GenerationSettingsData>;
    // A missing settings asset is replaced by its defaults.
    GenerationController(std::shared_ptr<Enemy::Configuration::IEnemyData> enemyData,
                         std::shared_ptr<QV::Modules::Pools::IPoolsCommand> poolsCommand,
                         std::shared_ptr<Data::GameSettingsData> gameSettings,
                         std::shared_ptr<Data::GenerationSettingsData> generationSettings);

    // Lists the configured types and picks the first type of the application's life.
    void Inject(engine::Injector& in) override {
        in.PostInject([this] { Init(); });
    }

    std::vector<engine::Transform*> GenearatedDublicateEnemies() override { return OnField(duplicates_); }
    std::vector<engine::Transform*> GeneratedRockets() override { return OnField(rockets_); }
    bool IsGeneratingRockets() const override { return isGeneratingRockets_; }
    void SetIsGeneratingRockets(bool generating) override { isGeneratingRockets_ = generating; }

    void StartGeneration() override;
    void StopGeneration() override;
    void GenerateNewEnemy(EnemyTypes enemyType) override;
    void CreateDublicateEnemy(engine::Vector3 position) override;
    void DestroyDublicateEnemy(engine::Transform* duplicate) override;
    void CreateRocket(engine::Vector3 position) override;
    void DestroyRocket(engine::Transform* rocket) override;

    engine::Signal<>& OnStartGeneration() override { return onStartGeneration_; }
    engine::Signal<>& OnStopGeneration() override { return onStopGeneration_; }
    engine::Signal<EnemyTypes>& OnGenerateNewEnemy() override { return onGenerateNewEnemy_; }

    // The types handed out in the current cycle, in order, and the distinct configured types.
    const std::vector<EnemyTypes>& GeneratedEnemies() const { return generatedEnemies_; }
    const std::vector<EnemyTypes>& Enemies() const { return enemies_; }

private:
    using BodyList = std::vector<engine::Ref<engine::SceneObject>>;
    static std::vector<engine::Transform*> OnField(BodyList& list);
    void Init();
    EnemyTypes NextOfCycle();
    void Spawn(const QV::Modules::Pools::QVPrefab& prefab, engine::Vector3 position, BodyList& list);
    void Despawn(engine::Transform* transform, BodyList& list);
    void DespawnAll(const QV::Modules::Pools::QVPrefab& prefab, BodyList& list);

    std::shared_ptr<QV::Modules::Pools::IPoolsCommand> poolsCommand_;
    std::shared_ptr<Enemy::Configuration::IEnemyData> enemyData_;
    std::shared_ptr<Data::GameSettingsData> gameSettings_;
    std::shared_ptr<Data::GenerationSettingsData> generationSettings_;
    BodyList duplicates_;
    BodyList rockets_;
    bool isGeneratingRockets_ = false;
    engine::Signal<> onStartGeneration_;
    engine::Signal<> onStopGeneration_;
    engine::Signal<EnemyTypes> onGenerateNewEnemy_;
    std::vector<EnemyTypes> generatedEnemies_;
    std::vector<EnemyTypes> enemies_;
};

}  // namespace MX::Scripts::Generation
