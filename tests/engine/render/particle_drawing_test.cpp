/*
 * Renders particles, trails and sprites on a headless display and compares single pixels, then
 * checks the simulation by particle positions. The fixture ties the world to the display and sets
 * up a tagged main camera. Tests place a component, step frames, emit by hand where they need
 * exact particles, and look up pixels by world position.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/random.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/particle_component.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A world drawn by an orthographic main camera of size 5 (192 pixels a unit) on a headless display.
struct ParticleDrawing : ::testing::Test {
    // Declared before `world` so that it is destroyed after it: the render system holds a pointer
    // to this display's graphics.
    std::unique_ptr<Display> display = Display::Open({true});
    World world;
    Camera* camera = nullptr;

    void SetUp() override {
        ASSERT_NE(display, nullptr);
        world.Service<RenderSystem>().SetGraphics(&display->GetGraphics());
        SceneObject& object = world.CreateObject("camera");
        // The tag makes this the camera that Camera::Main() finds, and its view is the one the
        // collision test expects to bound the particles.
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition({0, 0, -10});
        camera = object.AddComponent<Camera>();
        camera->backgroundColor = Color::Black();
    }
    void TearDown() override { world.Service<RenderSystem>().SetGraphics(nullptr); }
    // Advances the world and returns what it drew, read before Present ends the frame. A failed
    // read gives an empty bitmap, so callers need no null check.
    Bitmap Frame(float dt = 1.0f / 60.0f) {
        world.Step(dt);
        auto shot = display->ReadPixels();
        display->Present();
        return shot ? *shot : Bitmap();
    }
    // The pixel at a world point (bitmap rows run down).
    Color32 At(const Bitmap& frame, Vector2 world) const {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return frame.Pixel(static_cast<int>(screen.x), frame.Height() - 1 - static_cast<int>(screen.y));
    }
    // Makes particles of either kind that are easy to predict: a fixed seed, no start speed so
    // that they stay where they are emitted, and no spread so that startSize is the exact
    // diameter. These settings must be in place before the first step starts the component.
    template <typename Kind>
    Kind& Particles(Vector2 at) {
        SceneObject& object = world.CreateObject("particles");
        object.GetTransform().SetPosition(at);
        auto* particles = object.AddComponent<Kind>();
        particles->SetSeed(1);
        particles->playOnAwake = false;
        particles->settings.startSpeed = 0;
        particles->settings.sizeSpread = 0;
        return *particles;
    }
};

TEST_F(ParticleDrawing, AParticleIsASmoothDiscOfItsColour) {
    auto& particles = Particles<ParticleSystem>({1, 1});
    particles.settings.startSize = 1.0f;
    particles.settings.startColor = {1, 0, 0, 1};
    Frame();
    particles.Emit(1);
    const Bitmap frame = Frame();
    EXPECT_EQ(At(frame, {1, 1}), Color32(255, 0, 0, 255));
    // The radius is 0.5, so this point, 0.6 from the centre, is outside. The rim sample at 0.45 is
    // 0.05 units inside the edge, about 10 pixels at 192 a unit.
    EXPECT_EQ(At(frame, {1.6f, 1}), Color32(0, 0, 0, 255)) << "outside its diameter";
    const Color32 rim = At(frame, {1.45f, 1});
    EXPECT_GT(rim.r, 0);
    EXPECT_LT(rim.r, 255) << "the rim is blended, not cut";
}

TEST_F(ParticleDrawing, ATrailIsARibbonFadingAlongItsGradient) {
    SceneObject& mover = world.CreateObject("mover");
    auto* trail = mover.AddComponent<TrailRenderer>();
    trail->time = 1.0f;
    trail->widthCurve = AnimationCurve::Constant(0.5f);
    trail->colorGradient = Gradient({{{0, 1, 0}, 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    Bitmap frame;
    // Eleven frames of 0.1 s carry the mover from x = -2 to 2, so the oldest point is one second
    // old at the end, the whole life of the trail.
    for (int i = 0; i <= 10; ++i) {
        mover.GetTransform().SetPosition({-2.0f + 0.4f * static_cast<float>(i), 0});
        frame = Frame(0.1f);
    }
    const Color32 head = At(frame, {1.9f, 0});
    // The mover passed x = 0 half a second before the end, so alpha is about 0.5 and green about
    // 127 over black. The wide limits leave room for how the ribbon is cut into pieces.
    const Color32 middle = At(frame, {0.0f, 0});
    EXPECT_GT(head.g, 230);
    EXPECT_GT(middle.g, 60);
    EXPECT_LT(middle.g, 190) << "half its life: half faded";
    // The ribbon is 0.5 wide, 0.25 to each side of its path, so 0.4 is clear of it.
    EXPECT_EQ(At(frame, {0.0f, 0.4f}).g, 0) << "outside its width";
}

TEST_F(ParticleDrawing, EveryKindOfRendererTakesItsPlaceBySortingOrder) {
    SceneObject& object = world.CreateObject("square");
    auto* square = object.AddComponent<SpriteRenderer>();
    square->SetSprite("Square");
    square->color = {0, 0, 1, 1};
    // Between the two particle orders, 0 and 2. The square is also created before both, so drawing
    // in order of creation would leave the red particle on top.
    square->sortingOrder = 1;
    auto& under = Particles<ParticleEmitter>({0, 0});
    under.settings.startSize = 0.5f;
    under.settings.startColor = {1, 0, 0, 1};
    under.sortingOrder = 0;
    auto& over = Particles<ParticleSystem>({0.4f, 0});
    over.settings.startSize = 0.5f;
    over.settings.startColor = {0, 1, 0, 1};
    over.sortingOrder = 2;
    Frame();
    under.Emit(1);
    over.Emit(1);
    const Bitmap frame = Frame();
    EXPECT_EQ(At(frame, {0, 0}), Color32(0, 0, 255, 255)) << "the sprite covers the lower particle";
    EXPECT_EQ(At(frame, {0.4f, 0}), Color32(0, 255, 0, 255)) << "the higher particle covers the sprite";
}

TEST_F(ParticleDrawing, TheTwoKindsStayApartAsComponents) {
    SceneObject& object = world.CreateObject("effect");
    object.AddComponent<ParticleEmitter>();
    // A lookup by one kind must not find the other, while the shared base type finds either.
    EXPECT_EQ(object.GetComponent<ParticleSystem>(), nullptr);
    EXPECT_NE(object.GetComponent<ParticleEmitter>(), nullptr);
    EXPECT_NE(object.GetComponent<ParticleComponent>(), nullptr);
}

TEST_F(ParticleDrawing, ASeededWorldReplaysItsParticlesAndManipulatorsFollowTheirTargets) {
    const auto run = [] {
        World replay;
        // Seeded before any object exists, so that whatever the components draw from Random is the
        // same in both runs. No SetSeed is called here, unlike in the fixture's helper.
        Random::InitState(99);
        SceneObject& target = replay.CreateObject("target");
        target.GetTransform().SetPosition({3, 0});
        SceneObject& object = replay.CreateObject("particles");
        auto* particles = object.AddComponent<ParticleEmitter>();
        particles->settings.emissionRate = 100;
        particles->settings.lifetime = 5;
        particles->settings.turbulenceStrength = 1;
        ParticleManipulator pull;
        pull.strength = 6.0f;
        pull.target = &target;
        ParticleManipulator push;
        // Disabled but far stronger than the pull, so if it took part it would drive the particles
        // away from the target and the mean below would show it.
        push.enabled = false;
        push.strength = -50.0f;
        particles->settings.manipulators = {pull, push};
        // Two seconds at 100 particles a second make about 200, and none reaches its lifetime of 5
        // seconds. The limit of 150 below leaves a margin.
        for (int i = 0; i < 120; ++i) replay.Step(1.0f / 60.0f);
        std::vector<Vector2> positions;
        for (const Particle& p : particles->Simulation().Particles()) positions.push_back(p.position);
        return positions;
    };
    const auto positions = run();
    ASSERT_GT(positions.size(), 150u);
    // Compared without a tolerance: a replay has to match to the last bit, turbulence included.
    EXPECT_EQ(positions, run());
    float meanX = 0;
    // Each x is divided before it is added, so the sum is already the mean. Without a pull it
    // would stay near 0, where the particles start.
    for (Vector2 p : positions) meanX += p.x / static_cast<float>(positions.size());
    EXPECT_GT(meanX, 0.5f) << "pulled towards the target, not pushed by the disabled manipulator";
}

TEST_F(ParticleDrawing, CollidingParticlesStayInsideTheMainCamerasView) {
    auto& particles = Particles<ParticleEmitter>({0, 0});
    particles.settings.startSpeed = 20;
    particles.settings.lifetime = 10;
    particles.settings.collision = true;
    // A step of no length lets the component start without any time passing.
    world.Step(0.0f);
    particles.Emit(50);
    // Two seconds at speed 20 would carry a free particle 40 units, well out of a view 10 units
    // high. The lifetime of 10 seconds keeps the particles alive to be checked.
    for (int i = 0; i < 120; ++i) particles.Simulate(1.0f / 60.0f);
    const Rect view = camera->WorldRect();
    for (const Particle& p : particles.Simulation().Particles()) {
        // The limits are inclusive, so a particle stopped exactly on an edge passes. Positions are
        // centres, so a disc may still reach past the edge.
        ASSERT_GE(p.position.x, view.XMin());
        ASSERT_LE(p.position.x, view.XMax());
        ASSERT_GE(p.position.y, view.YMin());
        ASSERT_LE(p.position.y, view.YMax());
    }
}

}  // namespace
}  // namespace engine
