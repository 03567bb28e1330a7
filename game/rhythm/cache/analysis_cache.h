#pragma once
// The analysis cache: one file per clip name, "<clip name>.rthm", in the persistent data folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/rhythm/cache/song_data.h"

namespace MX::Rhythm {

// The cache file of a clip. Path separators, NUL and control characters of the name become '_', so the
// file always lies directly inside folder ("a/b" is "a_b.rthm"). A name too long for the file system
// (with room for the temporary file of a write) is cut and followed by "~" and the hash of the whole.
std::filesystem::path CachePath(const std::filesystem::path& folder, std::string_view clipName);

// Writes the record as its clip's cache file in folder (made when missing): a temporary file beside it,
// renamed over the old one, so a failed write leaves the old file whole (temporary files that earlier
// interrupted writes left are removed first). False with the reason in error.
bool Serialize(const SongData& data, const std::filesystem::path& folder, std::string& error);

// The record stored for the clip name; nothing when there is no file (problem empty) or when it cannot be
// read or is not a whole, consistent record of this program (the reason in problem).
std::optional<SongData> Deserialize(const std::filesystem::path& folder, std::string_view clipName,
                                    std::string& problem);

}  // namespace MX::Rhythm
