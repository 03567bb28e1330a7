#pragma once
// The cache file's bytes: "RTHM", a version, then the record's members in order (the bands with their
// name, four value lists and onsets; the beats; the changes; the song's name; its length; the fingerprint:
// sample rate, channels, sample frames, sample hash; the file: its size, modification time and hash), every number little-endian, counts before their
// lists, and last the FNV-1a hash of every byte before it as the record's checksum.
//
// Reading trusts nothing: a checksum that does not match (a flipped bit), a foreign or older file, one cut short or with bytes after the record, a count
// larger than the bytes left, a list whose size is not the length, a frame outside the song, entries out
// of order or repeated, two bands of one name, or a value that is not finite, is no record at all.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/rhythm/cache/song_data.h"

namespace MX::Rhythm {

// 1 had no fingerprint and no checksum, 2 no file identity.
inline constexpr std::uint32_t kSongDataVersion = 3;

std::string EncodeSongData(const SongData& data);
// The record, or nothing when the bytes are not a whole, consistent record of this version.
std::optional<SongData> DecodeSongData(std::span<const std::uint8_t> bytes);

}  // namespace MX::Rhythm
