#include "QV.Core/Utils/qv_extensions_collections.h"

#include <cmath>

namespace QV::Core::QVExtensions {

float Distance(float f1, float f2) { return std::fabs(f1 - f2); }

int GreatestCommonDivider(int a, int b) {
    while (b != 0) {
        // x % -1 is 0, but INT_MIN % -1 overflows in C++; answer it without dividing.
        const int remainder = b == -1 ? 0 : a % b;
        a = b;
        b = remainder;
    }
    return a;
}

}  // namespace QV::Core::QVExtensions
