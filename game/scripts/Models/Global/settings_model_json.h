/*
 * Maps C++ values to JSON through overloads chosen by type. Types made of named fields are
 * described once, as a MembersOf table, and the ToJson and FromJson templates walk that table in
 * both directions, so the written and read names cannot drift apart. Numbers and byte arrays have
 * plain overloads instead. Supporting another such struct takes a MembersOf overload, plus
 * FieldToJson and FieldFromJson overloads if its field type is new.
 */
#pragma once
// The JSON forms of the values SettingsModel keeps as text (see settings_model.h). Reading
// raises std::exception (nlohmann's errors or engine::PreferenceFormatError) for JSON that
// does not have the value's form: a member missing or of the wrong kind, a number out of range.

#include <array>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/color.h"
#include "engine/core/quaternion.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"

namespace MX::Scripts::Models::Global::SettingsModelJson {

using Json = nlohmann::ordered_json;

// Pairs a stored name with a pointer to member, so one loop can read or write the field on
// whichever object it is given. The name is part of the saved format: changing it makes existing
// entries unreadable.
template <typename Owner, typename Field>
struct Member {
    const char* name;
    Field Owner::*field;
};

// The members of each object form, in their stored order.
constexpr auto MembersOf(engine::Vector2*) {
    // The pointer parameter only selects the overload; callers pass null and it is never
    // dereferenced.
    return std::array<Member<engine::Vector2, float>, 2>{{{"x", &engine::Vector2::x}, {"y", &engine::Vector2::y}}};
}
constexpr auto MembersOf(engine::Vector3*) {
    return std::array<Member<engine::Vector3, float>, 3>{
        {{"x", &engine::Vector3::x}, {"y", &engine::Vector3::y}, {"z", &engine::Vector3::z}}};
}
constexpr auto MembersOf(engine::Vector4*) {
    return std::array<Member<engine::Vector4, float>, 4>{
        {{"x", &engine::Vector4::x}, {"y", &engine::Vector4::y}, {"z", &engine::Vector4::z}, {"w", &engine::Vector4::w}}};
}
constexpr auto MembersOf(engine::Quaternion*) {
    return std::array<Member<engine::Quaternion, float>, 4>{{{"x", &engine::Quaternion::x},
                                                             {"y", &engine::Quaternion::y},
                                                             {"z", &engine::Quaternion::z},
                                                             {"w", &engine::Quaternion::w}}};
}
constexpr auto MembersOf(engine::Rect*) {
    return std::array<Member<engine::Rect, float>, 4>{{{"x", &engine::Rect::x},
                                                       {"y", &engine::Rect::y},
                                                       {"width", &engine::Rect::width},
                                                       {"height", &engine::Rect::height}}};
}
constexpr auto MembersOf(engine::Color32*) {
    // The std::uint8_t field type selects the byte overloads, so {255, 128, 0, 255} is written as
    // {"r":255,"g":128,"b":0,"a":255}.
    return std::array<Member<engine::Color32, std::uint8_t>, 4>{
        {{"r", &engine::Color32::r}, {"g", &engine::Color32::g}, {"b", &engine::Color32::b}, {"a", &engine::Color32::a}}};
}

// True for types with a MembersOf overload. Overloads in this namespace must be declared above
// this point, since lookup by argument searches only the namespace of the engine types.
template <typename T>
concept ObjectForm = requires(T* tag) { MembersOf(tag); };

// Declared before the templates that call them, because float and byte arguments bring no
// namespace in which a later overload could be found.
Json FieldToJson(float value);
Json FieldToJson(std::uint8_t value);
void FieldFromJson(const Json& json, float& field);
void FieldFromJson(const Json& json, std::uint8_t& field);

template <ObjectForm T>
Json ToJson(const T& value) {
    Json json = Json::object();
    for (const auto& member : MembersOf(static_cast<T*>(nullptr))) json[member.name] = FieldToJson(value.*member.field);
    return json;
}
template <ObjectForm T>
void FromJson(const Json& json, T& value) {
    // at() throws when a name is absent, while extra members are ignored. Fields read before a
    // throw keep their new values.
    for (const auto& member : MembersOf(static_cast<T*>(nullptr))) FieldFromJson(json.at(member.name), value.*member.field);
}

Json ToJson(std::uint32_t value);
Json ToJson(std::int64_t value);
Json ToJson(double value);
Json ToJson(const std::vector<std::uint8_t>& bytes);
void FromJson(const Json& json, std::uint32_t& value);
void FromJson(const Json& json, std::int64_t& value);
void FromJson(const Json& json, double& value);
void FromJson(const Json& json, std::vector<std::uint8_t>& bytes);

}  // namespace MX::Scripts::Models::Global::SettingsModelJson
