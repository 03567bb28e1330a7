#pragma once
// The entries of a preference store: one value of one kind per key, kept in insertion order
// so the stored file lists them the way they were first written.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Keys and strings are arbitrary bytes, not necessarily UTF-8.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

// Equal kinds and equal contents; floats compare by bit pattern, so NaN equals itself
// and -0.0 differs from 0.0.
bool SameValue(const PreferenceValue& a, const PreferenceValue& b);

class PreferenceTable {
public:
    using Entry = std::pair<std::string, PreferenceValue>;

    // The value under `key`, or nullptr. The pointer is valid until the next change.
    const PreferenceValue* Find(std::string_view key) const;
    // Stores `value` under `key`, replacing an entry of any kind in place; false when the
    // entry already held this very value.
    bool Set(std::string_view key, PreferenceValue value);
    // Removes the entry; false when there was none.
    bool Erase(std::string_view key);
    void Clear();

    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    // Entries in insertion order.
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

}  // namespace engine
