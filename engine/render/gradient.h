#pragma once
// A colour gradient over [0, 1]: colour keys (red, green, blue at a time) and alpha keys
// (alpha at a time), each blended by straight lines and held flat past their end keys. A
// gradient without colour keys is white, without alpha keys opaque. The default gradient is
// opaque white. Colour over a particle's or trail's life is read from one of these.

#include <vector>

#include "engine/core/color.h"

namespace engine {

struct GradientColorKey {
    Color color;  // alpha is not read
    float time = 0.0f;
    constexpr bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    constexpr bool operator==(const GradientAlphaKey&) const = default;
};

class Gradient {
public:
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    // Replaces both key lists (each sorted by time, stably).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }

    Color Evaluate(float time) const;
    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
