/*
 * Starts the game twice over one data folder and checks that the second start sees what the first
 * one saved. Each GameStart does all its work in its constructor: it loads the Main scene, steps a
 * few frames, checks the container's bindings, quits and saves the preferences. What has to
 * outlive the world, the log and the first-run flag, stays in its fields for the test to check
 * afterwards. The two starts share only the folder object, so the first must be finished before
 * the second begins.
 */
#include <gtest/gtest.h>

#include <memory>

#include "QV.Core/Root/qv_context_root.h"
#include "QV.Modules.Music/Controller/qv_music_controller.h"
#include "QV.Modules.Music/Interactive/qv_interactive_music_controller.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.Sounds/Controller/sound_controller.h"
#include "game/scene/main_scene.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Data/generation_settings_data.h"
#include "game/scripts/Data/themes_settings_data.h"
#include "game/scripts/Enemy/Configuration/enemy_controller.h"
#include "game/scripts/Game/game_controller.h"
#include "game/scripts/Generation/generation_controller.h"
#include "game/scripts/Gifts/gifts_controller.h"
#include "game/scripts/Input/input_controller.h"
#include "game/scripts/MusicMode/music_mode_controller.h"
#include "game/scripts/Player/player_controller.h"
#include "game/scripts/Themes/themes_controller.h"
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

// Every interface of one binding row resolves to the one object made of the controller.
template <typename Controller, typename... Interfaces>
void ExpectOneController(engine::Container& container) {
    // Casting each interface to the Controller type makes the addresses comparable, since
    // different interfaces of one object may sit at different addresses. An object of another
    // class gives null. The pointers are only compared, never followed, so the temporary
    // shared_ptrs need not outlive this line.
    const Controller* controllers[] = {dynamic_cast<const Controller*>(container.Resolve<Interfaces>().get())...};
    for (const Controller* controller : controllers) {
        // Needed beside the equality check: if every cast failed, the pointers would all be null
        // and so equal.
        EXPECT_NE(controller, nullptr) << engine::TypeNameOf<Controller>();
        EXPECT_EQ(controller, controllers[0]) << engine::TypeNameOf<Controller>();
    }
}

// One start of the game over the data folder, as the game binary makes it (debug logging on,
// so that every framework warning and error is written), for a few frames, up to its quit.
struct GameStart {
    // Being a field, the capture begins before the constructor body runs and lasts as long as the
    // GameStart, so it covers startup and shutdown.
    engine::ScopedLogCapture log;
    bool isFirstRun = false;

    explicit GameStart(const std::filesystem::path& dataFolder) {
        QV::Modules::Settings::testing::StartWithFileStore(dataFolder);
        {
            // The inner block destroys the world before the preferences are saved, so anything
            // stored during its teardown is still in time for the save.
            engine::World world;
            RegisterScenes(world.Scenes(), SceneOptions{.debug = true});
            world.Scenes().LoadScene(kMainScene);
            for (int frame = 0; frame < 5; ++frame) world.Step(kFrame);

            engine::Container& container = QV::Core::QVContextRoot::Instance()->Container();
            using namespace MX::Scripts;
            // The checks here are EXPECT because GoogleTest's ASSERT macros return from the
            // function, which a constructor does not allow.
            EXPECT_NE(container.Resolve<Data::GameSettingsData>(), nullptr);
            EXPECT_NE(container.Resolve<Data::GenerationSettingsData>(), nullptr);
            EXPECT_NE(container.Resolve<Data::ThemesSettingsData>(), nullptr);
            ExpectOneController<Gifts::GiftsController, Gifts::IGiftsData, Gifts::IGiftsCommand, Gifts::IGiftsListener>(
                container);
            ExpectOneController<Themes::ThemesController, Themes::IThemesData, Themes::IThemesCommand,
                                Themes::IThemesListener>(container);
            ExpectOneController<Input::InputController, Input::IInputData, Input::IInputListener>(container);
            // With a single interface the equality check compares the pointer with itself, so this
            // row only proves that the binding yields a PlayerController.
            ExpectOneController<Player::PlayerController, Player::IPlayerData>(container);
            ExpectOneController<Enemy::Configuration::EnemyController, Enemy::Configuration::IEnemyData,
                                Enemy::Configuration::IEnemyCommand, Enemy::Configuration::IEnemyListener>(container);
            ExpectOneController<Generation::GenerationController, Generation::IGenerationData,
                                Generation::IGenerationCommand, Generation::IGenerationListener>(container);
            ExpectOneController<Game::GameController, Game::IGameData, Game::IGameCommand, Game::IGameListener>(
                container);
            ExpectOneController<MusicMode::MusicModeController, MusicMode::IMusicModeData, MusicMode::IMusicModeCommand,
                                MusicMode::IMusicModeListener>(container);
            namespace Audio = QV::Modules::Sounds;
            namespace Music = QV::Modules::Music;
            ExpectOneController<Audio::SoundController, Audio::ISoundData, Audio::ISoundCommand, Audio::ISoundListener>(
                container);
            ExpectOneController<Music::QVMusicController, Music::IQVMusicData, Music::IQVMusicCommand,
                                Music::IQVMusicListener>(container);
            ExpectOneController<Music::QVInteractiveMusicController, Music::IQVInteractiveMusicData,
                                Music::IQVInteractiveMusicCommand, Music::IQVInteractiveMusicListener>(container);
            const auto gameSettings = container.Resolve<Data::GameSettingsData>();
            // Read into a field while the scene is still running, because the test looks at it
            // after the world is gone.
            isFirstRun = container.Resolve<QV::Modules::Settings::ISettingsCommand>()->GetBool(gameSettings->IsFirstRunSetting);
            // Sent while the scene's objects still exist, so they can react to the quit before the
            // block destroys them.
            world.NotifyQuit();
        }
        // Writes the preferences out, so that the next start over the same folder can read this
        // run's values.
        engine::PreferenceStore::Current().Save();
    }

    void ExpectCleanLog() const {
        // Also guards the loop below, which would pass without checking anything if the log had
        // captured no entries.
        EXPECT_TRUE(log->Contains("[QV] - [Core] - Initialization Done", engine::LogLevel::Info));
        for (const auto& entry : log->Entries()) {
            // Only levels below Error pass, so a warning does not fail the test, and a failure
            // prints the offending message.
            EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.message;
        }
    }
};

TEST(MainSceneStart, TwoStartsOverOneDataFolderBindTheWholeGameAndCountTheFirstRun) {
    TempFolder data;
    {
        // The block ends the first start, and its log capture with it, before the second one opens
        // the folder.
        GameStart first(data.path);
        EXPECT_TRUE(first.isFirstRun);
        first.ExpectCleanLog();
    }
    GameStart second(data.path);
    EXPECT_FALSE(second.isFirstRun);
    second.ExpectCleanLog();
    // One run is counted per start, so 2 shows that the second start went on from the saved 1
    // instead of beginning again at zero.
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt("DEFAULT/RUNS"), 2);
}

}  // namespace
}  // namespace MX::Scene
