/*
 * Plays an exported song through iOSMusic: the file is moved to a name made from the hash of its
 * title, decoded, saved as a track and delivered to listeners as a clip. The fixture supplies the
 * phone's platform and data path, a recording native library, a fake music-mode command and a fake
 * decoder, so no real audio is needed. Imports are started either directly or by the native
 * library's signals. Failures must still answer, with a null clip.
 */
#include "game/scripts/MusicMode/ios_music.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/application.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/native/native_services.h"
#include "engine/native/recording/recording_music_library.h"
#include "engine/scene/scene_object.h"
#include "game/scripts/MusicMode/md5_hash.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/game/scripts/MusicMode/fake_music_mode.h"
#include "tests/game/scripts/playfield_fixture.h"

namespace MX::Scripts::MusicMode {
namespace {

namespace fs = std::filesystem;
using engine::test::ReadBytes;
using engine::test::TempFolder;
using engine::test::WriteBytes;

// Decodes a file holding "song" into a short clip; anything else does not decode.
AudioClipPtr FakeLoader(const fs::path& path, const std::string& name, std::string& error) {
    // rfind with position 0 tests just the start of the contents: "song two" passes, "garbage"
    // does not.
    if (ReadBytes(path).rfind("song", 0) != 0) {
        error = "not audio";
        return nullptr;
    }
    const float samples[] = {0.0f, 0.5f};
    return engine::AudioClip::Create(name, samples, 1, 44100);
}

// iOSMusic in the scene of a phone whose data path is the application's Documents folder.
struct iOSMusicTest : Scripts::testing::PlayfieldFixture {
    TempFolder app;
    fs::path documents = app.Path() / "Documents";
    std::shared_ptr<testing::FakeMusicMode> command = std::make_shared<testing::FakeMusicMode>();
    std::shared_ptr<engine::native::RecordingMusicLibrary> library =
        std::make_shared<engine::native::RecordingMusicLibrary>();
    iOSMusic* import = nullptr;
    std::vector<AudioClipPtr> delivered;
    engine::Connection connection;

    // The platform, the data path, the library and the bindings are all in place before the
    // component is added, and one frame passes before the tests begin.
    void SetUp() override {
        PlayfieldFixture::SetUp();
        fs::create_directory(documents);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        engine::Application::SetPersistentDataPath(documents.string());
        engine::native::NativeServices::Current().SetMusicLibrary(library);
        // One object answers for all three interfaces, so a track saved through the command can be
        // inspected in the same fake.
        root->Container().Bind<IMusicModeData, IMusicModeCommand, IMusicModeListener>().FromInstance(command);
        import = Add("iOSMusic");
        Frame();
        connection = import->OnMusicLoaded().Connect([this](const AudioClipPtr& clip) { delivered.push_back(clip); });
    }
    iOSMusic* Add(const std::string& name) {
        auto* music = world.CreateObject(name).AddComponent<iOSMusic>();
        // Set right after the component is created, so the real decoder is not used for the test
        // files.
        music->loader = FakeLoader;
        return music;
    }
};

TEST_F(iOSMusicTest, KeepsTheExportUnderTheHashedTitleSavesTheTrackAndDeliversTheClipNamedAfterTheTitle) {
    // The hash gives a plain ASCII file name even for a title with an accent.
    const fs::path kept = documents / (MD5Hash("Caf\u00e9") + ".m4a");
    for (const char* contents : {"song one", "song two"}) {
        WriteBytes(documents / "song.m4a", contents);
        import->LoadAudioClip("Caf\u00e9");
        EXPECT_EQ(ReadBytes(kept), contents);  // a second import of the title replaces the first copy
    }
    // The export has been moved and not copied, so a later import cannot pick up this song by
    // mistake.
    EXPECT_FALSE(fs::exists(documents / "song.m4a"));
    ASSERT_EQ(command->saved.size(), 2u);
    const TrackContainer& track = *command->saved.back();
    // The same title gives the same id both times, so a repeated import refers to the same track.
    EXPECT_EQ(track.TrackId, command->saved.front()->TrackId);
    EXPECT_EQ(track.TrackId, MD5Hash("Caf\u00e9"));
    EXPECT_EQ(track.Title, "Caf\u00e9");
    EXPECT_EQ(track.FilePath, kept.string());
    EXPECT_EQ(track.Progress, 0.0f);
    ASSERT_EQ(delivered.size(), 2u);
    ASSERT_TRUE(delivered.back());
    EXPECT_EQ(delivered.back(), import->AudioClip());
    // Not "song" after the export: every song keeps a stored analysis of its own.
    EXPECT_EQ(delivered.back()->Name(), "Caf\u00e9");
}

// The file keeps the ending it was exported with: song.wav ends up under the title's hash with
// .wav and not .m4a.
TEST_F(iOSMusicTest, AnswersTheNativeLibraryAnExportInTheSongsOwnFormatIsKeptInThatFormat) {
    WriteBytes(documents / "song.wav", "song");
    library->OnSongExported().Emit((documents / "song.wav").string(), "Title");
    library->OnPickCancelled().Emit();

    EXPECT_TRUE(fs::exists(documents / (MD5Hash("Title") + ".wav")));
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_TRUE(delivered[0]);
    // A cancelled pick is delivered too, as a null clip, so a listener that waits for an answer
    // gets one.
    EXPECT_FALSE(delivered[1]);
}

TEST_F(iOSMusicTest, FailuresKeepTheEarlierCopySaveNothingAndDeliverNothing) {
    const fs::path kept = documents / (MD5Hash("Title") + ".m4a");
    // An earlier import of the same title, which none of the failures below may overwrite or
    // remove.
    WriteBytes(kept, "song earlier");
    engine::ScopedLogCapture log;

    import->LoadAudioClip("Title");  // no export at all
    WriteBytes(documents / "song.m4a", "garbage");
    import->LoadAudioClip("Title");  // an export that does not decode
    import->UserDidCancel();
    // Comes last, because the steps before it need the real Documents folder.
    engine::Application::SetPersistentDataPath("/abcd");  // no documents folder to be found
    import->LoadAudioClip("Title");

    EXPECT_EQ(ReadBytes(kept), "song earlier");
    EXPECT_TRUE(command->saved.empty());
    // One null clip for each of the four attempts: no export, a file that does not decode, a
    // cancel, and no documents folder.
    EXPECT_EQ(delivered, (std::vector<AudioClipPtr>{nullptr, nullptr, nullptr, nullptr}));
    EXPECT_FALSE(import->AudioClip());
    EXPECT_TRUE(log->Contains("no exported file", engine::LogLevel::Warning));
    EXPECT_TRUE(log->Contains("not audio", engine::LogLevel::Warning));
    EXPECT_TRUE(log->Contains("no documents folder", engine::LogLevel::Warning));
}

// Like the first, the second would answer the native library's signals if it stayed alive, and the
// song would then be saved twice.
TEST_F(iOSMusicTest, ASecondOneRemovesItself) {
    const engine::Ref<iOSMusic> second = Add("iOSMusic");
    Frame();
    EXPECT_EQ(iOSMusic::instance(), import);
    EXPECT_FALSE(second) << "its object is gone";
    WriteBytes(documents / "song.wav", "song");
    library->OnSongExported().Emit((documents / "song.wav").string(), "Title");
    EXPECT_EQ(command->saved.size(), 1u);  // answered once
}

TEST(iOSMusic, BaseFolderIsGuarded) {
    struct Case {
        const char* dataPath;
        std::optional<fs::path> base;
    };
    // Where a base is found, it is the path without its last folder: /app/Library gives /app.
    // Paths that would leave only the root, or that have no slash at all, give nullopt instead of
    // a wrong folder.
    const Case cases[] = {
        {"/var/mobile/Containers/Data/Application/ABC/Documents",
         fs::path("/var/mobile/Containers/Data/Application/ABC")},
        {"/app/Library", fs::path("/app")},
        {"", std::nullopt},
        {"/abcd", std::nullopt},
        {"/Library", std::nullopt},  // would cut before the root
        {"noslashes", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(iOSMusic::BaseFolder(c.dataPath), c.base) << c.dataPath;
}

}  // namespace
}  // namespace MX::Scripts::MusicMode
