/*
 * Turns the configured pools into live instances and reuses them instead of destroying them. A
 * spawn splits its key into pool and entry, looks both up in the asset, takes an idle instance
 * from records_ or creates one through model_, and passes it to Place, which lists it in
 * activeObjects_. Despawn acts only on what that list holds, and leaves records_ alone so that the
 * instance can be handed out again. Initialize has to load module_ before preloading or key
 * lookups can work: without the asset preloading does nothing and a lookup raises.
 */
#include "QV.Modules.Pools/pools_controller.h"

#include <algorithm>

#include "QV.Core/Errors/null_reference_error.h"
#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Modules.Pools/pooled_views.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace QV::Modules::Pools {
namespace {

// Piece `layer` of the key's name split at "/", without copying it.
std::string_view Layer(const QV::Core::QVTypeBase& key, int layer) {
    std::string_view rest = key.Name();
    for (int i = 0; i < layer; ++i) {
        // For "Guns/Bullet" layer 0 is "Guns" and layer 1 is "Bullet"; layer 2 finds no second
        // slash and comes back empty.
        const auto slash = rest.find('/');
        if (slash == std::string_view::npos) return {};
        rest.remove_prefix(slash + 1);
    }
    return rest.substr(0, rest.find('/'));
}

// The first of two entries with the same name wins. The pointer leads into the asset's own vector,
// and its address later serves as the key of the pick history.
const PrefabContainer* FindEntry(const PoolContainer& pool, std::string_view name) {
    for (const auto& entry : pool.Prefabs) {
        if (entry.Name == name) return &entry;
    }
    return nullptr;
}

// Counts the whole list, busy and idle instances alike, and a missing list as 0. MaxCount is
// tested for being positive before the cast, which would turn -1 into a huge cap.
bool CapReached(const PrefabContainer& entry, const InstanceList* instances) {
    const std::size_t count = instances ? instances->size() : 0;
    return entry.MaxCount > 0 && count >= static_cast<std::size_t>(entry.MaxCount);
}

}  // namespace

void PoolsController::Inject(engine::Injector& injector) {
    injector.PostInject([this] { Initialize(); });
    // The controller is made while the first object that needs it is being built, and the
    // views of the preloaded instances may need that very object: they wait until it is made.
    injector.AfterResolution([this] { PreloadLoadedScenes(); });
}

void PoolsController::Initialize() {
    module_ = QV::Core::QVModulesUtils::LoadModule<PoolsModule>();
    // Without the asset there is no model and no scene subscription, so later scene loads preload
    // nothing.
    if (!module_) return;
    model_ = module_->GetModel();
    engine::SceneManager& scenes = engine::World::Current().Scenes();
    sceneLoaded_ = scenes.SceneLoaded.Connect([this](engine::Scene& scene) { InitializeScenePrefabs(scene); });
}

void PoolsController::PreloadLoadedScenes() {
    if (!module_) return;
    engine::SceneManager& scenes = engine::World::Current().Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) InitializeScenePrefabs(*scenes.GetSceneAt(i));
}

void PoolsController::InitializeScenePrefabs(engine::Scene& scene) {
    // Scenes are remembered by handle, so one that reaches this method both through the signal and
    // through PreloadLoadedScenes is filled once.
    if (std::find(preloadedScenes_.begin(), preloadedScenes_.end(), scene.Handle()) != preloadedScenes_.end()) return;
    preloadedScenes_.push_back(scene.Handle());
    for (const PoolContainer& pool : module_->Pools) {
        // A global pool passes this test for every scene and so grows with each load: PreloadCount
        // 2 gives 4 instances after two scenes.
        if (pool.PoolScene.Exists() && scene.Path() != pool.PoolScene.Path) continue;
        for (const PrefabContainer& entry : pool.Prefabs) {
            if (entry.PrefabsType == PrefabsTypes::Single) {
                for (int i = 0; i < entry.PreloadCount; ++i) records_.CreateInstance(*model_, pool, entry, false);
            } else if (entry.PrefabsType == PrefabsTypes::Variative) {
                // The count applies to each variation: three variations with PreloadCount 2 make 6
                // instances.
                for (const auto& variation : entry.Variations) {
                    for (int i = 0; i < entry.PreloadCount; ++i) records_.CreateVariationInstance(*model_, pool, entry, variation, false);
                }
            }
        }
    }
}

// Null selects the default model. The model is used only when an instance is created, so those
// already in the records are still handed out after a switch.
void PoolsController::SwitchModel(std::shared_ptr<IPoolsModel> model) {
    model_ = model ? std::move(model) : std::make_shared<DefaultPoolsModel>();
}

std::vector<QVPool> PoolsController::Pools() const {
    std::vector<QVPool> keys;
    for (const Pool& pool : records_.Pools()) keys.emplace_back(pool.Name);
    return keys;
}

std::vector<QVPrefab> PoolsController::PoolPrefabs(const QVPool& pool) const {
    // Answered before the lookup, so a none key gives an empty list instead of the error for a
    // pool without a record.
    if (pool.IsNone()) return {};
    const Pool* record = records_.FindPool(pool.Name());
    if (!record) throw QV::Core::NullReferenceError("The pool " + pool.ToString() + " has made no object yet");
    std::vector<QVPrefab> keys;
    for (const PoolPrefab& prefab : record->Prefabs) keys.emplace_back(record->Name, prefab.Name);
    return keys;
}

const PoolContainer& PoolsController::ConfiguredPool(std::string_view name) const {
    if (!module_) throw QV::Core::NullReferenceError("The pools module asset is missing");
    for (const auto& pool : module_->Pools) {
        if (pool.Name == name) return pool;
    }
    throw QV::Core::NullReferenceError("The pool '" + std::string(name) + "' is not configured");
}

// A none key is turned away before ConfiguredPool, which would raise for it. After that an unknown
// pool raises, while an unknown entry, a reached cap or a PrefabsType outside the enumeration
// yields nullptr.
engine::Transform* PoolsController::Spawn(const QVPrefab& prefab, engine::Vector3 position, engine::Quaternion rotation,
                                          engine::Transform* parent) {
    if (prefab.IsNone()) return nullptr;
    const PoolContainer& pool = ConfiguredPool(Layer(prefab, 0));
    const PrefabContainer* entry = FindEntry(pool, Layer(prefab, 1));
    if (!entry) return nullptr;
    engine::SceneObject* instance = nullptr;
    if (entry->PrefabsType == PrefabsTypes::Single) instance = TakeSingle(pool, *entry);
    else if (entry->PrefabsType == PrefabsTypes::Variative) instance = TakeVariation(pool, *entry);
    return instance ? Place(*instance, position, rotation, parent) : nullptr;
}

engine::SceneObject* PoolsController::TakeSingle(const PoolContainer& pool, const PrefabContainer& entry) {
    InstanceList* instances = records_.SingleInstances(pool.Name, entry.Name);
    // Idle instances come before the cap check, so an entry at its cap still serves spawns. With
    // MaxCount 2 and both instances busy, the third spawn gets nullptr.
    if (engine::SceneObject* idle = instances ? FirstIdle(*instances) : nullptr) return idle;
    if (CapReached(entry, instances)) return nullptr;
    return records_.CreateInstance(*model_, pool, entry, true);
}

engine::SceneObject* PoolsController::TakeVariation(const PoolContainer& pool, const PrefabContainer& entry) {
    // The pick counts even when the cap then refuses the spawn.
    const engine::ObjectTemplate* variation = GetVariativeObjectToSpawn(entry);
    if (!variation) return nullptr;
    // The list belongs to the picked variation alone, so MaxCount 2 with three variations allows 6
    // instances. A refused pick is not replaced by another variation that still has room.
    InstanceList* instances = records_.VariationInstances(pool.Name, entry.Name, *variation);
    if (engine::SceneObject* idle = instances ? FirstIdle(*instances) : nullptr) return idle;
    if (CapReached(entry, instances)) return nullptr;
    return records_.CreateVariationInstance(*model_, pool, entry, *variation, true);
}

// The history holds pointers into entry.Variations and is keyed by the entry's address, so the
// asset's vectors must not be rebuilt while picks are remembered. Random leaves the history
// untouched; a generation value outside the enumeration picks nothing.
const engine::ObjectTemplate* PoolsController::GetVariativeObjectToSpawn(const PrefabContainer& entry) {
    auto& history = spawnedPrefabs_[&entry];
    const auto& variations = entry.Variations;
    if (variations.empty()) return nullptr;
    if (entry.VariativeGeneration == VariativePrefabsTypes::Random) {
        return &variations[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(variations.size())))];
    }
    if (entry.VariativeGeneration != VariativePrefabsTypes::RandomExcept) return nullptr;
    // Compares templates by value, so equal variations count as one. In the list A, A, B a pick of
    // A rules out both copies; after B nothing is allowed although the history holds 2 of 3, which
    // is why the size test alone would not end the round.
    auto picked = [&](const engine::ObjectTemplate& variation) {
        return std::any_of(history.begin(), history.end(), [&](const auto* earlier) { return *earlier == variation; });
    };
    // Once every variation has been picked the round starts again (also when the list repeats one).
    auto allowed = std::count_if(variations.begin(), variations.end(), [&](const auto& v) { return !picked(v); });
    if (history.size() >= variations.size() || allowed == 0) {
        // The lambda reads the history by reference, so from here on it rules out nothing. The
        // first pick of the new round may therefore repeat the last one of the old.
        history.clear();
        allowed = std::ssize(variations);
    }
    int index = engine::Random::Range(0, static_cast<int>(allowed));
    for (const auto& variation : variations) {
        // Counts index down over the allowed variations only. With A, B, C, of which B is picked,
        // allowed is 2; index 1 passes A and drops to 0, B is skipped without counting, and C is
        // returned.
        if (picked(variation) || index-- > 0) continue;
        history.push_back(&variation);
        return &variation;
    }
    return nullptr;
}

engine::Transform* PoolsController::Place(engine::SceneObject& instance, engine::Vector3 position,
                                          engine::Quaternion rotation, engine::Transform* parent) {
    engine::Transform& transform = instance.GetTransform();
    // The pose is set before the parent, and the parent is attached with the world pose kept, so
    // position and rotation are world values with or without a parent.
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    if (parent) transform.SetParent(parent, true);
    // Listed before OnSpawned, so that a view may despawn itself from there.
    activeObjects_.emplace_back(&instance);
    // Activation wakes the views, InjectViews then serves the woken ones, and only after that may
    // OnSpawned reach them; another order would call views that lack their members.
    instance.SetActive(true);
    InjectViews(instance);
    BroadcastSpawned(instance);
    return &transform;
}

// Goes by the entry, not the template: the first record with this template supplies the key, and
// the entry's usual reuse and cap rules follow.
engine::Transform* PoolsController::Spawn(const engine::ObjectTemplate& objectTemplate, engine::Vector3 position,
                                          engine::Quaternion rotation, engine::Transform* parent) {
    const auto [pool, entry] = PoolPrefabNameByObject(objectTemplate);
    return Spawn(QVPrefab(pool, entry), position, rotation, parent);
}

engine::Transform* PoolsController::Spawn(const QVPool& pool, VariativePrefabsTypes kind, engine::Vector3 position,
                                          engine::Quaternion rotation, engine::Transform* parent) {
    if (pool.IsNone()) throw QV::Core::NullReferenceError("A spawn from a pool needs the pool's key");
    const std::vector<QVPrefab> prefabs = PoolPrefabs(pool);
    // The kind is only checked for being known; both kinds draw evenly from the Single records and
    // leave the pick history alone. If the drawn entry is at its cap the result is nullptr, and no
    // other entry is tried.
    if (kind != VariativePrefabsTypes::Random && kind != VariativePrefabsTypes::RandomExcept) return nullptr;
    if (prefabs.empty()) return nullptr;
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(prefabs.size())));
    return Spawn(prefabs[pick], position, rotation, parent);
}

std::pair<std::string, std::string> PoolsController::PoolPrefabNameByObject(const engine::ObjectTemplate& objectTemplate) const {
    for (const Pool& pool : records_.Pools()) {
        for (const PoolPrefab& prefab : pool.Prefabs) {
            if (prefab.PrefabObject == objectTemplate) return {pool.Name, prefab.Name};
        }
    }
    return {};
}

void PoolsController::Despawn(engine::SceneObject* object, bool reset) {
    // Handles of destroyed instances go first, so the search compares live ones only. The object
    // is used by address alone until it is found, so null or an object that is not spawned ends
    // here untouched.
    PruneDestroyed(activeObjects_);
    auto spawned = std::find_if(activeObjects_.begin(), activeObjects_.end(),
                                [object](const auto& instance) { return instance.Get() == object; });
    if (!object || spawned == activeObjects_.end()) return;
    // Unlisted first: a view that despawns the object again from OnDespawned changes nothing.
    activeObjects_.erase(spawned);
    // Told while still active, because the broadcast passes over inactive objects.
    BroadcastDespawned(*object);
    object->SetActive(false);
    if (reset) {
        object->GetTransform().SetPosition(engine::Vector3::Zero());
        object->GetTransform().SetRotation(engine::Quaternion::Identity());
    }
}

// The transform is read for its owner before any check against the list, so a pointer that is not
// null must still be alive.
void PoolsController::Despawn(engine::Transform* transform, bool reset) {
    Despawn(transform ? &transform->Owner() : nullptr, reset);
}

// Null and repeated elements do no harm: the second despawn of an instance no longer finds it
// listed.
void PoolsController::DespawnGroup(bool reset, std::span<engine::Transform* const> transforms) {
    for (engine::Transform* transform : transforms) Despawn(transform, reset);
}

void PoolsController::DespawnGroup(bool reset, std::span<engine::SceneObject* const> objects) {
    for (engine::SceneObject* object : objects) Despawn(object, reset);
}

// Stricter than Spawn, since an unknown entry raises here. An entry that has made no instance yet
// leaves the gathered list empty.
void PoolsController::DespawnAll(const QVPrefab& prefab, bool reset) {
    const PoolContainer& pool = ConfiguredPool(Layer(prefab, 0));
    const PrefabContainer* entry = FindEntry(pool, Layer(prefab, 1));
    if (!entry) throw QV::Core::NullReferenceError("The pool '" + pool.Name + "' has no entry " + prefab.ToString());
    // Gathered first: OnDespawned calls may spawn and so grow the lists.
    InstanceList instances;
    if (entry->PrefabsType == PrefabsTypes::Variative) {
        if (VariativePrefab* record = records_.FindVariativePrefab(pool.Name, entry->Name)) {
            for (const auto& variation : record->Objects) instances.insert(instances.end(), variation.second.begin(), variation.second.end());
        }
    } else if (InstanceList* single = records_.SingleInstances(pool.Name, entry->Name)) {
        instances = *single;
    }
    for (const auto& instance : instances) {
        // An earlier OnDespawned call may have destroyed or despawned a later instance, so each is
        // tested again when its turn comes.
        if (instance && instance->ActiveSelf()) Despawn(instance.Get(), reset);
    }
}

// A key that raises stops the loop, with the prefabs before it already despawned.
void PoolsController::DespawnAll(bool reset, std::span<const QVPrefab> prefabs) {
    for (const QVPrefab& prefab : prefabs) DespawnAll(prefab, reset);
}

// Only the picks are dropped, so the next RandomExcept pick of each entry starts a new round;
// spawned instances stay as they are.
void PoolsController::CleanUpSpawnedDictionary() {
    for (auto& [entry, history] : spawnedPrefabs_) history.clear();
}

}  // namespace QV::Modules::Pools
