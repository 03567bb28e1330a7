/*
 * Runs the analysis on generated click tracks at 44100 Hz, where a frame is 1470 sample frames
 * long, and checks timing, repeatability, very short input and cancelling. AnalyzeSong fills an
 * analyzer, whose results are then read through its bands, beat tracker and segmenter. The last
 * test needs no song: it sizes an analyzer directly and checks how bands are added and looked up.
 */
#include "game/rhythm/analysis/song_analysis.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/core/capturing_log_sink.h"
#include "tests/game/rhythm/fixtures.h"

namespace MX::Rhythm {
namespace {

constexpr int kRate = 44100;

struct Result {
    std::vector<int> beats;
    std::vector<std::pair<int, int>> onsets;  // frame, rank of "all"
    std::vector<int> changes;
};

// Copies the results into plain vectors that can be compared with ==. Of an onset only frame and
// rank are kept, so a difference in strength alone would go unnoticed.
Result Snapshot(const FrameAnalyzer& analyzer) {
    Result result;
    const auto beats = analyzer.beatTracker().beatIndices();
    result.beats.assign(beats.begin(), beats.end());
    for (const auto& [frame, onset] : analyzer.all().onsets()) result.onsets.emplace_back(frame, onset.rank);
    const auto changes = analyzer.segmenter().changeIndices();
    result.changes.assign(changes.begin(), changes.end());
    return result;
}

// A window is the 2048 sample frames before its frame's start: frame 21 starts at 21 * 1470 =
// 30870, and 30870 - 2048 = 28822. The click spacing of 2^30 is longer than the song, so there is
// just one click.
TEST(AnalyzeSong, FrameWindowEndsWhereTheFrameBegins) {
    // One click at sample frame 30000: frame 20 starts at 29400 and its window ends there, so the click
    // first shows in frame 21, whose window is [28822, 30870).
    const std::vector<float> song = Fixtures::ClickTrack(300 * 1470, 2, 1u << 30, 30000);
    FrameAnalyzer analyzer;
    const std::atomic<bool> cancel{false};
    ASSERT_TRUE(AnalyzeSong(analyzer, song, 2, kRate, cancel));
    const auto energy = analyzer.all().magnitude();
    EXPECT_EQ(energy[20], 0.0f);
    EXPECT_GT(energy[21], 3.0f);
    EXPECT_TRUE(analyzer.all().GetOnset(21).has_value());
    EXPECT_EQ(analyzer.totalFrames(), 300);
    EXPECT_EQ(analyzer.lastFrame(), 299);
}

TEST(AnalyzeSong, SameSongTwiceGivesTheSameAnalysis) {
    const std::vector<float> song = Fixtures::ClickTrack(1200 * 1470, 2, 22050);
    const std::atomic<bool> cancel{false};
    FrameAnalyzer first;
    FrameAnalyzer second;
    AnalyzeSong(first, song, 2, kRate, cancel);
    AnalyzeSong(second, song, 2, kRate, cancel);
    const Result a = Snapshot(first);
    const Result b = Snapshot(second);
    // Without this, two analyses that found no beats would pass as equal.
    ASSERT_FALSE(a.beats.empty());
    EXPECT_EQ(a.beats, b.beats);
    EXPECT_EQ(a.onsets, b.onsets);
    EXPECT_EQ(a.changes, b.changes);
}

TEST(AnalyzeSong, WithoutTempoNoBeatsAreTracked) {
    const std::vector<float> song = Fixtures::ClickTrack(600 * 1470, 1, 22050);
    const std::atomic<bool> cancel{false};
    FrameAnalyzer analyzer;
    // Set before the analysis runs. Onsets are still detected: 600 frames hold 40 clicks, of which
    // more than 30 must be found.
    analyzer.setCalculateTempo(false);
    ASSERT_TRUE(AnalyzeSong(analyzer, song, 1, kRate, cancel));
    EXPECT_TRUE(analyzer.beatTracker().beatIndices().empty());
    EXPECT_GT(analyzer.all().onsets().Count(), 30u);
}

TEST(AnalyzeSong, ShortSongsAreAnalysedWithoutReadingPastThem) {
    const std::atomic<bool> cancel{false};
    // Sample frames: none, less than one window, one frame, two and three frames (the first windows run
    // past the frames' samples and are zero-padded).
    for (const std::size_t frames : {0u, 1u, 1000u, 1470u, 2048u, 2940u, 4410u, 4500u}) {
        for (const int channels : {1, 2}) {
            const std::vector<float> song = Fixtures::ClickTrack(frames, channels, 700);
            FrameAnalyzer analyzer;
            // A song too short for a single frame still returns true, as false is what a cancelled
            // run gives.
            ASSERT_TRUE(AnalyzeSong(analyzer, song, channels, kRate, cancel));
            // A rest shorter than a frame is dropped: 4500 / 1470 gives 3 frames and leaves 90
            // samples unused.
            EXPECT_EQ(analyzer.totalFrames(), static_cast<int>(frames / 1470));
            EXPECT_TRUE(analyzer.beatTracker().beatIndices().empty());
            EXPECT_EQ(analyzer.all().magnitude().size(), frames / 1470);
        }
    }
}

TEST(AnalyzeSong, CancelStopsBeforeTheNextFrame) {
    const std::vector<float> song = Fixtures::ClickTrack(400 * 1470, 1, 22050);
    FrameAnalyzer analyzer;
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(AnalyzeSong(analyzer, song, 1, kRate, cancel));
    // The analyzer is sized for the whole song before the flag stops the work, so the frame count
    // alone does not tell that a song was analysed.
    EXPECT_EQ(analyzer.totalFrames(), 400);
    EXPECT_TRUE(analyzer.all().onsets().Count() == 0);
    EXPECT_EQ(AnalyzeFrames(analyzer, song, 1, 400, cancel), 0);
}

TEST(FrameAnalyzer, BandsAreAddedOnceAndFoundByName) {
    engine::ScopedLogCapture log;
    FrameAnalyzer analyzer;
    analyzer.Init(50, FrameLength(kRate));
    EXPECT_EQ(analyzer.GetAnalysis("mid"), &analyzer.mid());
    EXPECT_EQ(analyzer.GetAnalysis("all")->name(), "all");

    const AnalysisData* added = analyzer.AddAnalysis(100, 200, "snare");
    ASSERT_NE(added, nullptr);
    // A band added after Init gets curves of the full frame count at once.
    EXPECT_EQ(added->magnitude().size(), 50u);
    EXPECT_EQ(analyzer.GetAnalysis("snare"), added);
    // A name already taken gives null and a warning, not the existing band, so callers must check
    // the result.
    EXPECT_EQ(analyzer.AddAnalysis(0, 10, "low"), nullptr);
    EXPECT_TRUE(log->Contains("Analysis with name low already exists", engine::LogLevel::Warning));
    // Names are matched with their case, so "Low" does not find "low".
    EXPECT_EQ(analyzer.GetAnalysis("Low"), nullptr);
    EXPECT_TRUE(log->Contains("Analysis with name Low was not found", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace MX::Rhythm
