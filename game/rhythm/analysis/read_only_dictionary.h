#pragma once
// A read-only view of a map owned elsewhere (onsets, beats, changes); it sees later changes of the map.

#include <cstddef>
#include <map>
#include <optional>

namespace MX::Rhythm {

template <typename Key, typename Value>
class ReadOnlyDictionary {
public:
    using Map = std::map<Key, Value>;

    // An empty dictionary.
    ReadOnlyDictionary() : _dictionary(&Empty()) {}
    explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(&dictionary) {}

    std::size_t Count() const { return _dictionary->size(); }
    bool Contains(const Key& key) const { return _dictionary->contains(key); }
    // The value under key, or nothing.
    std::optional<Value> TryGetValue(const Key& key) const {
        const auto found = _dictionary->find(key);
        if (found == _dictionary->end()) return std::nullopt;
        return found->second;
    }
    // The value under key; throws std::out_of_range when there is none.
    const Value& operator[](const Key& key) const { return _dictionary->at(key); }

    // Enumerates (key, value) pairs in ascending key order.
    auto begin() const { return _dictionary->cbegin(); }
    auto end() const { return _dictionary->cend(); }

private:
    static const Map& Empty() {
        static const Map empty;
        return empty;
    }

    const Map* _dictionary;
};

}  // namespace MX::Rhythm
