/*
 * Picks peaks in a band's flux by comparing a frame with its neighbours and with a threshold that
 * follows the local level.
 */
#include "game/rhythm/analysis/onset.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace MX::Rhythm {

bool IsOnset(std::span<const float> flux, int j) {
    const int size = static_cast<int>(flux.size());
    const int first = std::max(j - 6, 0);
    const int last = std::min(j + 6, size - 1);
    if (j < 1 || j + 1 >= size || last <= first) return false;
    const auto at = [&flux](int k) { return flux[static_cast<std::size_t>(k)]; };
    float sum = 0;
    for (int k = first; k <= last; ++k) sum += std::abs(at(k));
    // A flux of 40 among twelve frames of 5 gives 1.9 * 100 / 12 = 15.8, so it passes.
    const float threshold = std::clamp(1.9f * sum / static_cast<float>(last - first), 3.0f, 70.0f);
    return at(j) > threshold && at(j) > at(j + 1) && at(j) > at(j - 1);
}

}  // namespace MX::Rhythm
