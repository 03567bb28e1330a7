/*
 * Pins down when key reports become visible and how keys and a controller share the vertical axis.
 * Reports gather between calls to BeginFrame, which turns them into down and up marks that last
 * one frame, while GetKey stays true for as long as the key is held.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/input/input.h"

namespace engine {
namespace {

TEST(KeyInput, DownAndUpEachLastOneFrameAndKeysAreIndependent) {
    Input::ReportKey(KeyCode::Space, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::ReportKey(KeyCode::Space, false);
    Input::ReportKey(KeyCode::Space, false);  // a repeated release is one release
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST(KeyInput, ATapBetweenTwoFramesShowsDownAndUpTogether) {
    Input::ReportKey(KeyCode::Escape, true);
    Input::ReportKey(KeyCode::Escape, false);
    // Both changes fall between two frames. Looking only at the final state would find the key up
    // and miss the tap.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST(KeyInput, TheArrowsHeldOutweighAControllersAxis) {
    // Both arrows cancel out, which lets the controller's -0.4 through, while down alone overrules
    // its 0.7. An axis of -3 is clamped to -1, and NaN counts as 0.
    const struct {
        bool up, down;
        float controller;
        float axis;
    } cases[] = {
        {false, false, 0.0f, 0.0f}, {true, false, 0.0f, 1.0f},   {false, true, 0.7f, -1.0f},
        {true, true, -0.4f, -0.4f}, {false, false, 0.6f, 0.6f},  {false, false, -3.0f, -1.0f},
        {false, false, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const auto& c : cases) {
        // Clears the keys and axis of the case before, so each row stands alone.
        Input::Reset();
        Input::ReportKey(KeyCode::Up, c.up);
        Input::ReportKey(KeyCode::Down, c.down);
        Input::ReportControllerAxis(c.controller);
        Input::BeginFrame();
        EXPECT_EQ(Input::VerticalAxis(), c.axis) << c.up << c.down << c.controller;
    }
    Input::Reset();
}

}  // namespace
}  // namespace engine
