#pragma once
// The binary in music mode, seeded and headless: a data folder in which the tutorial is done, a
// home folder (the file browser's first folder) for the songs, and scripts that end an endless run
// at once (the finger sweeps the field into the enemies), switch to music mode on the game-over
// menu and pick a song there, from the browser or from the saved list.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/file_backend.h"
#include "engine/prefs/preference_table.h"
#include "run_zarvo.h"
#include "touch_script.h"

namespace zarvo::e2e {

inline constexpr const char* kTracksKey = "DEFAULT/MUSIC_MODE_TRACKS";
inline constexpr const char* kTutorialDoneKey = "DEFAULT/TUTORIAL_DONE";
inline constexpr const char* kGameOverShown = "[QV] - [UI] - Show Menu: GameOverMenu";
// The stored form of true.
inline const std::string kStoredTrue("\x01\x00\x00\x00", 4);

// Screen points of the buttons on the way.
inline constexpr Point kMusicModeButton{290.0f, 1705.0f};  // the game-over menu's mode switch
inline constexpr Point kAddSongButton{540.0f, 1720.0f};
inline constexpr Point kFirstBrowserEntry{540.0f, 416.0f};
inline constexpr Point kFirstTrackRow{540.0f, 481.0f};
// Headless frames are not paced (a fraction of a millisecond each) while the analysis runs on its
// own thread: this many leave time for that of a short song, resampled from 192 kHz on a busy machine.
inline constexpr int kAnalysisFrames = 6000;

enum class SongSource { Browser, SavedTracks };

struct Track {
    std::string title;
    std::string filePath;
    float progress = 0.0f;
};

class MusicModeGame {
public:
    // `tracks`: the saved track list's JSON text to start with (none: the game makes it).
    explicit MusicModeGame(const std::string& tracks = {}) {
        engine::PreferenceTable table;
        table.Set(kTutorialDoneKey, kStoredTrue);
        if (!tracks.empty()) table.Set(kTracksKey, tracks);
        EXPECT_TRUE(engine::FileBackend(data.path).Store(table));
    }

    const std::filesystem::path& Data() const { return data.path; }
    const std::filesystem::path& Home() const { return home.path; }

    // The frame of the endless run's game over under the sweep, from the stored data as they are
    // now (the run is seeded: it repeats; other stored data may change it).
    int GameOverFrame() {
        static std::map<std::string, int> known;  // by the preferences the run starts from
        const auto [entry, added] = known.try_emplace(ReadFile(data.path / "preferences.json"), 0);
        if (added) entry->second = FindGameOverFrame();
        return entry->second;
    }

    // The sweep until the game over, the switch to music mode and a tap on the first song of the
    // browser (opened with the add button) or of the saved list; `picked` is the frame of that tap.
    Script PickFirstSong(SongSource source, int& picked) {
        const int gameOver = GameOverFrame();
        Script script = Sweep(gameOver);
        script.Up(gameOver + 5);
        script.Tap(gameOver + 70, kMusicModeButton);
        picked = gameOver + 120;
        if (source == SongSource::Browser) {
            script.Tap(picked, kAddSongButton);
            picked += 50;
        }
        script.Tap(picked, source == SongSource::Browser ? kFirstBrowserEntry : kFirstTrackRow);
        return script;
    }

    // The output of `frames` frames with `script`, the browser starting in the home folder.
    RunResult Run(const Script& script, int frames) const { return RunIn(data.path, script, frames); }

    // The saved track list as the last run stored it.
    std::vector<Track> StoredTracks() const {
        std::vector<Track> tracks;
        const engine::PreferenceTable table = engine::FileBackend(data.path).Load();
        const engine::PreferenceValue* text = table.Find(kTracksKey);
        if (!text || !std::holds_alternative<std::string>(*text)) return tracks;
        const auto json = nlohmann::json::parse(std::get<std::string>(*text), nullptr, false);
        if (json.is_discarded() || !json.contains("Tracks")) return tracks;
        for (const auto& track : json["Tracks"]) {
            tracks.push_back({track.value("Title", ""), track.value("FilePath", ""), track.value("Progress", 0.0f)});
        }
        return tracks;
    }
    bool TutorialStillDone() const {
        const engine::PreferenceTable table = engine::FileBackend(data.path).Load();
        const engine::PreferenceValue* done = table.Find(kTutorialDoneKey);
        return done && std::holds_alternative<std::string>(*done) && std::get<std::string>(*done) == kStoredTrue;
    }

private:
    // The finger goes down on the player and sweeps the field row by row up to frame `until`.
    static Script Sweep(int until) {
        Script script;
        script.Down(30, kPlayerStart);
        int frame = 31;
        for (int lap = 0; lap < 3; ++lap) {
            for (const float row : {1400.0f, 1100.0f, 800.0f, 500.0f, 300.0f, 800.0f, 1200.0f}) {
                std::vector<float> xs;
                for (float x = 540.0f; x >= 140.0f; x -= 40.0f) xs.push_back(x);
                for (float x = 140.0f; x <= 940.0f; x += 40.0f) xs.push_back(x);
                for (float x = 940.0f; x >= 540.0f; x -= 40.0f) xs.push_back(x);
                for (const float x : xs) {
                    if (frame > until) return script;
                    script.Move(frame++, {x, row});
                }
            }
        }
        return script;
    }
    RunResult RunIn(const std::filesystem::path& folder, const Script& script, int frames) const {
        const auto input = folder.parent_path() / (folder.filename().string() + ".input");
        std::ofstream(input) << script.Text();
        const char* before = std::getenv("HOME");
        const std::string saved = before ? before : "";
        setenv("HOME", home.path.c_str(), 1);
        RunResult result = RunZarvo("--headless --debug --seed 7 --frames " + std::to_string(frames) + " --input " +
                                    input.string() + " --data-dir " + folder.string());
        if (before) setenv("HOME", saved.c_str(), 1);
        else unsetenv("HOME");
        std::filesystem::remove(input);
        return result;
    }
    // Each try starts from a copy of the data folder, which the try changes.
    int FindGameOverFrame() const {
        constexpr int kLongest = 1200;
        auto overBy = [this](int frames) {
            TempDataDir scratch;
            std::filesystem::copy(data.path, scratch.path, std::filesystem::copy_options::recursive);
            return RunIn(scratch.path, Sweep(kLongest), frames).output.find(kGameOverShown) != std::string::npos;
        };
        if (!overBy(kLongest)) {
            ADD_FAILURE() << "the sweep never ended the endless run";
            return kLongest;
        }
        int low = 1;
        int high = kLongest;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (overBy(middle)) high = middle;
            else low = middle + 1;
        }
        return low;
    }
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempDataDir data;
    TempDataDir home;
};

}  // namespace zarvo::e2e
