/*
 * Checks the layout arithmetic of RectTransform against numbers worked out by hand. The fixture's
 * canvas is centred on a 1080x1920 screen, so canvas coordinates run from -540 to 540 across and
 * from -960 to 960 in height. Each test changes anchors, offsets, pivot, rotation or scale and
 * reads the result back at once, without stepping a frame, so the layout has to be up to date on
 * every read.
 */
#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "engine/ui/canvas_scaler.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using RectLayout = testing::UIFixture;

TEST_F(RectLayout, TheRootCanvasCoversTheScreenDividedByItsScale) {
    RectTransform* root = canvasObject->GetComponent<RectTransform>();
    EXPECT_EQ(root->GetRect(), Rect(-540, -960, 1080, 1920));
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {540, 960};
    scaler->screenMatchMode = ScreenMatchMode::Expand;
    // Both ratios, 1080/540 and 1920/960, are 2, so the match mode has no say in the result.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    EXPECT_EQ(root->GetRect(), Rect(-270, -480, 540, 960));
}

TEST_F(RectLayout, StretchedAnchorsSizeFromTheParentAndOffsetsMoveTheEdges) {
    RectTransform& rect = *AddBox("panel", {0, 0}, {0, 0}).GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    EXPECT_EQ(rect.GetRect().Size(), Vector2(1080, 960));
    // The anchors span the lower half of the parent, y from -960 to 0, and the centred pivot lies
    // in the middle of it.
    EXPECT_EQ(rect.GetTransform().LocalPosition().XY(), Vector2(0, -480));
    rect.SetOffsetMin({20, 30});
    rect.SetOffsetMax({-40, 0});
    // 1080 - 20 - 40 = 1020 across and 960 - 30 = 930 in height.
    EXPECT_EQ(rect.GetRect().Size(), Vector2(1020, 930));
    EXPECT_EQ(rect.OffsetMin(), Vector2(20, 30));
    EXPECT_EQ(rect.OffsetMax(), Vector2(-40, 0));
    // The lower-left corner sits 20 right of and 30 above the parent's lower-left corner.
    const auto corners = rect.CanvasCorners();
    EXPECT_EQ(corners[0], Vector2(-520, -930));
    EXPECT_EQ(corners[2], Vector2(500, 0));
}

TEST_F(RectLayout, ChangingAnchorsOrPivotKeepsTheAnchoredPosition) {
    RectTransform& rect = *AddBox("box", {100, 50}, {200, 100}).GetRectTransform();
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(100, 50));
    // The anchor is now the parent's upper-right corner (540, 960), and the kept offset (100, 50)
    // is added to it, so the box itself moves.
    EXPECT_EQ(rect.GetTransform().LocalPosition().XY(), Vector2(640, 1010));
    rect.SetPivot({0, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(100, 50));
    // The rectangle is measured from the pivot, so a pivot in the lower-left corner puts its
    // origin at 0, 0.
    EXPECT_EQ(rect.GetRect(), Rect(0, 0, 200, 100));
}

TEST_F(RectLayout, ScreenPointsMapIntoTurnedAndScaledElements) {
    RectTransform& rect = *AddBox("box", {100, 0}, {200, 100}).GetRectTransform();
    rect.GetTransform().SetLocalEulerAngles({0, 0, 90});
    rect.GetTransform().SetLocalScale({2, 2, 1});
    Vector2 local;
    // The box's centre is at screen 640, 960. The 40 pixels run along the turned width, and the
    // scale of 2 halves them to 20.
    ASSERT_TRUE(rect.ScreenPointToLocalPoint({640, 960 + 40}, local));
    EXPECT_NEAR(local.x, 20.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    EXPECT_TRUE(rect.ContainsScreenPoint({640, 960 + 190}));   // 95 along the turned width
    EXPECT_FALSE(rect.ContainsScreenPoint({640 + 120, 960}));  // 60 across, past the half height
    SceneObject& loose = world.CreateObject("loose");
    // This object has no canvas above it, so there is no screen mapping and the call reports
    // false.
    EXPECT_FALSE(loose.AddComponent<RectTransform>()->ScreenPointToLocalPoint({0, 0}, local));
}

}  // namespace
}  // namespace engine
