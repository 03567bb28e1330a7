/*
 * Renders canvases, sprites and labels for real and checks the pixels that come out. The fixture
 * hands a display's graphics to the world's render system; Draw then steps the world once and
 * returns the frame, and tests sample it with At in y-up screen points. A box at {0, 0} is centred
 * on screen point (540, 960). Two tests also look at component state directly, without going
 * through pixels.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/time.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Draws the fixture's canvas on a headless display and reads the frame back.
struct CanvasDrawing : testing::UIFixture {
    std::unique_ptr<Display> display;

    void SetUp() override {
        display = Display::Open({true});
        ASSERT_NE(display, nullptr);
        // The render system gets its graphics before the base set-up runs, so whatever that
        // creates finds them in place.
        world.Service<RenderSystem>().SetGraphics(&display->GetGraphics());
        UIFixture::SetUp();
    }
    // The display belongs to this derived fixture and is destroyed before the world in its base,
    // so the render system must let go of the graphics first.
    void TearDown() override { world.Service<RenderSystem>().SetGraphics(nullptr); }
    // Stepping the world is what draws. The pixels are read before Present, since a presented back
    // buffer need not keep its contents. The clear to black makes black mean that nothing was
    // drawn there, and a failed read yields an empty bitmap.
    Bitmap Draw(float delta = 1.0f / 60.0f) {
        display->Clear(Color::Black());
        world.Step(delta);
        auto shot = display->ReadPixels();
        display->Present();
        return shot ? *shot : Bitmap();
    }
    // Screen points are y up; bitmap rows run down.
    static Color32 At(const Bitmap& bitmap, int x, int y) { return bitmap.Pixel(x, bitmap.Height() - 1 - y); }
};

TEST_F(CanvasDrawing, AnImageFillsItsRectangleInItsColour) {
    AddBox("box", {0, 0}, {200, 100}).color = {1, 0, 0, 1};
    const Bitmap frame = Draw();
    ASSERT_EQ(frame.Width(), 1080);
    EXPECT_EQ(At(frame, 540, 960), Color32(255, 0, 0, 255));
    // The box spans x 440 to 640 and y 910 to 1010, so this point lies just inside its top left
    // corner.
    EXPECT_EQ(At(frame, 450, 1000), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(frame, 540, 1020), Color32(0, 0, 0, 255));  // above the box
}

TEST_F(CanvasDrawing, GroupAlphaMultipliesDownTheTree) {
    canvasObject->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image& panel = AddBox("panel", {0, 0}, {400, 400});
    // The panel itself is invisible and serves only to carry the second group.
    panel.color = {0, 0, 0, 0};
    panel.GetSceneObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    AddBox("box", {0, 0}, {100, 100}, &panel.GetTransform()).color = {1, 1, 1, 1};
    const Color32 center = At(Draw(), 540, 960);
    // White at 0.5 * 0.5 = 0.25 over black gives 255 * 0.25, about 64; one group alone would give
    // about 128.
    EXPECT_NEAR(center.r, 64, 2);
}

TEST_F(CanvasDrawing, ACrossFadeOnUnscaledTimeRunsWhileTimeStands) {
    Image& box = AddBox("box", {0, 0}, {100, 100});
    box.CrossFadeColor({0, 0, 0, 1}, 1.0f, true, false);
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);
    EXPECT_NEAR(box.Tint().r, 0.5f, 0.02f);  // linear: halfway after half a second
    // With the 30 frames before, this makes 70, past the 60 that the one-second fade needs.
    for (int i = 0; i < 40; ++i) world.Step(1.0f / 60.0f);
    EXPECT_EQ(At(Draw(), 540, 960).r, 0);
}

TEST_F(CanvasDrawing, ACameraCanvasDrawsOnlyWhileItsCameraIsOn) {
    SceneObject& cameraObject = world.CreateObject("camera");
    auto* camera = cameraObject.AddComponent<Camera>();
    // Clearing only depth keeps the black from Draw behind the canvas; a camera that painted its
    // background would hide whether the canvas was drawn.
    camera->clearFlags = CameraClearFlags::Depth;
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    AddBox("box", {0, 0}, {100, 100}).color = {0, 1, 0, 1};
    EXPECT_EQ(At(Draw(), 540, 960), Color32(0, 255, 0, 255));
    camera->SetEnabled(false);
    EXPECT_EQ(At(Draw(), 540, 960), Color32(0, 0, 0, 255));
}

TEST_F(CanvasDrawing, SpritesDrawBySortingOrderOverTheCameraBackground) {
    SceneObject& cameraObject = world.CreateObject("camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>()->backgroundColor = {0, 0, 1, 1};
    // Red has the higher order but is created first, so drawing in creation order would wrongly
    // leave green on top.
    for (auto [color, order] : {std::pair{Color(1, 0, 0, 1), 2}, std::pair{Color(0, 1, 0, 1), 1}}) {
        auto* renderer = world.CreateObject("shape").AddComponent<SpriteRenderer>();
        renderer->SetSprite("Circle");
        renderer->color = color;
        renderer->sortingOrder = order;
    }
    const Bitmap frame = Draw();
    EXPECT_EQ(At(frame, 540, 960), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(frame, 10, 10), Color32(0, 0, 255, 255));
}

TEST_F(CanvasDrawing, LabelsDrawTextInsideTheirRectangle) {
    SceneObject& object = AddBox("label", {0, 0}, {600, 120}).GetSceneObject();
    // The box's own image would light the whole rectangle and drown out the text.
    object.GetComponent<Image>()->SetEnabled(false);
    auto* label = object.AddComponent<Label>();
    label->SetText("<b>Hello</b>");
    label->fontSize = 80;
    label->alignment = TextAnchor::MiddleCenter;
    const Bitmap frame = Draw();
    int lit = 0;
    int outside = 0;
    // Every second pixel in both directions is enough. Samples below 128 are skipped so that faint
    // glyph edges do not count as lit.
    for (int y = 0; y < frame.Height(); y += 2) {
        for (int x = 0; x < frame.Width(); x += 2) {
            if (At(frame, x, y).r < 128) continue;
            // 600 by 120 around (540, 960) covers x 240 to 840 and y 900 to 1020.
            const bool inside = x >= 240 && x < 840 && y >= 900 && y < 1020;
            (inside ? lit : outside)++;
        }
    }
    EXPECT_GT(lit, 200);
    EXPECT_EQ(outside, 0);
}

TEST_F(CanvasDrawing, LabelsWithoutMarkupShowTagsAsWritten) {
    SceneObject& object = AddBox("label", {0, 0}, {900, 120}).GetSceneObject();
    auto* label = object.AddComponent<Label>();
    label->SetText("song <b>1</b>.mp3");
    // The styles split the text into "song ", "1" and ".mp3".
    ASSERT_EQ(label->Layout().size(), 3u);  // three styles with markup
    // The text is not set again, so Layout has to follow the flag by itself.
    label->richText = false;
    const auto segments = label->Layout();
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].text, "song <b>1</b>.mp3");
}

}  // namespace
}  // namespace engine
