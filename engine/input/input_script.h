#pragma once
// Scripted touches and keys for unattended runs (`zarvo --input FILE`). A script is plain text,
// one event per line; blank lines and lines starting with '#' are skipped:
//
//   FRAME down X Y          the finger (mouse button) goes down at X, Y
//   FRAME move X Y          the finger (or the mouse, when up) moves to X, Y
//   FRAME up X Y            the finger is lifted at X, Y
//   FRAME key NAME down|up  a key goes down or up; NAME is escape (the back key), space,
//                           up or down (the arrows) or enter
//   FRAME wheel DY          the mouse wheel turns DY notches where the mouse is (up is positive)
//
// FRAME counts from 1 (the first frame the game makes); events of one frame keep their order and
// are reported just before that frame reads its input. X and Y are logical pixels of the
// 1080x1920 screen from its top-left corner, as read off a screenshot. The finger is the mouse
// touch, so desktop code that follows the mouse sees the same position.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"
#include "engine/input/input.h"

namespace engine {

struct ScriptedEvent {
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Wheel };
    std::uint64_t frame = 1;
    Kind kind = Kind::Down;
    Vector2 position;  // screen pixels from the top-left (touches)
    KeyCode key = KeyCode::Escape;
    float notches = 0.0f;  // the wheel's turn
};

class InputScript {
public:
    // The script in `text`, or nullopt with `error` naming the first bad line ("line 3: ...").
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    // The script in `path` (a regular file of at most 16 MB), or nullopt with `error` set.
    static std::optional<InputScript> Load(const std::string& path, std::string& error);

    const std::vector<ScriptedEvent>& Events() const { return events_; }
    // Reports the events of `frame` to Input, flipping y over a screen of `screenHeight` pixels.
    // Frames must be fed in rising order; events of frames skipped over are reported late.
    void Feed(std::uint64_t frame, float screenHeight);

private:
    std::vector<ScriptedEvent> events_;  // sorted by frame, file order within a frame
    std::size_t next_ = 0;
};

}  // namespace engine
