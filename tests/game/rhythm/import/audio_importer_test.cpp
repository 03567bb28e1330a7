/*
 * Runs a MobileImporter in a small world and checks when clips arrive, who hears of them and when
 * they are released. Songs are WAV files written to a temporary folder; ImportFile starts a load
 * and the steps made by Seconds let it finish. A clip goes to the listeners of FileLoaded or,
 * without any, as a message to the SongReceiver. Clip lifetimes are watched through weak pointers,
 * so the tests have to drop their own strong ones first.
 */
#include "game/rhythm/import/mobile_importer.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_export.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace MX::Rhythm {
namespace {

namespace fs = std::filesystem;
using engine::test::TempFolder;
using engine::test::WriteBytes;
using AudioClipPtr = AudioImporter::AudioClipPtr;

// Notes the clips that reach its object as the message "OnSongLoaded".
struct SongReceiver : engine::Component, engine::ValueMessageReceiver {
    std::vector<AudioClipPtr> clips;
    void OnMessage(std::string_view name, const std::any& value) override {
        // any_cast throws std::bad_any_cast unless the value holds exactly an AudioClipPtr, so the
        // type sent is checked along with the name.
        if (name == "OnSongLoaded") clips.push_back(std::any_cast<AudioClipPtr>(value));
    }
};

class AudioImporterTest : public ::testing::Test {
protected:
    AudioImporterTest() {
        engine::SceneObject& object = world.CreateObject("Importer");
        importer = object.AddComponent<MobileImporter>();
        // The receiver must sit on the importer's own object, because that is where the message is
        // sent.
        receiver = object.AddComponent<SongReceiver>();
    }
    fs::path Song(const std::string& name, float seconds = 0.5f) {
        // Mono at 8000 samples a second, so the default 0.5 s makes 4000 samples.
        const std::vector<float> samples(static_cast<std::size_t>(seconds * 8000), 0.25f);
        std::string error;
        const fs::path path = songs.Path() / name;
        EXPECT_TRUE(engine::ExportAudio(path.string(), samples, 1, 8000, engine::AudioExportFormat::Wav16, 0, error))
            << error;
        return path;
    }
    void Seconds(float seconds) {
        // Adding 0.1f repeatedly builds up a rounding error. The margin keeps it from causing an
        // extra step, so 0.2 s is two steps.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) world.Step(0.1f);
    }

    engine::World world;
    TempFolder songs;
    MobileImporter* importer = nullptr;
    SongReceiver* receiver = nullptr;
};

TEST_F(AudioImporterTest, ImportsAFileByItsPathAsGivenNamedWithItsExtensionToListenersOrElseAsAMessage) {
    const fs::path song = Song("a #1? 100%.wav");  // an address would read these as markup
    importer->ImportFile(song.string());
    Seconds(0.2f);
    ASSERT_EQ(receiver->clips.size(), 1u);
    EXPECT_EQ(receiver->clips[0]->Name(), "a #1? 100%.wav");
    EXPECT_EQ(receiver->clips[0], importer->audioClip());

    std::vector<AudioClipPtr> heard;
    const engine::Connection listening =
        importer->FileLoaded.Connect([&](const AudioClipPtr& clip) { heard.push_back(clip); });
    importer->ImportFile(song.string());
    Seconds(0.2f);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(receiver->clips.size(), 1u) << "a listener takes the place of the message";
}

TEST_F(AudioImporterTest, ASecondImportStopsTheFirstAndTheEarlierClipGoesFiveSecondsLater) {
    importer->ImportFile(Song("first.wav").string());
    Seconds(0.2f);
    std::weak_ptr<const engine::AudioClip> first = importer->audioClip();
    // The receiver's pointer would keep the first clip alive, and first could never expire.
    receiver->clips.clear();

    importer->ImportFile(Song("second.wav").string());
    // No step lies between these two calls, so the load of the second file has no chance to
    // deliver its clip.
    importer->ImportFile(Song("third.wav").string());
    EXPECT_FALSE(importer->audioClip());
    Seconds(0.2f);
    ASSERT_EQ(receiver->clips.size(), 1u) << "the second load was stopped";
    EXPECT_EQ(receiver->clips[0]->Name(), "third.wav");
    receiver->clips.clear();
    // This makes 0.2 + 4.6 = 4.8 s since the new import, just short of the five; the next 0.3 s
    // pass it.
    Seconds(4.6f);
    EXPECT_FALSE(first.expired());
    Seconds(0.3f);
    EXPECT_TRUE(first.expired());

    // Streaming is refused with a warning, the whole file loaded, and the last clip goes after 2 s.
    std::weak_ptr<const engine::AudioClip> third = importer->audioClip();
    engine::ScopedLogCapture log;
    importer->ImportFileStreaming(Song("fourth.wav").string(), -5);
    // A length of -5 is raised to 1.
    EXPECT_EQ(importer->initialLength(), 1);
    Seconds(0.2f);
    EXPECT_TRUE(log->Contains("MobileImporter does not support streaming.", engine::LogLevel::Warning));
    EXPECT_EQ(receiver->clips.size(), 1u);
    // 1.9 s have passed here and 2.2 s after the next call, on either side of the 2 s. The
    // receiver holds only the fourth clip by now, so it does not keep the third alive.
    Seconds(1.7f);
    EXPECT_FALSE(third.expired());
    Seconds(0.3f);
    EXPECT_TRUE(third.expired());
}

TEST_F(AudioImporterTest, APathThatYieldsNoClipAnnouncesNothing) {
    WriteBytes(songs.Path() / "notes.mp3", "these are not sounds");
    int heard = 0;
    const engine::Connection listening = importer->FileLoaded.Connect([&](const AudioClipPtr&) { ++heard; });
    engine::ScopedLogCapture log;
    // A missing file, a file with a song's extension but no sound in it, and a folder.
    for (const fs::path& path : {songs.Path() / "gone.wav", songs.Path() / "notes.mp3", songs.Path()}) {
        importer->ImportFile(path.string());
        Seconds(0.2f);
        EXPECT_TRUE(log->Contains(path.string(), engine::LogLevel::Warning)) << path;
    }
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(importer->audioClip());
}

}  // namespace
}  // namespace MX::Rhythm
