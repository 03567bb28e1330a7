#pragma once
// The default model's raw-value text: a value's marshalled bytes, one character per byte
// (byte b is the char with that byte value, so U+0000 to U+007F for bytes below 0x80, and
// bytes 0x80 to 0xFF come back as themselves). The zero value of a type is stored as the empty
// text instead. Marshalled layouts, little-endian throughout:
//
//   bool         4 bytes: 1, 0, 0, 0 for true (false is the zero value)
//   uint32       4 bytes      int64 8 bytes (two's complement)      double 8 bytes (IEEE 754)
//   Color        16 bytes: r, g, b, a floats        Color32 4 bytes: r, g, b, a
//   Quaternion   16 bytes: x, y, z, w floats        Rect 16 bytes: x, y, width, height floats
//   Vector2/3/4  8/12/16 bytes: x, y(, z(, w)) floats
//
// These forms are what devices have stored: never change them.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/quaternion.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"

namespace QV::Modules::Settings {

template <typename T>
concept RawValue = std::is_same_v<T, bool> || std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::int64_t> ||
                   std::is_same_v<T, double> || std::is_same_v<T, engine::Color> || std::is_same_v<T, engine::Color32> ||
                   std::is_same_v<T, engine::Quaternion> || std::is_same_v<T, engine::Rect> ||
                   std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
                   std::is_same_v<T, engine::Vector4>;

// Every type but bool is marshalled as its own object representation, so that must be the
// layout above: packed components on a little-endian machine.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(engine::Color) == 16 && sizeof(engine::Color32) == 4 && sizeof(engine::Quaternion) == 16 &&
              sizeof(engine::Rect) == 16 && sizeof(engine::Vector2) == 8 && sizeof(engine::Vector3) == 12 &&
              sizeof(engine::Vector4) == 16);

template <RawValue T>
std::vector<std::uint8_t> ToByteArray(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return {static_cast<std::uint8_t>(value ? 1 : 0), 0, 0, 0};
    } else {
        std::vector<std::uint8_t> bytes(sizeof(T));
        std::memcpy(bytes.data(), &value, sizeof(T));
        return bytes;
    }
}

// The value whose layout is the first bytes of `bytes`; missing bytes count as 0 and extra
// ones are ignored, so a text of the wrong length still reads as a value.
template <RawValue T>
T FromByteArray(const std::vector<std::uint8_t>& bytes) {
    if constexpr (std::is_same_v<T, bool>) {
        return !bytes.empty() && bytes[0] != 0;
    } else {
        std::uint8_t raw[sizeof(T)] = {};
        std::copy_n(bytes.begin(), std::min(bytes.size(), sizeof(T)), raw);
        T value;
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }
}

// Whether the value is its type's zero value, by the type's own equality: -0.0 counts as zero,
// a NaN does not.
template <RawValue T>
bool CheckNullOrEmpty(const T& value) {
    return value == T{};
}

inline std::string BytesToText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
inline std::vector<std::uint8_t> TextToBytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace QV::Modules::Settings
