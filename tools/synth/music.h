#pragma once
// The game's music: seamless loops of 30-60 s, a drum pattern under a bass line, a chord pad and an
// arpeggio that comes in and out over three sections. Two day tracks (major, brighter) and two night
// tracks (minor, slower).

#include <vector>

#include "tools/synth/effects.h"

namespace synth {

std::vector<Clip> Music();

}  // namespace synth
