#pragma once
// An onset of one band: a frame whose flux stands out, with its strength and prominence rank.

#include <span>

namespace MX::Rhythm {

// Whether flux[j] (0 < j < size - 1) stands out as an onset: above both neighbours and above
// clamp(1.9 x the sum of |flux| over the 13 frames around it (fewer at the ends) / their span, 3, 70).
bool IsOnset(std::span<const float> flux, int j);

// The four standard bands.
enum class OnsetType { Low = 0, Mid = 1, High = 2, All = 3 };

struct Onset {
    int index = 0;       // the frame
    float strength = 0;  // the flux at that frame
    int rank = 0;        // prominence, set when the onset is ranked

    explicit operator float() const { return strength; }
};

// Onsets compare by strength, with each other and with numbers. A missing onset is a
// std::optional<Onset> without value, which the optional's own operators order below every onset and
// every number; it converts to 0 through value_or(Onset{}).
inline bool operator<(const Onset& a, const Onset& b) { return a.strength < b.strength; }
inline bool operator>(const Onset& a, const Onset& b) { return a.strength > b.strength; }
inline bool operator<(const Onset& a, float b) { return a.strength < b; }
inline bool operator>(const Onset& a, float b) { return a.strength > b; }
inline bool operator<(float a, const Onset& b) { return a < b.strength; }
inline bool operator>(float a, const Onset& b) { return a > b.strength; }

}  // namespace MX::Rhythm
