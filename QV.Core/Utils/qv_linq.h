#pragma once
// QVLinq: query operations over lists. Each returns a new list or a value and leaves its input
// alone. "Default" is the element type's empty value; elements compare with ==.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "QV.Core/Errors/null_reference_error.h"
#include "QV.Core/Utils/qv_linq_exceptions.h"
#include "QV.Core/Utils/qv_linq_sets.h"
#include "QV.Core/Utils/qv_ordered_map.h"

namespace QV::Core::QVLinq {

// A predicate that may be missing (empty).
template <typename T>
using Match = std::type_identity_t<std::function<bool(const T&)>>;

template <typename T, typename Formula>
auto QVSelect(const std::vector<T>& input, Formula formula) {
    std::vector<std::decay_t<std::invoke_result_t<Formula&, const T&>>> output;
    output.reserve(input.size());
    for (const T& element : input) output.push_back(formula(element));
    return output;
}
template <typename T, typename Formula>
auto QVMap(const std::vector<T>& input, Formula formula) { return QVSelect(input, formula); }

// The concatenation of the lists (or arrays) that `formula` gives for each element.
template <typename T, typename Formula>
auto QVSelectMany(const std::vector<T>& input, Formula formula) {
    std::vector<std::ranges::range_value_t<std::invoke_result_t<Formula&, const T&>>> output;
    for (const T& element : input) {
        for (auto&& item : formula(element)) output.push_back(item);
    }
    return output;
}

template <typename T, typename Condition>
std::vector<T> QVWhere(const std::vector<T>& input, Condition condition) {
    std::vector<T> output;
    std::copy_if(input.begin(), input.end(), std::back_inserter(output), condition);
    return output;
}
template <typename T, typename Condition>
std::vector<T> QVFilter(const std::vector<T>& input, Condition condition) { return QVWhere(input, condition); }

template <std::ranges::input_range Array>
auto QVToList(const Array& array) {
    return std::vector<std::ranges::range_value_t<Array>>(std::ranges::begin(array), std::ranges::end(array));
}

// The first element satisfying `match`; NullReferenceError for an empty list, a missing match
// or no match.
template <typename T>
T QVFirst(const std::vector<T>& input, const Match<T>& match) {
    if (!match) throw NullReferenceError("QVFirst: the match is missing");
    const auto found = std::find_if(input.begin(), input.end(), match);
    if (found == input.end()) throw NullReferenceError("QVFirst: no element matches");
    return *found;
}
// Default for an empty list; the first element for a missing match; else the first match or default.
template <typename T>
T QVFirstOrDefault(const std::vector<T>& input, const Match<T>& match) {
    if (input.empty()) return T{};
    if (!match) return input.front();
    const auto found = std::find_if(input.begin(), input.end(), match);
    return found == input.end() ? T{} : *found;
}
template <typename T>
T QVLastOrDefault(const std::vector<T>& input) { return input.empty() ? T{} : input.back(); }
// The last element satisfying the condition, or default; several matches are not an error.
template <typename T, typename Condition>
T QVSingleOrDefault(const std::vector<T>& input, Condition condition) {
    const auto found = std::find_if(input.rbegin(), input.rend(), condition);
    return found == input.rend() ? T{} : *found;
}

template <typename T, typename Condition>
bool QVAll(const std::vector<T>& input, Condition condition) { return std::all_of(input.begin(), input.end(), condition); }
template <typename T, typename Condition>
bool QVAny(const std::vector<T>& input, Condition condition) { return std::any_of(input.begin(), input.end(), condition); }

// The first of the greatest (or smallest) elements; std::out_of_range for an empty list.
template <typename T>
T QVMax(const std::vector<T>& input) {
    if (input.empty()) throw std::out_of_range("QVMax: the list is empty");
    return *std::max_element(input.begin(), input.end());
}
template <typename T>
T QVMin(const std::vector<T>& input) {
    if (input.empty()) throw std::out_of_range("QVMin: the list is empty");
    return *std::min_element(input.begin(), input.end());
}

// The sum of the elements; std::out_of_range for an empty list.
template <typename T>
T QVSum(const std::vector<T>& input) {
    if (input.empty()) throw std::out_of_range("QVSum: the list is empty");
    T sum{};
    for (const T& element : input) sum += element;
    return sum;
}
// Floats: NaN for an empty list. Integers: the quotient rounded toward zero; an empty list raises
// std::domain_error (division by zero).
template <typename T>
    requires std::is_arithmetic_v<T>
T QVAverage(const std::vector<T>& input) {
    if constexpr (std::is_integral_v<T>) {
        if (input.empty()) throw std::domain_error("QVAverage: division by zero");
        return static_cast<T>(QVSum(input) / static_cast<T>(input.size()));
    } else {
        if (input.empty()) return std::numeric_limits<T>::quiet_NaN();
        return QVSum(input) / static_cast<T>(input.size());
    }
}

// A fold from the right: formula(a, formula(b, c)) for a, b, c; one element gives itself;
// an empty list raises QVLinqListNotLongEnoughException.
template <typename T, typename Formula>
T QVAggregate(const std::vector<T>& input, Formula formula) {
    if (input.empty()) throw QVLinqListNotLongEnoughException();
    T result = input.back();
    for (auto i = input.size() - 1; i-- > 0;) result = formula(input[i], result);
    return result;
}
template <typename T, typename Formula>
T QVZip(const std::vector<T>& input, Formula formula) { return QVAggregate(input, formula); }
// The texts joined with the delimiter (QVAggregate, so an empty list raises).
std::string QVJoinStrings(const std::vector<std::string>& input, const std::string& delimiter);

template <typename T>
std::vector<T> QVReverse(const std::vector<T>& input) { return std::vector<T>(input.rbegin(), input.rend()); }
// The first `number` elements (none for 0 or less).
template <typename T>
std::vector<T> QVTake(const std::vector<T>& input, int number) {
    const auto count = std::min(input.size(), static_cast<std::size_t>(std::max(number, 0)));
    return std::vector<T>(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(count));
}
// The elements from position `number` on (all of them for 0 or less).
template <typename T>
std::vector<T> QVSkip(const std::vector<T>& input, int number) {
    const auto start = std::min(input.size(), static_cast<std::size_t>(std::max(number, 0)));
    return std::vector<T>(input.begin() + static_cast<std::ptrdiff_t>(start), input.end());
}
template <typename T, typename Condition>
std::vector<T> QVTakeWhile(const std::vector<T>& input, Condition condition) {
    return std::vector<T>(input.begin(), std::find_if_not(input.begin(), input.end(), condition));
}
template <typename T, typename Condition>
std::vector<T> QVSkipWhile(const std::vector<T>& input, Condition condition) {
    return std::vector<T>(std::find_if_not(input.begin(), input.end(), condition), input.end());
}

// A copy sorted ascending by selector(x); equal keys may change order.
template <typename T, typename Selector>
std::vector<T> OrderBy(const std::vector<T>& input, Selector selector) {
    std::vector<T> sorted = input;
    std::sort(sorted.begin(), sorted.end(), [&](const T& a, const T& b) { return selector(a) < selector(b); });
    return sorted;
}
// Each key grouping(x) with its elements in input order; keys in order of first appearance.
template <typename T, typename Grouping>
auto QVGroupBy(const std::vector<T>& input, Grouping grouping) {
    QVOrderedMap<std::decay_t<std::invoke_result_t<Grouping&, const T&>>, std::vector<T>> groups;
    for (const T& element : input) groups[grouping(element)].push_back(element);
    return groups;
}
// The elements gathered by key, groups in order of first appearance.
template <typename T, typename KeySelector>
std::vector<T> QVThenBy(const std::vector<T>& input, KeySelector keySelector) {
    std::vector<T> gathered;
    for (const auto& [key, group] : QVGroupBy(input, keySelector)) {
        for (const T& element : OrderBy(group, keySelector)) gathered.push_back(element);
    }
    return gathered;
}

}  // namespace QV::Core::QVLinq
