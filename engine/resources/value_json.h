#pragma once
// The JSON forms of the engine's plain values in designer assets: a colour is
// {"r", "g", "b", "a"} (floats 0..1; absent channels read as 0, an absent alpha as 1), a 2D
// vector {"x", "y"} (absent members read as 0). Anything but an object raises nlohmann's
// type_error, which the asset loader reports.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace engine {

void from_json(const nlohmann::ordered_json& json, Color& color);
void from_json(const nlohmann::ordered_json& json, Vector2& vector);

}  // namespace engine
