#pragma once
// A screen that a native service shows over the game (on the desktop: the house ad, the game
// services' lists, the ad test screen). As a phone's own service screens do, an open one
// answers the back key itself, on the key's release, and the game leaves that key alone.

#include "engine/scene/component.h"

namespace engine::native {

class NativeScreen : public Component {
public:
    // Whether a native screen is open (and not closing) in the current world.
    static bool AnyOpen();

protected:
    // True in the frame the back key came up: the screen closes then.
    static bool BackPressed();
};

}  // namespace engine::native
