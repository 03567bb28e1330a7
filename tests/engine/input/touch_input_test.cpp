#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace engine {
namespace {

TEST(TouchInput, PressAndReleaseBetweenTwoFramesShowAsBeganThenEnded) {
    Input::ReportTouch(1, TouchPhase::Began, {10, 20});
    Input::ReportTouch(1, TouchPhase::Ended, {12, 20});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(12, 20));
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(TouchInput, MovesAddUpWithinAFrameAndAQuietFrameIsStationary) {
    Input::ReportTouch(kMouseTouchId, TouchPhase::Began, {0, 0});
    Input::BeginFrame();
    Input::ReportTouch(kMouseTouchId, TouchPhase::Moved, {3, 0});
    Input::ReportTouch(kMouseTouchId, TouchPhase::Moved, {5, 4});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 4));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
}

TEST(TouchInput, ReportsForATouchThatIsNotDownAreDropped) {
    Input::ReportTouch(4, TouchPhase::Moved, {1, 1});
    Input::ReportTouch(4, TouchPhase::Ended, {1, 1});
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(3).fingerId, Touch{}.fingerId);  // out of range gives a default touch
}

TEST(TouchInput, FingersKeepTheirOwnPhases) {
    Input::ReportTouch(1, TouchPhase::Began, {0, 0});
    Input::BeginFrame();
    Input::ReportTouch(2, TouchPhase::Began, {50, 50});
    Input::ReportTouch(1, TouchPhase::Canceled, {0, 0});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

}  // namespace
}  // namespace engine
