/*
 * Tests the onset detection of one frequency band, fed frame by frame. Each frame's spectrum is
 * summed over the band's range into a magnitude, the change from the frame before is the flux, and
 * a flux peak above a threshold becomes an onset. Detection and ranking both need later frames, so
 * results for a frame appear only after more frames have been fed. The tests use a band of a
 * single bin, which makes the magnitude equal to the energy put in.
 */
#include "game/rhythm/analysis/analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/capturing_log_sink.h"

namespace MX::Rhythm {
namespace {

// A one-bin band fed band energies directly through bin 0 of the spectrum.
class OneBinBand {
public:
    explicit OneBinBand(int frames) { band.Init(frames); }

    // Feeds the frames from "from" up to, but not including, "to". A test can call it several
    // times with adjoining ranges to look at the state between two frames.
    void Feed(const std::vector<float>& energies, int from, int to) {
        std::vector<float> spectrum(1024, 0.0f);
        for (int i = from; i < to; ++i) {
            spectrum[0] = energies[static_cast<std::size_t>(i)];
            band.Analyze(spectrum, i);
        }
    }

    Analysis band{0, 1, "test"};
};

// Silence with single loud frames. A spike of value v gives a flux of v at its frame and of -v at
// the next one.
std::vector<float> Spikes(int frames, const std::vector<std::pair<int, float>>& spikes) {
    std::vector<float> energies(static_cast<std::size_t>(frames), 0.0f);
    for (const auto& [frame, value] : spikes) energies[static_cast<std::size_t>(frame)] = value;
    return energies;
}

TEST(Analysis, SpikeBecomesAnOnsetSevenFramesLaterAndIsRankedAfterSixtyTwo) {
    OneBinBand fixture(300);
    const std::vector<float> energies = Spikes(300, {{100, 5.0f}});
    const AnalysisData& data = fixture.band.analysisData();

    // The last frame fed is 106, one short of the seven that have to follow frame 100.
    fixture.Feed(energies, 0, 107);
    EXPECT_FLOAT_EQ(data.flux()[100], 5.0f);
    EXPECT_FLOAT_EQ(data.flux()[101], -5.0f);
    EXPECT_FALSE(fixture.band.GetOnset(100).has_value());

    fixture.Feed(energies, 107, 108);
    const std::optional<Onset> onset = fixture.band.GetOnset(100);
    ASSERT_TRUE(onset.has_value());
    EXPECT_EQ(onset->index, 100);
    EXPECT_FLOAT_EQ(onset->strength, 5.0f);
    EXPECT_EQ(onset->rank, 0);

    // The last frame here is 161. Frame 162, which is 100 + 62, brings the rank; until then it
    // stays 0.
    fixture.Feed(energies, 108, 162);
    EXPECT_EQ(fixture.band.GetOnset(100)->rank, 0);
    fixture.Feed(energies, 162, 163);
    EXPECT_EQ(fixture.band.GetOnset(100)->rank, 1);  // the only onset: count - position
    EXPECT_EQ(data.onsets().Count(), 1u);
}

TEST(Analysis, ThresholdNeverFallsBelowThree) {
    // A single spike in silence has a flux equal to its value, so 2.9 and 3.1 lie just below and
    // just above the lower limit of 3.
    for (const auto& [value, onsets] : std::vector<std::pair<float, std::size_t>>{{2.9f, 0}, {3.1f, 1}, {0.0f, 0}}) {
        OneBinBand fixture(200);
        fixture.Feed(Spikes(200, {{100, value}}), 0, 200);
        EXPECT_EQ(fixture.band.analysisData().onsets().Count(), onsets) << "flux " << value;
    }
}

TEST(Analysis, OnsetStrongerThanItsNeighbouringOnsetsGetsRankFive) {
    // 20 frames apart: the first neighbours are too close to count as isolated.
    OneBinBand fixture(300);
    fixture.Feed(Spikes(300, {{100, 10}, {120, 10}, {140, 10}, {160, 20}, {180, 10}}), 0, 300);
    const AnalysisData& data = fixture.band.analysisData();
    ASSERT_EQ(data.onsets().Count(), 5u);
    EXPECT_EQ(data.GetOnset(160)->rank, 5);
    // The onset at 140 is ranked at frame 202. The one at 180 was found at 187, so all five count
    // by then, and 140 is at position 2 from zero: 5 - 2 = 3.
    EXPECT_EQ(data.GetOnset(140)->rank, 3);  // no neighbour test passes: count - position
}

TEST(Analysis, AverageRunsBetweenTroughsAndPeaksAndTrailsByAHundredFrames) {
    constexpr int kFrames = 1000;
    std::vector<float> energies(kFrames);
    for (int i = 0; i < kFrames; ++i)
        energies[static_cast<std::size_t>(i)] =
            10.0f + 5.0f * static_cast<float>(std::sin(2 * std::numbers::pi * i / 40.0));
    OneBinBand fixture(kFrames);
    // Only 600 of the 1000 frames are fed, so the end of the average can be seen trailing behind
    // the newest frame.
    fixture.Feed(energies, 0, 600);
    const auto average = fixture.band.analysisData().magnitudeAvg();
    // The wave swings between 5 and 15 with a period of 40 frames, so the middle between troughs
    // and peaks is 10.
    for (int k = 100; k < 400; ++k) EXPECT_NEAR(average[static_cast<std::size_t>(k)], 10.0f, 0.5f) << k;
    for (int k = 520; k < 600; ++k) EXPECT_EQ(average[static_cast<std::size_t>(k)], 0.0f) << k;
}

TEST(Analysis, InvalidRangeIsLoggedAndAnalysesNothing) {
    const std::vector<float> spectrum(1024, 1.0f);
    struct Case {
        int start, end;
        bool valid;
    };
    // The end is exclusive: 0 to 1024 covers the whole window, and 5 to 5 is valid but empty, with
    // a sum of 0.
    for (const Case& c : std::vector<Case>{{900, 1000, true},
                                           {0, 1024, true},
                                           {5, 5, true},
                                           {1024, 1030, false},
                                           {-1, 10, false},
                                           {900, 1025, false},
                                           {10, 5, false}}) {
        // The capture begins before the band is built, so the error is seen whether building it,
        // Init or Analyze logs it.
        engine::ScopedLogCapture log;
        Analysis band(c.start, c.end, "band");
        band.Init(4);
        band.Analyze(spectrum, 0);
        const bool logged = log->Contains(
            "Invalid range for analysis band. Range must be within fftWindowSize and start cannot come after end.",
            engine::LogLevel::Error);
        EXPECT_EQ(logged, !c.valid) << c.start << ".." << c.end;
        // Every bin holds 1, so the magnitude is the number of bins: 100 for 900 to 1000. An
        // invalid range leaves it at 0.
        const float expected = c.valid ? static_cast<float>(c.end - c.start) : 0.0f;
        EXPECT_FLOAT_EQ(band.analysisData().magnitude()[0], expected) << c.start << ".." << c.end;
    }
}

TEST(Analysis, DataStaysLiveAcrossInitAndCanBeTakenOver) {
    OneBinBand fixture(10);
    // The reference is taken before the second Init and used after it, so Init has to refill the
    // same data object and must not replace it.
    const AnalysisData& data = fixture.band.analysisData();
    fixture.band.Init(300);
    EXPECT_EQ(data.magnitude().size(), 300u);
    fixture.Feed(Spikes(300, {{100, 8}}), 0, 300);

    Analysis copy(0, 1, "copy");
    // This overload takes over finished results, ranks included, without any frame being fed to
    // the new band.
    copy.Init(data);
    const AnalysisData& taken = copy.analysisData();
    EXPECT_EQ(std::vector<float>(taken.flux().begin(), taken.flux().end()),
              std::vector<float>(data.flux().begin(), data.flux().end()));
    EXPECT_EQ(taken.magnitudeAvg().size(), 300u);
    ASSERT_TRUE(taken.GetOnset(100).has_value());
    EXPECT_EQ(taken.GetOnset(100)->rank, data.GetOnset(100)->rank);
}

}  // namespace
}  // namespace MX::Rhythm
