/*
 * Checks that controller reports come out of Input as if from a keyboard: the left stick as the
 * vertical axis, the buttons as keys. Input's state is static, so each test ends with a Reset.
 */
#include "engine/input/game_controllers.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/input/input.h"

namespace engine {
namespace {

TEST(GameControllers, TheLeftStickIsTheVerticalAxisPastADeadZone) {
    // Negative readings are up, so the sign flips. -16384 gives 16384 / 32767, about 0.5: the dead
    // zone zeroes 3000 but is not subtracted from larger readings.
    const std::pair<int, float> readings[] = {
        {-32767, 1.0f},  // pushed away from the player: up
        {32767, -1.0f}, {-32768, 1.0f}, {3000, 0.0f} /* resting, not quite still */, {-16384, 0.5f},
    };
    for (const auto& [reading, vertical] : readings) {
        GameControllers::ReportLeftStickY(reading);
        // No BeginFrame comes first, so a stick report must take effect at once.
        EXPECT_NEAR(Input::VerticalAxis(), vertical, 1e-3f) << reading;
    }
    Input::Reset();
}

TEST(GameControllers, ThePadAndButtonsAreKeys) {
    const std::pair<ControllerButton, KeyCode> buttons[] = {{ControllerButton::PadUp, KeyCode::Up},
                                                            {ControllerButton::PadDown, KeyCode::Down},
                                                            {ControllerButton::A, KeyCode::Enter},
                                                            {ControllerButton::B, KeyCode::Escape}};
    for (const auto& [button, key] : buttons) {
        GameControllers::ReportButton(button, true);
        // Button changes show only after BeginFrame, hence one call for the press and another for
        // the release.
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyDown(key)) << static_cast<int>(button);
        GameControllers::ReportButton(button, false);
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyUp(key)) << static_cast<int>(button);
    }
    Input::Reset();
}

}  // namespace
}  // namespace engine
