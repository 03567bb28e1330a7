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
    ReadOnlyDictionary() : dictionary_(&Empty()) {}
    explicit ReadOnlyDictionary(const Map& dictionary) : dictionary_(&dictionary) {}

    std::size_t Count() const { return dictionary_->size(); }
    bool Contains(const Key& key) const { return dictionary_->contains(key); }
    // The value under key, or nothing.
    std::optional<Value> TryGetValue(const Key& key) const {
        const auto found = dictionary_->find(key);
        if (found == dictionary_->end()) return std::nullopt;
        return found->second;
    }
    // The value under key; throws std::out_of_range when there is none.
    const Value& operator[](const Key& key) const { return dictionary_->at(key); }

    // Enumerates (key, value) pairs in ascending key order.
    auto begin() const { return dictionary_->cbegin(); }
    auto end() const { return dictionary_->cend(); }

private:
    static const Map& Empty() {
        static const Map empty;
        return empty;
    }

    const Map* dictionary_;
};

}  // namespace MX::Rhythm
