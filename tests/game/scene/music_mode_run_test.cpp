#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "QV.Components.UI/Buttons/qv_button.h"
#include "QV.Core/Root/qv_context_root.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/audio/audio_export.h"
#include "engine/core/application.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/rhythm/cache/analysis_cache.h"
#include "game/scene/main_scene.h"
#include "game/scripts/Data/themes_settings_data.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/MusicMode/music_mode_interfaces.h"
#include "game/scripts/MusicMode/music_mode_rhythm.h"
#include "game/scripts/MusicMode/music_mode_view.h"
#include "game/scripts/Themes/themes_interfaces.h"
#include "game/scripts/UI/FileBrowser/file_browser_view.h"
#include "tests/QV.Modules.Settings/settings_test_support.h"

namespace MX::Scene {
namespace {

namespace fs = std::filesystem;
using QV::Modules::Settings::testing::TempFolder;
using namespace Scripts;

// The Main scene over one data folder: a song is chosen in the browser by clicking its entry,
// analysed and played as a music-mode run, whose progress is saved.
struct MusicModeGame {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();

    explicit MusicModeGame(const fs::path& data) {
        QV::Modules::Settings::testing::StartWithFileStore(data);
        engine::Application::SetPersistentDataPath(data.string());
        RegisterScenes(world->Scenes(), SceneOptions{});
        world->Scenes().LoadScene(kMainScene);
        Frames(5);
    }

    template <typename T>
    std::shared_ptr<T> Get() {
        return QV::Core::QVContextRoot::Instance()->Container().Resolve<T>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Step(1.0f / 60.0f);
    }
    // Frames (with a little real time for the analysis thread) until done; how many it took.
    int FramesUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return frame;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done() ? limit : -1;
    }
    // The song is analysed and the game menu asked for.
    bool Ready() {
        auto* view = world->FindObjectsOfType<MusicMode::MusicModeView>().front();
        const auto* velunor = view->GetSceneObject().GetComponent<Rhythm::Velunor>();
        return velunor->songLoaded() && velunor->analysisDone();
    }

    // Opens the browser from the music-mode menu and clicks the entry showing `name`.
    bool ChooseInBrowser(const std::string& name) {
        auto keys = Get<Data::GameSettingsData>();
        Get<Game::IGameData>()->SetCurrentGameModeType(Game::GameModeTypes::MusicMode);
        Get<QV::Modules::UI::IUICommand>()->ShowAdditiveMenu(keys->MusicModeMenu, true);
        Frames(2);
        world->FindObjectsOfType<MusicMode::MusicModeView>().front()->LoadNewTrack();
        Frames(20);
        for (auto* label : world->FindObjectsOfType<engine::Label>()) {
            if (label->Text() != name) continue;
            auto* button = label->GetTransform().Parent()->Owner().GetComponent<QV::Components::UI::QVButton>();
            if (!button) continue;
            engine::PointerEventData click;
            button->OnPointerClickCallback.Emit(click);
            return true;
        }
        return false;
    }
};

fs::path WriteSong(const fs::path& folder, const std::string& name) {
    const int rate = 44100;
    std::vector<float> samples(static_cast<std::size_t>(12 * rate), 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i % (rate / 2)) / rate;
        samples[i] = static_cast<float>(0.8 * std::exp(-t * 30.0) * std::sin(2 * 3.14159265 * 80.0 * t));
    }
    const fs::path path = folder / name;
    std::string error;
    EXPECT_TRUE(engine::ExportAudio(path.string(), samples, 1, rate, engine::AudioExportFormat::Wav16, 0, error));
    return path;
}

TEST(MusicModeRun, ASongChosenInTheBrowserIsPlayedKeepsItsProgressAndOpensFromTheCacheNextTime) {
    engine::ScopedLogCapture log;
    TempFolder data, songs;
    const fs::path song = WriteSong(songs.path, "beat #1.wav");
    std::ofstream(songs.path / "broken.mp3") << "not a song";
    int firstAnalysis = 0;
    float progress = 0.0f;
    {
        MusicModeGame game(data.path);
        engine::PreferenceStore::Current().SetString("currentDirectory", songs.path.string());
        // A file that is not audio: the message, and the game goes on.
        ASSERT_TRUE(game.ChooseInBrowser("broken.mp3"));
        game.Frames(3);
        EXPECT_TRUE(log->Contains("broken.mp3 could not be opened"));

        ASSERT_TRUE(game.ChooseInBrowser("beat #1.wav"));
        firstAnalysis = game.FramesUntil([&] { return game.Ready(); }, 600);
        ASSERT_GE(firstAnalysis, 0);
        auto state = game.Get<Game::IGameData>();
        // Every colour the tempo gives the enemy (one of the palette's) differs plainly from the
        // player's; the enemy type's own colour, set as a run starts, is not the tempo's.
        auto themes = game.Get<Themes::IThemesData>();
        const std::vector<engine::Color> palette = game.Get<Data::ThemesSettingsData>()->PlayerColors;
        std::vector<engine::Color> tooClose;
        int tempoColors = 0;
        const engine::Connection enemyColors =
            game.Get<Themes::IThemesListener>()->OnEnemyColorChange().Connect([&](engine::Color color) {
                if (std::find(palette.begin(), palette.end(), color) == palette.end()) return;
                ++tempoColors;
                if (MusicMode::TempoColors({color}, themes->CurrentTheme().PlayerColor).empty()) {
                    tooClose.push_back(color);
                }
            });
        game.Get<Themes::IThemesCommand>()->SwitchPlayerColor();
        game.Get<Game::IGameCommand>()->GameStart();
        // The run ends at the end of the song, or earlier when the enemy catches the player.
        ASSERT_GE(game.FramesUntil([&] { return !state->GameIsRunning(); }, 60 * 20), 0) << "the run never ended";
        EXPECT_GT(tempoColors, 0) << "the run changed no colour";
        EXPECT_TRUE(tooClose.empty()) << tooClose.size() << " of " << tempoColors
                                      << " enemy colours were near the player's";
        const auto& saved = game.Get<MusicMode::IMusicModeData>()->SavedTracks().Tracks;
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0]->FilePath, song.string());
        EXPECT_TRUE(fs::exists(Rhythm::CachePath(data.path, "beat #1")));
        progress = saved[0]->Progress;
        EXPECT_GT(progress, 0.0f);
        game.world->NotifyQuit();
        ASSERT_TRUE(engine::PreferenceStore::Current().Save());
    }
    MusicModeGame again(data.path);
    const auto& saved = again.Get<MusicMode::IMusicModeData>()->SavedTracks().Tracks;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_FLOAT_EQ(saved[0]->Progress, progress);
    again.Get<MusicMode::IMusicModeCommand>()->LoadTrack(saved[0]);
    const int cached = again.FramesUntil([&] { return again.Ready(); }, 600);
    ASSERT_GE(cached, 0);
    EXPECT_LE(cached, 4) << "first time " << firstAnalysis;  // the stored analysis: no wait for the worker
}

}  // namespace
}  // namespace MX::Scene
