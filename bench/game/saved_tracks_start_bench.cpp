// Start-up with a long saved song list: from reading the preferences file to the first frame of
// the main menu, and the teardown at quit after it, for 1,000 and 20,000 saved songs (median of
// 3 starts). Goal: 20,000 songs start and quit under 500 ms.
// Run: build/bench/game/saved_tracks_start_bench

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/type_registration.h"
#include "engine/core/application.h"
#include "engine/prefs/file_backend.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/scene/main_scene.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kTracksKey = "DEFAULT/MUSIC_MODE_TRACKS";

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A preferences file in `folder` holding `count` saved songs, as the game stores them.
void WriteSavedTracks(const fs::path& folder, int count) {
    auto tracks = nlohmann::ordered_json::array();
    for (int i = 0; i < count; ++i) {
        char id[40];
        // Pads the index to 32 hex digits, so each song has a distinct id of equal length: song 19
        // ends in 13. With the terminator that takes 33 of the 40 bytes.
        std::snprintf(id, sizeof id, "%032x", i);
        tracks.push_back({{"TrackId", id},
                          {"Title", "Song " + std::to_string(i)},
                          {"Progress", 12.5},
                          {"Length", 180.0},
                          {"FilePath", "/music/song-" + std::to_string(i) + ".mp3"}});
    }
    engine::PreferenceStore store(std::make_unique<engine::FileBackend>(folder));
    // The whole list is one string preference holding JSON text, so its size lands in a single
    // value.
    store.SetString(kTracksKey, nlohmann::ordered_json{{"Tracks", tracks}}.dump());
    store.Save();
}

// Both in milliseconds; teardown is counted from the moment start ends.
struct StartFigures {
    double start = 0.0;
    double teardown = 0.0;
};

// Times one start and quit in this process. The order matters: the folder's store becomes current
// before the world exists and stays so until the world is gone, then the previous store is put
// back so that the next run begins from the same state.
StartFigures Start(const fs::path& folder) {
    StartFigures figures;
    const auto begin = Clock::now();
    auto previous = engine::PreferenceStore::SetCurrent(
        std::make_unique<engine::PreferenceStore>(std::make_unique<engine::FileBackend>(folder)));
    // The optional lets the world be destroyed at a chosen point between two clock readings, not
    // at the end of the scope.
    std::optional<engine::World> world;
    world.emplace();
    zarvo::RegisterAllTypes();
    engine::Application::SetPersistentDataPath(folder.string());
    MX::Scene::RegisterScenes(world->Scenes(), MX::Scene::SceneOptions{});
    world->Scenes().LoadScene(MX::Scene::kMainScene);
    world->Step(kFrame);
    const auto started = Clock::now();
    world.reset();
    // The store handed back here is dropped at the end of the statement, so its destruction counts
    // towards teardown.
    engine::PreferenceStore::SetCurrent(std::move(previous));
    figures.start = Milliseconds(begin, started);
    figures.teardown = Milliseconds(started, Clock::now());
    return figures;
}

}  // namespace

int main() {
    // mkdtemp replaces the X characters in place, so this must be a writable array.
    char pattern[] = "/tmp/zarvo-bench-tracks-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return 1;
    for (const int count : {1000, 20000}) {
        const fs::path folder = fs::path(pattern) / std::to_string(count);
        WriteSavedTracks(folder, count);
        std::vector<StartFigures> runs;
        for (int run = 0; run < 3; ++run) runs.push_back(Start(folder));
        // Sorting by the total puts the median run at index 1, and both printed parts come from
        // that same run. Totals of 430, 390 and 410 ms would print the run of 410.
        std::sort(runs.begin(), runs.end(),
                  [](const auto& a, const auto& b) { return a.start + a.teardown < b.start + b.teardown; });
        std::printf("%5d saved songs: start %6.1f ms + teardown %6.1f ms = %6.1f ms%s\n", count, runs[1].start,
                    runs[1].teardown, runs[1].start + runs[1].teardown, count == 20000 ? " (goal < 500)" : "");
    }
    // With an error code the removal does not throw, so leftover files do not change the exit
    // status.
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
    return 0;
}
