/*
 * Fills module entries from their JSON, leaving a member at its default when its key is absent.
 */
#include "QV.Core/Modules/qv_module_base.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"

namespace QV::Core {

void ReadContainerBase(const nlohmann::ordered_json& json, QVContainerBase& entry) {
    ReadField(json, "Name", entry.Name);
    ReadField(json, "_expanded", entry._expanded);
}

void from_json(const nlohmann::ordered_json& json, QVModelContainer& entry) {
    // Without a stored number Platform stays Any, so the entry applies on whichever platform runs.
    if (json.contains("Platform")) entry.Platform = static_cast<QVFrameworkPlatforms>(json.at("Platform").get<int>());
    ReadField(json, "Model", entry.Model);
}

}  // namespace QV::Core
