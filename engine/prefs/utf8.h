#pragma once
// UTF-8 well-formedness, as the JSON writer demands it of every string it writes.

#include <string_view>

namespace engine {

// True when `text` is well-formed UTF-8: no overlong forms, no surrogates, nothing past
// U+10FFFF, no truncated sequence. U+0000 is allowed.
bool IsValidUtf8(std::string_view text);

}  // namespace engine
