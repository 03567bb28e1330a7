#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// A 500-unit window over ten rows of 100 (16 apart, 16 of padding): 1176 units of content.
struct ScrollViewTest : testing::UIFixture {
    ScrollView* list = nullptr;
    std::vector<SceneObject*> rows;

    void SetUp() override {
        UIFixture::SetUp();
        Image& window = AddBox("List", {0, 0}, {800, 500});
        list = window.GetSceneObject().AddComponent<ScrollView>();
        SceneObject& content = world.CreateObject("Content");
        content.GetTransform().SetParent(&window.GetTransform(), false);
        list->content = content.AddComponent<RectTransform>();
        for (int i = 0; i < 10; ++i) rows.push_back(&AddBox("Row", {0, 0}, {700, 100}, &content.GetTransform()).GetSceneObject());
        Frame();
    }
    // A drag of the finger by dy screen pixels (down is positive), in steps of 10.
    void Drag(float dy) {
        const Vector2 start{540, 960};
        Report(TouchPhase::Began, start);
        const float step = dy > 0 ? 10.0f : -10.0f;
        for (float moved = step; std::abs(moved) <= std::abs(dy); moved += step) Report(TouchPhase::Moved, start + Vector2{0, moved});
        Report(TouchPhase::Ended, start + Vector2{0, dy});
    }
    float RowY(int i) const { return rows[static_cast<std::size_t>(i)]->GetTransform().LocalPosition().y; }
};

TEST_F(ScrollViewTest, LaysTheRowsOutFromTheTopAndHidesThoseOutOfView) {
    EXPECT_FLOAT_EQ(list->ContentHeight(), 1176.0f);
    EXPECT_FLOAT_EQ(RowY(0), 250.0f - 16.0f - 50.0f);
    EXPECT_FLOAT_EQ(RowY(1), RowY(0) - 116.0f);
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1.0f);
    EXPECT_TRUE(rows[3]->ActiveSelf());   // reaches into the window
    EXPECT_FALSE(rows[5]->ActiveSelf());  // wholly below it

    list->SetVerticalNormalizedPosition(0.0f);
    Frame();
    EXPECT_FALSE(rows[0]->ActiveSelf());
    EXPECT_TRUE(rows[9]->ActiveSelf());
}

TEST_F(ScrollViewTest, ClampedDragsStopAtTheEndsAndElasticOnesSpringBack) {
    list->movementType = ScrollView::MovementType::Clamped;
    Drag(200);  // pulling down at the top
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1.0f);
    Drag(-300);
    for (int i = 0; i < 120; ++i) Frame();  // the fling decays
    const float position = list->VerticalNormalizedPosition();
    EXPECT_LT(position, 1.0f);
    EXPECT_GE(position, 0.0f);

    list->movementType = ScrollView::MovementType::Elastic;
    list->SetVerticalNormalizedPosition(1.0f);
    Drag(200);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(RowY(0), 250.0f - 16.0f - 50.0f);
}

TEST_F(ScrollViewTest, ScrollByAndStopMovement) {
    list->ScrollBy(10000.0f);
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 0.0f);
    list->velocity = {0.0f, -3000.0f};
    list->StopMovement();
    Frame();
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 0.0f);
}

// The window spans screen rows 710 to 1210. Notches of one frame add up; one turned up shows rows
// further up; the wheel over nothing of the list leaves it alone.
TEST_F(ScrollViewTest, TheMouseWheelOverTheListScrollsIt) {
    const auto wheel = [this](Vector2 at, std::initializer_list<float> notches) {
        Input::ReportMousePosition(at);
        for (const float turn : notches) Input::ReportMouseWheel(turn);
        Frame();
        return list->content->GetTransform().LocalPosition().y;
    };
    EXPECT_FLOAT_EQ(wheel({540, 960}, {-1.0f, -1.0f}), 2 * list->scrollSensitivity);
    EXPECT_FLOAT_EQ(wheel({540, 1200}, {1.0f}), list->scrollSensitivity);  // over a row
    EXPECT_FLOAT_EQ(wheel({540, 300}, {-3.0f}), list->scrollSensitivity);
    EXPECT_FLOAT_EQ(wheel({540, 960}, {5.0f}), 0.0f);  // kept within the content
    EXPECT_FLOAT_EQ(wheel({540, 960}, {-100.0f}), 1176.0f - 500.0f);
}

}  // namespace
}  // namespace engine
