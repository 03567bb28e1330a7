/*
 * Runs the music-library import on a temporary app folder, with a loader that accepts a file by
 * its first bytes and a command that only records saved tracks. Each test places or omits the
 * phone's export, song.m4a in Documents, and calls LoadAudioClip with a title. It then compares
 * the files on disk, the recorded tracks and the clips passed to OnMusicLoaded. A null clip is the
 * signal for failure or cancel, so listeners hear of those outcomes too.
 */
#include "game/scripts/MusicMode/music_library_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/capturing_log_sink.h"
#include "game/scripts/MusicMode/md5_hash.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace MX::Scripts::MusicMode {
namespace {

namespace fs = std::filesystem;
using engine::test::ReadBytes;
using engine::test::TempFolder;
using engine::test::WriteBytes;

struct SavedTracks final : IMusicModeCommand {
    std::vector<TrackPtr> saved;
    void LoadTrack(const TrackPtr&) override {}
    void DeleteTrack(const TrackPtr&) override {}
    void UpdateCurrentTrackProgress(float) override {}
    void SaveTrack(const TrackPtr& track) override { saved.push_back(track); }
};

// Decodes a file holding "song" into a short clip; anything else does not decode.
AudioClipPtr FakeLoader(const fs::path& path, std::string& error) {
    if (ReadBytes(path).rfind("song", 0) != 0) {
        error = "not audio";
        return nullptr;
    }
    const float samples[] = {0.0f, 0.5f};
    return engine::AudioClip::Create(path.stem().string(), samples, 1, 44100);
}

// The member order matters: members are built as declared, so the folder and the command exist
// before the import that receives them.
class MusicLibraryImportTest : public ::testing::Test {
protected:
    MusicLibraryImportTest()
        : documents(app.Path() / "Documents"),
          import(command, (app.Path() / "Library").string(), FakeLoader) {
        // Only Documents is created. The import gets a Library path beside it and has to reach
        // Documents through their common parent.
        fs::create_directory(documents);
        connection = import.OnMusicLoaded().Connect([this](const AudioClipPtr& clip) { delivered.push_back(clip); });
    }

    TempFolder app;
    fs::path documents;
    std::shared_ptr<SavedTracks> command = std::make_shared<SavedTracks>();
    MusicLibraryImport import;
    std::vector<AudioClipPtr> delivered;
    engine::Connection connection;
};

TEST_F(MusicLibraryImportTest, KeepsTheExportUnderTheHashedTitleSavesTheTrackAndDeliversTheClip) {
    const fs::path kept = documents / (MD5Hash("Caf\u00e9") + ".m4a");
    // Both texts start with "song", so both decode; the differing ends show which export the kept
    // file came from.
    for (const char* contents : {"song one", "song two"}) {
        WriteBytes(documents / "song.m4a", contents);
        import.LoadAudioClip("Caf\u00e9");
        EXPECT_EQ(ReadBytes(kept), contents);  // a second import of the title replaces the first copy
    }
    // The export is gone after the import, so a later pick cannot find an old song under the fixed
    // name.
    EXPECT_FALSE(fs::exists(documents / "song.m4a"));
    ASSERT_EQ(command->saved.size(), 2u);
    const TrackContainer& track = *command->saved.back();
    // The id comes from the title alone, so importing a title twice gives the same id for both
    // saves.
    EXPECT_EQ(track.TrackId, command->saved.front()->TrackId);
    EXPECT_EQ(track.TrackId, MD5Hash("Caf\u00e9"));
    EXPECT_EQ(track.Title, "Caf\u00e9");
    EXPECT_EQ(track.FilePath, kept.string());
    EXPECT_EQ(track.Progress, 0.0f);
    ASSERT_EQ(delivered.size(), 2u);
    ASSERT_TRUE(delivered.back());
    EXPECT_EQ(delivered.back(), import.AudioClip());
}

TEST_F(MusicLibraryImportTest, FailuresKeepTheEarlierCopySaveNothingAndDeliverNothing) {
    const fs::path kept = documents / (MD5Hash("Title") + ".m4a");
    WriteBytes(kept, "song earlier");
    engine::ScopedLogCapture log;

    import.LoadAudioClip("Title");  // no export at all
    // This export exists but fails to decode, so the import must find that out before it replaces
    // the earlier copy.
    WriteBytes(documents / "song.m4a", "garbage");
    import.LoadAudioClip("Title");  // an export that does not decode
    import.UserDidCancel();

    EXPECT_EQ(ReadBytes(kept), "song earlier");
    EXPECT_TRUE(command->saved.empty());
    // One null for each attempt: no export, an undecodable export, and the cancel.
    EXPECT_EQ(delivered, (std::vector<AudioClipPtr>{nullptr, nullptr, nullptr}));
    EXPECT_FALSE(import.AudioClip());
    EXPECT_TRUE(log->Contains("no exported file", engine::LogLevel::Warning));
    EXPECT_TRUE(log->Contains("not audio", engine::LogLevel::Warning));
}

TEST(MusicLibraryImport, BaseFolderIsGuarded) {
    struct Case {
        const char* dataPath;
        std::optional<fs::path> base;
    };
    // The base is the data path without its last folder: /app/Library gives /app. A path with
    // nothing left in front of that folder gives no base.
    const Case cases[] = {
        {"/var/mobile/Containers/Data/Application/ABC/Documents", fs::path("/var/mobile/Containers/Data/Application/ABC")},
        {"/app/Library", fs::path("/app")},
        {"", std::nullopt},
        {"/abcd", std::nullopt},
        {"/Library", std::nullopt},  // would cut before the root
        {"noslashes", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(MusicLibraryImport::BaseFolder(c.dataPath), c.base) << c.dataPath;

    auto command = std::make_shared<SavedTracks>();
    MusicLibraryImport import(command, "/abcd", FakeLoader);
    int nothing = 0;
    // Counts only null clips, so a count of 1 means that the missing base folder was reported
    // exactly once.
    const engine::Connection connection = import.OnMusicLoaded().Connect([&](const AudioClipPtr& clip) { nothing += clip ? 0 : 1; });
    engine::ScopedLogCapture log;
    import.LoadAudioClip("Title");
    EXPECT_EQ(nothing, 1);
    EXPECT_TRUE(command->saved.empty());
}

}  // namespace
}  // namespace MX::Scripts::MusicMode
