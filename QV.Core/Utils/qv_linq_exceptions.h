#pragma once
// The errors of QVLinq.

#include <stdexcept>

namespace QV::Core {

// Raised by QVAggregate (and so QVJoinStrings) for an empty list.
class QVLinqListNotLongEnoughException : public std::runtime_error {
public:
    QVLinqListNotLongEnoughException();
};

// Kept for callers that report several matches themselves; QVSingleOrDefault does not raise it.
class QVLinqNotSingleException : public std::runtime_error {
public:
    QVLinqNotSingleException();
};

}  // namespace QV::Core
