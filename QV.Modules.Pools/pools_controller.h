#pragma once
// The pools service. Made by the container behind IPoolsData, IPoolsCommand and
// IPoolsListener; when it initializes it loads "PoolsModule" and preloads, for every scene
// loaded then and every scene loaded later, the inactive instances of the global pools and of
// that scene's pools. Spawn hands out the earliest idle instance of an entry (or a new one up to
// its cap); despawn deactivates it where it is. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "QV.Modules.Pools/pool_records.h"
#include "QV.Modules.Pools/pools_interfaces.h"
#include "engine/core/signal.h"
#include "engine/di/injectable.h"

namespace engine {
class Scene;
}

namespace QV::Modules::Pools {

class PoolsController final : public IPoolsData, public IPoolsCommand, public IPoolsListener, public engine::Injectable {
public:
    using IPoolsCommand::Spawn;

    void Inject(engine::Injector& injector) override;

    std::shared_ptr<PoolsModule> Module() const override { return module_; }
    std::vector<QVPool> Pools() const override;
    std::vector<QVPrefab> PoolPrefabs(const QVPool& pool) const override;

    // Nothing puts the default model back.
    void SwitchModel(std::shared_ptr<IPoolsModel> model) override;
    engine::Transform* Spawn(const QVPrefab& prefab, engine::Vector3 position, engine::Quaternion rotation,
                             engine::Transform* parent) override;
    engine::Transform* Spawn(const engine::ObjectTemplate& objectTemplate, engine::Vector3 position,
                             engine::Quaternion rotation, engine::Transform* parent) override;
    engine::Transform* Spawn(const QVPool& pool, VariativePrefabsTypes kind, engine::Vector3 position,
                             engine::Quaternion rotation, engine::Transform* parent) override;
    void Despawn(engine::SceneObject* object, bool reset) override;
    void Despawn(engine::Transform* transform, bool reset) override;
    void DespawnGroup(bool reset, std::span<engine::Transform* const> transforms) override;
    void DespawnGroup(bool reset, std::span<engine::SceneObject* const> objects) override;
    void DespawnAll(const QVPrefab& prefab, bool reset) override;
    void DespawnAll(bool reset, std::span<const QVPrefab> prefabs) override;
    void CleanUpSpawnedDictionary() override;

    // (pool name, entry name) of the first runtime pool with a Single record of this
    // template; two empty texts when there is none.
    std::pair<std::string, std::string> PoolPrefabNameByObject(const engine::ObjectTemplate& objectTemplate) const;

private:
    void Initialize();
    // Creates the inactive instances of the pools that belong to the scene (global ones included), once per scene load.
    void InitializeScenePrefabs(engine::Scene& scene);
    // The scenes loaded before the first use of the pools.
    void PreloadLoadedScenes();
    const PoolContainer& ConfiguredPool(std::string_view name) const;
    engine::SceneObject* TakeSingle(const PoolContainer& pool, const PrefabContainer& entry);
    engine::SceneObject* TakeVariation(const PoolContainer& pool, const PrefabContainer& entry);
    const engine::ObjectTemplate* GetVariativeObjectToSpawn(const PrefabContainer& entry);
    engine::Transform* Place(engine::SceneObject& instance, engine::Vector3 position, engine::Quaternion rotation,
                             engine::Transform* parent);

    std::shared_ptr<PoolsModule> module_;
    InstanceList activeObjects_;  // every spawned instance, in spawn order
    PoolRecords records_;
    std::unordered_map<const PrefabContainer*, std::vector<const engine::ObjectTemplate*>> spawnedPrefabs_;
    std::shared_ptr<IPoolsModel> model_;
    std::vector<int> preloadedScenes_;  // handles of the scene loads already preloaded
    engine::Connection sceneLoaded_;
};

}  // namespace QV::Modules::Pools
