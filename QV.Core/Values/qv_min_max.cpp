/*
 * Draws random values from designer ranges and moves their bounds to and from JSON. Each
 * conversion draws anew, so code that needs one value twice must keep it in a variable.
 */
#include "QV.Core/Values/qv_min_max.h"

#include <nlohmann/json.hpp>

#include "engine/core/random.h"

namespace QV::Core {

float QVMinMaxFloat::RandomValue() const { return engine::Random::Range(Min, Max); }

QVMinMaxInt::operator int() const { return Min >= Max ? Min : engine::Random::Range(Min, Max); }

void from_json(const nlohmann::ordered_json& json, QVMinMaxFloat& range) {
    // An absent member keeps the bound already held; a null one throws.
    range.Min = json.value("Min", range.Min);
    range.Max = json.value("Max", range.Max);
}
void to_json(nlohmann::ordered_json& json, const QVMinMaxFloat& range) {
    json = {{"Min", range.Min}, {"Max", range.Max}};
}
void from_json(const nlohmann::ordered_json& json, QVMinMaxInt& range) {
    range.Min = json.value("Min", range.Min);
    range.Max = json.value("Max", range.Max);
}
void to_json(nlohmann::ordered_json& json, const QVMinMaxInt& range) {
    json = {{"Min", range.Min}, {"Max", range.Max}};
}

}  // namespace QV::Core
