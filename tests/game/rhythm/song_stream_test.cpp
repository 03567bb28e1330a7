/*
 * Checks that analysing a song pushed in blocks gives exactly what analysing it from one buffer
 * gives. Each case builds a click track and pushes it through a SongStream into one FrameAnalyzer,
 * while a second analyser takes the same samples in one pass. The two are then compared band by
 * band, then by beats and segment changes. List values must be equal with no tolerance, so even a
 * rounding difference between the two paths fails.
 */
#include "game/rhythm/analysis/song_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/rhythm/analysis/analysis_input.h"
#include "game/rhythm/analysis/song_analysis.h"
#include "tests/game/rhythm/fixtures.h"

namespace MX::Rhythm {
namespace {

// The whole song read in place, frame by frame: what the analysis gave before it could stream.
void AnalyzeInPlace(FrameAnalyzer& analyzer, const std::vector<float>& song, int channels, int rate) {
    const AnalysisInput input(song, channels, rate);
    // Frames are counted from what AnalysisInput hands out, not from the size of song, because the
    // cases include rates of 48000 and 22050 besides 44100.
    const auto frames = static_cast<std::int64_t>(input.samples().size() / static_cast<std::size_t>(input.channels()));
    const int total = FrameCount(frames);
    analyzer.Init(total, FrameLength(kAnalysisRate));
    const std::atomic<bool> never{false};
    AnalyzeFrameRange(analyzer, input.samples(), input.channels(), 0, total, std::int64_t{total} * 1470, never);
    // The fills run after the last frame has been analysed, since they complete the beats at both
    // ends of the finished song.
    analyzer.beatTracker().FillStart();
    analyzer.beatTracker().FillEnd();
}

void ExpectSame(const FrameAnalyzer& streamed, const FrameAnalyzer& whole) {
    ASSERT_EQ(streamed.totalFrames(), whole.totalFrames());
    const auto a = streamed.Analyses();
    const auto b = whole.Analyses();
    // An ASSERT leaves only this function, but that is enough here: it keeps b[i] below from being
    // read past its end.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i]->name());
        for (auto list : {&AnalysisData::magnitude, &AnalysisData::flux, &AnalysisData::magnitudeSmooth,
                          &AnalysisData::magnitudeAvg}) {
            const auto x = (a[i]->*list)();
            const auto y = (b[i]->*list)();
            ASSERT_TRUE(std::equal(x.begin(), x.end(), y.begin(), y.end()));
        }
        // Equal counts together with the lookup of each onset of whole rule out extra onsets in
        // streamed. A frame without an onset there is compared through the rank of a default
        // Onset.
        ASSERT_EQ(a[i]->onsets().Count(), b[i]->onsets().Count());
        for (const auto& [frame, onset] : b[i]->onsets()) {
            ASSERT_EQ(a[i]->GetOnset(frame).value_or(Onset{}).rank, onset.rank) << frame;
        }
    }
    const auto beatsA = streamed.beatTracker().beatIndices();
    const auto beatsB = whole.beatTracker().beatIndices();
    EXPECT_TRUE(std::equal(beatsA.begin(), beatsA.end(), beatsB.begin(), beatsB.end()));
    const auto changesA = streamed.segmenter().changeIndices();
    const auto changesB = whole.segmenter().changeIndices();
    EXPECT_TRUE(std::equal(changesA.begin(), changesA.end(), changesB.begin(), changesB.end()));
}

TEST(SongStream, GivesWhatTheWholeSongReadInPlaceGivesWhateverTheBlocksAndTheGuess) {
    struct Case {
        int rate;
        int channels;
        std::size_t frames;  // at the song's rate
        std::size_t block;   // sample frames pushed at once
        std::int64_t guess;  // the length the stream is told to expect
    };
    const std::size_t song = 40 * 44100;
    for (const Case& c : {Case{44100, 2, song, 4096, static_cast<std::int64_t>(song)},
                          Case{44100, 2, song, 1000, 0},           // grows from nothing
                          Case{44100, 1, song, 65536, INT64_MAX},  // a damaged file's claim
                          Case{48000, 2, 40 * 48000, 777, 40 * 48000}, Case{22050, 1, 40 * 22050, 5000, 10},
                          Case{44100, 2, 1470 + 100, 64, 0},  // one frame: its window reads past the song
                          Case{44100, 2, 2 * 1470, 1, 2 * 1470}, Case{44100, 2, 1000, 100, 1000}}) {  // no whole frame
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels, " << c.frames
                                        << " frames, blocks of " << c.block);
        std::vector<float> samples =
            Fixtures::ClickTrack(c.frames, c.channels, static_cast<std::size_t>(c.rate / 2), 4000, c.rate);
        // The quiet sine keeps the stretches between clicks from being plain silence, so the exact
        // comparison has varying values there too.
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += 0.05f * std::sin(0.01f * static_cast<float>(i));
        FrameAnalyzer streamed;
        SongStream stream(streamed, c.channels, c.rate, c.guess);
        const auto width = static_cast<std::size_t>(c.channels);
        // Positions count sample frames while the span counts single values, hence the factor
        // width. The last block is cut to what is left: 1570 frames in blocks of 64 make 24 full
        // pushes and one of 34.
        for (std::size_t first = 0; first < c.frames; first += c.block) {
            stream.Push(
                std::span<const float>(samples).subspan(first * width, std::min(c.block, c.frames - first) * width));
        }
        // Finish must come before the comparison, as it closes the stream and returns the number
        // of analysis frames.
        const int total = stream.Finish();
        FrameAnalyzer whole;
        AnalyzeInPlace(whole, samples, c.channels, c.rate);
        EXPECT_EQ(total, whole.totalFrames());
        ExpectSame(streamed, whole);
    }
}

}  // namespace
}  // namespace MX::Rhythm
