#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AudioClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("zarvo-clip-" + std::to_string(getpid()) + "-" + test->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path WriteWav(const std::string& name, const std::vector<float>& samples, int channels) const {
        const fs::path path = dir / name;
        std::string error;
        EXPECT_TRUE(WriteAudioFile(path.string(), samples, channels, 22050, SF_FORMAT_WAV | SF_FORMAT_FLOAT, error))
            << error;
        return path;
    }

    fs::path dir;
};

TEST_F(AudioClipFiles, DecodesTheFileNamedExactlyAndTakesItsStem) {
    // Decoys: an address-style reading would open "A.wav" for "%41.wav" or "song" for "song#1.wav".
    WriteWav("A.wav", {0.5f}, 1);
    WriteWav("song", {0.5f}, 1);
    for (const std::string name : {"%41.wav", "song#1.wav", "what?.wav"}) {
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

TEST_F(AudioClipFiles, BadFilesGiveAReasonAndNoClip) {
    std::ofstream(dir / "empty.wav").close();
    std::ofstream(dir / "text.wav") << "not audio at all, just some words in a file";
    for (const std::string name : {"empty.wav", "text.wav", "missing.wav"}) {
        std::string error;
        EXPECT_EQ(AudioClip::Load(dir / name, error), nullptr) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(AudioClip, GetDataIsZeroOutsideTheClip) {
    const auto clip = AudioClip::Create("c", std::vector<float>{1, 2, 3, 4, 5, 6, 7}, 2, 44100);
    ASSERT_EQ(clip->Samples(), 3);  // the odd last sample is not a whole frame
    std::vector<float> buffer(8, -1.0f);
    clip->GetData(buffer, -1);
    EXPECT_EQ(buffer, (std::vector<float>{0, 0, 1, 2, 3, 4, 5, 6}));
    clip->GetData(buffer, 2);
    EXPECT_EQ(buffer, (std::vector<float>{5, 6, 0, 0, 0, 0, 0, 0}));
    clip->GetData(buffer, 1000);
    EXPECT_EQ(buffer, std::vector<float>(8, 0.0f));
}

}  // namespace
}  // namespace engine
