#pragma once
// A small map that keeps its entries in insertion order (for results whose order matters:
// shuffled or sorted dictionaries, groups in order of first appearance). Lookup is linear and
// needs only ==, so it suits the framework's short designer lists, not large tables.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace QV::Core {

template <typename Key, typename Value>
class QVOrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // The value under `key`; a default value is appended first when the key is new.
    Value& operator[](const Key& key) {
        const auto found = find(key);
        if (found != entries_.end()) return found->second;
        return entries_.emplace_back(key, Value{}).second;
    }
    iterator find(const Key& key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const Key& key) const {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    bool contains(const Key& key) const { return find(key) != entries_.end(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::vector<value_type> entries_;
};

}  // namespace QV::Core
