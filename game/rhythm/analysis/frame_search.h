#pragma once
// Neighbour lookups in an ascending list of frames (beats, changes).

#include <algorithm>
#include <span>

namespace MX::Rhythm {

// The frame at or after f; the last one when none follows; 0 for an empty list.
inline int NextFrameIndex(std::span<const int> frames, int f) {
    if (frames.empty()) return 0;
    const auto at = std::lower_bound(frames.begin(), frames.end(), f);
    return at == frames.end() ? frames.back() : *at;
}

// The frame strictly before f; the first one when none precedes; 0 for an empty list.
inline int PrevFrameIndex(std::span<const int> frames, int f) {
    if (frames.empty()) return 0;
    const auto at = std::lower_bound(frames.begin(), frames.end(), f);
    return at == frames.begin() ? frames.front() : *(at - 1);
}

}  // namespace MX::Rhythm
