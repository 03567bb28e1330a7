#pragma once
// QVExtensions list, queue and dictionary helpers. "Default" is the element type's empty value
// (nullptr, zero, the zero colour or vector). Elements compare with ==, so pointers and shared_ptrs
// compare by identity. Indexes are ints; a negative index counts as out of range.

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "QV.Core/Utils/qv_ordered_map.h"

namespace QV::Core::QVExtensions {

// Removes the element at `index`, shifting the later ones down. An index out of range (negative,
// or at or past the end) leaves the array unchanged rather than dropping some other element.
template <typename T>
void RemoveAt(std::vector<T>& array, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= array.size()) return;
    array.erase(array.begin() + index);
}

template <typename T>
T First(const std::vector<T>& list) { return list.empty() ? T{} : list.front(); }
template <typename T>
T Last(const std::vector<T>& list) { return list.empty() ? T{} : list.back(); }

// Removes and returns the element at `index`; default when there is none.
template <typename T>
T Pop(std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return T{};
    T element = std::move(list[static_cast<std::size_t>(index)]);
    list.erase(list.begin() + index);
    return element;
}
template <typename T>
T PopFirst(std::vector<T>& list) { return Pop(list, 0); }
template <typename T>
T PopLast(std::vector<T>& list) { return Pop(list, static_cast<int>(list.size()) - 1); }

// The elements of `allElements`, in order, that `excludedElements` does not contain.
template <typename T>
std::vector<T> CollectAllowedElements(const std::vector<T>& allElements, const std::vector<T>& excludedElements) {
    std::vector<T> allowed;
    for (const T& element : allElements) {
        if (std::find(excludedElements.begin(), excludedElements.end(), element) == excludedElements.end()) {
            allowed.push_back(element);
        }
    }
    return allowed;
}

// Swaps two elements; does nothing for equal or out-of-range indexes.
template <typename T>
void SwitchPlaces(std::vector<T>& list, int indexOne, int indexTwo) {
    const auto count = static_cast<int>(list.size());
    if (indexOne == indexTwo || indexOne < 0 || indexTwo < 0 || indexOne >= count || indexTwo >= count) return;
    std::swap(list[static_cast<std::size_t>(indexOne)], list[static_cast<std::size_t>(indexTwo)]);
}

// Swaps two elements and returns the list; an out-of-range index raises std::out_of_range.
template <typename T>
std::vector<T>& Swap(std::vector<T>& list, int indexA, int indexB) {
    std::swap(list.at(static_cast<std::size_t>(indexA)), list.at(static_cast<std::size_t>(indexB)));
    return list;
}

template <typename T>
std::vector<T> Clone(const std::vector<T>& list) { return list; }

// True when every element of `lookup` occurs in `containing`.
template <typename T>
bool ContainsAll(const std::vector<T>& containing, const std::vector<T>& lookup) {
    return std::all_of(lookup.begin(), lookup.end(), [&](const T& element) {
        return std::find(containing.begin(), containing.end(), element) != containing.end();
    });
}

// Walks a list from its last element to its first; removing the current element (or any later
// one) inside the loop is safe: `for (auto& x : GetRemoveSafeEnumerator(list)) ...`.
template <typename T>
class RemoveSafeEnumerator {
public:
    class iterator {
    public:
        iterator(std::vector<T>* list, std::ptrdiff_t position) : list_(list), position_(position) { Settle(); }
        T& operator*() const { return (*list_)[static_cast<std::size_t>(position_)]; }
        iterator& operator++() {
            --position_;
            Settle();
            return *this;
        }
        bool operator==(const iterator& other) const { return position_ == other.position_; }

    private:
        // After a removal the position may be past the end: continue from the new last element.
        void Settle() {
            const auto count = static_cast<std::ptrdiff_t>(list_->size());
            if (position_ >= count) position_ = count - 1;
            if (position_ < 0) position_ = -1;
        }
        std::vector<T>* list_;
        std::ptrdiff_t position_;
    };

    explicit RemoveSafeEnumerator(std::vector<T>& list) : list_(&list) {}
    iterator begin() const { return iterator(list_, static_cast<std::ptrdiff_t>(list_->size()) - 1); }
    iterator end() const { return iterator(list_, -1); }

private:
    std::vector<T>* list_;
};

template <typename T>
RemoveSafeEnumerator<T> GetRemoveSafeEnumerator(std::vector<T>& list) { return RemoveSafeEnumerator<T>(list); }

// Any map type: std::map, std::unordered_map, QVOrderedMap.
template <typename Map>
concept Dictionary = requires {
    typename Map::key_type;
    typename Map::mapped_type;
};
template <Dictionary Map>
using OrderedCopy = QVOrderedMap<typename Map::key_type, typename Map::mapped_type>;

// A new ordered map of the dictionary's entries, inserted in the order `before` gives (stable).
template <Dictionary Map, typename Before>
OrderedCopy<Map> SortEntries(const Map& dictionary, Before before) {
    std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> entries(dictionary.begin(), dictionary.end());
    std::stable_sort(entries.begin(), entries.end(), before);
    OrderedCopy<Map> sorted;
    for (auto& [key, value] : entries) sorted[key] = std::move(value);
    return sorted;
}
template <Dictionary Map>
OrderedCopy<Map> SortByKey(const Map& dictionary) {
    return SortEntries(dictionary, [](const auto& a, const auto& b) { return a.first < b.first; });
}
template <Dictionary Map>
OrderedCopy<Map> SortByValue(const Map& dictionary) {
    return SortEntries(dictionary, [](const auto& a, const auto& b) { return a.second < b.second; });
}

float Distance(float f1, float f2);
// Euclid's algorithm; the result takes the signs that the remainder gives; `a` when `b` is 0.
int GreatestCommonDivider(int a, int b);

// The element with the smallest key at or above `pivot`; when there is none, the one with the
// smallest key below it (so the search wraps round). First in list order among equal keys.
// An empty list raises std::logic_error.
template <typename T, typename KeyOf, typename Key>
T Closest(const std::vector<T>& list, KeyOf key, const Key& pivot) {
    if (list.empty()) throw std::logic_error("Closest: the list is empty");
    const T* above = nullptr;
    const T* below = nullptr;
    for (const T& element : list) {
        const auto elementKey = key(element);
        const T*& best = elementKey < pivot ? below : above;
        if (best == nullptr || elementKey < key(*best)) best = &element;
    }
    return above != nullptr ? *above : *below;
}

}  // namespace QV::Core::QVExtensions
