/*
 * Finds an open screen by searching the current world, and takes Escape's release as the back key.
 */
#include "engine/native/native_screen.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace engine::native {

bool NativeScreen::AnyOpen() { return World::Current().FindObjectOfType<NativeScreen>() != nullptr; }

bool NativeScreen::BackPressed() { return Input::GetKeyUp(KeyCode::Escape); }

}  // namespace engine::native
