#pragma once
// The physics layers and which pairs of them touch, as designer data. Read from the resource
// "Physics2DSettings" (Resources/Physics2DSettings.json):
//
//   { "Layers": { "Default": 0, "Enemy": 6, ... },          name -> index, 0..15
//     "Collisions": [ ["Default", "Enemy"], ... ],           the pairs that touch; no others do
//     "QueryIgnores": [ "Ignore_Raycast" ] }                  layers a point query skips by default
//
// A missing member leaves its default: no names, every pair touches, queries see every layer.
// A name that is not a listed layer, or an index outside 0..15, is logged and skipped.

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// One bit per layer: bit n is layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

class CollisionMatrix {
public:
    // Box2D filters with 16 category bits, so layers are 0..15.
    static constexpr int kLayerCount = 16;

    // Every pair touches.
    CollisionMatrix();
    static CollisionMatrix None();

    // Layers outside 0..15 touch nothing.
    bool Collides(int layerA, int layerB) const;
    // Symmetric: sets the pair both ways. Out-of-range layers are ignored.
    void Set(int layerA, int layerB, bool collide);
    // The layers that `layer` touches, one bit each.
    std::uint16_t MaskOf(int layer) const;

    static bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

private:
    std::uint16_t rows_[kLayerCount];
};

struct PhysicsSettings2D {
    std::map<std::string, int> layers;
    CollisionMatrix matrix;
    LayerMask queryMask = kAllLayers;

    // The index of a named layer, or -1.
    int LayerIndex(const std::string& name) const;
    // The settings the world uses: the resource when it loads, else the defaults (logged).
    static PhysicsSettings2D LoadOrDefault();
};

void from_json(const nlohmann::ordered_json& json, PhysicsSettings2D& settings);

}  // namespace engine
