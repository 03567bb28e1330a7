#pragma once
// The pools module's designer asset, "PoolsModule": named pools of object templates, each pool
// global or bound to one scene, and the per-platform instantiation models.

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_module_base.h"
#include "QV.Core/Values/qv_scene_asset.h"
#include "QV.Modules.Pools/i_pools_model.h"
#include "engine/scene/object_templates.h"

namespace QV::Modules::Pools {

enum class PrefabsTypes { Single = 0, Variative = 1 };
// Random: any variation, repeats allowed. RandomExcept: none picked again until all have been.
enum class VariativePrefabsTypes { Random = 0, RandomExcept = 1 };

// One template entry of a pool; counts apply per variation for a Variative entry.
struct PrefabContainer : QV::Core::QVContainerBase {
    PrefabsTypes PrefabsType = PrefabsTypes::Single;
    engine::ObjectTemplate Prefab;  // none: instances are empty objects
    VariativePrefabsTypes VariativeGeneration = VariativePrefabsTypes::Random;
    std::vector<engine::ObjectTemplate> Variations;
    int PreloadCount = 1;  // made inactive when the pool's scene loads; 0 or less: none
    int MaxCount = 0;      // cap on instances; 0 or less: no cap
};

struct PoolContainer : QV::Core::QVContainerBase {
    std::vector<PrefabContainer> Prefabs;
    QV::Core::QVSceneAsset PoolScene;  // empty: a global pool
};

class PoolsModule : public QV::Core::QVModuleBase, public QV::Core::IQVModelsInfo<IPoolsModel> {
public:
    std::vector<PoolContainer> Pools;
    std::vector<QV::Core::QVModelContainer> modelsContainers;

    const std::vector<QV::Core::QVModelContainer>& ModelsContainers() const override { return modelsContainers; }
    // The first entry fitting the running platform, else DefaultPoolsModel; a fitting entry
    // that names no type raises ModelChoiceError.
    std::shared_ptr<IPoolsModel> GetModel() const override;
};

// Absent members keep their defaults; templates are stored by name ("Prefab": "Spark"), the
// enumerations by their numbers.
void from_json(const nlohmann::ordered_json& json, PrefabContainer& entry);
void from_json(const nlohmann::ordered_json& json, PoolContainer& entry);
void from_json(const nlohmann::ordered_json& json, PoolsModule& module);

}  // namespace QV::Modules::Pools
