/*
 * Holds entries in a vector for their order and a hash map from key to vector position for lookup.
 * The two must change together: each key in the map points at the entry with the same key. Set and
 * Erase report whether anything changed, which lets a caller skip needless saves.
 */
#include "engine/prefs/preference_table.h"

#include <bit>

namespace engine {

bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
    // Must come first, since std::get<float>(b) below throws when b holds another kind.
    if (a.index() != b.index()) return false;
    if (const float* left = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*left) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

const PreferenceValue* PreferenceTable::Find(std::string_view key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
}

bool PreferenceTable::Set(std::string_view key, PreferenceValue value) {
    auto found = index_.find(key);
    if (found == index_.end()) {
        index_.emplace(std::string(key), entries_.size());
        entries_.emplace_back(std::string(key), std::move(value));
        return true;
    }
    PreferenceValue& stored = entries_[found->second].second;
    if (SameValue(stored, value)) return false;
    stored = std::move(value);
    return true;
}

bool PreferenceTable::Erase(std::string_view key) {
    auto found = index_.find(key);
    if (found == index_.end()) return false;
    const std::size_t position = found->second;
    index_.erase(found);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    // Entries behind the gap moved down by one: erasing b from a, b, c puts c at 1 instead of 2.
    // The cost grows with the number of entries that follow.
    for (std::size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
}

void PreferenceTable::Clear() {
    entries_.clear();
    index_.clear();
}

}  // namespace engine
