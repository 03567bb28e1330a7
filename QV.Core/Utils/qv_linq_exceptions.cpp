/*
 * Fixes the message each error carries, so throwing code passes no text and what() reads the same
 * everywhere.
 */
#include "QV.Core/Utils/qv_linq_exceptions.h"

namespace QV::Core {

QVLinqListNotLongEnoughException::QVLinqListNotLongEnoughException()
    : std::runtime_error("List not long enough to aggregate! Use list of 2 or more items!") {}

QVLinqNotSingleException::QVLinqNotSingleException() : std::runtime_error("Multiple results in SingleOrDefault!") {}

}  // namespace QV::Core
