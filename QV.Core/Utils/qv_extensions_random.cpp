#include "QV.Core/Utils/qv_extensions_random.h"

namespace QV::Core::QVExtensions {

MicrosoftRNG& SharedRng() {
    static MicrosoftRNG rng;
    return rng;
}

}  // namespace QV::Core::QVExtensions
