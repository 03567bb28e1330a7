/*
 * Tests music built from layered instruments, where a strength value decides which of a track's
 * instruments sound. Tests fill the module asset, call Start, then alternate updates and audio
 * frames and read the last output sample. Since the loops have constant levels, that sample tells
 * which of them are playing and how far their fades have come. A separate test computes measure
 * lengths without any playback.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <nlohmann/json.hpp>

#include "music_fixture.h"

namespace QV::Modules::Music::testing {
namespace {

// Theme T, track "T/Main": Drums (weight 0), Bass (0.3), Lead (0.7), each one long loop of a level that
// tells it apart in the output, fading in and out over 0.5 s.
struct InteractiveMusicTest : MusicFixture {
    // The asset must be complete before Start, which builds the service over it.
    void SetUp() override {
        MusicFixture::SetUp();
        QVInteractiveTrackContainer track;
        track.Name = "T/Main";
        track.BeatsPerMinute = 120;
        track.BeatsPerMeasure = 4;
        // Each pair holds weight and level. The levels are chosen so that the sums differ: Drums
        // alone gives 0.1, with Bass 0.3, with Lead 0.7.
        const std::pair<const char*, std::pair<float, float>> instruments[] = {{"Drums", {0.0f, 0.1f}}, {"Bass", {0.3f, 0.2f}}, {"Lead", {0.7f, 0.4f}}};
        for (const auto& [name, setting] : instruments) {
            QVInteractiveInstrumentContainer instrument;
            instrument.Name = name;
            instrument.Weight = setting.first;
            instrument.FadeIn = instrument.FadeOut = 0.5f;
            instrument.Loops = {{Marked(name, 30 * kRate, setting.second, setting.second), 1.0f}};
            track.Instruments.push_back(instrument);
        }
        QVInteractiveThemeContainer theme;
        theme.Name = "T";
        theme.Tracks = {track};
        // The same theme twice, for the duplicate check in the first test.
        module->InteractiveThemes = {theme, theme};
        Start();
    }
    // Seconds of frames, each updating the interactive music as its owner would.
    void Play(double seconds) {
        // Steps of 0.01 s. Rounding in the summed time can add one more frame, so tests should not
        // depend on an exact frame count.
        for (double t = 0; t < seconds; t += 0.01) {
            interactive->Update();
            Run(1);
        }
    }
};

TEST_F(InteractiveMusicTest, InstrumentsFollowTheStrengthOnceNoLoopIsFading) {
    EXPECT_EQ(interactive->InteractiveThemes().size(), 2u) << "a duplicate theme is listed but not loaded";
    EXPECT_TRUE(log->Contains("Please rename some fucking themes", engine::LogLevel::Warning));
    interactive->Switch(QVInteractiveMusic("T", "Main"));
    interactive->SetStrength(0.5f);
    interactive->Play();
    Play(0.1);
    // Strength 0.8 passes Lead's weight of 0.7, but only 0.1 s of the 0.5 s fades has gone by. At
    // 0.4 s Lead still waits; it joins after the fades and has reached full level well within the
    // next second.
    interactive->SetStrength(0.8f);
    Play(0.3);
    EXPECT_LT(output.back(), 0.3f) << "Drums and Bass still fade in";
    EXPECT_EQ(interactive->CurrentInteractiveTrack()->PlayingInstruments.size(), 2u) << "no change while they fade";
    Play(1.0);
    EXPECT_NEAR(output.back(), 0.7f, 1e-4) << "Lead joined once the fades were done";
    // Below Bass's 0.3, so Bass and Lead fade out; 0.7 s is enough for their 0.5 s fades.
    interactive->SetStrength(0.2f);
    Play(0.7);
    EXPECT_NEAR(output.back(), 0.1f, 1e-4) << "Drums alone";
    EXPECT_EQ(interactive->CurrentInteractiveTrack()->MillisecondsPerMeasure(), 2000);
}

TEST_F(InteractiveMusicTest, StoppingWhileLoopsFadeInFadesThemOutFromWhereTheyAre) {
    interactive->Switch(QVInteractiveMusic("T", "Main"));
    interactive->SetStrength(1.0f);
    interactive->Play();
    // Less than the 0.5 s fade-in, so Stop meets loops that are still rising.
    Play(0.2);
    const float midFade = output.back();
    EXPECT_GT(midFade, 0.0f);
    interactive->Stop();
    Play(0.1);
    EXPECT_LT(output.back(), midFade) << "fading out at once";
    Play(0.6);
    EXPECT_EQ(output.back(), 0.0f);
}

TEST_F(InteractiveMusicTest, PauseSilencesAndPlayResumesWhereItWas) {
    interactive->Play();  // before any theme: logged, nothing plays
    EXPECT_TRUE(log->Contains("switch to any theme before playing", engine::LogLevel::Error));
    Play(0.1);
    EXPECT_EQ(output.back(), 0.0f);
    interactive->Switch(QVInteractiveMusic("T", "Main"));
    interactive->SetStrength(0.5f);
    interactive->Play();
    Play(0.8);
    ASSERT_NEAR(output.back(), 0.3f, 1e-4);
    interactive->Pause();
    // Shorter than the 0.5 s fade-out, so silence here means that Pause does not fade. Likewise,
    // full level 0.1 s after Play shows that resuming does not fade in again.
    Play(0.2);
    EXPECT_EQ(output.back(), 0.0f);
    interactive->Play();
    Play(0.1);
    EXPECT_NEAR(output.back(), 0.3f, 1e-4);
}

}  // namespace
}  // namespace QV::Modules::Music::testing

namespace QV::Modules::Music::testing {
namespace {

TEST(InteractiveTrackMeasures, AMeasureLastsItsBeatsAtTheTempoAndNothingWithoutOne) {
    struct Case {
        int bpm, beats;
        long long milliseconds;
    };
    // A measure lasts beats * 60000 / bpm: 3 beats at 90 give 2000 ms, and 1 beat at 7 gives
    // 8571.4, cut to 8571. A tempo of zero or below gives 0 instead of a division.
    for (const Case& c : {Case{120, 4, 2000}, Case{90, 3, 2000}, Case{7, 1, 8571}, Case{0, 4, 0}, Case{-60, 4, 0}}) {
        QVInteractiveTrackContainer entry;
        entry.BeatsPerMinute = c.bpm;
        entry.BeatsPerMeasure = c.beats;
        const QVInteractiveTrackModel track(nullptr, entry);
        EXPECT_EQ(track.MillisecondsPerMeasure(), c.milliseconds) << c.bpm << " bpm";
        // The seconds keep the fraction that the milliseconds drop, 8.5714 against 8.571, hence a
        // tolerance of half a millisecond.
        EXPECT_NEAR(track.SecondsPerMeasure(), static_cast<double>(c.milliseconds) / 1000.0, 5e-4) << c.bpm << " bpm";
    }
}

}  // namespace
}  // namespace QV::Modules::Music::testing

namespace QV::Modules::Music::testing {
namespace {

using InteractiveInStepTest = MusicFixture;

// A 1000-frame loop and a 300-frame loop, no fades: the second starts at the first's position wrapped
// round its own length, at its own volume at once.
TEST_F(InteractiveInStepTest, ALoopJoiningInStepTakesThePositionWrappedRoundItsOwnLength) {
    QVInteractiveTrackContainer track;
    track.Name = "T/Main";
    for (const auto& [name, weight, frames, level] : {std::tuple{"Long", 0.0f, 1000, 0.1f}, std::tuple{"Short", 0.5f, 300, 0.2f}}) {
        QVInteractiveInstrumentContainer instrument;
        instrument.Name = name;
        instrument.Weight = weight;
        // The instrument and its loop both have volume 0.6, but the output expected below applies
        // 0.6 once per loop: 0.06 + 0.12 = 0.18. Multiplying the two would give 0.36 per loop.
        instrument.Volume = 0.6f;
        instrument.Loops = {{Marked(name, static_cast<std::size_t>(frames), level, level), 0.6f}};
        track.Instruments.push_back(instrument);
    }
    QVInteractiveThemeContainer theme;
    theme.Name = "T";
    theme.Tracks = {track};
    module->InteractiveThemes = {theme};
    Start();
    interactive->Switch(QVInteractiveMusic("T", "Main"));
    interactive->Play();
    Run(2);  // 882 frames into the long loop
    interactive->SetStrength(1.0f);
    // Starts the short loop without running a frame, so both positions can be compared before
    // either moves: 882 % 300 = 282.
    interactive->Update();
    const auto& instruments = interactive->CurrentInteractiveTrack()->Instruments;
    const auto longAt = instruments[0]->Loops[0]->Source().TimeSamples();
    EXPECT_EQ(longAt, 882);
    EXPECT_EQ(instruments[1]->Loops[0]->Source().TimeSamples(), longAt % 300);
    Run(1);
    EXPECT_NEAR(output.back(), 0.6f * 0.1f + 0.6f * 0.2f, 1e-5) << "both at their loops' volume";
}

}  // namespace
}  // namespace QV::Modules::Music::testing
