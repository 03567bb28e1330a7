/*
 * Starts the Main scene twice over one temporary preferences folder and checks that the theme,
 * sound, music and language chosen in the first run are what the second run shows. Start builds a
 * new preference store, world and scene, lets the test's callback act on them, has the settings
 * module save, and then writes the store to disk. State that outlives a world is reset at each
 * start, so the folder is what links the two runs. The second run ends with a screenshot compared
 * with a golden image.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "QV.Core/Root/qv_context_root.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/platform/display.h"
#include "engine/prefs/file_backend.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/scene/main_scene.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Themes/themes_interfaces.h"
#include "game/scripts/UI/Settings/language_switch.h"
#include "game/scripts/UI/Settings/settings_menu_view.h"
#include "tests/e2e/golden_image.h"

namespace MX::Scene {
namespace {

using Scripts::UI::SettingsMenuView;

// Two starts of the Main scene over one preferences folder, as two runs of the game are.
class SettingsRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder;
        // the removal below clears what an earlier process with the same id may have left.
        folder = std::filesystem::temp_directory_path() / ("zarvo_settings_round_trip_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        display = engine::Display::Open({true});
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs the scene for a moment, hands it to `body`, then quits as the game does (saving).
    void Start(const std::function<void(engine::World&)>& body) {
        engine::Input::Reset();
        // The localization instance outlives the world. Without this reset, the language picked in
        // the first start could still be set in the second and hide a preference that was never
        // read.
        engine::Localization::Instance().Reset();
        // A fixed seed makes both starts repeatable, which the golden image depends on.
        engine::Random::InitState(7);
        // A new store over the same folder has to take its values from the files, not from the
        // memory of the previous start.
        engine::PreferenceStore::SetCurrent(
            std::make_unique<engine::PreferenceStore>(std::make_unique<engine::FileBackend>(folder)));
        {
            // The inner block destroys the world before the store is written, so preferences set
            // while the scene is torn down are saved too.
            engine::World world;
            world.Service<engine::RenderSystem>().SetGraphics(&display->GetGraphics());
            RegisterScenes(world.Scenes(), SceneOptions{});
            world.Scenes().LoadScene(kMainScene);
            Step(world, 10);
            body(world);
            // This must run while the world is alive, because Resolve goes through the context
            // root that the scene brings up.
            Resolve<QV::Modules::Settings::ISettingsCommand>()->Save();
        }
        // A failed write leaves Start only; the test that called it goes on.
        ASSERT_TRUE(engine::PreferenceStore::Current().Save());
    }
    static void Step(engine::World& world, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            engine::Input::BeginFrame();
            world.Step(1.0f / 60.0f);
        }
    }
    template <typename T>
    static std::shared_ptr<T> Resolve() {
        return QV::Core::QVContextRoot::Instance()->Container().Resolve<T>();
    }
    // The view belongs to the world, so the reference must not be kept beyond the callback.
    static SettingsMenuView& Settings(engine::World& world) { return *world.FindObjectOfType<SettingsMenuView>(); }

    std::filesystem::path folder;
    std::unique_ptr<engine::Display> display;
};

TEST_F(SettingsRoundTrip, ThemeSoundMusicAndLanguageAreReadBackAtTheNextStart) {
    Start([](engine::World& world) {
        SettingsMenuView& settings = Settings(world);
        EXPECT_TRUE(settings.soundsToggle->IsOn()) << "the first run turns sound on";
        EXPECT_TRUE(settings.musicToggle->IsOn()) << "the first run turns music on";
        EXPECT_EQ(settings.themeToggle->Index(), 2) << "the first run follows the clock";
        // Each choice differs from the first-run value checked above (theme index 2 becomes 1, on
        // becomes off), so the second start cannot pass on defaults alone.
        settings.SwitchTheme(1);
        settings.SwitchSoundsState(false);
        settings.SwitchMusicState(false);
        // Each switch carries one language. If none matches, nothing is applied and the check
        // below fails.
        for (auto* language : world.FindObjectsOfType<Scripts::UI::LanguageSwitch>()) {
            if (language->language == "Deutsch") language->Apply();
        }
        EXPECT_EQ(engine::Localization::Instance().CurrentLanguage(), "Deutsch");
    });
    Start([this](engine::World& world) {
        SettingsMenuView& settings = Settings(world);
        EXPECT_EQ(settings.themeToggle->Index(), 1);
        EXPECT_FALSE(settings.soundsToggle->IsOn());
        EXPECT_FALSE(settings.musicToggle->IsOn());
        auto themes = Resolve<Scripts::Themes::IThemesData>();
        EXPECT_TRUE(themes->IsDay());
        EXPECT_FALSE(themes->AutoSwitch());
        EXPECT_EQ(engine::Localization::Instance().CurrentLanguage(), "Deutsch");

        auto keys = Resolve<Scripts::Data::GameSettingsData>();
        Resolve<QV::Modules::UI::IUICommand>()->ShowMenu(keys->SettingsMenu, false);
        Step(world, 60);
        const auto shot = std::filesystem::temp_directory_path() / "zarvo_settings_deutsch.png";
        // The order matters: clear, draw one frame, request the screenshot, then present. The
        // saved flag is read after Present.
        display->Clear(engine::Color::Black());
        world.Step(1.0f / 60.0f);
        display->RequestScreenshot(shot.string());
        display->Present();
        ASSERT_TRUE(display->ScreenshotSaved());
        zarvo::e2e::ExpectMatchesGolden(shot, "settings_deutsch.png");
    });
}

}  // namespace
}  // namespace MX::Scene
