#pragma once
// The game's sound effects, each a recipe of tones and noise, by clip name.

#include <string>
#include <vector>

#include "tools/synth/synth.h"

namespace synth {

struct Clip {
    std::string name;  // file stem, as the sounds module asset names it
    Signal samples;
};

std::vector<Clip> Effects();

}  // namespace synth
