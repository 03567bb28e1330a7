/*
 * Checks camera, sprite and bitmap helpers against a view whose numbers are easy to work out by
 * hand. The fixture's camera sees 10.8 by 19.2 units at 100 pixels a unit, and each sprite is a
 * one-unit square, so its scale is also its size in the world. From these the tests derive
 * expected sizes, rectangles, edge points and stretched scales. The cropping test stands apart and
 * needs only a small bitmap in memory.
 */
#include <gtest/gtest.h>

#include "QV.Core/Extensions/qv_extensions_camera.h"
#include "QV.Core/Extensions/qv_extensions_texture.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace QV::Core {
namespace {

using namespace QVExtensions;

// A portrait 1080x1920 screen under an orthographic camera of size 9.6: 100 pixels a unit.
struct CameraHelpers : ::testing::Test {
    engine::ScopedLogCapture log;
    engine::World world;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        engine::SceneObject& object = world.CreateObject("camera");
        object.SetTag("MainCamera");
        // Ten units in front of this camera lies the plane z = 0, which is why the edge tests pass
        // a distance of 10 and expect z to be 0.
        object.GetTransform().SetPosition({0, 0, -10});
        camera = object.AddComponent<engine::Camera>();
        // The orthographic size is half the view's height: 2 * 9.6 = 19.2 units over 1920 pixels
        // gives 0.01 units a pixel, and the width is 1080 / 100 = 10.8.
        camera->orthographicSize = 9.6f;
    }
    engine::SpriteRenderer& Sprite(engine::Vector3 position, engine::Vector3 scale) {
        engine::SceneObject& object = world.CreateObject("sprite");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(scale);
        auto* renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite("Square");
        return *renderer;
    }
};

TEST_F(CameraHelpers, PixelsAndUnitsOfAnOrthographicCamera) {
    const engine::Vector2 units = Pixel2Units2D(*camera);
    EXPECT_NEAR(units.x, 0.01f, 1e-5f);
    EXPECT_NEAR(units.y, 0.01f, 1e-5f);
    EXPECT_NEAR(Unit2Pixels2D(*camera).x, 100.0f, 1e-3f);
    // Under perspective the size of a pixel depends on depth, so there is no single answer: both
    // helpers return zero and log an error.
    camera->orthographic = false;
    EXPECT_EQ(Pixel2Units2D(*camera), engine::Vector2());
    EXPECT_EQ(Unit2Pixels2D(*camera), engine::Vector2());
    EXPECT_TRUE(log->Contains("Pixel2Units2D works only with orthographics camera", engine::LogLevel::Error));
    EXPECT_TRUE(log->Contains("Unit2Pixels2D works only with orthographics camera", engine::LogLevel::Error));
}

TEST_F(CameraHelpers, RendererRectanglesOnScreenAndInTheWorld) {
    // Centred on (1, 2) with size 2 by 4, the sprite spans x from 0 to 2 and y from 0 to 4.
    engine::SpriteRenderer& renderer = Sprite({1, 2, 0}, {2, 4, 1});
    EXPECT_EQ(ToWorldSize(*camera, renderer.GetBounds()), engine::Vector2(2, 4));
    const engine::Vector2 screenSize = ToScreenSize(*camera, renderer.GetBounds());
    EXPECT_NEAR(screenSize.x, 200.0f, 1e-3f);
    EXPECT_NEAR(screenSize.y, 400.0f, 1e-3f);
    // The world origin is at pixel (540, 960), so the left edge gives 540 + 0 * 100 and the top
    // edge 960 + 4 * 100 = 1360, with y counted upwards.
    const engine::Rect screen = ToScreenRect(*camera, renderer);
    EXPECT_NEAR(screen.x, 540.0f, 1e-3f);   // the left edge, at x = 0
    EXPECT_NEAR(screen.y, 1360.0f, 1e-3f);  // the top edge, at y = 4
    // This rectangle starts at the top left corner, (0, 4), while WorldRect below starts at the
    // bottom left. The two can't be mixed without converting y.
    EXPECT_EQ(ToWorldRect(*camera, renderer), engine::Rect(0, 4, 2, 4));
    EXPECT_EQ(WorldRect(*camera), engine::Rect(-5.4f, -9.6f, 10.8f, 19.2f));
}

TEST_F(CameraHelpers, EdgePositionsOfTheNineAnchors) {
    EXPECT_EQ(EdgePosition(*camera, engine::TextAnchor::UpperLeft, 10), engine::Vector3(-5.4f, 9.6f, 0));
    EXPECT_EQ(EdgePosition(*camera, engine::TextAnchor::MiddleCenter, 10), engine::Vector3(0, 0, 0));
    EXPECT_EQ(EdgePosition(*camera, engine::TextAnchor::LowerRight, 10), engine::Vector3(5.4f, -9.6f, 0));
    // The nine anchors are numbered 0 to 8, so 12 matches none and gives the zero vector.
    EXPECT_EQ(EdgePosition(*camera, static_cast<engine::TextAnchor>(12), 10), engine::Vector3());
}

TEST_F(CameraHelpers, ResizeToScreenStretchesTheSprite) {
    struct Case {
        ScreenStretch stretch;
        engine::Vector3 scale;
    };
    // A one-unit square on a 10.8 x 19.2 view: sx = 10.8, sy = 19.2; z and untouched axes kept.
    const Case cases[] = {{ScreenStretch::Width, {10.8f, 3, 5}},       {ScreenStretch::Height, {2, 19.2f, 5}},
                          {ScreenStretch::Both, {10.8f, 19.2f, 5}},    {ScreenStretch::FitToWidth, {10.8f, 10.8f, 5}},
                          {ScreenStretch::FitToHeight, {19.2f, 19.2f, 5}}, {ScreenStretch::None, {1, 1, 1}}};
    // Each sprite starts at scale (2, 3, 5). Width keeps y at 3, Height keeps x at 2, and the two
    // fits use one factor for both axes. None does not leave the scale alone: it resets all three
    // axes to 1, z included.
    for (const Case& c : cases) {
        // A new sprite for each case, so that no case starts from the scale the previous one left.
        engine::SpriteRenderer& renderer = Sprite({0, 0, 0}, {2, 3, 5});
        ResizeToScreen(&renderer, c.stretch, {1, 1});
        const engine::Vector3 scale = renderer.GetTransform().LocalScale();
        EXPECT_NEAR(scale.x, c.scale.x, 1e-4f) << static_cast<int>(c.stretch);
        EXPECT_NEAR(scale.y, c.scale.y, 1e-4f) << static_cast<int>(c.stretch);
        EXPECT_EQ(scale.z, c.scale.z) << static_cast<int>(c.stretch);
    }
    ResizeToScreen(nullptr, ScreenStretch::Both, {1, 1});
    EXPECT_TRUE(log->Contains("SpriteRenderer is null", engine::LogLevel::Warning));
}

TEST(CropTexture, ClipsToTheSourceAndRefusesEmptyParts) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 4; ++y) {
        // Each pixel stores its own column in red and its row in green, so reading one back tells
        // where in the source it came from.
        for (int x = 0; x < 5; ++x) pixels.insert(pixels.end(), {std::uint8_t(x), std::uint8_t(y), 0, 255});
    }
    const engine::Bitmap source(5, 4, pixels);
    const auto part = QVExtensions::CropTexture(source, 1, 2, 3, 5);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->Width(), 3);
    EXPECT_EQ(part->Height(), 2);  // only two rows below row 2
    EXPECT_EQ(part->Pixel(0, 0), engine::Color32(1, 2, 0, 255));
    // Columns -2 to 1 are asked for and only 0 and 1 exist, so the width shrinks to 2 and the part
    // starts at source column 0.
    const auto negative = QVExtensions::CropTexture(source, -2, 0, 4, 1);
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->Width(), 2);
    EXPECT_EQ(negative->Pixel(0, 0), engine::Color32(0, 0, 0, 255));
    // Column 5 is one past the last, so nothing is left after clipping and no bitmap comes back. A
    // width of zero gives the same result.
    EXPECT_FALSE(QVExtensions::CropTexture(source, 5, 0, 2, 2));
    EXPECT_FALSE(QVExtensions::CropTexture(source, 0, 0, 0, 2));
}

}  // namespace
}  // namespace QV::Core
