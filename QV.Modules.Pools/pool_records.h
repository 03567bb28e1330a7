#pragma once
// The pools' runtime records and the tree of holder objects their instances live under:
//   manager ("Global Pools Manager" in the active scene, or " {0} Pools Manager" in the pool's
//   scene) -> pool holder -> entry holder -> instances ("Spark_1", "Spark_2", ...).
// Records are made on first need and kept for the controller's life; a holder that has been
// destroyed (with its scene) is made again when next needed.

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "QV.Modules.Pools/pools_module.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace QV::Modules::Pools {

using InstanceList = std::vector<engine::Ref<engine::SceneObject>>;

// Instances destroyed by anyone else (with their scene, say) leave the list here.
void PruneDestroyed(InstanceList& instances);
// The earliest-made instance whose own active flag is off, or nullptr.
engine::SceneObject* FirstIdle(const InstanceList& instances);

// A Single entry's record.
struct PoolPrefab {
    std::string Name;
    int PreloadCount = 0;
    int MaxCount = 0;
    engine::ObjectTemplate PrefabObject;
    engine::Ref<engine::SceneObject> Holder;
    InstanceList Objects;  // in creation order
};

// A Variative entry's record: each variation's instances, variations in the order of their first instance.
struct VariativePrefab {
    VariativePrefabsTypes VariativeGenerationType = VariativePrefabsTypes::Random;
    std::string Name;
    engine::Ref<engine::SceneObject> Holder;
    std::vector<std::pair<engine::ObjectTemplate, InstanceList>> Objects;

    InstanceList* Instances(const engine::ObjectTemplate& variation);
};

struct Pool {
    std::string Name;
    const PoolContainer* Container = nullptr;
    engine::Ref<engine::SceneObject> Holder;
    std::string SceneName;  // empty for a global pool
    std::deque<PoolPrefab> Prefabs;
    std::deque<VariativePrefab> VariativePrefabs;
};

class PoolRecords {
public:
    const std::deque<Pool>& Pools() const { return pools_; }
    const Pool* FindPool(std::string_view name) const;
    // The entry's instances, pruned of destroyed ones; nullptr before its record exists.
    InstanceList* SingleInstances(std::string_view pool, std::string_view entry);
    // Every variation's list pruned, then the one of `variation`; nullptr when it has none yet.
    InstanceList* VariationInstances(std::string_view pool, std::string_view entry, const engine::ObjectTemplate& variation);
    // Every list of a Variative entry (pruned), or nullptr before its record exists.
    VariativePrefab* FindVariativePrefab(std::string_view pool, std::string_view entry);

    // A new instance named after its template and its number among the live ones ("Spark_3"),
    // stamped with a PoolView, placed under its entry holder, injected and (in)activated;
    // nullptr when the model makes nothing. An entry without a template makes an empty object.
    // A scene pool whose scene is not loaded raises NullReferenceError.
    engine::SceneObject* CreateInstance(IPoolsModel& model, const PoolContainer& pool, const PrefabContainer& entry,
                                        bool active);
    engine::SceneObject* CreateVariationInstance(IPoolsModel& model, const PoolContainer& pool, const PrefabContainer& entry,
                                                 const engine::ObjectTemplate& variation, bool active);

private:
    Pool& PoolRecord(const PoolContainer& container);
    PoolPrefab& PrefabRecord(Pool& pool, const PrefabContainer& entry);
    VariativePrefab& VariativeRecord(Pool& pool, const PrefabContainer& entry);
    engine::SceneObject& Manager(const PoolContainer& container);
    engine::SceneObject& PoolHolder(Pool& pool);
    engine::SceneObject& EntryHolder(Pool& pool, engine::Ref<engine::SceneObject>& holder, const std::string& name);
    void Finish(engine::SceneObject& instance, std::size_t number, const Pool& pool, const std::string& entry,
                engine::SceneObject& holder, bool active);

    std::deque<Pool> pools_;
    std::vector<std::pair<QV::Core::QVSceneAsset, engine::Ref<engine::SceneObject>>> sceneManagers_;
    engine::Ref<engine::SceneObject> globalPoolsManager_;
};

}  // namespace QV::Modules::Pools
