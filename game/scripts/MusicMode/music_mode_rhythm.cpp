/*
 * Turns a song's onsets and low-band energy into the enemy's speed, and its tempo and the palette
 * into colour changes. EnemySpeedRule remembers between calls how far it has scanned and which
 * lines are pending, so Update expects playback to move forward and Reset has to come before each
 * new run. The free functions keep no state.
 */
#include "game/scripts/MusicMode/music_mode_rhythm.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace MX::Scripts::MusicMode {
namespace {

constexpr float kLowThreshold = 0.25f;
constexpr float kMidThreshold = 0.2f;
constexpr float kMidWeight = 0.7f;
constexpr float kHighThreshold = 0.1f;
constexpr float kEnergyWeight = 0.2f;
constexpr float kEnergyRange = 700.0f;
constexpr float kSpeedThreshold = 0.25f;
constexpr float kTempolessInterval = 2.0f;
// Palette colours are about 0.45 apart or more; a player tinted near one still reads as its own.
constexpr float kMinColorDistance = 0.3f;

// The smoothed value at frame, 0 where the analysis has none (yet).
float EnergyAt(std::span<const float> energy, int frame) {
    return frame >= 0 && frame < static_cast<int>(energy.size()) ? energy[static_cast<std::size_t>(frame)] : 0.0f;
}

}  // namespace

void EnemySpeedRule::Reset() {
    lines_.clear();
    lastFrame_ = 0;
}

void EnemySpeedRule::Scan(const SongRhythm& song) {
    // From a reset at frame 0 this scans frames 1 to 99; at frame 1 it adds only frame 100, so no
    // onset is entered twice.
    for (int f = lastFrame_ + 1; f < song.currentFrame + kLookAhead && f <= song.totalFrames - 1; ++f) {
        if (auto onset = song.low.GetOnset(f); onset && onset->strength > kLowThreshold) {
            lines_.push_back({f, Rhythm::OnsetType::Low, onset->strength});
        }
        // The threshold is tested on the raw strength and the weight applies only to what is kept:
        // 0.3 passes and is stored as 0.21.
        if (auto onset = song.mid.GetOnset(f); onset && onset->strength > kMidThreshold) {
            lines_.push_back({f, Rhythm::OnsetType::Mid, onset->strength * kMidWeight});
        }
        if (auto onset = song.high.GetOnset(f); onset && onset->strength > kHighThreshold) {
            lines_.push_back({f, Rhythm::OnsetType::High, onset->strength});
        }
        lastFrame_ = f;
    }
}

std::optional<float> EnemySpeedRule::Update(const SongRhythm& song) {
    Scan(song);
    const std::span<const float> energy = song.low.magnitudeSmooth();
    const float now = EnergyAt(energy, song.currentFrame);
    std::optional<float> speed;
    for (const Line& line : lines_) {
        float ahead = 0.0f;
        for (int f = song.currentFrame; f < line.frame; ++f) ahead += EnergyAt(energy, f);
        // With a sum of 1500, energy 10 now and interpolation 0.5, e is 1 + 300 - 1 = 300, v about
        // 0.43 and the speed about 7.7.
        const float e = 1.0f + kEnergyWeight * ahead - kEnergyWeight * now * song.interpolation;
        const float v = std::clamp(e / kEnergyRange, 0.0f, 1.0f);
        // Lines are stored in frame order, so the last one to pass is the furthest ahead.
        if (v > kSpeedThreshold) speed = v * kMaxSpeed;
    }
    std::erase_if(lines_, [&](const Line& line) { return line.frame <= song.currentFrame; });
    return speed;
}

float ColorSwitchInterval(float bpm) {
    if (!std::isfinite(bpm) || bpm <= 0.0f) return kTempolessInterval;
    return bpm / 60.0f;
}

std::vector<engine::Color> TempoColors(const std::vector<engine::Color>& palette, engine::Color player) {
    std::vector<engine::Color> apart;
    std::copy_if(palette.begin(), palette.end(), std::back_inserter(apart), [&](const engine::Color& color) {
        // Alpha does not count. Beside a player of (1, 0, 0), the colour (1, 0.2, 0.2) is about
        // 0.28 away and is left out.
        return std::hypot(color.r - player.r, color.g - player.g, color.b - player.b) > kMinColorDistance;
    });
    return apart;
}

}  // namespace MX::Scripts::MusicMode
