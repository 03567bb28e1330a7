/*
 * Checks that ButtonLabel returns the caption a button was built with, and that a button without
 * one either stops the program or gets a caption made, depending on the debug checks.
 */
#include <gtest/gtest.h>

#include "QV.Components.UI/Buttons/qv_button.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/core/check.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/scene/ui_builder.h"

namespace MX::Scene {
namespace {

// Members are initialised in the order they stand, so the world exists by the time the menu object
// is made.
struct ButtonCaption : ::testing::Test {
    engine::World world;
    engine::SceneObject& menu = MakeMenuObject("Menu", 1.0f);
};

TEST_F(ButtonCaption, IsTheLabelTheButtonWasBuiltWith) {
    auto& button = AddButton(MenuContent(menu), "Play", "", engine::Color::White(), {0.0f, 0.0f}, {300.0f, 100.0f},
                             menu, "Type", "Method");
    engine::Label& caption = ButtonLabel(button);
    EXPECT_EQ(&caption.GetSceneObject(), &button.GetSceneObject().GetTransform().Find("Label")->Owner());
    EXPECT_EQ(&ButtonLabel(button), &caption);
}

using ButtonCaptionDeathTest = ButtonCaption;

// A button whose caption is missing is the builder's mistake, never a crash of the screen.
TEST_F(ButtonCaptionDeathTest, IsMadeForAButtonBuiltWithoutOne) {
    engine::RectTransform& rect = AddElement(MenuContent(menu), "Bare", {0.0f, 0.0f}, {300.0f, 100.0f});
    auto* button = rect.GetSceneObject().AddComponent<QV::Components::UI::QVButton>();
    if (engine::kDebugChecks) {
        // EXPECT_DEATH runs the call in a child process, so the test itself survives and must
        // return before the branch for builds without debug checks.
        EXPECT_DEATH(ButtonLabel(*button), "caption");
        return;
    }
    engine::ScopedLogCapture log;
    engine::Label& caption = ButtonLabel(*button);
    EXPECT_EQ(caption.GetTransform().Parent(), &rect.GetTransform());
    // The second call finds the caption made by the first instead of adding another.
    EXPECT_EQ(&ButtonLabel(*button), &caption);
}

}  // namespace
}  // namespace MX::Scene
