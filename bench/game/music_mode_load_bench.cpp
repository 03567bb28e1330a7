// The wait from choosing a song in the file browser to the first frame of its music-mode run, in
// the Main scene: decoding, the analysis (or the stored analysis of an earlier time) and the menu.
// "first" uses a fresh data folder, "cached" the same song again. Goals: under 1 s and 50 ms.
// Then the resident memory of the game while a 10-minute song plays (goal: within 150 MB), the first
// time and from the cache, with what the song's playback holds.
// Run: build/bench/game/music_mode_load_bench [--song=PATH.mp3] [--long-song=PATH.wav] (songs are written
// when missing: a 3-minute MP3 and a 10-minute 44.1 kHz stereo WAV)

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>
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
#include "game/rhythm/component/velunor.h"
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

// The process's resident memory now and at its peak, in MB.
struct Resident {
    double now = 0;
    double peak = 0;
};

Resident ResidentMemory() {
    Resident memory;
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return memory;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        long kb = 0;
        if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) memory.now = static_cast<double>(kb) / 1024;
        if (std::sscanf(line, "VmHWM: %ld", &kb) == 1) memory.peak = static_cast<double>(kb) / 1024;
    }
    std::fclose(status);
    return memory;
}

// After the run starts: the frames played before `measure` is called.
constexpr int kPlayedFrames = 600;

// Milliseconds from the choice of `song` to the first frame of the run that follows, with the
// analysis cache in dataFolder; with measure, the run then plays on for kPlayedFrames and measure
// is called while it plays.
double ChooseAndStart(const fs::path& song, const std::string& dataFolder,
                      const std::function<void(MX::Scripts::MusicMode::MusicModeView&)>& measure = {}) {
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
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (measure) {
        for (int frame = 0; frame < kPlayedFrames; ++frame) world.Step(kFrame);
        measure(*view);
    }
    return ms;
}

// A clip's samples as playback holds them.
double ClipMegabytes(const engine::AudioClip& clip) {
    const double window =
        clip.Streamed() ? static_cast<double>(engine::AudioClip::kStreamWindowFrames * clip.Channels()) * sizeof(float) : 0.0;
    return (static_cast<double>(clip.Data().size_bytes()) + window) / (1024.0 * 1024.0);
}

bool WriteSong(const fs::path& path, double seconds, engine::AudioFileFormat format) {
    std::string error;
    const std::vector<float> samples = MX::Rhythm::Bench::SynthesizeSong(seconds);
    if (engine::WriteAudioFile(path.string(), samples, MX::Rhythm::Bench::kSongChannels, MX::Rhythm::Bench::kSongRate,
                               format, error)) {
        return true;
    }
    std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path song = fs::temp_directory_path() / "zarvo-bench-song.mp3";
    fs::path longSong = fs::temp_directory_path() / "zarvo-bench-song-10min.wav";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--song=", 7) == 0) song = argv[i] + 7;
        if (std::strncmp(argv[i], "--long-song=", 12) == 0) longSong = argv[i] + 12;
    }
    if (!fs::exists(song) && !WriteSong(song, MX::Rhythm::Bench::kSongSeconds, engine::AudioFileFormat::Mp3)) return 1;
    if (!fs::exists(longSong) && !WriteSong(longSong, 600, engine::AudioFileFormat::WavPcm16)) return 1;
    char pattern[] = "/tmp/zarvo-bench-data-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return 1;
    const double first = ChooseAndStart(song, pattern);
    const double cached = ChooseAndStart(song, pattern);
    std::printf("choose to first run frame, first time: %8.1f ms (goal 1000)\n", first);
    std::printf("choose to first run frame, cached:     %8.1f ms (goal 50)\n", cached);
    std::fflush(stdout);
    // Each in a process of its own, so that one's memory is not counted in the other's.
    for (const char* time : {"first time", "cached"}) {
        const pid_t child = ::fork();
        if (child == 0) {
            ChooseAndStart(longSong, pattern, [time](MX::Scripts::MusicMode::MusicModeView& view) {
                const auto clip = view.GetSceneObject().GetComponent<MX::Rhythm::Velunor>()->clip();
                std::this_thread::sleep_for(std::chrono::milliseconds(200));  // a streamed song's window filled
                const Resident memory = ResidentMemory();
                std::printf("10-minute song playing, %-10s resident %6.1f MB, peak %6.1f MB (goal 150), playback holds %.1f MB\n",
                            time, memory.now, memory.peak, clip ? ClipMegabytes(*clip) : 0.0);
                std::fflush(stdout);
            });
            std::_Exit(0);
        }
        int status = 0;
        if (child > 0) ::waitpid(child, &status, 0);
    }
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
    return 0;
}
