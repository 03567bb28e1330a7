#pragma once
// Writes input scripts (engine/input/input_script.h) for runs of the binary: touches on screen
// pixels, taps, key presses, and laps of the field's corners that keep the player's body out of the enemy's way.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace zarvo::e2e {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// Screen pixels of a playfield point (100 pixels a world unit, the origin mid-screen).
inline Point OnScreen(float worldX, float worldY) { return {540.0f + 100.0f * worldX, 960.0f - 100.0f * worldY}; }

inline const Point kPlayerStart = OnScreen(0.0f, -6.0f);
inline constexpr Point kContinueButton{540.0f, 1290.0f};
// The game-over menu's play, 580 below the centre; the revive offer's "no, thanks" covers it too.
inline constexpr Point kPlayButton{540.0f, 1540.0f};

// An input script: the finger goes down, runs round the field's corners at a steady speed
// (from any point of the field one corner is out of the tutorial's reach), and taps buttons.
class Script {
public:
    void Down(int frame, Point at) {
        Line(frame, "down", at);
        finger_ = at;
        frame_ = frame;
    }
    void Move(int frame, Point at) {
        Line(frame_ = frame, "move", at);
        finger_ = at;
    }
    void Up(int frame) { Line(frame_ = frame, "up", finger_); }
    void Tap(int frame, Point at) {
        Down(frame, at);
        Up(frame + 2);
    }
    // A key pressed at `frame` and let go two frames later (named as in scripts: "down", "enter" ...).
    void Press(int frame, const char* key) {
        text_ << frame << " key " << key << " down\n" << frame + 2 << " key " << key << " up\n";
        frame_ = frame + 2;
    }
    // Laps of the field's corners from frame `from` up to frame `until`.
    void RunRound(int from, int until) {
        const Point corners[] = {OnScreen(-4.6f, -8.8f), OnScreen(-4.6f, 8.8f), OnScreen(4.6f, 8.8f),
                                 OnScreen(4.6f, -8.8f)};
        constexpr float kPixelsPerFrame = 12.0f;
        frame_ = from;
        for (;;) {
            for (const Point corner : corners) {
                const Point start = finger_;
                const float dx = corner.x - start.x;
                const float dy = corner.y - start.y;
                const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / kPixelsPerFrame)));
                for (int i = 1; i <= steps; ++i) {
                    if (++frame_ > until) return;
                    const float t = static_cast<float>(i) / static_cast<float>(steps);
                    Line(frame_, "move", {start.x + dx * t, start.y + dy * t});
                }
                finger_ = corner;
            }
        }
    }
    int LastFrame() const { return frame_; }
    std::string Text() const { return text_.str(); }

private:
    void Line(int frame, const char* kind, Point at) {
        text_ << frame << ' ' << kind << ' ' << std::lround(at.x) << ' ' << std::lround(at.y) << '\n';
    }
    std::ostringstream text_;
    Point finger_;
    int frame_ = 0;
};

}  // namespace zarvo::e2e
