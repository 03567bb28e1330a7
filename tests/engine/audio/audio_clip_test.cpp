/*
 * Checks how audio files and bytes become clips: their names, channels and frame counts, the
 * reason given for a refusal, and the limits on length and memory. Tests that need files write
 * them into a folder of their own and read them back through AudioClip or the decode functions.
 * Two tests also capture stderr, because a decoder library can print there by itself. A clip's
 * Samples() counts whole frames, each with one value per channel.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_file.h"
#include "tests/engine/files/odd_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AudioClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep test processes that run at the same time out of
        // each other's folder, which TearDown deletes.
        dir = fs::temp_directory_path() / ("zarvo-clip-" + std::to_string(getpid()) + "-" + test->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path WriteWav(const std::string& name, const std::vector<float>& samples, int channels) const {
        const fs::path path = dir / name;
        std::string error;
        EXPECT_TRUE(WriteAudioFile(path.string(), samples, channels, 22050, engine::AudioFileFormat::WavFloat, error))
            << error;
        return path;
    }

    // Two seconds of tone as MP3 with bytes flipped all through it: the decoder complains of every frame.
    fs::path WriteDamagedMp3() const {
        std::vector<float> tone(2 * 44100 * 2);
        for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
        std::string error;
        const fs::path path = dir / "damaged.mp3";
        EXPECT_TRUE(WriteAudioFile(path.string(), tone, 2, 44100, engine::AudioFileFormat::Mp3, error)) << error;
        std::string bytes;
        {
            // The inner block closes the reader before the same file is opened for writing.
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // The first 2000 bytes stay whole; from there on one byte in every 997 has all its bits
        // inverted.
        for (std::size_t at = 2000; at < bytes.size(); at += 997) bytes[at] = static_cast<char>(~bytes[at]);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path dir;
};

TEST_F(AudioClipFiles, DecodesTheFileNamedExactlyAndTakesItsStem) {
    // Decoys: an address-style reading would open "A.wav" for "%41.wav" or "song" for "song#1.wav".
    WriteWav("A.wav", {0.5f}, 1);
    WriteWav("song", {0.5f}, 1);
    for (const std::string name : {"%41.wav", "song#1.wav", "what?.wav"}) {
        // Six samples on two channels make the three frames expected below.
        const fs::path path = WriteWav(name, {0.25f, -0.25f, 0.5f, -0.5f, 0.75f, -0.75f}, 2);
        std::string error;
        const auto clip = AudioClip::Load(path, error);
        ASSERT_TRUE(clip) << name << ": " << error;
        EXPECT_EQ(clip->Name(), path.stem().string());
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_EQ(clip->Frequency(), 22050);
        EXPECT_EQ(clip->Samples(), 3);
    }
}

TEST_F(AudioClipFiles, BadFilesGiveAReasonAPlayerCanReadAndNoClip) {
    std::ofstream(dir / "empty.wav").close();
    std::ofstream(dir / "text.wav") << "not audio at all, just some words in a file";
    for (const auto& [name, reason] : std::vector<std::pair<std::string, std::string>>{
             {"empty.wav", "not an audio file this game can read"},
             {"text.wav", "not an audio file this game can read"},
             {"missing.wav", "No such file or directory"}}) {
        std::string error;
        EXPECT_EQ(AudioClip::Load(dir / name, error), nullptr) << name;
        EXPECT_EQ(error, reason) << name;
    }
}

// The loader the game uses for songs: none of these may hang it or make it read without end.
TEST_F(AudioClipFiles, OddFilesAreRefusedAtOnceWithAReason) {
    for (const test::OddFile& odd : test::OddFiles()) {
        SCOPED_TRACE(odd.name);
        const fs::path path = dir / (std::string(odd.name) + ".wav");
        if (!odd.make(path, AudioLimits{}.maxFileBytes + 1)) continue;  // root reads even an unreadable file
        std::string error;
        EXPECT_EQ(AudioClip::Load(path, error), nullptr);
        EXPECT_NE(error.find(odd.reason), std::string::npos) << error;
    }
}

TEST_F(AudioClipFiles, SongsOverThirtyMinutesAreRefusedSayingSo) {
    // 8-bit samples at a low rate keep the file small; the limit is on the length.
    const auto write = [&](const std::string& name, int seconds) {
        // At 1000 samples a second and one byte each, 1801 seconds take about 1.8 MB.
        const std::vector<float> samples(static_cast<std::size_t>(seconds) * 1000, 0.25f);
        std::string error;
        EXPECT_TRUE(WriteAudioFile((dir / name).string(), samples, 1, 1000, engine::AudioFileFormat::WavPcm8, error));
        return dir / name;
    };
    std::string error;
    EXPECT_EQ(AudioClip::Load(write("long.wav", 30 * 60 + 1), error), nullptr);
    EXPECT_EQ(error, "longer than 30 minutes, the longest song this game plays");
    // Exactly 1800 seconds must still load, so the limit itself is allowed.
    const auto clip = AudioClip::Load(write("just.wav", 30 * 60), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Samples(), 30 * 60 * 1000);

    // Two seconds at 1000 Hz are 2000 samples, over this limit of 1000 but far below 30 minutes,
    // so the refusal must come from the memory limit.
    AudioLimits memory;
    memory.maxSamples = 1000;
    EXPECT_FALSE(DecodeAudioFile(write("short.wav", 2).string(), error, memory));
    EXPECT_EQ(error, "too large to hold in memory");
}

TEST_F(AudioClipFiles, BytesInMemoryDecodeAsTheFileDoes) {
    const fs::path path = WriteWav("song.wav", {0.25f, -0.5f, 0.75f, 1.0f}, 2);
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    const auto fromFile = DecodeAudioFile(path.string(), error);
    const auto fromBytes = DecodeAudioBytes(bytes, error);
    ASSERT_TRUE(fromFile && fromBytes) << error;
    EXPECT_EQ(fromBytes->channels, 2);
    EXPECT_EQ(fromBytes->sampleRate, 22050);
    EXPECT_TRUE(std::ranges::equal(fromBytes->samples.samples(), fromFile->samples.samples()));

    // Twenty bytes end inside the WAV header, before any sample.
    EXPECT_FALSE(DecodeAudioBytes(std::span(bytes).first(20), error));
    EXPECT_EQ(error, "not an audio file this game can read");
}

// What the process writes to stderr while in scope.
class StderrCapture {
public:
    // Redirects the file descriptor, not a C++ stream, so output from C libraries is caught as
    // well. saved_ has to be taken before dup2 replaces stderr, and it is, since members are
    // initialized before the body runs.
    StderrCapture() : file_(std::tmpfile()), saved_(::dup(STDERR_FILENO)) { ::dup2(::fileno(file_), STDERR_FILENO); }
    ~StderrCapture() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        std::fclose(file_);
    }
    // rewind moves the offset that stderr shares with file_, as both refer to one open file.
    // Reading on to EOF brings it back to the end, so later output is appended and does not
    // overwrite what was captured.
    std::string Text() const {
        std::fflush(stderr);
        std::string text;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
        return text;
    }

private:
    FILE* file_;
    int saved_;
};

TEST_F(AudioClipFiles, TheMp3DecodersNotesOnADamagedFileStayOffTheTerminal) {
    const fs::path path = WriteDamagedMp3();
    std::string error;

    // Starts after the MP3 is written, so anything the encoder prints is not counted.
    const StderrCapture captured;
    // The two marks show that the capture works and that stderr still reaches it after the load: a
    // loader that silenced stderr and left it so would lose the second.
    std::fputs("before\n", stderr);
    EXPECT_TRUE(AudioClip::Load(path, error)) << error;  // what can be decoded of it
    std::fputs("after\n", stderr);
    EXPECT_EQ(captured.Text(), "before\nafter\n");
}

TEST_F(AudioClipFiles, LoadingManyAtOnceGivesWhatLoadingEachGivesAndKeepsTheTerminalQuiet) {
    std::ofstream(dir / "text.wav") << "not audio at all, just some words in a file";
    const std::vector<fs::path> paths = {WriteWav("mono.wav", {0.5f, -0.5f, 0.25f}, 1),
                                         dir / "text.wav",
                                         WriteDamagedMp3(),
                                         dir / "missing.wav",
                                         WriteWav("stereo.wav", {0.1f, 0.2f, 0.3f, 0.4f}, 2)};
    const StderrCapture captured;
    std::vector<std::string> errors;
    const auto clips = AudioClip::LoadAll(paths, errors);
    // Checked before the single loads below, so it covers LoadAll alone.
    EXPECT_EQ(captured.Text(), "");
    ASSERT_EQ(clips.size(), paths.size());
    ASSERT_EQ(errors.size(), paths.size());
    // Each result must sit at the index of its path, a failed one as null with its error, the same
    // as a single load gives.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i].filename().string());
        std::string error;
        const auto alone = AudioClip::Load(paths[i], error);
        EXPECT_EQ(errors[i], error);
        // ASSERT, because the lines below use both pointers: where alone is set, clips[i] must be
        // set too.
        ASSERT_EQ(clips[i] == nullptr, alone == nullptr);
        if (!alone) continue;
        EXPECT_EQ(clips[i]->Name(), alone->Name());
        EXPECT_EQ(clips[i]->Channels(), alone->Channels());
        EXPECT_TRUE(std::ranges::equal(clips[i]->Data(), alone->Data()));
    }
}

TEST(AudioClip, GetDataIsZeroOutsideTheClip) {
    const auto clip = AudioClip::Create("c", std::vector<float>{1, 2, 3, 4, 5, 6, 7}, 2, 44100);
    ASSERT_EQ(clip->Samples(), 3);  // the odd last sample is not a whole frame
    // Filled with -1 so that a value GetData leaves unwritten shows up.
    std::vector<float> buffer(8, -1.0f);
    // The offset counts frames and the buffer holds four of them: frame -1 is silence, then frames
    // 0 to 2 give 1 to 6.
    clip->GetData(buffer, -1);
    EXPECT_EQ(buffer, (std::vector<float>{0, 0, 1, 2, 3, 4, 5, 6}));
    // Frame 2 holds 5 and 6; the three frames after it are past the end.
    clip->GetData(buffer, 2);
    EXPECT_EQ(buffer, (std::vector<float>{5, 6, 0, 0, 0, 0, 0, 0}));
    clip->GetData(buffer, 1000);
    EXPECT_EQ(buffer, std::vector<float>(8, 0.0f));
}

}  // namespace
}  // namespace engine
