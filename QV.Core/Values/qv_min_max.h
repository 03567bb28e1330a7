#pragma once
// Designer ranges read as a random value from the engine's generator.

#include <nlohmann/json_fwd.hpp>

namespace QV::Core {

// Converts to a random float in [Min, Max], both ends included.
struct QVMinMaxFloat {
    float Min = 0.0f;
    float Max = 0.0f;

    QVMinMaxFloat() = default;
    QVMinMaxFloat(float min, float max) : Min(min), Max(max) {}
    operator float() const { return RandomValue(); }  // NOLINT: designer ranges read as plain numbers

private:
    float RandomValue() const;
};

// Converts to a random int in [Min, Max); an empty range (Min >= Max) yields Min.
struct QVMinMaxInt {
    int Min = 0;
    int Max = 0;

    QVMinMaxInt() = default;
    QVMinMaxInt(int min, int max) : Min(min), Max(max) {}
    operator int() const;  // NOLINT: designer ranges read as plain numbers
};

void from_json(const nlohmann::ordered_json& json, QVMinMaxFloat& range);
void to_json(nlohmann::ordered_json& json, const QVMinMaxFloat& range);
void from_json(const nlohmann::ordered_json& json, QVMinMaxInt& range);
void to_json(nlohmann::ordered_json& json, const QVMinMaxInt& range);

}  // namespace QV::Core
