// zarvo: command line, window or headless, the frame loop.

#include <malloc.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/asset_folder.h"
#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/state_hash_log.h"
#include "app/type_registration.h"
#include "engine/audio/clip_library.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/files/folder_lock.h"
#include "engine/input/input_script.h"
#include "engine/platform/display.h"
#include "engine/prefs/file_backend.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/preferences_folder.h"
#include "engine/render/render_system.h"
#include "engine/resources/resources.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/world.h"
#include "game/scene/main_scene.h"
#include "game/scene/start_up_check.h"

namespace {

// Ten seconds of game time.
constexpr std::uint64_t kUnattendedHeadlessFrames = 600;

// Blocks from this size up get a mapping of their own, given back to the system when freed. It is
// glibc's starting value, held: left to itself glibc raises it to the size of the first large
// block freed (a screen-sized picture, 8 MB), after which such pictures come from the heap and
// stay resident once freed.
constexpr int kMmapThresholdBytes = 128 * 1024;

}  // namespace

int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
    std::string error;
    const auto line = zarvo::ParseCommandLine(argc, argv, error);
    if (!line) {
        std::fprintf(stderr, "zarvo: %s\n\n%s", error.c_str(), zarvo::Usage().c_str());
        return 2;
    }
    if (line->help) {
        std::fputs(zarvo::Usage().c_str(), stdout);
        return 0;
    }
    if (line->version) {
        std::printf("zarvo %s\n", engine::Application::Version().c_str());
        return 0;
    }

    if (!line->dataDir.empty()) {
        if (const std::string problem = zarvo::DataFolderProblem(line->dataDir); !problem.empty()) {
            std::fprintf(stderr, "zarvo: the data folder %s %s\n", line->dataDir.c_str(), problem.c_str());
            return 2;
        }
    }
    std::optional<engine::InputScript> inputScript;
    if (!line->inputScript.empty()) {
        inputScript = engine::InputScript::Load(line->inputScript, error);
        if (!inputScript) {
            std::fprintf(stderr, "zarvo: %s\n", error.c_str());
            return 2;
        }
    }
    std::unique_ptr<zarvo::StateHashLog> stateHashes;
    if (!line->stateHashes.empty()) {
        stateHashes = zarvo::StateHashLog::Open(line->stateHashes, error);
        if (!stateHashes) {
            std::fprintf(stderr, "zarvo: %s\n", error.c_str());
            return 2;
        }
    }
    if (line->seed) engine::Random::InitState(*line->seed);
    const bool headless = line->headless || engine::Display::NoDisplayAvailable();
    if (headless && !line->headless) engine::Log::Info("No display found: running headless");
    const std::filesystem::path preferencesFolder =
        line->dataDir.empty() ? engine::DefaultPreferencesFolder() : std::filesystem::path(line->dataDir);
    const std::filesystem::path dataFolder =
        line->dataDir.empty() ? engine::DefaultDataFolder() : std::filesystem::path(line->dataDir);
    // Two games on one folder would overwrite each other's progress.
    std::filesystem::path held;
    const auto folderLocks = engine::LockFolders({preferencesFolder, dataFolder}, held);
    if (!held.empty()) {
        std::fprintf(stderr, "zarvo: another game is already running with the data folder %s\n", held.c_str());
        return 1;
    }

    engine::PreferenceStore::SetCurrent(
        std::make_unique<engine::PreferenceStore>(std::make_unique<engine::FileBackend>(preferencesFolder)));
    engine::Resources::SetRoot(zarvo::FindAssetFolder(argv[0]));
    zarvo::RegisterAllTypes();

    engine::World world;
    engine::Application::SetPlatform(line->platform);
    // On the iPhone the data path is the application's "Documents" folder, beside which the music
    // library's import finds its exports.
    const bool phoneFolders = line->platform == engine::RuntimePlatform::IPhonePlayer;
    engine::Application::SetPersistentDataPath((phoneFolders ? dataFolder / "Documents" : dataFolder).string());
    engine::DisplayOptions displayOptions;
    displayOptions.headless = headless;
    auto display = engine::Display::Open(displayOptions);
    if (!display) return 1;
    // A closed terminal saves and quits as SIGTERM does, which the display turns into a quit request.
    std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    world.Service<engine::RenderSystem>().SetGraphics(&display->GetGraphics());

    MX::Scene::SceneOptions sceneOptions;
    sceneOptions.debug = line->debug;
    // A window paints its first menu while the music decodes; a headless run waits, so that it sounds alike.
    engine::ClipLibrary::DecodeInBackground(!headless);
    MX::Scene::RegisterScenes(world.Scenes(), sceneOptions);
    world.Scenes().LoadScene(MX::Scene::kMainScene);
    MX::Scene::CheckStartUpNames(world);
    engine::FrameLoopOptions loopOptions;
    loopOptions.maxFrames = line->frames;
    if (inputScript) {
        loopOptions.beforeInput = [&inputScript, &display](std::uint64_t frame) {
            inputScript->Feed(frame, static_cast<float>(display->LogicalHeight()));
        };
    }
    loopOptions.drawEveryFrame = line->drawEveryFrame;
    std::optional<zarvo::ScreenshotRequest> screenshot = line->screenshot;
    if (headless && line->frames == 0 && !screenshot) {
        // Nobody would see an endless headless run: run a while and keep its last frame.
        screenshot = zarvo::ScreenshotRequest{kUnattendedHeadlessFrames, (dataFolder / "last-frame.png").string()};
        std::printf("zarvo: headless without --frames: running %llu frames; the last one is saved as %s\n",
                    static_cast<unsigned long long>(kUnattendedHeadlessFrames), screenshot->path.c_str());
    }
    if (const auto& shot = screenshot) {
        // The request is made one frame ahead: the shot is taken as that frame is presented.
        if (loopOptions.maxFrames == 0) loopOptions.maxFrames = shot->frame;
        if (shot->frame == 1) display->RequestScreenshot(shot->path);
    }
    loopOptions.afterFrame = [&display, &screenshot, &stateHashes, &world](std::uint64_t frame) {
        if (screenshot && frame + 1 == screenshot->frame) display->RequestScreenshot(screenshot->path);
        if (stateHashes) stateHashes->AfterFrame(world, frame);
    };
    engine::FrameLoop(world, *display, loopOptions).Run();
    engine::ClipLibrary::StopDecoding();
    if (screenshot && !display->ScreenshotSaved()) {
        std::fprintf(stderr, "zarvo: frame %llu was not saved to %s\n", static_cast<unsigned long long>(screenshot->frame),
                     screenshot->path.c_str());
        return 1;
    }
    return 0;
}
