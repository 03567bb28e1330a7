// The analysis reads every song at the rate its constants assume: one song gives one tempo and one frame
// count whatever its file's sample rate and format; silence gives no tempo at all.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_file.h"
#include "game/rhythm/analysis/frame_analyzer.h"
#include "game/rhythm/analysis/resampler.h"
#include "game/rhythm/analysis/song_analysis.h"
#include "tests/game/rhythm/fixtures.h"

namespace MX::Rhythm {
namespace {

namespace fs = std::filesystem;

constexpr int kSeconds = 40;

// Zero beats and a tempo of 0 stand for a song in which no beat was tracked.
struct SongResult {
    int frames = 0;
    float bpm = 0;
    std::size_t beats = 0;
};

// Runs the analysis with a cancel flag that stays false and sums up the result. The tempo is taken
// from the last beat, and the check for no beats is needed because back() on an empty range is
// undefined.
SongResult Analyse(const engine::DecodedAudio& audio) {
    auto analyzer = std::make_unique<FrameAnalyzer>();
    const std::atomic<bool> never{false};
    AnalyzeSong(*analyzer, audio.samples.samples(), audio.channels, audio.sampleRate, never);
    const BeatTracker& tracker = analyzer->beatTracker();
    const auto beats = tracker.beatIndices();
    return {analyzer->totalFrames(), beats.empty() ? 0.0f : tracker.beats()[beats.back()].bpm, beats.size()};
}

class SongFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("zarvo-rates-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The same 120 bpm click song written at `rate` in `format`, decoded again.
    engine::DecodedAudio WriteAndDecode(int rate, engine::AudioFileFormat format, const std::vector<float>& samples) const {
        // Every case overwrites the same file, and its name has no extension, so the decoder has
        // to tell the format from the content.
        const fs::path file = dir / "song";
        std::string error;
        EXPECT_TRUE(engine::WriteAudioFile(file.string(), samples, 2, rate, format, error)) << rate << ": " << error;
        auto audio = engine::DecodeAudioFile(file.string(), error);
        // ASSERT_TRUE works only in functions returning void. A failed decode is therefore
        // reported here and gives empty audio, so the caller can go on.
        EXPECT_TRUE(audio) << rate << ": " << error;
        return audio ? std::move(*audio) : engine::DecodedAudio{};
    }

    fs::path dir;
};

TEST_F(SongFiles, OneSongHasOneTempoAtEveryRateAndFormat) {
    struct Case {
        const char* format;
        engine::AudioFileFormat type;
        std::vector<int> rates;
    };
    const Case cases[] = {
        {"WAV", engine::AudioFileFormat::WavPcm16, {8000, 11025, 16000, 22050, 32000, 44100, 48000, 88200, 96000, 192000}},
        {"FLAC", engine::AudioFileFormat::FlacPcm16, {8000, 22050, 48000, 96000, 192000}},
        // The Vorbis encoder takes no rates above 48 kHz.
        {"OGG", engine::AudioFileFormat::OggVorbis, {8000, 11025, 32000, 48000}},
    };
    for (const Case& c : cases) {
        for (const int rate : c.rates) {
            SCOPED_TRACE(std::string(c.format) + " at " + std::to_string(rate) + " Hz");
            // The click spacing below is this count divided by 80, which is half a second or 120
            // bpm: at 44100 Hz, 1764000 / 80 = 22050. At 11025 Hz the division drops half a sample
            // and gives 5512, and the tempo must still be exactly 120.
            const auto frames = static_cast<std::size_t>(kSeconds * rate);
            const engine::DecodedAudio audio =
                WriteAndDecode(rate, c.type, Fixtures::ClickTrack(frames, 2, frames / (2 * kSeconds), 0, rate));
            const SongResult song = Analyse(audio);
            // 40 s at 30 frames a second are 1200 frames; one frame of slack allows for rounding
            // of the length.
            EXPECT_NEAR(song.frames, kSeconds * 30, 1);
            EXPECT_EQ(song.bpm, 120.0f);
            // 80 clicks are written, so some may go untracked, for example before the tempo is
            // found.
            EXPECT_GT(song.beats, 60u);
        }
    }
}

TEST_F(SongFiles, SilenceAndASteadyToneHaveNoTempoAndNoBeats) {
    std::vector<float> tone(static_cast<std::size_t>(180 * 44100) * 2);
    // i / 2 is the sample frame, so both channels get the same value. A step of 0.0627 radians at
    // 44100 Hz is a tone of about 440 Hz.
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(static_cast<float>(i / 2) * 0.0627f);
    for (const auto& [name, samples] : {std::pair{"silence", std::vector<float>(tone.size(), 0.0f)},
                                        std::pair{"tone", tone}}) {
        SCOPED_TRACE(name);
        engine::DecodedAudio audio;
        std::copy(samples.begin(), samples.end(), audio.samples.Append(samples.size()).begin());
        audio.channels = 2;
        audio.sampleRate = 44100;
        const SongResult song = Analyse(audio);
        // No slack here: at 44100 Hz a frame is exactly 1470 samples, so 180 s give 5400 frames.
        EXPECT_EQ(song.frames, 180 * 30);
        EXPECT_EQ(song.beats, 0u);
        EXPECT_EQ(song.bpm, 0.0f);
    }
}

TEST(Resampler, KeepsLengthLevelAndPitchAndFiltersWhatTheLowerRateCannotHold) {
    // A 1 kHz tone and a 30 kHz one, at 96 kHz down to 44.1 kHz: the first comes through at its level,
    // the second (above 22.05 kHz) is filtered out instead of folding back to 14.1 kHz.
    for (const double hz : {1000.0, 30000.0}) {
        std::vector<float> stereo(96000 * 2);
        for (std::size_t i = 0; i < stereo.size(); ++i) {
            stereo[i] = 0.5f * static_cast<float>(std::sin(2 * 3.141592653589793 * hz * static_cast<double>(i / 2) / 96000));
        }
        // One second of stereo goes in, so one second of mono, 44100 samples, must come out.
        const std::vector<float> mono = ResampleToMono(stereo, 2, 96000, 44100);
        ASSERT_EQ(mono.size(), 44100u);
        double power = 0;
        // Leaves out 1000 samples at each end, where the tone starts and stops abruptly and the
        // filter has no full signal. That leaves the 42100 samples used as the divisor.
        for (std::size_t i = 1000; i < 43100; ++i) power += mono[i] * mono[i];
        const double rms = std::sqrt(power / 42100);
        if (hz < 22050) {
            EXPECT_NEAR(rms, 0.5 / std::sqrt(2.0), 0.01) << hz;
            // The level alone would not show a shift in time, so one sample is also compared with
            // the ideal sine at 20000 / 44100 s.
            const double expected = 0.5 * std::sin(2 * 3.141592653589793 * hz * 20000 / 44100);
            EXPECT_NEAR(mono[20000], expected, 0.01);
        } else {
            EXPECT_LT(rms, 0.005) << hz;
        }
    }
    // 10 * 44100 / 8000 = 55.125, which comes out as 55 whole samples.
    EXPECT_EQ(ResampledLength(10, 8000, 44100), 55);
    EXPECT_TRUE(ResampleToMono({}, 2, 8000, 44100).empty());
}

}  // namespace
}  // namespace MX::Rhythm
