// Velunor given song files: decoded on its worker, analysed as they decode, found in the cache by the
// file itself and played while they still decode.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/audio_file.h"
#include "engine/core/capturing_log_sink.h"
#include "game/rhythm/cache/analysis_cache.h"
#include "tests/game/rhythm/velunor_fixture.h"

namespace MX::Rhythm {
namespace {

namespace fs = std::filesystem;

std::vector<int> Beats(const ReadOnlyDictionary<int, Beat>& beats) {
    std::vector<int> frames;
    for (const auto& [frame, beat] : beats) frames.push_back(frame);
    return frames;
}

class VelunorFile : public Fixtures::VelunorTest {
protected:
    void SetUp() override {
        VelunorTest::SetUp();
        velunor->setPreCalculate(true);
        velunor->setStoreAnalyses(true);
        songs = dataDir.string() + "-songs";
        fs::create_directories(songs);
    }
    void TearDown() override {
        fs::remove_all(songs);
        VelunorTest::TearDown();
    }
    fs::path Write(const std::string& name, std::size_t first = 4000, int rate = 44100) const {
        const fs::path path = songs / name;
        std::string error;
        const auto samples = Fixtures::ClickTrack(static_cast<std::size_t>(rate) * 30, 2,
                                                  static_cast<std::size_t>(rate / 2), first, rate);
        EXPECT_TRUE(engine::WriteAudioFile(path.string(), samples, 2, rate, engine::AudioFileFormat::WavPcm16, error));
        return path;
    }
    // Loads the file; true when it was ready at once, from the cache.
    bool LoadReused(const fs::path& file) {
        velunor->NewSongFromFile(file);
        const bool atOnce = velunor->songLoaded();
        StepUntilLoaded();
        return atOnce;
    }

    fs::path songs;
};

TEST_F(VelunorFile, AFileIsAnalysedAsItDecodesAndAsTheSameSongInMemoryIs) {
    for (const int rate : {44100, 48000}) {
        const fs::path file = Write("song" + std::to_string(rate) + ".wav", 4000, rate);
        EXPECT_FALSE(LoadReused(file));
        ASSERT_TRUE(velunor->analysisDone());
        EXPECT_TRUE(velunor->loadError().empty());
        const auto fromFile = Beats(velunor->beats());
        ASSERT_GT(fromFile.size(), 30u);
        EXPECT_EQ(velunor->clip()->Frequency(), rate);

        std::string error;
        velunor->setStoreAnalyses(false);
        velunor->NewSong(engine::AudioClip::Load(file, error));
        StepUntilLoaded();
        EXPECT_EQ(Beats(velunor->beats()), fromFile) << rate;
        velunor->setStoreAnalyses(true);
    }
    // Without pre-calculation the decoded song is analysed a lead ahead of playback, as a clip is.
    velunor->setPreCalculate(false);
    velunor->NewSongFromFile(songs / "song44100.wav");
    StepUntilLoaded();
    EXPECT_FALSE(velunor->analysisDone());
    EXPECT_EQ(velunor->lastFrame(), 599);
}

TEST_F(VelunorFile, TheStoredAnalysisOfTheVerySameFileLoadsAtOnceWhileTheSongDecodes) {
    const fs::path file = Write("song.wav");
    EXPECT_FALSE(LoadReused(file));
    const auto analysed = Beats(velunor->beats());
    const auto clip = velunor->clip();

    EXPECT_TRUE(LoadReused(file));
    EXPECT_EQ(Beats(velunor->beats()), analysed);
    EXPECT_EQ(velunor->totalFrames(), 900);
    EXPECT_EQ(velunor->clip()->Samples(), clip->Samples());
    for (int i = 0; i < 5000 && velunor->clip()->Filled() < clip->Samples(); ++i) {
        Steps(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(velunor->clip()->Filled(), clip->Samples());
    EXPECT_TRUE(std::equal(clip->Data().begin(), clip->Data().end(), velunor->clip()->Data().begin()));

    // The same name and length with other bytes, and the same bytes written again, are other files.
    fs::remove(file);
    Write("song.wav", 9000);
    EXPECT_FALSE(LoadReused(file));
    EXPECT_NE(Beats(velunor->beats()), analysed);
    EXPECT_TRUE(LoadReused(file));
    const auto bytes = fs::file_size(file);
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
    EXPECT_EQ(fs::file_size(file), bytes);
    EXPECT_FALSE(LoadReused(file));
}

TEST_F(VelunorFile, AClipStillDecodingIsAnalysedWhole) {
    const fs::path file = Write("song.wav");
    EXPECT_FALSE(LoadReused(file));
    const auto analysed = Beats(velunor->beats());
    EXPECT_TRUE(LoadReused(file));
    velunor->setStoreAnalyses(false);
    velunor->NewSong(velunor->clip());
    StepUntilLoaded();
    EXPECT_EQ(velunor->clip()->Filled(), velunor->clip()->Samples());
    EXPECT_EQ(Beats(velunor->beats()), analysed);
}

TEST_F(VelunorFile, AFileThatIsNoSongNeverLoadsAndSaysWhy) {
    std::ofstream(songs / "notes.mp3") << "not a song";
    for (const fs::path& file : {songs / "notes.mp3", songs / "gone.wav"}) {
        velunor->NewSongFromFile(file);
        Steps(3);
        EXPECT_FALSE(velunor->songLoaded()) << file;
        EXPECT_FALSE(velunor->loadError().empty()) << file;
    }
    EXPECT_FALSE(LoadReused(Write("song.wav")));  // the next song clears the reason
    EXPECT_TRUE(velunor->loadError().empty());
}

TEST_F(VelunorFile, OfTwoFilesAskedForInOneFrameOnlyTheSecondLoads) {
    const fs::path first = Write("first.wav");
    const fs::path second = Write("second.wav", 9000);
    int loaded = 0;
    const engine::Connection connection = velunor->SongLoaded.Connect([&] { ++loaded; });
    velunor->NewSongFromFile(first);
    Steps(1);  // the first is decoding
    velunor->NewSongFromFile(second);
    StepUntilLoaded();
    Steps(30);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(velunor->clip()->Name(), "second");
    std::string problem;
    EXPECT_FALSE(Deserialize(dataDir, "first", problem));
}

}  // namespace
}  // namespace MX::Rhythm
