/*
 * Draws the house ad card, the banner and the achievements list and compares each with a stored
 * image. SetUp connects the world's RenderSystem to a display, a test opens its screen, and Shoot
 * steps the world a fixed number of frames and saves the picture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/native/desktop/house_ad_network.h"
#include "engine/native/desktop/service_screens.h"
#include "engine/platform/display.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "native_test_support.h"
#include "tests/e2e/golden_image.h"

namespace engine::native {
namespace {

// The desktop services' own screens, drawn headless and compared with their golden images.
struct ServiceScreensDrawing : ::testing::Test {
    World world;
    std::unique_ptr<Display> display;
    testing::TempFolder folder;

    void SetUp() override {
        display = Display::Open({true});
        // A failed open stops SetUp here, before the pointer is used.
        ASSERT_NE(display, nullptr);
        world.Service<RenderSystem>().SetGraphics(&display->GetGraphics());
    }
    // The display is declared after the world and so is destroyed before it. Without this the
    // RenderSystem would be left pointing at graphics that no longer exist.
    void TearDown() override { world.Service<RenderSystem>().SetGraphics(nullptr); }
    std::filesystem::path Shoot(const std::string& name, int frames) {
        for (int i = 0; i < frames; ++i) {
            display->Clear(Color{0.2f, 0.5f, 0.3f, 1.0f});  // the game below
            // A fixed step keeps the picture repeatable: 30 frames are always half a second.
            world.Step(1.0f / 60.0f);
        }
        const auto path = folder.path / name;
        // ASSERT_TRUE cannot be used in a function that returns a value.
        EXPECT_TRUE(display->SaveScreenshot(path.string()));
        display->Present();
        return path;
    }
};

TEST_F(ServiceScreensDrawing, TheRewardedHouseAdCard) {
    HouseAdNetwork network;
    network.Start("key", 0);
    network.Show(AdKind::Rewarded);
    zarvo::e2e::ExpectMatchesGolden(Shoot("house_ad.png", 30), "house_ad_card.png");
}

TEST_F(ServiceScreensDrawing, TheBannerAtTheBottom) {
    HouseAdNetwork network;
    network.Start("key", 0);
    network.ShowBanner("bottom");
    zarvo::e2e::ExpectMatchesGolden(Shoot("banner.png", 1), "house_ad_banner.png");
}

TEST_F(ServiceScreensDrawing, TheAchievementsList) {
    ServicesListScreen::Open(ServiceScreen::Achievements, {{"time_to_play", 100.0}, {"not_bad", 100.0}, {"hell_yeah", 40.0}});
    zarvo::e2e::ExpectMatchesGolden(Shoot("achievements.png", 2), "game_services_achievements.png");
}

}  // namespace
}  // namespace engine::native
