#include <gtest/gtest.h>

#include <filesystem>

#include "QV.Core/Root/qv_context_root.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/scene/main_scene.h"
#include "game/scripts/Game/game_interfaces.h"
#include "tests/e2e/golden_image.h"

namespace MX::Scene {
namespace {

// The revive offer over a run of the Main scene, asked for as the game controller does at a
// death, drawn headless half-way through its countdown.
TEST(ReviveScreen, TheOfferOverTheRunMatchesItsGoldenImage) {
    engine::Random::InitState(7);
    const auto display = engine::Display::Open({true});
    engine::World world;
    world.Service<engine::RenderSystem>().SetGraphics(&display->GetGraphics());
    RegisterScenes(world.Scenes(), SceneOptions{});
    world.Scenes().LoadScene(kMainScene);
    auto step = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            engine::Input::BeginFrame();
            world.Step(1.0f / 60.0f);
        }
    };
    step(30);
    auto game = QV::Core::QVContextRoot::Instance()->Container().Resolve<Scripts::Game::IGameCommand>();
    game->GameStart();
    step(60);
    game->GamePause();
    step(150);  // the menu fades in, then the ring counts down for two seconds

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "zarvo_revive_offer.png";
    display->Clear(engine::Color::Black());
    world.Step(1.0f / 60.0f);
    display->RequestScreenshot(shot.string());
    display->Present();
    ASSERT_TRUE(display->ScreenshotSaved());
    zarvo::e2e::ExpectMatchesGolden(shot, "revive_offer.png");
}

}  // namespace
}  // namespace MX::Scene
