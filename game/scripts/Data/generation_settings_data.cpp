/*
 * Turns the designer's ranges into random draws and reads the generation tuning from JSON. The
 * draws sort the two ends of a range first, so a range entered backwards works like its mirror
 * image. They change nothing in the record, and each call gives a new value, so a caller that
 * needs the same pause twice must keep it.
 */
#include "game/scripts/Data/generation_settings_data.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"
#include "engine/core/random.h"
#include "engine/resources/value_json.h"

namespace MX::Scripts::Data {
namespace {

// Equal ends leave a single possible value: the default (0, 0) means no pause.
float DrawBetween(engine::Vector2 range) { return engine::Random::Range(std::min(range.x, range.y), std::max(range.x, range.y)); }

}  // namespace

int GenerationSettingsData::DrawMechanicsLoops() const {
    const int low = static_cast<int>(std::trunc(std::min(InternalMechanicsLoops.x, InternalMechanicsLoops.y)));
    const int high = static_cast<int>(std::trunc(std::max(InternalMechanicsLoops.x, InternalMechanicsLoops.y)));
    // The integer Range leaves out its upper end, hence the + 1. For (5.9, 1.2) the ends become
    // low 1 and high 5, and Range(1, 6) yields 1 to 5.
    return engine::Random::Range(low, high + 1);
}

float GenerationSettingsData::DrawGenerationInterval() const { return DrawBetween(GenerationInterval); }
float GenerationSettingsData::DrawInternalGenerationAwait() const { return DrawBetween(InternalGenerationAwait); }

void from_json(const nlohmann::ordered_json& json, SizeContainer& size) {
    using QV::Core::ReadField;
    ReadField(json, "Name", size.Name);
    ReadField(json, "Size", size.Size);
    ReadField(json, "Speed", size.Speed);
    ReadField(json, "TrailCurve", size.TrailCurve);
    ReadField(json, "SizeSwitchSound", size.SizeSwitchSound);
}

void from_json(const nlohmann::ordered_json& json, GenerationSettingsData& data) {
    using QV::Core::ReadField;
    ReadField(json, "Enemies", data.Enemies);
    ReadField(json, "InternalMechanicsLoops", data.InternalMechanicsLoops);
    ReadField(json, "GenerationInterval", data.GenerationInterval);
    ReadField(json, "InternalGenerationAwait", data.InternalGenerationAwait);
    ReadField(json, "MaxEnemies", data.MaxEnemies);
    ReadField(json, "MaxRockets", data.MaxRockets);
    ReadField(json, "RocketsGenerationDelay", data.RocketsGenerationDelay);
    // Each element starts as a default SizeContainer, so a size that gives only "Size" keeps speed
    // 10 and the default trail curve.
    ReadField(json, "ResizerSizes", data.ResizerSizes);
    ReadField(json, "DelayBetweenResizing", data.DelayBetweenResizing);
    ReadField(json, "MinVisibilityDistance", data.MinVisibilityDistance);
}

}  // namespace MX::Scripts::Data
