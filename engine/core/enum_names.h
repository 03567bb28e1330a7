#pragma once
// Names for plain enumerations without reflection:
//   ZARVO_ENUM_NAMES(Fruit, {Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"})
// declares EnumNames<Fruit>::table, so EnumName(Fruit::Pear) == "Pear" and
// EnumFromName<Fruit>("Pear") yields Fruit::Pear. Entries keep their declaration order.
// Use the macro at global scope (it specialises an engine template).

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

template <typename E>
struct EnumNames;  // specialised by ZARVO_ENUM_NAMES

template <typename E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [entry, name] : EnumNames<E>::table) {
        if (entry == value) return name;
    }
    return {};
}

template <typename E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [entry, entryName] : EnumNames<E>::table) {
        if (entryName == name) return entry;
    }
    return std::nullopt;
}

// Every declared value in declaration order.
template <typename E>
constexpr auto EnumValues() {
    constexpr auto& table = EnumNames<E>::table;
    std::array<E, std::size(table)> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = table[i].first;
    return values;
}

}  // namespace engine

#define ZARVO_ENUM_NAMES(Enum, ...)                                                   \
    template <>                                                                       \
    struct engine::EnumNames<Enum> {                                                  \
        static constexpr std::pair<Enum, std::string_view> table[] = {__VA_ARGS__};   \
    }
