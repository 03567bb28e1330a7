#pragma once
// What the input controller offers: the finger position in world units (IInputData) and the
// touch and back-key events (IInputListener). One InputController stands behind both.

#include "engine/core/signal.h"
#include "engine/core/vector.h"

namespace MX::Scripts::Input {

class IInputData {
public:
    virtual ~IInputData() = default;
    // World x and y of the first touch (or the mouse); keeps its last value while input is not read.
    virtual engine::Vector2 FingerPosition() const = 0;
};

class IInputListener {
public:
    virtual ~IInputListener() = default;
    // A touch began; true when any collider under it belongs to an object tagged "Player".
    virtual engine::Signal<bool>& OnTouchDown() = 0;
    // The finger lifted (a cancelled touch raises nothing); on the desktop, the space key.
    virtual engine::Signal<>& OnTouchUp() = 0;
    // The back key (Escape) was released, whatever menu is shown.
    virtual engine::Signal<>& OnBack() = 0;
};

}  // namespace MX::Scripts::Input
