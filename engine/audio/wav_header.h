#pragma once
// What a WAV file's header claims: libsndfile trims the length of a cut WAV to what is there, so the
// cut goes unnoticed unless the data chunk's own size is read.

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// The sample frames a RIFF WAV's data chunk claims, from the file's first bytes (head) and its
// whole size; nothing when head is no WAV, claims no definite length (a stream's 0 or 0xFFFFFFFF)
// or claims no more than the file holds.
std::optional<std::int64_t> CutWavClaimedFrames(std::span<const std::uint8_t> head, std::uint64_t fileSize);

}  // namespace engine
