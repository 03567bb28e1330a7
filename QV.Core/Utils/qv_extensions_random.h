#pragma once
// QVExtensions random picks and shuffles. Uniform picks use the engine's integer range pick, so
// seeding the engine replays them; "default" is the element type's empty value.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

#include "QV.Core/Utils/i_random.h"
#include "QV.Core/Utils/microsoft_rng.h"
#include "QV.Core/Utils/qv_extensions_collections.h"
#include "QV.Core/Utils/random_util.h"
#include "engine/core/random.h"

namespace QV::Core::QVExtensions {

// The shared clock-seeded generator of the queue shuffle and the random letter.
MicrosoftRNG& SharedRng();

// A uniformly chosen element; default when empty.
template <typename T>
T PickRandom(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
template <typename T>
T SelectRandomElement(const std::vector<T>& list) { return PickRandom(list); }

// Removes and returns a uniformly chosen element; default when empty.
template <typename T>
T PopRandom(std::vector<T>& list) {
    if (list.empty()) return T{};
    return Pop(list, engine::Random::Range(0, static_cast<int>(list.size())));
}

// A uniform pick among the elements that are not excluded; default when none is left.
template <typename T>
T PickRandomExcept(const std::vector<T>& allElements, const std::vector<T>& excludedElements) {
    return SelectRandomElement(CollectAllowedElements(allElements, excludedElements));
}
template <typename T>
T PickRandomExcept(const std::vector<T>& allElements, const T& excludedElement) {
    return PickRandomExcept(allElements, std::vector<T>{excludedElement});
}

// Picks an element with probability weight(element) / sum of weights, drawing rng->Next()
// (RandomUtil::Standard() when rng is null). Elements of weight 0 or less are never picked while
// some weight is positive; when the sum is not above 0 the first element is returned.
template <typename T, typename Weight>
T PickRandom(const std::vector<T>& items, Weight weight, IRandom* rng = nullptr) {
    if (items.empty()) return T{};
    std::vector<float> weights;
    float sum = 0.0f;
    for (const T& item : items) sum += weights.emplace_back(static_cast<float>(weight(item)));
    if (sum <= 0.0f) return items.front();
    const float r = (rng != nullptr ? *rng : RandomUtil::Standard()).Next();
    float total = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        total += weights[i] / sum;
        if (weights[i] > 0.0f && total >= r) return items[i];
    }
    // Rounding left the total below r: the last element that can be picked.
    for (std::size_t i = items.size() - 1; i > 0; --i) {
        if (weights[i] > 0.0f) return items[i];
    }
    return items.front();
}

// Fisher-Yates from the end; pickBelow(n) gives an index in [0, n).
template <typename T, typename PickBelow>
void ShuffleWith(std::vector<T>& list, PickBelow pickBelow) {
    for (auto n = static_cast<int>(list.size()); n > 1;) {
        const int k = pickBelow(n);
        --n;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}
// In-place shuffle with a new clock-seeded generator.
template <typename T>
void Shuffle(std::vector<T>& list) {
    MicrosoftRNG generator;
    ShuffleWith(list, [&](int n) { return generator.Next(n); });
}
// The same shuffle drawing from the engine's integer range pick (replayable by seeding the engine).
template <typename T>
void ShuffleList(std::vector<T>& list) {
    ShuffleWith(list, [](int n) { return engine::Random::Range(0, n); });
}
// A new queue with the elements in shuffled order (drawn from SharedRng()).
template <typename T>
std::deque<T> Shuffle(const std::deque<T>& queue) {
    std::vector<T> elements(queue.begin(), queue.end());
    const auto length = static_cast<int>(elements.size());
    for (int i = 0; i < length; ++i) {
        std::swap(elements[static_cast<std::size_t>(i)],
                  elements[static_cast<std::size_t>(SharedRng().Next(i, length))]);
    }
    return std::deque<T>(elements.begin(), elements.end());
}
// A new ordered map with the entries in random order (a random rank per entry, new clock-seeded generator).
template <Dictionary Map>
OrderedCopy<Map> Shuffle(const Map& dictionary) {
    MicrosoftRNG generator;
    std::vector<std::pair<int, typename Map::value_type>> ranked;
    for (const auto& entry : dictionary) ranked.emplace_back(generator.Next(std::numeric_limits<int>::max()), entry);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    OrderedCopy<Map> shuffled;
    for (const auto& [rank, entry] : ranked) shuffled[entry.first] = entry.second;
    return shuffled;
}

// Picks one weight in proportion to its size and returns it; 0 for no weights.
template <typename T>
T GetProbability(const std::vector<T>& weights) {
    if (weights.empty()) return T{};
    T sum{};
    for (const T& weight : weights) sum += weight;
    auto r = sum * engine::Random::Value();
    for (const T& weight : weights) {
        if (r < weight) return weight;
        r -= weight;
    }
    return weights.back();
}

}  // namespace QV::Core::QVExtensions
