/*
 * Builds one plate behind a UI label and one behind a world text, steps the world, and checks that
 * TextBacking copies the text's alpha to the plate and sizes the world plate to the line.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_mesh.h"
#include "game/scripts/UI/screen_placement.h"
#include "game/scripts/UI/text_backing.h"

namespace MX::Scripts::UI {
namespace {

// The plate shows as much as its text does, for a label and for a world text alike.
TEST(TextBacking, ThePlateFadesWithItsTextAndAWorldPlateFitsTheLine) {
    engine::World world;
    engine::SceneObject& hint = world.CreateObject("Hint");
    hint.AddComponent<engine::RectTransform>();
    auto* label = hint.AddComponent<engine::Label>();
    engine::SceneObject& plate = world.CreateObject("Plate");
    plate.AddComponent<engine::RectTransform>();
    auto* image = plate.AddComponent<engine::Image>();
    auto* backing = plate.AddComponent<TextBacking>();
    backing->text = label;
    backing->opacity = 0.8f;

    engine::SceneObject& tutorial = world.CreateObject("Tutorial");
    auto* text = tutorial.AddComponent<engine::TextMesh>();
    text->SetText("Keep away!");
    engine::SceneObject& worldPlate = world.CreateObject("World Plate");
    worldPlate.GetTransform().SetParent(&tutorial.GetTransform(), false);
    auto* sprite = worldPlate.AddComponent<engine::SpriteRenderer>();
    auto* worldBacking = worldPlate.AddComponent<TextBacking>();
    worldBacking->worldText = text;
    worldBacking->margin = {0.3f, 0.1f};

    // Starting at zero also covers a fully hidden text, whose plate has to vanish with it.
    for (const float alpha : {0.0f, 0.5f, 1.0f}) {
        label->color.a = alpha;
        text->color.a = alpha;
        world.Step(1.0f / 60.0f);
        // The opacity scales the text's alpha: a label at 0.5 gives a plate at 0.8 * 0.5 = 0.4.
        EXPECT_FLOAT_EQ(image->color.a, 0.8f * alpha);
        EXPECT_FLOAT_EQ(sprite->color.a, alpha);
    }
    const engine::Vector2 line = WorldSize(*text);
    // Without a measurable line the size checks below would compare the margins alone.
    ASSERT_GT(line.x, 0.0f);
    // The margin counts on both sides, so 0.3 adds 0.6 to the width and 0.1 adds 0.2 to the
    // height.
    EXPECT_FLOAT_EQ(worldPlate.GetTransform().LocalScale().x, line.x + 0.6f);
    EXPECT_FLOAT_EQ(worldPlate.GetTransform().LocalScale().y, line.y + 0.2f);
    text->SetText("Weg da, schnell!");  // a longer line, as another language gives
    world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(worldPlate.GetTransform().LocalScale().x, WorldSize(*text).x + 0.6f);
}

}  // namespace
}  // namespace MX::Scripts::UI
