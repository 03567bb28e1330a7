#pragma once
// Per-platform identifiers (store ids of achievements, leaderboards and the like).

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_framework_platforms.h"

namespace QV::Core {

struct QVPlatform {
    QVFrameworkPlatforms Platform = QVFrameworkPlatforms::None;
    std::string Id;
};

struct QVPlatforms {
    std::vector<QVPlatform> platforms;

    // The Id of the first entry supported on the running platform; nullopt when none is.
    std::optional<std::string> Id() const;
};

void from_json(const nlohmann::ordered_json& json, QVPlatform& platform);
// Either {"platforms": [...]} or the list itself.
void from_json(const nlohmann::ordered_json& json, QVPlatforms& platforms);

}  // namespace QV::Core
