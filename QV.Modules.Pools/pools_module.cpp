/*
 * Fills the pools asset from JSON and chooses its instantiation model. Reading nests from the
 * module through its pools to their prefab entries, and the fields are read over the defaults
 * already in each struct.
 */
#include "QV.Modules.Pools/pools_module.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Core/Values/json_fields.h"

namespace QV::Modules::Pools {
namespace {

// Anything but a string leaves the template as it was, so a null "Prefab" keeps the default.
void ReadTemplate(const nlohmann::ordered_json& json, engine::ObjectTemplate& objectTemplate) {
    if (json.is_string()) objectTemplate.name = json.get<std::string>();
}

}  // namespace

std::shared_ptr<IPoolsModel> PoolsModule::GetModel() const {
    return QV::Core::QVModulesUtils::ChooseModel<IPoolsModel, DefaultPoolsModel>(
        modelsContainers, QV::Core::UnnamedModelRule::RaiseError, "Pools");
}

void from_json(const nlohmann::ordered_json& json, PrefabContainer& entry) {
    QV::Core::ReadContainerBase(json, entry);
    // The enumerations pass through int and are not range-checked: a stored 5 stays 5, matches no
    // branch in the controller's Spawn, and the entry then yields nothing.
    int type = static_cast<int>(entry.PrefabsType);
    QV::Core::ReadField(json, "PrefabsType", type);
    entry.PrefabsType = static_cast<PrefabsTypes>(type);
    if (json.contains("Prefab")) ReadTemplate(json.at("Prefab"), entry.Prefab);
    int generation = static_cast<int>(entry.VariativeGeneration);
    QV::Core::ReadField(json, "VariativeGeneration", generation);
    entry.VariativeGeneration = static_cast<VariativePrefabsTypes>(generation);
    if (json.contains("Variations") && json.at("Variations").is_array()) {
        // The element is added before it is read, so a value that is not a string still takes a
        // place among the variations as a default template.
        for (const auto& variation : json.at("Variations")) ReadTemplate(variation, entry.Variations.emplace_back());
    }
    QV::Core::ReadField(json, "PreloadCount", entry.PreloadCount);
    QV::Core::ReadField(json, "MaxCount", entry.MaxCount);
}

void from_json(const nlohmann::ordered_json& json, PoolContainer& entry) {
    QV::Core::ReadContainerBase(json, entry);
    QV::Core::ReadField(json, "Prefabs", entry.Prefabs);
    QV::Core::ReadField(json, "PoolScene", entry.PoolScene);
}

void from_json(const nlohmann::ordered_json& json, PoolsModule& module) {
    QV::Core::ReadField(json, "Pools", module.Pools);
    QV::Core::ReadField(json, "modelsContainers", module.modelsContainers);
}

}  // namespace QV::Modules::Pools
