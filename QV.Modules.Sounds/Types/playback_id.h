#pragma once
// The id of one sound playback: 128 bits, fresh for every play request. The all-zero id (the empty id)
// means that nothing was played.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace QV::Modules::Sounds {

struct PlaybackId {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    // A new id, never empty and never repeated within the process. It draws nothing from the engine's
    // random source, so playing sounds leaves seeded gameplay unchanged.
    static PlaybackId New();
    bool IsEmpty() const { return high == 0 && low == 0; }
    friend bool operator==(const PlaybackId&, const PlaybackId&) = default;
};

}  // namespace QV::Modules::Sounds

template <>
struct std::hash<QV::Modules::Sounds::PlaybackId> {
    std::size_t operator()(const QV::Modules::Sounds::PlaybackId& id) const { return id.high ^ (id.low * 0x9E3779B97F4A7C15ull); }
};
