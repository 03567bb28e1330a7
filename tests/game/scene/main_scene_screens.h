#pragma once
// The Main scene, headless and seeded, with its screens drawn at 1080x1920: a fixture for the
// tests that open the screens around a run.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "QV.Core/Root/qv_context_root.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/scene/main_scene.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Gifts/gifts_interfaces.h"
#include "game/scripts/Themes/themes_interfaces.h"
#include "game/scripts/UI/Gift/gift_timer_view.h"
#include "game/scripts/UI/game_over_menu_view.h"
#include "tests/e2e/golden_image.h"

namespace MX::Scene {

// The Main scene, headless and seeded, with its screens drawn at 1080x1920.
class MainSceneScreens : public ::testing::Test {
protected:
    void SetUp() override { Load(engine::RuntimePlatform::LinuxPlayer); }
    void TearDown() override { world.reset(); }
    // Starts the scene anew on that platform (the platform only takes effect in a new world).
    void Load(engine::RuntimePlatform platform) {
        world.reset();
        engine::Random::InitState(7);
        display = engine::Display::Open({true});
        world = std::make_unique<engine::World>();
        engine::Application::SetPlatform(platform);
        world->Service<engine::RenderSystem>().SetGraphics(&display->GetGraphics());
        RegisterScenes(world->Scenes(), Options());
        world->Scenes().LoadScene(kMainScene);
        Step(1);
        // The night theme whatever the clock says, so the pictures do not follow the time of day.
        Resolve<Scripts::Themes::IThemesCommand>()->SwitchBackgroundColor(false, false);
        Step(30);
    }
    // How the scene is built (a debug run adds the developers' aids).
    virtual SceneOptions Options() const { return {}; }

    template <typename T>
    std::shared_ptr<T> Resolve() {
        return QV::Core::QVContextRoot::Instance()->Container().Resolve<T>();
    }
    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            engine::Input::BeginFrame();
            world->Step(1.0f / 60.0f);
        }
    }
    // A run that ends with `score`, with the next gift 1 h 5 min 3 s away.
    void EndRun(float score) {
        auto gift = Resolve<Scripts::Gifts::IGiftsData>()->SavedGift();
        ASSERT_TRUE(gift && gift->NextDateTime());
        const Scripts::Gifts::UtcTicks now = *gift->NextDateTime() - 3903 * Scripts::Gifts::kTicksPerSecond;
        world->FindObjectOfType<Scripts::UI::GiftTimerView>()->clock = [now] { return now; };
        auto game = Resolve<Scripts::Game::IGameCommand>();
        game->GameStart();
        Step(5);
        Resolve<Scripts::Game::IGameData>()->SetScore(score);
        game->GameOver();
        Step(60);
    }
    Scripts::UI::GameOverMenuView& GameOver() { return *world->FindObjectOfType<Scripts::UI::GameOverMenuView>(); }
    void Back() {
        engine::Input::BeginFrame();
        engine::Input::ReportKey(engine::KeyCode::Escape, true);
        world->Step(1.0f / 60.0f);
        engine::Input::BeginFrame();
        engine::Input::ReportKey(engine::KeyCode::Escape, false);
        world->Step(1.0f / 60.0f);
    }
    // A finger down and up on the centre of the element showing `text` (a button's label).
    void Tap(const std::string& text) {
        for (engine::Label* label : world->FindObjectsOfType<engine::Label>()) {
            if (label->Text() != text) continue;
            TapOn(*label->GetRectTransform());
            return;
        }
        ADD_FAILURE() << "nothing shows " << text;
    }
    // A finger down and up on the centre of the element.
    void TapOn(const engine::RectTransform& rect) {
        const engine::Vector2 at = rect.RootCanvas()->CanvasToScreenPoint(rect.ToCanvasPoint({0.0f, 0.0f}));
        for (auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
            engine::Input::BeginFrame();
            engine::Input::ReportTouch(1, phase, at);
            world->Step(1.0f / 60.0f);
        }
    }
    void ExpectGolden(const std::string& name) {
        const auto shot = std::filesystem::temp_directory_path() / ("zarvo_" + name);
        display->Clear(engine::Color::Black());
        world->Step(1.0f / 60.0f);
        display->RequestScreenshot(shot.string());
        display->Present();
        ASSERT_TRUE(display->ScreenshotSaved());
        zarvo::e2e::ExpectMatchesGolden(shot, name);
    }

    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::World> world;
};

}  // namespace MX::Scene
