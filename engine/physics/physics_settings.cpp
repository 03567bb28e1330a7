/*
 * Parses layer names, touching pairs and query ignores from JSON into a PhysicsSettings2D, and
 * answers layer lookups from it. from_json reads the names first, since NamedLayer resolves the
 * pairs and the ignores through them. Bad entries are logged and skipped while the rest still
 * loads. PhysicsWorld later turns the matrix rows into Box2D mask bits.
 */
#include "engine/physics/physics_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {

CollisionMatrix::CollisionMatrix() {
    for (auto& row : rows_) row = 0xFFFFu;
}

CollisionMatrix CollisionMatrix::None() {
    CollisionMatrix matrix;
    for (auto& row : matrix.rows_) row = 0;
    return matrix;
}

bool CollisionMatrix::Collides(int layerA, int layerB) const {
    // The range checks come first because they guard both the array index and the shift. With
    // rows_[0] = 0x0041, layer 6 gives 0x0041 >> 6 & 1 = 1, so 0 and 6 touch.
    return IsValidLayer(layerA) && IsValidLayer(layerB) && (rows_[layerA] >> layerB & 1u) != 0;
}

// Both rows change together because Box2D lets two fixtures touch only if each one's mask accepts
// the other's category. Set(0, 6, true) puts 0x0040 into row 0 and 0x0001 into row 6.
void CollisionMatrix::Set(int layerA, int layerB, bool collide) {
    if (!IsValidLayer(layerA) || !IsValidLayer(layerB)) return;
    const auto bitA = static_cast<std::uint16_t>(1u << layerA);
    const auto bitB = static_cast<std::uint16_t>(1u << layerB);
    if (collide) {
        rows_[layerA] |= bitB;
        rows_[layerB] |= bitA;
    } else {
        rows_[layerA] &= static_cast<std::uint16_t>(~bitB);
        rows_[layerB] &= static_cast<std::uint16_t>(~bitA);
    }
}

std::uint16_t CollisionMatrix::MaskOf(int layer) const { return IsValidLayer(layer) ? rows_[layer] : 0; }

int PhysicsSettings2D::LayerIndex(const std::string& name) const {
    const auto it = layers.find(name);
    return it == layers.end() ? -1 : it->second;
}

PhysicsSettings2D PhysicsSettings2D::LoadOrDefault() {
    if (auto loaded = Resources::Load<PhysicsSettings2D>("Physics2DSettings")) return *loaded;
    Log::Warning("Physics2DSettings could not be loaded: every layer touches every other");
    return {};
}

namespace {

const char* const kSettingsName = "Physics2DSettings: ";

int NamedLayer(const PhysicsSettings2D& settings, const nlohmann::ordered_json& name) {
    const int index = name.is_string() ? settings.LayerIndex(name.get<std::string>()) : -1;
    if (index < 0) Log::Error(std::string(kSettingsName) + "no layer named " + name.dump());
    return index;
}

// A member of the wrong kind is reported and leaves its default.
bool IsKind(const nlohmann::ordered_json& member, bool wantObject, const char* name) {
    if (wantObject ? member.is_object() : member.is_array()) return true;
    Log::Error(std::string(kSettingsName) + name + (wantObject ? " must be an object" : " must be a list") +
               ", not " + member.dump());
    return false;
}

}  // namespace

void from_json(const nlohmann::ordered_json& json, PhysicsSettings2D& settings) {
    if (!IsKind(json, true, "the settings")) return;
    if (auto layers = json.find("Layers"); layers != json.end() && IsKind(*layers, true, "Layers")) {
        for (const auto& [name, index] : layers->items()) {
            const int value = index.is_number_integer() ? index.get<int>() : -1;
            if (!CollisionMatrix::IsValidLayer(value)) {
                Log::Error(std::string(kSettingsName) + "layer " + name + " needs an index from 0 to 15, not " + index.dump());
                continue;
            }
            settings.layers[name] = value;
        }
    }
    if (auto pairs = json.find("Collisions"); pairs != json.end() && IsKind(*pairs, false, "Collisions")) {
        // Starts from nothing only once a list is present, so an empty list means that no layers
        // touch. A layer touches itself only if it is paired with itself.
        settings.matrix = CollisionMatrix::None();
        for (const auto& pair : *pairs) {
            if (!pair.is_array() || pair.size() != 2) {
                Log::Error(std::string(kSettingsName) + "a collision pair names two layers, not " + pair.dump());
                continue;
            }
            // Both names are looked up before either result is tested, so a pair with two unknown
            // names logs both.
            const int a = NamedLayer(settings, pair[0]);
            const int b = NamedLayer(settings, pair[1]);
            if (a >= 0 && b >= 0) settings.matrix.Set(a, b, true);
        }
    }
    if (auto ignores = json.find("QueryIgnores"); ignores != json.end() && IsKind(*ignores, false, "QueryIgnores")) {
        for (const auto& name : *ignores) {
            // Ignoring layer 2 clears bit 2: 0xFFFFFFFF becomes 0xFFFFFFFB.
            if (const int layer = NamedLayer(settings, name); layer >= 0) settings.queryMask &= ~(LayerMask{1} << layer);
        }
    }
}

}  // namespace engine
