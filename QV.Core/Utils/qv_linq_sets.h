#pragma once
// QVLinq set and pairing operations over lists (included by qv_linq.h). Elements compare with ==.

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace QV::Core::QVLinq {

namespace detail {
template <typename T>
bool Contains(const std::vector<T>& list, const T& element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}
}  // namespace detail

template <typename T>
std::vector<T> QVConcat(const std::vector<T>& input, const std::vector<T>& new_list) {
    std::vector<T> joined = input;
    joined.insert(joined.end(), new_list.begin(), new_list.end());
    return joined;
}
// A copy of `input`, then each element of `new_list` the growing result does not yet hold.
template <typename T>
std::vector<T> QVUnion(const std::vector<T>& input, const std::vector<T>& new_list) {
    std::vector<T> united = input;
    for (const T& element : new_list) {
        if (!detail::Contains(united, element)) united.push_back(element);
    }
    return united;
}
// The first occurrence of each element, in order.
template <typename T>
std::vector<T> QVDistinct(const std::vector<T>& input) { return QVUnion(std::vector<T>{}, input); }
// A copy of `input` without, for each element of `new_list` in turn, the first equal one still present.
template <typename T>
std::vector<T> QVExcept(const std::vector<T>& input, const std::vector<T>& new_list) {
    std::vector<T> remaining = input;
    for (const T& element : new_list) {
        const auto found = std::find(remaining.begin(), remaining.end(), element);
        if (found != remaining.end()) remaining.erase(found);
    }
    return remaining;
}
// The elements of `new_list`, in order and with repeats, that `input` contains.
template <typename T>
std::vector<T> QVIntersect(const std::vector<T>& input, const std::vector<T>& new_list) {
    std::vector<T> common;
    for (const T& element : new_list) {
        if (detail::Contains(input, element)) common.push_back(element);
    }
    return common;
}
// groupFormula(keyFormula(input[i]), valueFormula(second[i])) for each position both lists have.
template <typename T, typename U, typename KeyFormula, typename ValueFormula, typename GroupFormula>
auto QVJoin(const std::vector<T>& input, const std::vector<U>& second, KeyFormula keyFormula, ValueFormula valueFormula,
            GroupFormula groupFormula) {
    using Result = std::decay_t<decltype(groupFormula(keyFormula(input[0]), valueFormula(second[0])))>;
    std::vector<Result> joined;
    for (std::size_t i = 0; i < std::min(input.size(), second.size()); ++i) {
        joined.push_back(groupFormula(keyFormula(input[i]), valueFormula(second[i])));
    }
    return joined;
}

}  // namespace QV::Core::QVLinq
