#pragma once
// How a song drives the enemy in music mode, apart from any scene object so it can be tested on a
// hand-filled analysis.
//
// Speed: the onsets of the coming 100 frames are kept as pending lines (low stronger than 0.25, mid
// stronger than 0.2 at 0.7 of its strength, high stronger than 0.1). Each frame every pending line is
// weighed by the low band's smoothed energy from the playback frame up to (not including) the line's
// frame: e = 1 + 0.2 x that sum - 0.2 x energy(now) x interpolation, v = e / 700 clamped to 0 .. 1,
// and a line with v above 0.25 sets the speed v x 18; the last such line wins. Lines at or behind the
// playback frame are then dropped. Without a passing line the speed is kept.
//
// Colour: the enemy colour changes every tempo / 60 seconds; a song without a tempo waits 2 s. It
// takes only palette colours that stand clear of the player's (more than 0.3 apart in RGB), so the
// two rings never look alike.

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "game/rhythm/analysis/analysis_data.h"
#include "game/rhythm/analysis/onset.h"

namespace MX::Scripts::MusicMode {

// The analysis as the speed rule reads it.
struct SongRhythm {
    const Rhythm::AnalysisData& low;
    const Rhythm::AnalysisData& mid;
    const Rhythm::AnalysisData& high;
    int currentFrame = 0;
    int totalFrames = 0;
    float interpolation = 0.0f;  // 0 .. 1 between currentFrame and the next
};

class EnemySpeedRule {
public:
    static constexpr int kLookAhead = 100;
    static constexpr float kMaxSpeed = 18.0f;

    struct Line {
        int frame = 0;
        Rhythm::OnsetType type = Rhythm::OnsetType::Low;
        float strength = 0.0f;
    };

    // A new run: no pending lines, scanning from frame 1.
    void Reset();
    // Scans the frames newly inside the look-ahead and weighs the pending lines; the speed the enemy
    // takes, or nothing to keep its speed.
    std::optional<float> Update(const SongRhythm& song);

    const std::vector<Line>& lines() const { return lines_; }

private:
    void Scan(const SongRhythm& song);

    std::vector<Line> lines_;
    int lastFrame_ = 0;
};

// Seconds between two enemy colour changes for a tempo in beats per minute.
float ColorSwitchInterval(float bpm);

// The palette's colours the enemy may take beside a player of colour `player`, in palette order;
// empty when every colour is too close to the player's.
std::vector<engine::Color> TempoColors(const std::vector<engine::Color>& palette, engine::Color player);

}  // namespace MX::Scripts::MusicMode
