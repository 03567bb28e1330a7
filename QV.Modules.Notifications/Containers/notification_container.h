#pragma once
// One configured local notification: its name (the key's) and its delay from scheduling.

#include <chrono>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_module_base.h"

namespace QV::Modules::Notifications {

struct NotificationContainer : QV::Core::QVContainerBase {
    std::int32_t DelayDays = 0;
    std::int32_t DelayHours = 0;
    std::int32_t DelayMinutes = 0;
    std::int32_t DelaySeconds = 0;

    std::chrono::seconds Delay() const;
    // The whole delay in seconds, held to the 32-bit range the platforms take.
    std::int32_t DelayInSeconds() const;
    // "Gift: 1 days 2 hours 3 min 4 sec": the delay normalised (90 minutes show as 1 hours 30 min).
    std::string ToString() const;
};

// {"Name": ..., "DelayDays": ..., "DelayHours": ..., "DelayMinutes": ..., "DelaySeconds": ...}.
void from_json(const nlohmann::ordered_json& json, NotificationContainer& entry);

}  // namespace QV::Modules::Notifications
