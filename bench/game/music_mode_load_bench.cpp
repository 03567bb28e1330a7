// The wait from choosing a song in the file browser to the first frame of its music-mode run, in
// the Main scene: decoding, the analysis (or the stored analysis of an earlier time) and the menu.
// "first" uses a fresh data folder, "cached" the same song again. Goals: under 1 s and 50 ms.
// Run: build/bench/game/music_mode_load_bench [--song=PATH.mp3] (a 3-minute song is written when missing)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "QV.Core/Root/qv_context_root.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "app/type_registration.h"
#include "bench/rhythm/song_synth.h"
#include "engine/audio/audio_file.h"
#include "engine/core/application.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/scene/main_scene.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/MusicMode/music_mode_view.h"
#include "game/scripts/UI/FileBrowser/file_browser_view.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;

template <typename T>
std::shared_ptr<T> Get() {
    return QV::Core::QVContextRoot::Instance()->Container().Resolve<T>();
}

// Milliseconds from the choice of `song` to the first frame of the run that follows, with the
// analysis cache in dataFolder.
double ChooseAndStart(const fs::path& song, const std::string& dataFolder) {
    engine::ScopedPreferenceStore store;
    zarvo::RegisterAllTypes();
    engine::World world;
    engine::Application::SetPersistentDataPath(dataFolder);
    MX::Scene::RegisterScenes(world.Scenes(), MX::Scene::SceneOptions{});
    world.Scenes().LoadScene(MX::Scene::kMainScene);
    for (int frame = 0; frame < 60; ++frame) world.Step(kFrame);

    auto* view = world.FindObjectsOfType<MX::Scripts::MusicMode::MusicModeView>().front();
    auto ui = Get<QV::Modules::UI::IUIData>();
    auto keys = Get<MX::Scripts::Data::GameSettingsData>();
    auto game = Get<MX::Scripts::Game::IGameCommand>();
    Get<MX::Scripts::Game::IGameData>()->SetCurrentGameModeType(MX::Scripts::Game::GameModeTypes::MusicMode);
    Get<QV::Modules::UI::IUICommand>()->ShowMenu(keys->MusicModeMenu, true);
    world.Step(kFrame);
    view->LoadNewTrack();
    world.Step(kFrame);

    const auto start = Clock::now();
    MX::Scripts::UI::FileBrowserView::OnFileSelected().Emit(song.string());
    while (!(ui->CurrentMenu() == keys->GameMenu)) {
        world.Step(kFrame);
        if (Clock::now() - start > std::chrono::seconds(30)) {
            std::fprintf(stderr, "the song did not load within 30 s\n");
            std::exit(1);
        }
    }
    game->GameStart();
    world.Step(kFrame);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    fs::path song = fs::temp_directory_path() / "zarvo-bench-song.mp3";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--song=", 7) == 0) song = argv[i] + 7;
    }
    if (!fs::exists(song)) {
        std::string error;
        const std::vector<float> samples = MX::Rhythm::Bench::SynthesizeSong();
        if (!engine::WriteAudioFile(song.string(), samples, MX::Rhythm::Bench::kSongChannels,
                                    MX::Rhythm::Bench::kSongRate, engine::AudioFileFormat::Mp3, error)) {
            std::fprintf(stderr, "cannot write %s: %s\n", song.c_str(), error.c_str());
            return 1;
        }
    }
    char pattern[] = "/tmp/zarvo-bench-data-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return 1;
    const double first = ChooseAndStart(song, pattern);
    const double cached = ChooseAndStart(song, pattern);
    std::printf("choose to first run frame, first time: %8.1f ms (goal 1000)\n", first);
    std::printf("choose to first run frame, cached:     %8.1f ms (goal 50)\n", cached);
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
    return 0;
}
