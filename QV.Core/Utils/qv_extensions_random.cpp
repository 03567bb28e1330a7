#include "QV.Core/Utils/qv_extensions_random.h"

#include "engine/core/random.h"

namespace QV::Core::QVExtensions {

MicrosoftRNG& SharedRng() {
    static MicrosoftRNG rng;
    static std::uint64_t seededAt = engine::Random::Reseeds();
    if (seededAt != engine::Random::Reseeds()) {
        // The engine's source was seeded again: follow it, so that one seed replays every draw.
        seededAt = engine::Random::Reseeds();
        rng = MicrosoftRNG();
    }
    return rng;
}

}  // namespace QV::Core::QVExtensions
