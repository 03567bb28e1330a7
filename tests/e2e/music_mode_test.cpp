// Music mode through the real binary: a made-up song in the home folder is picked in the file
// browser, analysed and played to its end; its progress is stored, and the next start opens it
// from the saved list and from its stored analysis.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "music_mode_game.h"
#include "song_file.h"

namespace zarvo::e2e {
namespace {

constexpr const char* kPreloaderShown = "[QV] - [UI] - Show Pop Up: PreloaderPopUp";
constexpr const char* kGameMenuShown = "[QV] - [UI] - Show Menu: GameMenu";
constexpr const char* kAnalysed = "[MX] - [Rhythm] - The song beat is analysed";
constexpr const char* kFromStore = "[MX] - [Rhythm] - The song beat is taken from its stored analysis";

// After the pick and the analysis (and `delay` frames more), a touch on the player and laps of
// the field until the song (four seconds) has ended the run.
Script PlaySong(Script script, int picked, int delay) {
    const int start = picked + kAnalysisFrames + delay;
    script.Down(start, kPlayerStart);
    script.RunRound(start + 20, start + 360);
    return script;
}

TEST(MusicMode, ASongPickedInTheBrowserPlaysToItsEndAndNextTimeOpensFromItsStoredAnalysis) {
    // The enemy may catch the player before the end of the song: the run is seeded, so of a few
    // start frames the first from which the laps outlast the song is taken, each on fresh folders.
    std::unique_ptr<MusicModeGame> game;
    RunResult run;
    int picked = 0;
    int delay = 0;
    float progress = 0.0f;
    for (int attempt = 0; attempt < 6 && progress < 90.0f; ++attempt) {
        delay = 100 * attempt;
        game = std::make_unique<MusicModeGame>();
        ASSERT_TRUE(WriteSong(game->Home() / "beat.wav", 4.0));
        const Script first = PlaySong(game->PickFirstSong(SongSource::Browser, picked), picked, delay);
        run = game->Run(first, first.LastFrame() + 60);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto tracks = game->StoredTracks();
        ASSERT_EQ(tracks.size(), 1u) << run.output;
        EXPECT_EQ(tracks[0].title, "beat");
        EXPECT_EQ(tracks[0].filePath, (game->Home() / "beat.wav").string());
        progress = tracks[0].progress;
        EXPECT_GT(progress, 0.0f);
        EXPECT_LT(progress, 100.0f);
    }
    ASSERT_GT(progress, 90.0f) << "no start outlasted the song";
    const std::string& out = run.output;
    const std::size_t loading = out.find(kPreloaderShown);
    ASSERT_NE(loading, std::string::npos) << out;
    const std::size_t analysed = out.find(kAnalysed, loading);
    ASSERT_NE(analysed, std::string::npos) << out;
    const std::size_t ready = out.find(kGameMenuShown, analysed);
    ASSERT_NE(ready, std::string::npos) << "the game menu comes when the song is ready: " << out;
    EXPECT_NE(out.find(kGameOverShown, ready), std::string::npos) << "the end of the song ends the run: " << out;
    EXPECT_EQ(out.find("could not be opened"), std::string::npos) << out;

    const Script second = PlaySong(game->PickFirstSong(SongSource::SavedTracks, picked), picked, delay);
    const RunResult again = game->Run(second, second.LastFrame() + 60);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const std::size_t stored = again.output.find(kFromStore);
    ASSERT_NE(stored, std::string::npos) << again.output;
    EXPECT_EQ(again.output.find(kAnalysed), std::string::npos) << again.output;
    EXPECT_NE(again.output.find(kGameMenuShown, stored), std::string::npos) << again.output;
    const auto tracks = game->StoredTracks();
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_GE(tracks[0].progress, progress) << "progress only grows";
}

// Without a pointer in the browser: the down arrow three times (the folder, then the songs) and Enter.
TEST(MusicMode, ASongPickedWithTheKeysInTheBrowserIsAnalysedAndReady) {
    MusicModeGame game;
    std::filesystem::create_directory(game.Home() / "Albums");
    for (const char* song : {"a.wav", "b.wav"}) ASSERT_TRUE(WriteSong(game.Home() / song, 4.0));
    int picked = 0;
    Script script = game.PickFirstSong(SongSource::Browser, picked, false);
    for (int press = 0; press < 3; ++press) script.Press(picked + 10 * press, "down");
    script.Press(picked + 40, "enter");
    const RunResult run = game.Run(script, picked + 40 + kAnalysisFrames);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t loading = run.output.find(kPreloaderShown);
    ASSERT_NE(loading, std::string::npos) << run.output;
    EXPECT_NE(run.output.find(kGameMenuShown, loading), std::string::npos) << run.output;
    const auto tracks = game.StoredTracks();
    ASSERT_EQ(tracks.size(), 1u) << run.output;
    EXPECT_EQ(tracks[0].filePath, (game.Home() / "b.wav").string());
}

}  // namespace
}  // namespace zarvo::e2e
