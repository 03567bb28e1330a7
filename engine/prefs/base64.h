#pragma once
// Standard base64 (RFC 4648, with padding), used to store bytes that are not UTF-8 text.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string EncodeBase64(std::string_view bytes);
// The decoded bytes, or nothing when `text` is not canonical padded base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace engine
