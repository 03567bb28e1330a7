#pragma once
// One configured share: its name (the key's) and per-platform ids, which nothing reads at run time.

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_module_base.h"
#include "QV.Core/Modules/qv_platforms.h"

namespace QV::Modules::Sharing {

struct ShareContainer : QV::Core::QVContainerBase {
    QV::Core::QVPlatforms SharingIDs;
};

void from_json(const nlohmann::ordered_json& json, ShareContainer& entry);

}  // namespace QV::Modules::Sharing
