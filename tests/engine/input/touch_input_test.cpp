/*
 * Pins down how touch reports are spread over frames. A touch shows one phase per frame, so a
 * release that arrives together with its press waits for the next frame, while several moves merge
 * into one. Reports go in through ReportTouch, BeginFrame makes them visible, and a touch leaves
 * the list in the frame after it ended.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"

namespace engine {
namespace {

TEST(TouchInput, PressAndReleaseBetweenTwoFramesShowAsBeganThenEnded) {
    Input::ReportTouch(1, TouchPhase::Began, {10, 20});
    Input::ReportTouch(1, TouchPhase::Ended, {12, 20});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The position waits along with the phase: this frame still shows (10, 20), and (12, 20) comes
    // only with Ended.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(12, 20));
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// Reported between the same two frames: a press after the back key went up begins a frame after
// the key shows (the menu the key closes is gone when the press lands); a press before it does not wait.
TEST(TouchInput, APressReportedAfterAKeyChangeBeginsTheFrameAfterTheKeyShows) {
    using Phases = std::vector<TouchPhase>;  // the mouse touch's phase in each frame, none: no touch
    const struct {
        const char* label;
        bool keyFirst;
        std::vector<Phases> frames;
    } cases[] = {
        {"key, then press", true, {{}, {TouchPhase::Began}, {TouchPhase::Ended}, {}}},
        {"press, then key", false, {{TouchPhase::Began}, {TouchPhase::Ended}, {}, {}}},
    };
    for (const auto& c : cases) {
        Input::Reset();
        // Escape is pressed and shown before the frames that count, so its release is the key
        // change in both cases.
        Input::ReportKey(KeyCode::Escape, true);
        Input::BeginFrame();
        // Only the place of the release differs between the cases. Reported first, it holds the
        // press back: frame 0 has no touch, frame 1 Began, frame 2 Ended. Reported last, Began
        // already shows in frame 0.
        if (c.keyFirst) Input::ReportKey(KeyCode::Escape, false);
        Input::ReportTouch(kMouseTouchId, TouchPhase::Began, {5, 5});
        Input::ReportTouch(kMouseTouchId, TouchPhase::Ended, {5, 5});
        if (!c.keyFirst) Input::ReportKey(KeyCode::Escape, false);
        for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
            Input::BeginFrame();
            // The release shows in frame 0 either way; a key change is not held up by a touch.
            EXPECT_EQ(Input::GetKeyUp(KeyCode::Escape), frame == 0) << c.label << ", frame " << frame;
            Phases seen;
            for (const Touch& touch : Input::Touches()) seen.push_back(touch.phase);
            EXPECT_EQ(seen, c.frames[frame]) << c.label << ", frame " << frame;
        }
    }
}

TEST(TouchInput, MovesAddUpWithinAFrameAndAQuietFrameIsStationary) {
    Input::ReportTouch(kMouseTouchId, TouchPhase::Began, {0, 0});
    Input::BeginFrame();
    Input::ReportTouch(kMouseTouchId, TouchPhase::Moved, {3, 0});
    Input::ReportTouch(kMouseTouchId, TouchPhase::Moved, {5, 4});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the last frame's position, (0, 0), and not from the previous
    // report, which would give (2, 4).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 4));
    Input::BeginFrame();
    // A finger that rests stays in the list, with its delta back at zero.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
}

TEST(TouchInput, ReportsForATouchThatIsNotDownAreDropped) {
    Input::ReportTouch(4, TouchPhase::Moved, {1, 1});
    // An end without a press must not create a touch, not even for one frame.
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
    // A canceled touch is still listed for the frame that reports it, and keeps its place ahead of
    // the newer one. The other finger's press does not wait for it.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

}  // namespace
}  // namespace engine
