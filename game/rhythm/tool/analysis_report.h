#pragma once
// What zarvo-analyze prints of a finished analysis: the frame count, the final tempo, the beat frames,
// the onsets of each standard band and the changes, as text or as JSON.

#include <ostream>

#include "game/rhythm/analysis/frame_analyzer.h"

namespace MX::Rhythm {

// Tempo of the last beat; 0 without beats.
float FinalBpm(const BeatTracker& tracker);

void PrintText(std::ostream& out, const FrameAnalyzer& analyzer);
void PrintJson(std::ostream& out, const FrameAnalyzer& analyzer);

}  // namespace MX::Rhythm
