/*
 * Places and resizes a child rectangle inside a parent and checks its position, size and anchors
 * afterwards. The child's pivot is deliberately off centre and different on each axis, so a helper
 * that mixed up left and right, or width and height, would give a wrong number. Each test starts
 * from a fresh fixture and changes the same child step by step.
 */
#include <gtest/gtest.h>

#include "QV.Core/Extensions/qv_extensions_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace QV::Core {
namespace {

using namespace QVExtensions;

// A 400x300 parent with a 100x50 child whose pivot is (0.25, 0.75).
struct LayoutHelpers : ::testing::Test {
    engine::World world;
    engine::RectTransform* trans = nullptr;

    void SetUp() override {
        engine::SceneObject& parent = world.CreateObject("parent");
        parent.AddComponent<engine::RectTransform>()->SetSizeDelta({400, 300});
        engine::SceneObject& child = world.CreateObject("child");
        child.GetTransform().SetParent(&parent.GetTransform(), false);
        // The helpers take 2D points, so this z value shows whether they leave depth alone.
        child.GetTransform().SetLocalPosition({0, 0, 7});
        trans = child.AddComponent<engine::RectTransform>();
        trans->SetSizeDelta({100, 50});
        trans->SetPivot({0.25f, 0.75f});
    }
    engine::Vector3 Local() const { return trans->GetTransform().LocalPosition(); }
};

TEST_F(LayoutHelpers, CornerPlacementsPutThatCornerAtThePoint) {
    struct Case {
        void (*place)(engine::RectTransform&, engine::Vector2);
        engine::Vector2 expected;
    };
    // The pivot lies 25 from the left edge, 75 from the right, 37.5 above the bottom and 12.5
    // below the top. With the bottom left corner at (10, 20) it must therefore be at (35, 57.5),
    // and with the top right corner there, at (-65, 7.5).
    const Case cases[] = {
        {SetPositionOfPivot, {10, 20}},
        {SetLeftBottomPosition, {10 + 0.25f * 100, 20 + 0.75f * 50}},
        {SetLeftTopPosition, {10 + 0.25f * 100, 20 - 0.25f * 50}},
        {SetRightBottomPosition, {10 - 0.75f * 100, 20 + 0.75f * 50}},
        {SetRightTopPosition, {10 - 0.75f * 100, 20 - 0.25f * 50}},
    };
    // The child is not reset between cases, which works because each placement is absolute and
    // does not build on the last.
    for (const Case& c : cases) {
        c.place(*trans, {10, 20});
        EXPECT_EQ(Local(), engine::Vector3(c.expected.x, c.expected.y, 7));
    }
}

TEST_F(LayoutHelpers, SetSizeGrowsAroundThePivot) {
    SetPositionOfPivot(*trans, {0, 0});
    const auto before = trans->CanvasCorners();
    SetSize(*trans, {200, 150});
    EXPECT_EQ(GetSize(*trans), engine::Vector2(200, 150));
    EXPECT_EQ(Local().XY(), engine::Vector2(0, 0));  // the pivot stays put
    // The rectangle is measured from the pivot: -0.25 * 200 = -50 and -0.75 * 150 = -112.5.
    EXPECT_EQ(trans->GetRect(), engine::Rect(-50, -112.5f, 200, 150));
    SetWidth(*trans, 120);
    SetHeight(*trans, 40);
    EXPECT_EQ(GetWidth(*trans), 120.0f);
    EXPECT_EQ(GetHeight(*trans), 40.0f);
    EXPECT_NE(trans->CanvasCorners()[0], before[0]);
}

TEST_F(LayoutHelpers, SetSizeWorksOnStretchedElementsThroughTheirOffsets) {
    SetAnchors(*trans, {0.5f, 0.5f});
    // With the anchors on opposite corners of the parent, the size is the parent's size plus the
    // size delta, so a delta of zero fills 400 by 300.
    trans->SetAnchorMin({0, 0});
    trans->SetAnchorMax({1, 1});
    trans->SetSizeDelta({0, 0});
    ASSERT_EQ(GetSize(*trans), engine::Vector2(400, 300));
    SetSize(*trans, {300, 300});
    EXPECT_EQ(GetSize(*trans), engine::Vector2(300, 300));
    // 300 - 400 = -100 across, and 300 - 300 = 0 down.
    EXPECT_EQ(trans->SizeDelta(), engine::Vector2(-100, 0));
}

TEST_F(LayoutHelpers, AnchorPivotScaleAndRectangleSums) {
    SetPivotAndAnchors(*trans, {1, 0});
    EXPECT_EQ(trans->Pivot(), engine::Vector2(1, 0));
    EXPECT_EQ(trans->AnchorMin(), engine::Vector2(1, 0));
    EXPECT_EQ(trans->AnchorMax(), engine::Vector2(1, 0));
    trans->GetTransform().SetLocalScale({3, 3, 3});
    SetDefaultScale(*trans);
    EXPECT_EQ(trans->GetTransform().LocalScale(), engine::Vector3::One());
    // A plain sum of all four fields, sizes included, and not the rectangle that encloses both.
    EXPECT_EQ(QVAdd({1, 2, 3, 4}, {10, 20, 30, 40}), engine::Rect(11, 22, 33, 44));
}

}  // namespace
}  // namespace QV::Core
