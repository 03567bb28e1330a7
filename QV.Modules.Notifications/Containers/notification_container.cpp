/*
 * Turns a notification entry's four delay fields into one duration and reads the entry from JSON.
 * from_json fills the base part and the fields. Delay adds the fields up, and both DelayInSeconds
 * and ToString start from that sum.
 */
#include "QV.Modules.Notifications/Containers/notification_container.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"

namespace QV::Modules::Notifications {

std::chrono::seconds NotificationContainer::Delay() const {
    using std::chrono::seconds;
    return std::chrono::days(DelayDays) + std::chrono::hours(DelayHours) + std::chrono::minutes(DelayMinutes) +
           seconds(DelaySeconds);
}

std::int32_t NotificationContainer::DelayInSeconds() const {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    // The clamp works on the wide count before the cast: 25000 days are 2160000000 seconds and
    // come out as 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(Delay().count(), lowest, highest));
}

std::string NotificationContainer::ToString() const {
    // Division truncates toward zero, so a negative delay shows negative parts.
    const std::int64_t total = Delay().count();
    // Each remainder drops the larger units first: 93784 gives 1 day, then 7384 / 3600 = 2 hours,
    // 184 / 60 = 3 min and 4 sec.
    return Name + ": " + std::to_string(total / 86400) + " days " + std::to_string(total % 86400 / 3600) + " hours " +
           std::to_string(total % 3600 / 60) + " min " + std::to_string(total % 60) + " sec";
}

void from_json(const nlohmann::ordered_json& json, NotificationContainer& entry) {
    QV::Core::ReadContainerBase(json, entry);
    QV::Core::ReadField(json, "DelayDays", entry.DelayDays);
    QV::Core::ReadField(json, "DelayHours", entry.DelayHours);
    QV::Core::ReadField(json, "DelayMinutes", entry.DelayMinutes);
    QV::Core::ReadField(json, "DelaySeconds", entry.DelaySeconds);
}

}  // namespace QV::Modules::Notifications
