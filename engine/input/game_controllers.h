#pragma once
// Game controllers through SDL's game-controller API, for a windowed game: every controller plugged in,
// at start or later, is opened, and closed when pulled out. The left stick's vertical axis is Input's
// controller axis (past a small dead zone); the pad's up and down are the arrow keys, A is Enter and
// B the back key (Escape).

#include <vector>

#include "engine/input/input.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// The buttons the game reads, apart from SDL's numbering.
enum class ControllerButton { PadUp, PadDown, A, B };

class GameControllers {
public:
    // Starts SDL's controller support; a failure is logged, and then no controller is seen.
    GameControllers();
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Passes a controller's event (plugged in, pulled out, stick, button) on to Input; false for
    // any other event.
    bool Handle(const SDL_Event& event);

    // What Handle passes on. The left stick's vertical reading runs from -32768 to 32767, down positive.
    static void ReportLeftStickY(int reading);
    static void ReportButton(ControllerButton button, bool down);

private:
    void Open(int deviceIndex);
    void Close(int instanceId);

    bool started_ = false;
    std::vector<_SDL_GameController*> open_;
};

}  // namespace engine
