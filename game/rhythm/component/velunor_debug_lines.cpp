// The analysis drawn as lines over the screen: one strip per band (its smoothed energy, the average
// line through it and its onsets) and the beats across all of them, over the frames around the
// playback position.

#include <algorithm>
#include <array>
#include <span>

#include "engine/render/debug_lines.h"
#include "engine/scene/world.h"
#include "game/rhythm/component/velunor.h"

namespace MX::Rhythm {
namespace {

// The window opens 60 frames behind the playback position and spans 200 frame steps across the
// 1080 units of width, so one frame is 5.4 units wide.
constexpr int kFramesBefore = 60;
constexpr int kFramesShown = 200;
constexpr float kScreenWidth = 1080.0f;
// Strip bottoms follow every 200 units, at 1080, 1280, 1480 and 1680, and the beat lines run from
// 1080 up to 1880.
constexpr float kFirstStripBottom = 1080.0f;
constexpr float kStripHeight = 180.0f;
constexpr float kStripGap = 20.0f;
// Seen on the day theme's light ground and the night theme's dark one alike.
constexpr engine::Color kBeat{1.0f, 0.6f, 0.1f, 1.0f};
constexpr engine::Color kNow{0.5f, 0.5f, 0.5f, 1.0f};

struct Window {
    int first;
    int last;  // inclusive
    // Maps the first frame to 0 and first + 200 to 1080; with first = 440, frame 540 lands on 540.
    float X(int frame) const { return static_cast<float>(frame - first) * kScreenWidth / kFramesShown; }
};

// The floor of 1e-6 keeps callers from dividing by zero when a band is silent throughout the
// window. Both ends of the window must be valid indices into values.
float Highest(std::span<const float> values, const Window& window) {
    float highest = 1e-6f;
    for (int f = window.first; f <= window.last; ++f) highest = std::max(highest, values[static_cast<std::size_t>(f)]);
    return highest;
}

void DrawCurve(engine::DebugLines& lines, std::span<const float> values, const Window& window, float bottom,
               float scale, engine::Color color) {
    // Each step joins f to f + 1, so the loop stops before last; a window of one frame draws no
    // curve.
    for (int f = window.first; f < window.last; ++f) {
        const float from = values[static_cast<std::size_t>(f)];
        const float to = values[static_cast<std::size_t>(f + 1)];
        lines.Add({window.X(f), bottom + from * scale}, {window.X(f + 1), bottom + to * scale}, color);
    }
}

void DrawBand(engine::DebugLines& lines, const AnalysisData& band, const Window& window, float bottom,
              engine::Color color) {
    lines.Add({0.0f, bottom}, {kScreenWidth, bottom}, {color.r, color.g, color.b, 0.3f});
    const float scale = kStripHeight / Highest(band.magnitudeSmooth(), window);
    DrawCurve(lines, band.magnitudeSmooth(), window, bottom, scale, color);
    // The average shares the scale of the smoothed energy, so that where the two lines cross on
    // screen they also cross in the data.
    DrawCurve(lines, band.magnitudeAvg(), window, bottom, scale, {color.r, color.g, color.b, 0.45f});
    // Onsets get a scale of their own from the flux, since its size is unrelated to that of the
    // energy. A negative strength is drawn with no height instead of reaching below the strip.
    const float onsetScale = kStripHeight / Highest(band.flux(), window);
    for (int f = window.first; f <= window.last; ++f) {
        if (const auto onset = band.GetOnset(f)) {
            lines.Add({window.X(f), bottom}, {window.X(f), bottom + std::max(0.0f, onset->strength) * onsetScale},
                      {color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1.0f});
        }
    }
}

}  // namespace

void Velunor::DrawDebugLines() const {
    if (!songLoaded_ || totalFrames_ < 2) return;
    // At frame 500 of 1000 the window is 440 to 640; at frame 20 it starts at 0, and at frame 990
    // it is 930 to 999, which leaves the right of the screen empty.
    const int first = std::clamp(currentFrame_ - kFramesBefore, 0, totalFrames_ - 1);
    const Window window{first, std::min(first + kFramesShown, totalFrames_ - 1)};
    auto& lines = engine::World::Current().Service<engine::DebugLines>();
    const std::array<const AnalysisData*, 4> bands = {&low(), &mid(), &high(), &all()};
    const std::array<engine::Color, 4> colors = {
        engine::Color{1.0f, 0.35f, 0.35f, 1.0f}, engine::Color{0.4f, 1.0f, 0.5f, 1.0f},
        engine::Color{0.4f, 0.7f, 1.0f, 1.0f}, engine::Color{0.85f, 0.6f, 1.0f, 1.0f}};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        DrawBand(lines, *bands[i], window, kFirstStripBottom + static_cast<float>(i) * (kStripHeight + kStripGap),
                 colors[i]);
    }
    const float top = kFirstStripBottom + 4.0f * (kStripHeight + kStripGap);
    for (const auto& [frame, beat] : beats()) {
        if (frame < window.first || frame > window.last) continue;
        lines.Add({window.X(frame), kFirstStripBottom}, {window.X(frame), top}, kBeat);
    }
    // The fraction of the current frame is added so that the line glides between frames instead of
    // jumping 5.4 units at a time.
    const float now = window.X(currentFrame_) + interpolation_ * kScreenWidth / kFramesShown;
    lines.Add({now, kFirstStripBottom - 20.0f}, {now, top}, kNow);
}

}  // namespace MX::Rhythm
