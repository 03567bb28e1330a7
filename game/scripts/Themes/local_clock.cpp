#include "game/scripts/Themes/local_clock.h"

#include <ctime>

namespace MX::Scripts::Themes {

int SystemLocalClock::LocalHour() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 12;  // no usable zone data: count it as day
    return local.tm_hour;
}

}  // namespace MX::Scripts::Themes
