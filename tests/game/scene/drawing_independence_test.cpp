/*
 * Runs the Main scene twice from the same start, once drawing its frames and once not, and
 * requires both runs to end in the same state. RunMainScene resets what a run could inherit, steps
 * the world and feeds each root object to StateHash, which walks down the transform tree. The
 * result is one number, so a mismatch says that the runs diverged but not where.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/display.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "game/scene/main_scene.h"

namespace MX::Scene {
namespace {

// FNV-1a over the exact bits of what the simulation holds.
struct StateHash {
    std::uint64_t value = 1469598103934665603ull;
    // The value goes in before the multiplication, so order counts: the same objects visited in
    // another order give another hash.
    void Add(std::uint64_t bits) {
        value ^= bits;
        value *= 1099511628211ull;
    }
    // The float's bits are hashed with no tolerance, so a difference in the last place, or 0.0
    // against -0.0, changes the result.
    void Add(float f) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(f)}); }
    void Add(std::string_view text) {
        for (char c : text) Add(static_cast<std::uint64_t>(c));
    }
    void Add(const engine::Transform& transform) {
        const engine::SceneObject& object = transform.Owner();
        Add(object.Name());
        Add(std::uint64_t{object.ActiveInHierarchy()});
        for (float f : {transform.Position().x, transform.Position().y, transform.Rotation().z, transform.Rotation().w,
                        transform.LossyScale().x, transform.LossyScale().y}) {
            Add(f);
        }
        for (const engine::Graphic* graphic : object.GetComponents<engine::Graphic>()) {
            for (float f : {graphic->Tint().r, graphic->Tint().g, graphic->Tint().b, graphic->Tint().a}) Add(f);
        }
        for (const engine::Transform* child : transform.Children()) Add(*child);
    }
};

// The Main scene run headless for `frames` frames, every one drawn or none.
std::uint64_t RunMainScene(bool drawing, int frames) {
    engine::PreferenceStore::SetCurrent(nullptr);  // each run starts from no saved settings
    engine::Random::InitState(5);
    // Declared before the world, so it is destroyed after it: the render system holds a pointer to
    // this display's graphics.
    const auto display = engine::Display::Open({true});
    engine::World world;
    // Set in both runs, which leaves SetDrawing as the one difference between them.
    world.Service<engine::RenderSystem>().SetGraphics(&display->GetGraphics());
    world.SetDrawing(drawing);
    RegisterScenes(world.Scenes(), SceneOptions{});
    world.Scenes().LoadScene(kMainScene);
    for (int frame = 0; frame < frames; ++frame) world.Step(1.0f / 60.0f);
    StateHash hash;
    for (const engine::Scene* scene : world.Scenes().ScenesWithObjects()) {
        for (const engine::SceneObject* root : scene->RootObjects()) hash.Add(root->GetTransform());
    }
    hash.Add(engine::Time::FrameCount());
    hash.Add(engine::Random::DrawSeed());
    return hash.value;
}

TEST(MainSceneDrawing, TheSimulationIsTheSameWhetherFramesAreDrawnOrNot) {
    const std::uint64_t drawn = RunMainScene(true, 120);
    EXPECT_EQ(RunMainScene(false, 120), drawn);
    EXPECT_NE(RunMainScene(false, 2), drawn) << "the hash sees the state";
}

}  // namespace
}  // namespace MX::Scene
