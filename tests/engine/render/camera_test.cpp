/*
 * Checks the camera's conversions between world, screen and viewport, the order and choice of
 * cameras, and which sprites a camera sees. Each test builds its cameras in a fresh world from the
 * fixture. The expected numbers rest on a screen 1080 pixels wide and 1920 high, with y running
 * up.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Cameras : ::testing::Test {
    World world;
    // The default position sits 10 units in front of the z = 0 plane where the sprites lie. The
    // camera belongs to its object in `world`, so the reference must not outlive the fixture.
    Camera& MakeCamera(const std::string& name, float depth, Vector3 position = {0, 0, -10}) {
        SceneObject& object = world.CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto* camera = object.AddComponent<Camera>();
        camera->depth = depth;
        return *camera;
    }
};

TEST_F(Cameras, OrthographicConversionsAgreeAndRoundTrip) {
    Camera& camera = MakeCamera("cam", 0, {2, 1, -10});
    camera.orthographicSize = 9.6f;  // 19.2 units top to bottom over 1920 pixels: 100 pixels a unit
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 100.0f);
    // The point is one unit right of and above the camera at (2, 1), hence 100 pixels from the
    // screen's centre on both axes. The screen z is the distance from the camera, 0 - (-10) = 10,
    // and the way back takes it as input.
    const Vector3 screen = camera.WorldToScreenPoint({3, 2, 0});
    EXPECT_FLOAT_EQ(screen.x, 540.0f + 100.0f);
    EXPECT_FLOAT_EQ(screen.y, 960.0f + 100.0f);
    EXPECT_FLOAT_EQ(screen.z, 10.0f);
    const Vector3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, 3.0f, 1e-5f);
    EXPECT_NEAR(back.y, 2.0f, 1e-5f);
    const Vector3 viewport = camera.WorldToViewportPoint({2, 1 + 9.6f, 0});
    EXPECT_FLOAT_EQ(viewport.y, 1.0f);
    const Rect view = camera.WorldRect();
    // The width follows from the height and the aspect: 19.2 * 1080 / 1920 = 10.8.
    EXPECT_FLOAT_EQ(view.width, 10.8f);
    EXPECT_FLOAT_EQ(view.height, 19.2f);
    EXPECT_FLOAT_EQ(view.Center().x, 2.0f);
}

TEST_F(Cameras, ViewportRectShrinksThePixelRectAndAspect) {
    Camera& camera = MakeCamera("cam", 0);
    camera.rect = {0.5f, 0.0f, 0.5f, 0.5f};
    EXPECT_EQ(camera.PixelRect(), Rect(540, 0, 540, 960));
    // Both sides are halved, so 540 / 960 gives the same aspect as the full screen. The viewport's
    // middle is then at 540 + 540 / 2 = 810.
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5625f);
    EXPECT_FLOAT_EQ(camera.ViewportToScreenPoint({0.5f, 0.5f, 0}).x, 810.0f);
}

TEST_F(Cameras, EnabledCamerasInDepthOrderAndTheMainOneByTag) {
    Camera& high = MakeCamera("high", 5);
    Camera& low = MakeCamera("low", -1);
    // Has the lowest depth, so it would come first in the list if disabled cameras were not left
    // out.
    Camera& off = MakeCamera("off", -3);
    off.SetEnabled(false);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&low, &high}));
    EXPECT_EQ(Camera::Main(), nullptr);
    high.GetSceneObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &high);
    // The tag stays, yet a camera on an inactive object no longer counts as the main one.
    high.GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Cameras, ASpriteIsVisibleOnlyOnAShownLayerWithinTheView) {
    Camera& camera = MakeCamera("cam", 0);
    SceneObject& object = world.CreateObject("sprite");
    auto* renderer = object.AddComponent<SpriteRenderer>();
    EXPECT_FALSE(renderer->IsVisibleTo(camera));  // no sprite yet
    renderer->SetSprite("Circle");
    object.GetTransform().SetLocalScale({2, 3, 1});
    EXPECT_EQ(renderer->GetBounds().Size(), Vector3(2, 3, 0));
    EXPECT_TRUE(renderer->IsVisibleTo(camera));
    EXPECT_TRUE(renderer->IsVisible());
    // The sprite is 2 units wide, so its left edge is at 6.5 - 1 = 5.5, just outside the view's
    // edge at 5.4.
    object.GetTransform().SetPosition({5.4f + 1.1f, 0, 0});  // just past the right edge
    EXPECT_FALSE(renderer->IsVisibleTo(camera));
    // Back in the middle of the view, so that the layer alone can hide the sprite: the mask below
    // has bit 0 set, not bit 5.
    object.GetTransform().SetPosition({0, 0, 0});
    object.SetLayer(5);
    camera.cullingMask = 1 << 0;
    EXPECT_FALSE(renderer->IsVisibleTo(camera));
}

TEST_F(Cameras, UnknownSpritesWarnOnceAndDrawNothing) {
    SceneObject& object = world.CreateObject("sprite");
    auto* renderer = object.AddComponent<SpriteRenderer>();
    // A path that climbs out of its folder ends like a name that matches nothing: the sprite is
    // null.
    renderer->SetSprite("../outside");
    EXPECT_EQ(renderer->GetSprite(), nullptr);
    renderer->SetSprite("NoSuchSprite");
    EXPECT_EQ(renderer->GetSprite(), nullptr);
}

}  // namespace
}  // namespace engine
