/*
 * Joins texts by folding from the right, so a single text returns without a delimiter.
 */
#include "QV.Core/Utils/qv_linq.h"

namespace QV::Core::QVLinq {

std::string QVJoinStrings(const std::vector<std::string>& input, const std::string& delimiter) {
    return QVAggregate(input, [&](const std::string& a, const std::string& b) { return a + delimiter + b; });
}

}  // namespace QV::Core::QVLinq
