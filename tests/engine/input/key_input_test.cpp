#include <gtest/gtest.h>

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
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

}  // namespace
}  // namespace engine
