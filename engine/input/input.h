#pragma once
// Keys as the game reads them, per frame. The platform layer (or a test) reports key events;
// the frame loop calls BeginFrame before each frame so "down" lasts exactly one frame.

namespace engine {

enum class KeyCode { Escape };

class Input {
public:
    // True during the frame in which the key went down (Escape is the back key).
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);

    static void ReportKey(KeyCode key, bool down);
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
