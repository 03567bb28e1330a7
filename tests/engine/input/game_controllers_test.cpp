#include "engine/input/game_controllers.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace engine {
namespace {

SDL_Event Axis(Uint8 axis, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = axis;
    event.caxis.value = value;
    return event;
}

SDL_Event Button(Uint8 button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.button = button;
    return event;
}

TEST(GameControllers, TheLeftStickIsTheVerticalAxisPastADeadZone) {
    GameControllers controllers;
    const struct {
        Uint8 axis;
        Sint16 value;
        float vertical;
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTY, -32767, 1.0f},  // pushed away from the player: up
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, -1.0f},
        {SDL_CONTROLLER_AXIS_LEFTY, 3000, 0.0f},    // resting, not quite still
        {SDL_CONTROLLER_AXIS_LEFTY, -16384, 0.5f},
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, 0.5f},   // sideways leaves it as it was
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(controllers.Handle(Axis(c.axis, c.value)));
        EXPECT_NEAR(Input::VerticalAxis(), c.vertical, 1e-3f) << c.value;
    }
    Input::Reset();
}

TEST(GameControllers, ThePadAndButtonsAreKeys) {
    GameControllers controllers;
    const std::pair<Uint8, KeyCode> buttons[] = {{SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::Up},
                                                 {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::Down},
                                                 {SDL_CONTROLLER_BUTTON_A, KeyCode::Enter},
                                                 {SDL_CONTROLLER_BUTTON_B, KeyCode::Escape}};
    for (const auto& [button, key] : buttons) {
        controllers.Handle(Button(button, true));
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyDown(key)) << int(button);
        controllers.Handle(Button(button, false));
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyUp(key)) << int(button);
    }
    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    EXPECT_FALSE(controllers.Handle(other));
    Input::Reset();
}

}  // namespace
}  // namespace engine
