/*
 * Keeps the lists of pooled instances and builds the holder objects above them. The two create
 * methods follow one path: find or make the pool and entry records, secure the entry holder, prune
 * and count the list, make the object, list it and pass it to Finish. The lookups never create
 * records; they prune and return what exists. Holders and instances are held by Ref, which tests
 * false once its object is destroyed, and pruning and holder renewal rest on that.
 */
#include "QV.Modules.Pools/pool_records.h"

#include <algorithm>

#include "QV.Core/Debug/qv_format.h"
#include "QV.Core/Root/qv_mono_helper.h"
#include "QV.Modules.Pools/pool_view.h"
#include "QV.Modules.Pools/pooled_views.h"
#include "engine/scene/world.h"

namespace QV::Modules::Pools {
namespace {

// Linear search in which the first match wins; the const or non-const result follows the container
// passed in.
template <typename Records>
auto* FindByName(Records& records, std::string_view name) {
    auto it = std::find_if(records.begin(), records.end(), [&](const auto& record) { return record.Name == name; });
    return it == records.end() ? nullptr : &*it;
}

std::string WithoutClone(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    // Searches from the start again after each erase, so a marker that closes up around an erased
    // one goes too: "A(Cl(Clone)one)" becomes "A".
    for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
    return name;
}

engine::SceneObject& CreateChild(const std::string& name, engine::SceneObject& parent) {
    // Created in the parent's scene, so a holder tree stays within one scene.
    engine::SceneObject& child = engine::World::Current().CreateObject(name, parent.GetScene());
    child.GetTransform().SetParent(&parent.GetTransform(), true);
    return child;
}

}  // namespace

void PruneDestroyed(InstanceList& instances) {
    std::erase_if(instances, [](const engine::Ref<engine::SceneObject>& instance) { return !instance; });
}

engine::SceneObject* FirstIdle(const InstanceList& instances) {
    for (const auto& instance : instances) {
        // The null test lets this run on a list that has not been pruned. ActiveSelf ignores the
        // parents, so an instance switched on under an inactive holder does not count as idle.
        if (instance && !instance->ActiveSelf()) return instance.Get();
    }
    return nullptr;
}

InstanceList* VariativePrefab::Instances(const engine::ObjectTemplate& variation) {
    for (auto& [objectTemplate, instances] : Objects) {
        // The pointer leads into the Objects vector; adding another variation may move the lists
        // and end its validity.
        if (objectTemplate == variation) return &instances;
    }
    return nullptr;
}

const Pool* PoolRecords::FindPool(std::string_view name) const { return FindByName(pools_, name); }

InstanceList* PoolRecords::SingleInstances(std::string_view pool, std::string_view entry) {
    Pool* record = FindByName(pools_, pool);
    PoolPrefab* prefab = record ? FindByName(record->Prefabs, entry) : nullptr;
    // nullptr means no record yet, while an existing record whose instances are all gone gives an
    // empty list.
    if (!prefab) return nullptr;
    PruneDestroyed(prefab->Objects);
    return &prefab->Objects;
}

VariativePrefab* PoolRecords::FindVariativePrefab(std::string_view pool, std::string_view entry) {
    Pool* record = FindByName(pools_, pool);
    VariativePrefab* prefab = record ? FindByName(record->VariativePrefabs, entry) : nullptr;
    if (prefab) {
        for (auto& variation : prefab->Objects) PruneDestroyed(variation.second);
    }
    return prefab;
}

InstanceList* PoolRecords::VariationInstances(std::string_view pool, std::string_view entry,
                                              const engine::ObjectTemplate& variation) {
    VariativePrefab* prefab = FindVariativePrefab(pool, entry);
    return prefab ? prefab->Instances(variation) : nullptr;
}

engine::SceneObject* PoolRecords::CreateInstance(IPoolsModel& model, const PoolContainer& pool, const PrefabContainer& entry,
                                                 bool active) {
    Pool& record = PoolRecord(pool);
    PoolPrefab& prefab = PrefabRecord(record, entry);
    // Secured before the object is made, so a scene that cannot supply a holder raises before
    // there is an instance left without a place.
    engine::SceneObject& holder = EntryHolder(record, prefab.Holder, prefab.Name);
    PruneDestroyed(prefab.Objects);
    // Taken after pruning and before the new instance is listed, so it counts just the earlier
    // live ones.
    const std::size_t number = prefab.Objects.size();
    engine::SceneObject* instance =
        prefab.PrefabObject.IsNone()
            ? &engine::World::Current().CreateObject(QV::Core::Format("{0} - {1}", record.Name, prefab.Name))
            : model.Instantiate(prefab.PrefabObject);
    // The records and holders made above stay, so a later lookup finds the entry with its list
    // unchanged.
    if (!instance) return nullptr;
    prefab.Objects.emplace_back(instance);
    Finish(*instance, number, record, prefab.Name, holder, active);
    return instance;
}

engine::SceneObject* PoolRecords::CreateVariationInstance(IPoolsModel& model, const PoolContainer& pool,
                                                          const PrefabContainer& entry,
                                                          const engine::ObjectTemplate& variation, bool active) {
    Pool& record = PoolRecord(pool);
    VariativePrefab& prefab = VariativeRecord(record, entry);
    engine::SceneObject& holder = EntryHolder(record, prefab.Holder, prefab.Name);
    InstanceList* instances = prefab.Instances(variation);
    // A variation gets its list on first use, and keeps it, empty, if the model then makes
    // nothing.
    if (!instances) instances = &prefab.Objects.emplace_back(variation, InstanceList{}).second;
    PruneDestroyed(*instances);
    // Numbering runs per variation, not per entry: the first instance of a second variation is
    // again number 1.
    const std::size_t number = instances->size();
    engine::SceneObject* instance = model.Instantiate(variation);
    if (!instance) return nullptr;
    instances->emplace_back(instance);
    Finish(*instance, number, record, prefab.Name, holder, active);
    return instance;
}

void PoolRecords::Finish(engine::SceneObject& instance, std::size_t number, const Pool& pool, const std::string& entry,
                         engine::SceneObject& holder, bool active) {
    // With two live instances before it, "Spark(Clone)" becomes "Spark(Clone)_3" and then
    // "Spark_3". The number follows the live count, so a name can recur after an instance is
    // destroyed.
    instance.SetName(WithoutClone(instance.Name() + "_" + std::to_string(number + 1)));
    auto* stamp = instance.AddComponent<PoolView>();
    stamp->PoolName = pool.Name;
    stamp->PrefabName = entry;
    // Read after the renaming, so the stamp carries the final name.
    stamp->ObjectName = instance.Name();
    stamp->ObjectTransform = &instance.GetTransform();
    instance.GetTransform().SetParent(&holder.GetTransform(), false);
    // Reaches inactive objects as well, but injects just those views that have woken and are not
    // yet initialized. It runs before SetActive, so they are injected before the requested active
    // state is applied.
    InjectViews(instance);
    instance.SetActive(active);
}

Pool& PoolRecords::PoolRecord(const PoolContainer& container) {
    if (Pool* existing = FindByName(pools_, container.Name)) return *existing;
    engine::SceneObject& holder = CreateChild(container.Name, Manager(container));  // may raise: no record then
    // Appending to a deque leaves references to its other elements valid, so records handed out
    // earlier still hold.
    Pool& pool = pools_.emplace_back();
    pool.Name = container.Name;
    // Kept as a pointer and read again by PoolHolder when a holder must be remade, so the
    // container has to outlive the record.
    pool.Container = &container;
    pool.Holder = &holder;
    pool.SceneName = container.PoolScene.Exists() ? container.PoolScene.Name : std::string();
    return pool;
}

PoolPrefab& PoolRecords::PrefabRecord(Pool& pool, const PrefabContainer& entry) {
    if (PoolPrefab* existing = FindByName(pool.Prefabs, entry.Name)) return *existing;
    // Copies the entry's settings, so later changes to the entry do not reach an existing record.
    // The holder starts empty and is filled by EntryHolder.
    return pool.Prefabs.emplace_back(PoolPrefab{entry.Name, entry.PreloadCount, entry.MaxCount, entry.Prefab, {}, {}});
}

VariativePrefab& PoolRecords::VariativeRecord(Pool& pool, const PrefabContainer& entry) {
    if (VariativePrefab* existing = FindByName(pool.VariativePrefabs, entry.Name)) return *existing;
    return pool.VariativePrefabs.emplace_back(VariativePrefab{entry.VariativeGeneration, entry.Name, {}, {}});
}

engine::SceneObject& PoolRecords::Manager(const PoolContainer& container) {
    engine::World& world = engine::World::Current();
    if (!container.PoolScene.Exists()) {
        // Made again once destroyed, in whichever scene is active at that moment.
        if (!globalPoolsManager_) globalPoolsManager_ = &world.CreateObject("Global Pools Manager", world.Scenes().ActiveScene());
        return *globalPoolsManager_;
    }
    const QV::Core::QVSceneAsset& scene = container.PoolScene;
    // Name and path must both match, so scenes sharing a name but not a path have separate
    // managers.
    auto known = std::find_if(sceneManagers_.begin(), sceneManagers_.end(), [&](const auto& manager) {
        return manager.first.Name == scene.Name && manager.first.Path == scene.Path;
    });
    if (known != sceneManagers_.end() && known->second) return *known->second;
    engine::SceneObject& manager =
        QV::Core::QVMonoHelper::CreateObjectOnScene(QV::Core::Format(" {0} Pools Manager", scene.Name), scene.Name);
    // Reuses the entry of a destroyed manager, which keeps one entry per scene however often it is
    // reloaded.
    if (known != sceneManagers_.end()) known->second = &manager;
    else sceneManagers_.emplace_back(scene, &manager);
    return manager;
}

engine::SceneObject& PoolRecords::PoolHolder(Pool& pool) {
    // Holders are renewed from the bottom up on demand: a lost entry holder asks for the pool
    // holder, and just a lost pool holder asks for the manager.
    if (!pool.Holder) pool.Holder = &CreateChild(pool.Name, Manager(*pool.Container));
    return *pool.Holder;
}

engine::SceneObject& PoolRecords::EntryHolder(Pool& pool, engine::Ref<engine::SceneObject>& holder, const std::string& name) {
    if (!holder) holder = &CreateChild(name, PoolHolder(pool));
    return *holder;
}

}  // namespace QV::Modules::Pools
