/*
 * Raises the error that Combine ends in when an operand or the result does not fit.
 */
#include "QV.Core/Utils/qv_extensions_enums.h"

#include "engine/core/type_name.h"

namespace QV::Core::QVExtensions::detail {

void ThrowEnumError(const char* before, const std::type_info& enumeration) {
    throw std::invalid_argument(std::string(before) + "'" + engine::ShortTypeName(enumeration) + "'.");
}

}  // namespace QV::Core::QVExtensions::detail
