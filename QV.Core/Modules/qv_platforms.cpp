/*
 * Picks the identifier for the running platform from a designer list and reads that list from
 * JSON.
 */
#include "QV.Core/Modules/qv_platforms.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Modules/qv_platfroms_utils.h"
#include "QV.Core/Values/json_fields.h"

namespace QV::Core {

std::optional<std::string> QVPlatforms::Id() const {
    // List order decides: with Any before Android, the Any entry's Id wins on Android as well.
    for (const auto& entry : platforms) {
        if (QVPlatfromsUtils::IsSupportingPlatfrom(entry.Platform)) return entry.Id;
    }
    return std::nullopt;
}

void from_json(const nlohmann::ordered_json& json, QVPlatform& platform) {
    if (json.contains("Platform")) platform.Platform = static_cast<QVFrameworkPlatforms>(json.at("Platform").get<int>());
    ReadField(json, "Id", platform.Id);
}

void from_json(const nlohmann::ordered_json& json, QVPlatforms& platforms) {
    // An object without "platforms" reads as an empty list, for which Id answers nullopt.
    const auto& list = json.is_object() ? json.value("platforms", nlohmann::ordered_json::array()) : json;
    platforms.platforms = list.get<std::vector<QVPlatform>>();
}

}  // namespace QV::Core
