#include <gtest/gtest.h>

#include <memory>

#include "QV.Core/Root/qv_context_root.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "app/type_registration.h"
#include "game/scene/main_scene.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Data/generation_settings_data.h"
#include "game/scripts/Data/themes_settings_data.h"
#include "game/scripts/Enemy/Configuration/enemy_interfaces.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"
#include "game/scripts/Gifts/gifts_interfaces.h"
#include "game/scripts/Input/input_interfaces.h"
#include "game/scripts/MusicMode/music_mode_interfaces.h"
#include "game/scripts/Player/player_controller.h"
#include "game/scripts/Themes/themes_interfaces.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/prefs/file_backend.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "tests/QV.Modules.Settings/settings_test_support.h"

namespace MX::Scene {
namespace {

using QV::Modules::Settings::testing::TempFolder;

constexpr float kFrame = 1.0f / 60.0f;

template <typename Bound>
void ExpectResolvable(engine::Container& container) {
    EXPECT_NE(container.Resolve<Bound>(), nullptr) << engine::TypeNameOf<Bound>();
}
// Resolves every binding the game's set-up makes, so every controller is made and started.
template <typename... Bound>
void ExpectAllResolvable(engine::Container& container) {
    (ExpectResolvable<Bound>(container), ...);
}

// One start of the game over the data folder, as the game binary makes it (debug logging on,
// so that every framework warning and error is written), for a few frames, up to its quit.
struct GameStart {
    engine::ScopedLogCapture log;
    bool isFirstRun = false;

    explicit GameStart(const std::filesystem::path& dataFolder) {
        QV::Modules::Settings::testing::StartWithFileStore(dataFolder);
        zarvo::RegisterAllTypes();
        {
            engine::World world;
            RegisterScenes(world.Scenes(), SceneOptions{.debug = true});
            world.Scenes().LoadScene(kMainScene);
            for (int frame = 0; frame < 5; ++frame) world.Step(kFrame);

            engine::Container& container = QV::Core::QVContextRoot::Instance()->Container();
            using namespace MX::Scripts;
            ExpectAllResolvable<Data::GameSettingsData, Data::GenerationSettingsData, Data::ThemesSettingsData,
                                Gifts::IGiftsData, Gifts::IGiftsCommand, Gifts::IGiftsListener, Themes::IThemesData,
                                Themes::IThemesCommand, Themes::IThemesListener, Input::IInputData,
                                Input::IInputListener, Player::IPlayerData, Enemy::Configuration::IEnemyData,
                                Enemy::Configuration::IEnemyCommand, Enemy::Configuration::IEnemyListener,
                                Generation::IGenerationData, Generation::IGenerationCommand,
                                Generation::IGenerationListener, Game::IGameData, Game::IGameCommand,
                                Game::IGameListener, MusicMode::IMusicModeData, MusicMode::IMusicModeCommand,
                                MusicMode::IMusicModeListener>(container);
            const auto gameSettings = container.Resolve<Data::GameSettingsData>();
            isFirstRun = container.Resolve<QV::Modules::Settings::ISettingsCommand>()->GetBool(gameSettings->IsFirstRunSetting);
            world.NotifyQuit();
        }
        engine::PreferenceStore::Current().Save();
    }

    void ExpectCleanLog() const {
        EXPECT_TRUE(log->Contains("[QV] - [Core] - Initialization Done", engine::LogLevel::Info));
        for (const auto& entry : log->Entries()) {
            EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.message;
        }
    }
};

TEST(MainSceneStart, TwoStartsOverOneDataFolderBindTheWholeGameAndCountTheFirstRun) {
    TempFolder data;
    engine::ScopedPreferenceStore restoresTheStore;
    {
        GameStart first(data.path);
        EXPECT_TRUE(first.isFirstRun);
        first.ExpectCleanLog();
    }
    GameStart second(data.path);
    EXPECT_FALSE(second.isFirstRun);
    second.ExpectCleanLog();
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt("DEFAULT/RUNS"), 2);
}

}  // namespace
}  // namespace MX::Scene
