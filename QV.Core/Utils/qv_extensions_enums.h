#pragma once
// QVExtensions enumeration helpers. Names, order and random picks need the enumeration's
// ZARVO_ENUM_NAMES table; the numeric helpers read values as 32-bit integers.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "QV.Core/Utils/microsoft_rng.h"
#include "engine/core/enum_names.h"

namespace QV::Core::QVExtensions {

template <typename E>
concept Enumeration = std::is_enum_v<E>;

namespace detail {

// The value as a 32-bit integer, or nothing when it does not fit.
template <Enumeration E>
std::optional<std::int32_t> ReadInt32(E value) {
    const auto raw = +static_cast<std::underlying_type_t<E>>(value);
    if (!std::in_range<std::int32_t>(raw)) return std::nullopt;
    return static_cast<std::int32_t>(raw);
}

// The integer as a value of T, or nothing when T's storage cannot hold it.
template <Enumeration T>
std::optional<T> ToEnum(std::int32_t raw) {
    using Storage = std::underlying_type_t<T>;
    if (std::cmp_less(raw, +std::numeric_limits<Storage>::min()) ||
        std::cmp_greater(raw, +std::numeric_limits<Storage>::max())) {
        return std::nullopt;
    }
    return static_cast<T>(static_cast<Storage>(raw));
}

// Raises std::invalid_argument "<before>'<T's name>'.".
[[noreturn]] void ThrowEnumError(const char* before, const std::type_info& enumeration);

// a OP b read as 32-bit integers and stored as T; the error text's start when that fails.
template <Enumeration T, Enumeration E, typename Op>
T Combine(E a, T b, Op op, const char* error) {
    const auto left = ReadInt32(a);
    const auto right = ReadInt32(b);
    if (left && right) {
        if (const auto result = ToEnum<T>(op(*left, *right))) return *result;
    }
    ThrowEnumError(error, typeid(T));
}

}  // namespace detail

template <Enumeration E>
std::string GetName(E value) { return std::string(engine::EnumName(value)); }

// All names of the value's enumeration, in declaration order.
template <Enumeration E>
std::vector<std::string> GetNames(E) {
    std::vector<std::string> names;
    for (const auto& entry : engine::EnumNames<E>::table) names.emplace_back(entry.second);
    return names;
}

// The value declared after `value`; the first after the last (and for an undeclared value).
template <Enumeration E>
E QVNext(E value) {
    constexpr auto values = engine::EnumValues<E>();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == value) return values[(i + 1) % values.size()];
    }
    return values[0];
}

// A uniformly chosen declared value, drawn with a new clock-seeded generator.
template <Enumeration E>
E QVRandom() {
    constexpr auto values = engine::EnumValues<E>();
    MicrosoftRNG generator;
    return values[static_cast<std::size_t>(generator.Next(static_cast<int>(values.size())))];
}

// Equal numeric values; false when either does not fit 32 bits.
template <Enumeration A, Enumeration B>
bool QVIs(A a, B b) {
    const auto left = detail::ReadInt32(a);
    const auto right = detail::ReadInt32(b);
    return left && right && *left == *right;
}
template <Enumeration A, Enumeration B>
bool NotIs(A a, B b) { return !QVIs(a, b); }

// (a AND b) == b; false when either does not fit 32 bits.
template <Enumeration A, Enumeration B>
bool QVHasFlag(A a, B b) {
    const auto left = detail::ReadInt32(a);
    const auto right = detail::ReadInt32(b);
    return left && right && (*left & *right) == *right;
}

// `type` OR `value` as T; std::invalid_argument when a value does not fit 32 bits or T.
template <Enumeration E, Enumeration T>
T QVAdd(E type, T value) {
    return detail::Combine(type, value, [](std::int32_t a, std::int32_t b) { return a | b; },
                           "Could not append value from enumerated type ");
}
// `type` AND NOT `value` as T; std::invalid_argument when a value does not fit 32 bits or T.
template <Enumeration E, Enumeration T>
T QVRemove(E type, T value) {
    return detail::Combine(type, value, [](std::int32_t a, std::int32_t b) { return a & ~b; },
                           "Could not remove value from enumerated type ");
}

}  // namespace QV::Core::QVExtensions
