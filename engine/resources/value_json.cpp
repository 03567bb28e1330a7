/*
 * Reads colours and 2D vectors from JSON, checking that the value is an object before reading its
 * members.
 */
#include "engine/resources/value_json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

void RequireObject(const nlohmann::ordered_json& json, const char* what) {
    if (!json.is_object()) {
        throw nlohmann::ordered_json::type_error::create(302, std::string(what) + " must be an object, not " + json.type_name(), &json);
    }
}

}  // namespace

void from_json(const nlohmann::ordered_json& json, Color& color) {
    RequireObject(json, "a colour");
    // The defaults cover absent members only: {"r": 1} gives opaque red, but {"r": "red"} throws.
    color = Color(json.value("r", 0.0f), json.value("g", 0.0f), json.value("b", 0.0f), json.value("a", 1.0f));
}

void from_json(const nlohmann::ordered_json& json, Vector2& vector) {
    RequireObject(json, "a 2D vector");
    vector = Vector2(json.value("x", 0.0f), json.value("y", 0.0f));
}

}  // namespace engine
