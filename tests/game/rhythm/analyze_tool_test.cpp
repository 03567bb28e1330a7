// End-to-end runs of the zarvo-analyze binary on files written at test time.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_file.h"
#include "tests/game/rhythm/fixtures.h"

namespace MX::Rhythm {
namespace {

namespace fs = std::filesystem;

// What one run of the tool left behind. The exit code is -1 if the command did not end by exiting.
struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Gives an empty string for a file that is empty or cannot be opened.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A newline at the end of the text adds no empty line, so the size is the number of lines printed,
// which the tests rely on when they count messages.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class AnalyzeTool : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep tests that run at the same time in separate
        // processes out of each other's folders.
        dir = fs::temp_directory_path() / ("zarvo-analyze-" + std::to_string(getpid()) + "-" + test->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the tool through the shell and collects both of its output streams. The two output
    // files are overwritten by the next run, so their contents are read into the result before
    // returning.
    ToolRun Analyze(const fs::path& file, const std::string& flags = "") const {
        const fs::path out = dir / "out.txt";
        const fs::path err = dir / "err.txt";
        // The paths are quoted so that spaces do not split them. The flags are left unquoted, so
        // that the shell drops an empty string and splits several flags into separate arguments.
        const std::string command = std::string("'") + ZARVO_ANALYZE_PATH + "' '" + file.string() + "' " + flags +
                                    " >'" + out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        // The value from system() is a wait status, so the exit code has to be extracted from it.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(out), Read(err)};
    }

    // A 120 bpm click track: a click every 22050 sample frames, 15 frames of 1470.
    fs::path WriteClickTrack(const std::string& name, engine::AudioFileFormat format, double seconds, int rate = 44100) const {
        const auto frames = static_cast<std::size_t>(seconds * rate);
        // The click distance is fixed in sample frames, so the tempo is 120 bpm only at 44100 Hz.
        // At another rate the file keeps its duration but the clicks come at a different tempo.
        const std::vector<float> samples = Fixtures::ClickTrack(frames, 2, 22050, 4000);
        const fs::path path = dir / name;
        std::string error;
        EXPECT_TRUE(engine::WriteAudioFile(path.string(), samples, 2, rate, format, error)) << error;
        return path;
    }

    fs::path dir;
};

TEST_F(AnalyzeTool, ClickTrackAt120BpmReports120) {
    const fs::path wav = WriteClickTrack("clicks.wav", engine::AudioFileFormat::WavPcm16, 40);
    const ToolRun json = Analyze(wav, "--json");
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto result = nlohmann::json::parse(json.out);
    // 40 seconds at 30 analysis frames a second.
    EXPECT_EQ(result["frames"], 1200);
    EXPECT_EQ(result["bpm"], 120.0);
    const auto& beats = result["beats"];
    // There are 80 clicks in 40 seconds; the bound leaves room for beats missed at the ends.
    ASSERT_GT(beats.size(), 60u);
    for (std::size_t i = 1; i < beats.size(); ++i) {
        // At 120 bpm a beat lasts half a second, which is 15 frames. Rounding to whole frames may
        // shift it by one.
        EXPECT_NEAR(beats[i].get<int>() - beats[i - 1].get<int>(), 15, 1) << i;
    }
    EXPECT_GT(result["onsets"]["all"].size(), 60u);
    for (const char* band : {"low", "mid", "high", "all"}) EXPECT_TRUE(result["onsets"].contains(band)) << band;
    EXPECT_TRUE(result["changes"].is_array());
    // The timings go to the error stream, which keeps the standard output parseable as JSON.
    EXPECT_NE(json.err.find("decode:"), std::string::npos);

    const ToolRun text = Analyze(wav);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("frames: 1200\n"), std::string::npos);
    EXPECT_NE(text.out.find("bpm: 120\n"), std::string::npos);
}

TEST_F(AnalyzeTool, SilenceReportsNoTempoAndSaysSo) {
    const fs::path wav = dir / "silence.wav";
    std::string error;
    // One channel at 22050 Hz for 60 seconds. The expected 1800 frames are 60 * 30, so the file's
    // own rate does not change the frame count.
    ASSERT_TRUE(engine::WriteAudioFile(wav.string(), std::vector<float>(60 * 22050, 0.0f), 1, 22050,
                                       engine::AudioFileFormat::WavPcm16, error));
    const ToolRun text = Analyze(wav);
    // Finding no beat is a valid result, not an error, so the exit code stays 0.
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("frames: 1800\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("bpm: none (no beat found"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("beats (0):\n"), std::string::npos) << text.out;
}

TEST_F(AnalyzeTool, ASongTooShortForATempoSaysSoAndHelpPrintsTheUsage) {
    // Two seconds give only 60 frames. The message differs from the one for silence, so the user
    // can tell a short song from one without beats.
    const fs::path wav = WriteClickTrack("short.wav", engine::AudioFileFormat::WavPcm16, 2.0);
    const ToolRun run = Analyze(wav);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("bpm: none (the song is too short to find a tempo)\n"), std::string::npos) << run.out;
    // The flag goes in the place of the file; the shell removes the quotes, so the tool sees a
    // plain --help.
    const ToolRun help = Analyze("--help");
    EXPECT_EQ(help.exitCode, 0);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // test for a prefix.
    EXPECT_EQ(help.out.rfind("Usage: zarvo-analyze FILE", 0), 0u) << help.out;
}

TEST_F(AnalyzeTool, TruncatedFilesAreAnalysedAsFarAsTheyDecode) {
    struct Case {
        const char* name;
        engine::AudioFileFormat format;
        bool warned;
    };
    // A cut WAV's header and a cut OGG claim lengths they cannot have.
    for (const Case& c : {Case{"cut.wav", engine::AudioFileFormat::WavPcm16, true},
                          Case{"cut.ogg", engine::AudioFileFormat::OggVorbis, true}}) {
        const fs::path file = WriteClickTrack(c.name, c.format, 20);
        // The whole file has 20 * 30 = 600 frames. Cutting it leaves the header's claim as it was
        // while half of the data is gone.
        fs::resize_file(file, fs::file_size(file) / 2);
        const ToolRun run = Analyze(file, "--json");
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
        const int frames = nlohmann::json::parse(run.out)["frames"].get<int>();
        EXPECT_GT(frames, 30) << c.name;  // compressed halves need not hold half the time
        // A count close to 600 would mean that the claimed length was believed and the missing
        // part filled up.
        EXPECT_LT(frames, 570) << c.name;
        const std::vector<std::string> lines = Lines(run.err);
        ASSERT_EQ(lines.size(), c.warned ? 2u : 1u) << c.name << ": " << run.err;  // the warning, the timings
        if (c.warned) {
            EXPECT_NE(lines[0].find("ends early"), std::string::npos) << lines[0];
        }
    }
}

TEST_F(AnalyzeTool, SamplesThatAreNoNumbersOrPassFullScaleLeaveTheRestAsItWas) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        // Called for every sample value of the track, counted across both channels, and changes it
        // in place.
        std::function<void(std::size_t, float&)> spoil;  // sample index, sample
        bool noted;                                      // the tool says that samples were silenced
    };
    // The clean file sets the baseline that the others have to match. One value in a thousand is
    // spoilt, with infinities of alternating sign: plus at 999, minus at 1999. Scaling by 3e38
    // keeps a full-scale sample just below the largest float, about 3.4e38, so nothing is
    // silenced, but adding two such samples would overflow.
    const std::vector<Case> cases = {
        {"clean.wav", [](std::size_t, float&) {}, false},
        {"nan.wav", [=](std::size_t i, float& x) { if (i % 1000 == 999) x = kNaN; }, true},
        {"inf.wav", [=](std::size_t i, float& x) { if (i % 1000 == 999) x = i % 2000 == 999 ? kInf : -kInf; }, true},
        {"loud.wav", [](std::size_t, float& x) { x *= 3e38f; }, false},
    };
    for (const Case& c : cases) {
        std::vector<float> samples = Fixtures::ClickTrack(60 * 44100, 2, 22050, 4000);
        for (std::size_t i = 0; i < samples.size(); ++i) c.spoil(i, samples[i]);
        const fs::path file = dir / c.name;
        std::string error;
        // The file has to be in float format, since 16-bit samples cannot hold NaN, infinities or
        // values beyond full scale.
        ASSERT_TRUE(engine::WriteAudioFile(file.string(), samples, 2, 44100, engine::AudioFileFormat::WavFloat, error));
        const ToolRun run = Analyze(file, "--json");
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
        const auto result = nlohmann::json::parse(run.out);
        EXPECT_EQ(result["bpm"], 120.0) << c.name;
        // The track has 120 clicks in 60 seconds, and all four files have to give the same 118
        // beats.
        EXPECT_EQ(result["beats"].size(), 118u) << c.name;
        const std::vector<std::string> lines = Lines(run.err);
        ASSERT_EQ(lines.size(), c.noted ? 2u : 1u) << c.name << ": " << run.err;
        if (c.noted) {
            EXPECT_NE(lines[0].find("no numbers"), std::string::npos) << lines[0];
        }
    }
}

TEST_F(AnalyzeTool, UndecodableFilesGiveOneErrorLine) {
    const fs::path headerOnly = WriteClickTrack("header.wav", engine::AudioFileFormat::WavPcm16, 1);
    fs::resize_file(headerOnly, 44);  // the header claims samples that are not there
    const fs::path brokenHeader = WriteClickTrack("broken.wav", engine::AudioFileFormat::WavPcm16, 1);
    // 20 bytes end inside the WAV header, before any sample data is described.
    fs::resize_file(brokenHeader, 20);
    const fs::path text = dir / "notes.wav";
    std::ofstream(text) << "This is a shopping list, not a song.\n";
    const fs::path empty = dir / "empty.mp3";
    // Opening the stream creates the empty file. With parentheses in place of the braces this
    // would declare a variable named empty.
    std::ofstream{empty};

    // The last path was never written, so a missing file is held to the same rules as a broken
    // one: exit code 1, nothing on the standard output and one line that names the file.
    for (const fs::path& file : {headerOnly, brokenHeader, text, empty, dir / "missing.flac"}) {
        const ToolRun run = Analyze(file);
        EXPECT_EQ(run.exitCode, 1) << file;
        EXPECT_TRUE(run.out.empty()) << file;
        const std::vector<std::string> lines = Lines(run.err);
        ASSERT_EQ(lines.size(), 1u) << file << ": " << run.err;
        EXPECT_EQ(lines[0].rfind("zarvo-analyze: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(file.filename().string()), std::string::npos) << lines[0];
    }
}

TEST_F(AnalyzeTool, CompressedFormatsDecode) {
    struct Case {
        const char* name;
        engine::AudioFileFormat format;
        int rate;
    };
    // The Opus file is written at 48000 Hz because Opus does not support 44100.
    for (const Case& c : {Case{"clicks.flac", engine::AudioFileFormat::FlacPcm16, 44100},
                          Case{"clicks.ogg", engine::AudioFileFormat::OggVorbis, 44100},
                          Case{"clicks.opus", engine::AudioFileFormat::OggOpus, 48000},
                          Case{"clicks.mp3", engine::AudioFileFormat::Mp3, 44100}}) {
        // Three seconds are 90 frames. The check below allows 2 either way, since lossy encoders
        // may add or drop a little at the ends.
        const fs::path file = WriteClickTrack(c.name, c.format, 3, c.rate);
        const ToolRun run = Analyze(file, "--json");
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
        // 30 frames a second whatever the rate: the analysis reads every song at 44.1 kHz.
        EXPECT_NEAR(nlohmann::json::parse(run.out)["frames"].get<int>(), 90, 2) << c.name;
        EXPECT_EQ(Lines(run.err).size(), 1u) << c.name << ": " << run.err;  // only the timings
    }
}

}  // namespace
}  // namespace MX::Rhythm
