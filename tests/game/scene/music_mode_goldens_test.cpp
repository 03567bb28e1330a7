// A music-mode run of a made-up song, drawn headless against golden images. The song is analysed
// once; the scene then starts afresh (seeded, in the night theme) and takes it from its stored
// analysis, which is ready in the same frame on every run, so every frame after is the same too.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>

#include "QV.Core/Root/qv_context_root.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "app/type_registration.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/platform/display.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/scene/main_scene.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Gifts/gifts_interfaces.h"
#include "game/scripts/MusicMode/md5_hash.h"
#include "game/scripts/MusicMode/music_mode_interfaces.h"
#include "game/scripts/MusicMode/music_mode_view.h"
#include "game/scripts/Themes/themes_interfaces.h"
#include "game/scripts/UI/Gift/gift_timer_view.h"
#include "game/scripts/UI/game_over_menu_view.h"
#include "tests/QV.Modules.Settings/settings_test_support.h"
#include "tests/e2e/golden_image.h"
#include "tests/e2e/song_file.h"

namespace MX::Scene {
namespace {

namespace fs = std::filesystem;
using QV::Modules::Settings::testing::TempFolder;
using namespace Scripts;

// The song's title carries markup, which the screens show as it is written.
const std::string kTitle = "beat <b>1";

class MusicModeGoldens : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(zarvo::e2e::WriteSong(songs.path / (kTitle + ".wav"), 4.0));
        // The first start analyses the song and stores the analysis.
        Start();
        auto track = std::make_shared<MusicMode::TrackContainer>();
        track->TrackId = MusicMode::MD5Hash(kTitle);  // as the view records it
        track->Title = kTitle;
        track->FilePath = (songs.path / (kTitle + ".wav")).string();
        Resolve<MusicMode::IMusicModeCommand>()->SaveTrack(track);
        Resolve<MusicMode::IMusicModeCommand>()->LoadTrack(track);
        for (int frame = 0; frame < 2000 && !SongReady(); ++frame) {
            Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(SongReady());
        auto keys = Resolve<Data::GameSettingsData>();
        Resolve<QV::Modules::Settings::ISettingsCommand>()->SetBool(keys->TutorialDoneSetting, true);
        Stop();
        Start();
    }
    void TearDown() override { Stop(); }

    void Start() {
        QV::Modules::Settings::testing::StartWithFileStore(data.path);
        zarvo::RegisterAllTypes();
        engine::Input::Reset();
        engine::Localization::Instance().Reset();
        engine::Random::InitState(7);
        display = engine::Display::Open({true});
        world = std::make_unique<engine::World>();
        engine::Application::SetPersistentDataPath(data.path.string());  // after the world, which starts afresh
        world->Service<engine::RenderSystem>().SetGraphics(&display->GetGraphics());
        RegisterScenes(world->Scenes(), SceneOptions{});
        world->Scenes().LoadScene(kMainScene);
        Step(1);
        // The night theme whatever the clock says, so the pictures do not follow the time of day.
        Resolve<Themes::IThemesCommand>()->SwitchBackgroundColor(false, false);
        Step(30);
    }
    void Stop() {
        if (!world) return;
        world->NotifyQuit();
        engine::PreferenceStore::Current().Save();
        world->Service<engine::RenderSystem>().SetGraphics(nullptr);
        world.reset();
        display.reset();
        engine::Application::SetPersistentDataPath("");
        engine::Localization::Instance().Reset();
    }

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
    bool SongReady() {
        const auto* velunor = world->FindObjectOfType<MusicMode::MusicModeView>()->GetSceneObject().GetComponent<Rhythm::Velunor>();
        return velunor->songLoaded() && velunor->analysisDone();
    }
    // An endless run ends at once, the game-over menu switches to music mode and the saved song
    // is opened from the list; the gift timer reads a fixed time (1 h 5 min 3 s before the gift).
    void OpenTheSongInMusicMode() {
        auto game = Resolve<Game::IGameCommand>();
        game->GameStart();
        Step(5);
        game->GameOver();
        Step(60);
        auto gift = Resolve<Gifts::IGiftsData>()->SavedGift();
        ASSERT_TRUE(gift && gift->NextDateTime());
        const Gifts::UtcTicks now = *gift->NextDateTime() - 3903 * Gifts::kTicksPerSecond;
        world->FindObjectOfType<UI::GiftTimerView>()->clock = [now] { return now; };
        world->FindObjectOfType<UI::GameOverMenuView>()->SwitchGameMode();
        Step(30);
        const auto& saved = Resolve<MusicMode::IMusicModeData>()->SavedTracks().Tracks;
        ASSERT_EQ(saved.size(), 1u);
        Resolve<MusicMode::IMusicModeCommand>()->LoadTrack(saved.front());
        Step(60);
        ASSERT_TRUE(SongReady()) << "taken from the stored analysis within the frame";
    }
    void ExpectGolden(const std::string& name) {
        const auto shot = fs::temp_directory_path() / ("zarvo_" + name);
        display->Clear(engine::Color::Black());
        world->Step(1.0f / 60.0f);
        display->RequestScreenshot(shot.string());
        display->Present();
        ASSERT_TRUE(display->ScreenshotSaved());
        zarvo::e2e::ExpectMatchesGolden(shot, name);
    }

    TempFolder data, songs;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::World> world;
};

// The finger goes down on the player, which starts the run, and draws a slow circle.
TEST_F(MusicModeGoldens, ARunInProgressMatchesItsGoldenImage) {
    OpenTheSongInMusicMode();
    const engine::Vector2 start{540.0f, 360.0f};  // the player's start, in screen pixels from the bottom
    // The finger is the mouse, as the game's input script reports it.
    engine::Input::ReportMousePosition(start);
    engine::Input::ReportTouch(engine::kMouseTouchId, engine::TouchPhase::Began, start);
    Step(20);
    ASSERT_TRUE(Resolve<Game::IGameData>()->GameIsRunning());
    for (int frame = 1; frame <= 100; ++frame) {
        const float angle = 0.05f * static_cast<float>(frame);
        const engine::Vector2 at{start.x + 250.0f * std::sin(angle), start.y + 250.0f * (1.0f - std::cos(angle))};
        engine::Input::ReportMousePosition(at);
        engine::Input::ReportTouch(engine::kMouseTouchId, engine::TouchPhase::Moved, at);
        Step(1);
    }
    ASSERT_TRUE(Resolve<Game::IGameData>()->GameIsRunning());
    ExpectGolden("music_mode_run.png");
}

// The run ends by the end of the song or by the enemy; the menu shows the track's progress.
TEST_F(MusicModeGoldens, TheGameOverShowsTheTrackAndMatchesItsGoldenImage) {
    OpenTheSongInMusicMode();
    auto state = Resolve<Game::IGameData>();
    Resolve<Game::IGameCommand>()->GameStart();
    for (int frame = 0; frame < 600 && state->GameIsRunning(); ++frame) Step(1);
    ASSERT_FALSE(state->GameIsRunning()) << "the run outlasted its song";
    Step(60);
    auto* menu = world->FindObjectOfType<UI::GameOverMenuView>();
    EXPECT_TRUE(menu->musicTrackHeader->ActiveSelf());
    std::string title;
    for (const auto& segment : menu->bestScore->Layout()) title += segment.text;
    EXPECT_EQ(title, kTitle);
    ExpectGolden("music_mode_game_over.png");

    // Play opens the music list; leaving it without a song keeps the music result, whole.
    menu->PlayButton();
    Step(30);
    ASSERT_EQ(Resolve<QV::Modules::UI::IUIData>()->ShownMenusCount(), 2);
    for (bool down : {true, false}) {
        engine::Input::BeginFrame();
        engine::Input::ReportKey(engine::KeyCode::Escape, down);
        world->Step(1.0f / 60.0f);
    }
    Step(30);
    EXPECT_EQ(Resolve<QV::Modules::UI::IUIData>()->ShownMenusCount(), 1);
    EXPECT_EQ(state->CurrentGameModeType(), Game::GameModeTypes::MusicMode);
    EXPECT_TRUE(menu->musicTrackHeader->ActiveSelf());
    EXPECT_TRUE(menu->normalSmallSprite->ActiveSelf());
    EXPECT_FALSE(menu->currentScoreHeader->ActiveSelf());
}

}  // namespace
}  // namespace MX::Scene
