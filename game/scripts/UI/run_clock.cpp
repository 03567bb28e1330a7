/*
 * Steps the timer first and then derives the score or the clip progress from the value just
 * stored, so both results already include this frame. HeadStart stands apart and reads no game
 * state.
 */
#include "game/scripts/UI/run_clock.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"

namespace MX::Scripts::UI {

namespace {
constexpr float kTutorialSlowdown = 20.0f;
}

// Widening to double comes before the scaling by ten, so a midpoint stays exact: 0.25 becomes 2.5,
// then 2, then 0.2.
float RoundToTenth(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10.0) / 10.0); }

void AdvanceRunClock(float scaledDelta, Game::IGameData& game, MusicMode::IMusicModeData& musicData,
                     MusicMode::IMusicModeCommand& musicCommand) {
    // The timer feeds back into itself, so a single NaN or infinite delta would spoil it for the
    // rest of the run.
    if (!game.TimerIsRunning() || !std::isfinite(scaledDelta)) return;
    game.SetTimer(game.Timer() + (game.TutorialIsRunning() ? scaledDelta / kTutorialSlowdown : scaledDelta));
    if (game.CurrentGameModeType() == Game::GameModeTypes::Endless) {
        game.SetScore(RoundToTenth(game.Timer()) * (game.X2Enabled() ? 2.0f : 1.0f));
        return;
    }
    const auto clip = musicData.CurrentAudioClip();
    if (!clip) return;
    const double length = clip->LengthSeconds();
    // The negated comparison also turns away a NaN length, which `length <= 0.0` would let through
    // to the division.
    if (!(length > 0.0) || !std::isfinite(length)) return;
    const float progress = RoundToTenth(static_cast<float>(game.Timer() / length * 100.0));
    if (!std::isfinite(progress)) return;
    game.SetMusicModeScore(progress);
    musicCommand.UpdateCurrentTrackProgress(progress);
}

float HeadStart(float bestScore) {
    // For 57.3 the half is 28.65, which rounds to 29, then 2.9 rounds to 3 and gives 30.
    const double half = std::nearbyint(static_cast<double>(bestScore) * 0.5);
    const double tens = std::nearbyint(half / 10.0) * 10.0;
    return static_cast<float>(std::max(tens, 10.0));
}

}  // namespace MX::Scripts::UI
