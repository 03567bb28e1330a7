#pragma once
// Reads what can still be read of a damaged JSON text: one cut short at its end, or holding a
// value the parser refuses (a number past double range, a bad escape, a stray byte). Used where
// a damaged store must keep its readable entries instead of losing them all to one bad byte.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct SalvagedJson {
    // What could be read. An unreadable member of an object is left out; an unreadable element
    // of an array stays as a discarded value (is_discarded()), so the others keep their places.
    // Discarded as a whole when not even the outermost value could be begun.
    nlohmann::ordered_json value;
    // One line per unreadable piece, named by its JSON pointer: "/entries/3: cut short". Empty
    // when the text parses whole.
    std::vector<std::string> damage;
};

// Parses `text` whole; where that fails, parses each member and element on its own, at every
// depth, so that only the pieces that hold the damage are lost. Linear in the text's length
// times its depth. Never throws.
SalvagedJson ParseSalvaging(std::string_view text);

}  // namespace engine
