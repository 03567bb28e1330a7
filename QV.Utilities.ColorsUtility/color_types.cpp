/*
 * Gives a Range index access and a checked conversion from a span of integers.
 */
#include "QV.Utilities.ColorsUtility/color_types.h"

#include <stdexcept>
#include <string>

namespace QV::Utilities::ColorsUtility {

int& Range::operator[](int index) {
    if (index == 0) return Lower;
    if (index == 1) return Upper;
    throw std::out_of_range("Range index " + std::to_string(index) + " is neither 0 nor 1");
}

// The cast only reuses the index check above; the value is returned by copy.
int Range::operator[](int index) const { return const_cast<Range&>(*this)[index]; }

std::optional<Range> Range::ToRange(std::span<const int> pair) {
    if (pair.size() < 2) return std::nullopt;
    // Further elements are ignored and the order is not checked: {30, 10, 5} gives Lower 30 and
    // Upper 10.
    return Range{pair[0], pair[1]};
}

}  // namespace QV::Utilities::ColorsUtility
