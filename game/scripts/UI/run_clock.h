#pragma once
// The run clock: play time that the game menu advances each frame of a running run, and the
// score or music-mode progress derived from it. The score is recomputed from the timer every
// frame, never accumulated, so a change of the timer (a rocket hit, a head start) shows at once.

#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/MusicMode/music_mode_interfaces.h"

namespace MX::Scripts::UI {

// One frame of `scaledDelta` seconds while the timer runs: the timer grows by the delta (a
// twentieth of it during the tutorial); endless mode sets the score (the timer to one decimal,
// doubled with X2), music mode the progress through the current clip in percent. A clip of no
// length, or a progress that is not a finite number, writes nothing.
void AdvanceRunClock(float scaledDelta, Game::IGameData& game, MusicMode::IMusicModeData& musicData,
                     MusicMode::IMusicModeCommand& musicCommand);

// A gift's head start for a best score: half of it, to the nearest ten, at least 10 (midpoints
// to even at both steps: 57.3 gives 30, 50 gives 20, anything up to 29 gives 10).
float HeadStart(float bestScore);

// `value` to one decimal, midpoints to even.
float RoundToTenth(float value);

}  // namespace MX::Scripts::UI
