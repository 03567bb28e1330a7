#pragma once
// The identity of a song: the MD5 digest of its title's UTF-8 bytes, as 32 lowercase hex digits.
// The importers name saved tracks (and the files the music-library import keeps) by it, so the
// same title always yields the same track.

#include <string>
#include <string_view>

namespace MX::Scripts::MusicMode {

// 32 lowercase hexadecimal digits for any text, the empty text included.
std::string MD5Hash(std::string_view input);

}  // namespace MX::Scripts::MusicMode
