#pragma once
// Keys, touches and the mouse as the game reads them, per frame. The platform layer (or a test)
// reports events as they come; the frame loop calls BeginFrame before each frame, which turns
// what was reported into this frame's state, so "down" and "up" last exactly one frame.
//
// Touches: the left mouse button is touch kMouseTouchId (0), fingers are 1 and up. Positions
// are logical screen pixels, y up from the bottom-left. A touch changes phase at most once per
// frame: a press and release reported between two frames show as Began, then Ended a frame later.
// Reports keep their order across a frame: a press reported after a key went down or up (both
// between the same two frames) begins a frame after the key shows, so that what the key does (the
// back key closing a menu) has happened when the press is aimed.
// The mouse wheel counts notches (positive turned away from the player: up), summed over a frame.
// The vertical axis runs from -1 (down) to 1 (up): the arrow keys while held, else a game
// controller's stick (see GameControllers, which also reports its pad and buttons as keys).

#include <vector>

#include "engine/core/vector.h"

namespace engine {

// Escape is the back key; Enter picks what is selected.
enum class KeyCode { Escape, Space, Up, Down, Enter };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    float pressure = 1.0f;
};

inline constexpr int kMouseTouchId = 0;

class Input {
public:
    // True during the frame in which the key went down (Escape is the back key).
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    // True during the frame in which the key came back up.
    static bool GetKeyUp(KeyCode key);

    // This frame's touches, in the order they began; ended ones are gone the frame after.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    // The touch at `index` in Touches(); a default touch when out of range.
    static Touch GetTouch(int index);

    // The last reported mouse position, and whether a mouse has reported any.
    static Vector2 MousePosition();
    static bool MousePresent();
    // The wheel's turn during this frame, in notches; 0 in the frames it was still.
    static float MouseWheel();
    // Up arrow held: 1, down arrow: -1 (both or neither: the controller's axis).
    static float VerticalAxis();

    static void ReportKey(KeyCode key, bool down);
    // Began, Moved, Ended or Canceled (Stationary is the engine's own). A Moved, Ended or Canceled
    // for a touch that is not down is dropped.
    static void ReportTouch(int fingerId, TouchPhase phase, Vector2 position, float pressure = 1.0f);
    static void ReportMousePosition(Vector2 position);
    static void ReportMouseWheel(float notches);
    // A game controller's vertical axis, up positive, clamped to [-1, 1]; 0 when let go or unplugged.
    static void ReportControllerAxis(float vertical);
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
