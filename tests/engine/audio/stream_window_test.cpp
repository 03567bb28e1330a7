#include "engine/audio/stream_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Stereo frames whose samples tell their frame: frame f holds f and -f.
std::vector<float> Frames(std::int64_t first, std::int64_t count) {
    std::vector<float> samples;
    for (std::int64_t f = first; f < first + count; ++f) {
        samples.push_back(static_cast<float>(f));
        samples.push_back(-static_cast<float>(f));
    }
    return samples;
}

TEST(StreamWindow, HoldsTheFramesAheadOfPlaybackAndNeverOverwritesWhatIsStillToBePlayed) {
    StreamWindow window(2, 100);
    EXPECT_EQ(window.Sample(0, 0), 0.0f);  // nothing held yet
    EXPECT_EQ(window.Room(), 98);          // the capacity less the frames a reader reads past its mark
    EXPECT_EQ(window.Append(Frames(0, 150)), 98);
    EXPECT_EQ(window.Sample(97, 0), 97.0f);
    EXPECT_EQ(window.Sample(97, 1), -97.0f);
    EXPECT_EQ(window.Sample(98, 0), 0.0f);
    EXPECT_EQ(window.Room(), 0);

    // Playback moves on: the frames behind it make room and leave the window.
    window.MarkRead(60);
    EXPECT_EQ(window.Room(), 60);
    EXPECT_EQ(window.Append(Frames(98, 60)), 60);
    EXPECT_EQ(window.Start(), 58);
    EXPECT_EQ(window.End(), 158);
    EXPECT_EQ(window.Sample(57, 0), 0.0f);
    for (const std::int64_t frame : {58, 60, 99, 100, 157})
        EXPECT_EQ(window.Sample(frame, 0), static_cast<float>(frame));

    // Played again from the start: the window goes on from there.
    window.MarkRead(0);
    window.Restart(0);
    EXPECT_EQ(window.Sample(60, 0), 0.0f);
    EXPECT_EQ(window.Append(Frames(0, 10)), 10);
    EXPECT_EQ(window.Sample(9, 1), -9.0f);
    EXPECT_EQ(window.Sample(10, 0), 0.0f);
}

}  // namespace
}  // namespace engine
