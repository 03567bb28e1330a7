/*
 * Draws a debug line on a headless display and reads pixels back to check that it shows in the
 * frame that added it and in no later one. A component adds the line during Update, and the render
 * system draws it over the camera's picture in the same step.
 */
#include "engine/render/debug_lines.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Adds a line each Update while `on`.
struct LineAdder : Component {
    bool on = true;
    void Update() override {
        if (on) World::Current().Service<DebugLines>().Add({100, 100}, {500, 100}, Color{1, 0, 0, 1});
    }
};

TEST(DebugLines, ALineAddedInAFrameIsDrawnOverTheCamerasInThatFrameOnly) {
    std::unique_ptr<Display> display = Display::Open({true});
    ASSERT_NE(display, nullptr);
    World world;
    world.Service<RenderSystem>().SetGraphics(&display->GetGraphics());
    SceneObject& cameraObject = world.CreateObject("camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>()->backgroundColor = Color::Black();
    auto* adder = world.CreateObject("adder").AddComponent<LineAdder>();
    // Every call steps the world by one frame, so the order of the checks matters. The pixels are
    // read before Present ends the frame, and y is flipped because bitmap rows run down.
    const auto redAt = [&](int x, int y) {
        world.Step(1.0f / 60.0f);
        const auto shot = display->ReadPixels();
        display->Present();
        const Color32 pixel = shot->Pixel(x, shot->Height() - 1 - y);
        return pixel.r > 200 && pixel.g < 50;
    };

    world.Step(1.0f / 60.0f);  // the adder starts
    EXPECT_TRUE(redAt(300, 100));
    EXPECT_FALSE(redAt(300, 140));
    world.SetDrawing(false);
    // The adder is still on here and adds a line that is never drawn. It is switched off before
    // the next drawn frame, so red there could come only from this leftover line.
    world.Step(1.0f / 60.0f);  // a frame not drawn keeps nothing for the next
    adder->on = false;
    world.SetDrawing(true);
    EXPECT_FALSE(redAt(300, 100));
    EXPECT_EQ(world.Service<DebugLines>().Count(), 0u);
    world.Service<RenderSystem>().SetGraphics(nullptr);
}

}  // namespace
}  // namespace engine
