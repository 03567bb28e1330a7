#pragma once
// What the pools controller offers: its runtime keys (IPoolsData), spawn and despawn
// (IPoolsCommand) and an empty listener side (IPoolsListener). A spawn returns the spawned
// instance's transform, or nullptr when it yields nothing (a none key, an entry the pool
// lacks, a cap reached). A pool name that is not configured raises NullReferenceError.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "QV.Modules.Pools/Types/qv_pool.h"
#include "QV.Modules.Pools/Types/qv_prefab.h"
#include "QV.Modules.Pools/pools_module.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "engine/scene/scene_object.h"

namespace QV::Modules::Pools {

class IPoolsData {
public:
    virtual ~IPoolsData() = default;
    virtual std::shared_ptr<PoolsModule> Module() const = 0;
    // One key per runtime pool (made by a preload or a spawn), in creation order.
    virtual std::vector<QVPool> Pools() const = 0;
    // The keys of the pool's Single records in creation order; empty for a none key.
    // Raises NullReferenceError for a pool without a runtime record.
    virtual std::vector<QVPrefab> PoolPrefabs(const QVPool& pool) const = 0;
};

class IPoolsCommand {
public:
    virtual ~IPoolsCommand() = default;
    virtual void SwitchModel(std::shared_ptr<IPoolsModel> model) = 0;

    // An idle instance of the entry, else a new one below its cap, placed at the world pose,
    // under `parent` when given (keeping the pose), activated and told OnSpawned.
    virtual engine::Transform* Spawn(const QVPrefab& prefab, engine::Vector3 position, engine::Quaternion rotation,
                                     engine::Transform* parent) = 0;
    // The entry whose Single record holds this template; nothing before one does.
    virtual engine::Transform* Spawn(const engine::ObjectTemplate& objectTemplate, engine::Vector3 position,
                                     engine::Quaternion rotation, engine::Transform* parent) = 0;
    // A random Single entry of the pool; nothing for a kind above RandomExcept. Raises
    // NullReferenceError for a none key or a pool without a runtime record.
    virtual engine::Transform* Spawn(const QVPool& pool, VariativePrefabsTypes kind, engine::Vector3 position,
                                     engine::Quaternion rotation, engine::Transform* parent) = 0;

    engine::Transform* Spawn(const QVPrefab& prefab, engine::Vector3 position, engine::Transform* parent = nullptr) {
        return Spawn(prefab, position, engine::Quaternion::Identity(), parent);
    }
    engine::Transform* Spawn(const engine::ObjectTemplate& objectTemplate, engine::Vector3 position,
                             engine::Transform* parent = nullptr) {
        return Spawn(objectTemplate, position, engine::Quaternion::Identity(), parent);
    }
    engine::Transform* Spawn(const QVPool& pool, VariativePrefabsTypes kind, engine::Vector3 position,
                             engine::Transform* parent = nullptr) {
        return Spawn(pool, kind, position, engine::Quaternion::Identity(), parent);
    }
    // The spawned instance's component of type T; nullptr when the spawn yields nothing.
    template <typename T, typename Key>
    T* Spawn(const Key& key, engine::Vector3 position, engine::Quaternion rotation, engine::Transform* parent) {
        return ComponentOf<T>(Spawn(key, position, rotation, parent));
    }
    template <typename T, typename Key>
    T* Spawn(const Key& key, engine::Vector3 position, engine::Transform* parent = nullptr) {
        return ComponentOf<T>(Spawn(key, position, engine::Quaternion::Identity(), parent));
    }
    template <typename T>
    T* Spawn(const QVPool& pool, VariativePrefabsTypes kind, engine::Vector3 position, engine::Quaternion rotation,
             engine::Transform* parent) {
        return ComponentOf<T>(Spawn(pool, kind, position, rotation, parent));
    }
    template <typename T>
    T* Spawn(const QVPool& pool, VariativePrefabsTypes kind, engine::Vector3 position, engine::Transform* parent = nullptr) {
        return ComponentOf<T>(Spawn(pool, kind, position, engine::Quaternion::Identity(), parent));
    }

    // Tells a spawned instance OnDespawned and deactivates it where it is (with `reset` at the
    // origin, unrotated); anything not spawned is left alone.
    virtual void Despawn(engine::SceneObject* object, bool reset) = 0;
    virtual void Despawn(engine::Transform* transform, bool reset) = 0;
    virtual void DespawnGroup(bool reset, std::span<engine::Transform* const> transforms) = 0;
    virtual void DespawnGroup(bool reset, std::span<engine::SceneObject* const> objects) = 0;
    // Every spawned instance of the entry, in creation order. Raises NullReferenceError when
    // the pool or the entry is not configured.
    virtual void DespawnAll(const QVPrefab& prefab, bool reset) = 0;
    virtual void DespawnAll(bool reset, std::span<const QVPrefab> prefabs) = 0;
    // Forgets which variations were picked.
    virtual void CleanUpSpawnedDictionary() = 0;

private:
    template <typename T>
    static T* ComponentOf(engine::Transform* spawned) {
        return spawned ? spawned->Owner().GetComponent<T>() : nullptr;
    }
};

class IPoolsListener {
public:
    virtual ~IPoolsListener() = default;
};

}  // namespace QV::Modules::Pools
