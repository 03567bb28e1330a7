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

// Whether the streamed clip gives the song's own samples around frame, waiting a little for its decoder.
bool PlaysAt(const engine::AudioClip& streamed, const engine::AudioClip& whole, std::int64_t frame) {
    streamed.MarkPlayed(frame);
    for (int wait = 0; wait < 2000; ++wait) {
        bool same = true;
        bool heard = false;  // some of it is not silence
        for (std::int64_t f = frame; f < frame + 5000 && same; ++f) {
            same = streamed.Sample(f, 1) == whole.Sample(f, 1);
            heard = heard || whole.Sample(f, 1) != 0.0f;
        }
        if (same && heard) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST_F(VelunorFile, TheStoredAnalysisOfTheVerySameFileLoadsAtOnceAndTheSongPlaysStreamed) {
    const fs::path file = Write("song.wav");
    std::string error;
    const auto whole = engine::AudioClip::Load(file, error);
    EXPECT_FALSE(LoadReused(file));
    const auto analysed = Beats(velunor->beats());
    EXPECT_TRUE(velunor->clip()->Streamed());

    EXPECT_TRUE(LoadReused(file));
    EXPECT_EQ(Beats(velunor->beats()), analysed);
    EXPECT_EQ(velunor->totalFrames(), 900);
    const auto streamed = velunor->clip();
    ASSERT_TRUE(streamed->Streamed());
    EXPECT_EQ(streamed->Samples(), whole->Samples());
    EXPECT_TRUE(streamed->Data().empty());  // a few seconds at a time, never all of it
    // Where it plays, as it plays on, and from the start again.
    for (const std::int64_t frame :
         {std::int64_t{0}, std::int64_t{22050}, std::int64_t{44100 * 20}, std::int64_t{10}}) {
        EXPECT_TRUE(PlaysAt(*streamed, *whole, frame + 3000)) << frame;  // a click lies in each stretch
    }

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

TEST_F(VelunorFile, AStreamedSongIsNotTakenAsAClip) {
    EXPECT_FALSE(LoadReused(Write("song.wav")));
    engine::ScopedLogCapture log;
    velunor->NewSong(velunor->clip());
    Steps(3);
    EXPECT_TRUE(velunor->songLoaded());  // the song stays
    EXPECT_TRUE(log->Contains("is given as a file only", engine::LogLevel::Warning));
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
