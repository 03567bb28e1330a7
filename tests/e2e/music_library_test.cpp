// The phone's music library through the real binary (--platform ios): the song picked in the
// library's picker (the file browser here) is exported into the documents folder, kept under its
// title's hash, saved as a track, analysed and played; two library songs keep an analysis and a
// row each, and a library song opened again from the saved list keeps its row and its analysis.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/scripts/MusicMode/md5_hash.h"
#include "music_mode_game.h"
#include "song_file.h"

namespace zarvo::e2e {
namespace {

namespace fs = std::filesystem;
using MX::Scripts::MusicMode::MD5Hash;

// A row (120) and the gap between rows (10) below the first.
constexpr Point kSecondBrowserEntry{540.0f, 546.0f};

struct PhoneGame : MusicModeGame {
    PhoneGame() { flags = "--platform ios"; }
    fs::path Documents() const { return Data() / "Documents"; }
    // The first song of the browser or the saved list, or with `entry` another of the browser,
    // then a touch on the player after the analysis and laps of the field until `frames`.
    RunResult Play(SongSource source, Point entry = kFirstBrowserEntry, int frames = 360) {
        int picked = 0;
        Script script = PickFirstSong(source, picked, true, entry);
        const int start = picked + kAnalysisFrames;
        script.Down(start, kPlayerStart);
        script.RunRound(start + 20, start + frames);
        return Run(script, script.LastFrame() + 60);
    }
};

TEST(MusicLibrary, APickedSongIsExportedUnderItsTitlesHashSavedAnalysedAndPlayed) {
    PhoneGame game;
    ASSERT_TRUE(WriteSong(game.Home() / "beat.wav", 4.0));
    const RunResult run = game.Play(SongSource::Browser);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const fs::path kept = game.Documents() / (MD5Hash("beat") + ".wav");
    EXPECT_TRUE(fs::is_regular_file(kept));
    EXPECT_FALSE(fs::exists(game.Documents() / "song.wav"));
    EXPECT_TRUE(fs::is_regular_file(game.Home() / "beat.wav")) << "the picked file is copied, not moved";
    const auto tracks = game.StoredTracks();
    ASSERT_EQ(tracks.size(), 1u) << run.output;
    EXPECT_EQ(tracks[0].title, "beat");
    EXPECT_EQ(tracks[0].trackId, MD5Hash("beat"));
    EXPECT_EQ(tracks[0].filePath, kept.string());
    EXPECT_GT(tracks[0].progress, 0.0f) << "the song played: " << run.output;
    const std::string& out = run.output;
    const std::size_t analysed = out.find("[MX] - [Rhythm] - The song beat is analysed");
    ASSERT_NE(analysed, std::string::npos) << out;
    EXPECT_NE(out.find("[QV] - [UI] - Show Menu: GameMenu", analysed), std::string::npos) << out;
    EXPECT_EQ(out.find("not imported"), std::string::npos) << out;
}

TEST(MusicLibrary, EachLibrarySongKeepsItsOwnAnalysisAndItsOneRow) {
    PhoneGame game;
    ASSERT_TRUE(WriteSong(game.Home() / "beat.wav", 4.0));
    ASSERT_TRUE(WriteSong(game.Home() / "drum.wav", 5.0, 22050));
    // A short first run: the finger stops early and the enemy soon ends it.
    ASSERT_EQ(game.Play(SongSource::Browser, kFirstBrowserEntry, 30).exitCode, 0);
    const RunResult second = game.Play(SongSource::Browser, kSecondBrowserEntry);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("The song drum is analysed"), std::string::npos) << second.output;
    EXPECT_TRUE(fs::is_regular_file(game.Documents() / "beat.rthm"));
    EXPECT_TRUE(fs::is_regular_file(game.Documents() / "drum.rthm"));

    const auto before = game.StoredTracks();
    ASSERT_EQ(before.size(), 2u);
    ASSERT_EQ(before[0].title, "beat");
    const RunResult again = game.Play(SongSource::SavedTracks, kFirstBrowserEntry, 600);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("The song beat is taken from its stored analysis"), std::string::npos) << again.output;
    const auto after = game.StoredTracks();
    ASSERT_EQ(after.size(), 2u) << "no second row for the reopened song";
    EXPECT_EQ(after[0].title, "beat");
    EXPECT_EQ(after[0].trackId, MD5Hash("beat"));
    EXPECT_GT(after[0].progress, before[0].progress) << "the longer run's progress goes to its own row";
    EXPECT_EQ(after[1].title, "drum");
}

}  // namespace
}  // namespace zarvo::e2e
