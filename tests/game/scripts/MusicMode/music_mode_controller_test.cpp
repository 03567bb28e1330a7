/*
 * Drives the controller that keeps the player's song list, over a settings store and a fake game.
 * Start builds and initialises a new controller on the same store, so a second call plays the part
 * of a restart and shows what was really stored. Songs are small files in a temporary folder;
 * their contents are never decoded here, only their presence counts. Progress is collected in
 * memory and reaches the store when the fake game ends a music mode run. The tests check the
 * stored JSON, the emitted signals and the log together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "QV.Modules.Settings/Controller/settings_controller.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/MusicMode/md5_hash.h"
#include "game/scripts/MusicMode/music_mode_controller.h"
#include "engine/core/application.h"
#include "fake_game.h"
#include "tests/QV.Modules.Settings/settings_test_support.h"

namespace MX::Scripts::MusicMode::testing {
namespace {

using Game::GameModeTypes;
using QV::Modules::Settings::QVSetting;
using QV::Modules::Settings::SettingsController;
using QV::Modules::Settings::testing::TempFolder;

// The two parts of the QVSetting in SetUp joined by a slash; the backup entry adds one more part
// to the same key.
constexpr const char* kTracksEntry = "MusicMode/Tracks";
constexpr const char* kBackupEntry = "MusicMode/Tracks/Backup";

struct MusicModeControllerTest : QV::Modules::Settings::testing::SettingsFixture {
    TempFolder songs;
    std::shared_ptr<SettingsController> settings = std::make_shared<SettingsController>();
    std::shared_ptr<FakeGame> game = std::make_shared<FakeGame>();
    std::shared_ptr<Data::GameSettingsData> gameSettings = std::make_shared<Data::GameSettingsData>();

    void SetUp() override {
        SettingsFixture::SetUp();
        // The settings controller is initialised and the setting's key filled in before a test can
        // call Start, because Init of the music controller already reads and writes that entry.
        settings->Init();
        gameSettings->MusicModeTracksSetting = QVSetting({"MusicMode", "Tracks"});
    }

    // One start of the game over the same settings.
    std::unique_ptr<MusicModeController> Start() {
        // The fake game is passed twice because it fills two of the constructor's parameters.
        auto controller = std::make_unique<MusicModeController>(settings, game, game, gameSettings);
        controller->Init();
        return controller;
    }

    // A song the player picked: its file exists, its id is the hash of its title.
    TrackPtr Song(const std::string& title, float length = 180.0f) {
        const std::filesystem::path file = songs.path / (title + ".ogg");
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before the track is used.
        std::ofstream(file) << "audio";
        auto track = std::make_shared<TrackContainer>();
        // Two calls with one title give separate objects with equal ids, which the tests use to
        // tell identity from equality.
        track->TrackId = MD5Hash(title);
        track->Title = title;
        track->Length = length;
        track->FilePath = file.string();
        return track;
    }

    std::string Stored() { return Store().GetString(kTracksEntry); }
};

TEST_F(MusicModeControllerTest, SavedSongsComeBackWithTheirFieldsAtTheNextStart) {
    {
        auto controller = Start();
        // Init writes an empty list even when nothing was stored before.
        EXPECT_EQ(Stored(), R"({"Tracks":[]})");
        const TrackPtr song = Song("Night Drive", 212.5f);
        controller->SaveTrack(song);
        controller->SaveTrack(Song("Intro"));
        // Saving also makes the track the current one, so the last song saved is current here.
        EXPECT_EQ(controller->CurrentTrackContainer(), controller->SavedTracks().Tracks.back());
        // Progress goes to the current track. Without this call the 42.5 below would land on
        // Intro.
        controller->LoadTrack(song);
        controller->UpdateCurrentTrackProgress(42.5f);
        // Ending the run is what writes the progress; until then the new value is held in memory
        // only.
        game->EndRun(GameModeTypes::MusicMode);
    }
    // The exact text pins the field names, their order and the number format, on which lists
    // already stored depend.
    EXPECT_EQ(Stored(), R"({"Tracks":[{"TrackId":")" + MD5Hash("Night Drive") +
                            R"(","Title":"Night Drive","Progress":42.5,"Length":212.5,"FilePath":")" +
                            (songs.path / "Night Drive.ogg").string() + R"("},{"TrackId":")" + MD5Hash("Intro") +
                            R"(","Title":"Intro","Progress":0.0,"Length":180.0,"FilePath":")" +
                            (songs.path / "Intro.ogg").string() + R"("}]})");
    EXPECT_TRUE(log->Contains("Analytics: Music Mode {Load Track: Night Drive}"));
    // Intro was only saved, never passed to LoadTrack, so saving reports the load as well.
    EXPECT_TRUE(log->Contains("Analytics: Music Mode {Load Track: Intro}"));

    auto again = Start();
    ASSERT_EQ(again->SavedTracks().Tracks.size(), 2u);
    const TrackContainer& first = *again->SavedTracks().Tracks[0];
    EXPECT_EQ(first.TrackId, MD5Hash("Night Drive"));
    EXPECT_EQ(first.Title, "Night Drive");
    EXPECT_EQ(first.Progress, 42.5f);
    EXPECT_EQ(first.Length, 212.5f);
    EXPECT_EQ(first.FilePath, (songs.path / "Night Drive.ogg").string());
}

TEST_F(MusicModeControllerTest, AnUnreadableListIsKeptUnderTheBackupKeyAndTheListStartsEmpty) {
    // The first three texts hold no list of tracks at all. In the last three the list is there,
    // but its single element has a wrong type, so no track is left to keep.
    const char* unreadable[] = {
        "not json at all",
        R"([{"Title":"A"}])",
        R"({"Tracks":{"Title":"A"}})",
        R"({"Tracks":[{"TrackId":"x","Title":7}]})",
        R"({"Tracks":[{"TrackId":"x","Progress":"half"}]})",
        R"({"Tracks":["A"]})",
    };
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        // Clears the backup too; otherwise the one left by the previous text could hide a missing
        // write.
        Store().DeleteAll();
        log->Clear();
        Store().SetString(kTracksEntry, text);
        auto controller = Start();
        EXPECT_TRUE(controller->SavedTracks().Tracks.empty());
        EXPECT_EQ(Store().GetString(kBackupEntry), text);
        EXPECT_EQ(Stored(), R"({"Tracks":[]})");
        EXPECT_TRUE(log->Contains(kBackupEntry, engine::LogLevel::Warning));
    }
}

// A stored list of which some tracks can still be read, with the outcome expected from it.
struct PartlyDamagedList {
    const char* text;
    std::vector<std::string> titles;  // the tracks kept, in order
    const char* named;                // part of the warning
};

TEST_F(MusicModeControllerTest, AListWithDamagedTracksKeepsTheOthersAndNamesTheDamagedByTitle) {
    // The damage is named as precisely as the text allows: by title where one can be read,
    // otherwise by position counted from one, so the bare 7 is track 2. The number 1e999 is too
    // large for a double, yet the track after it is still kept. In the last two texts the end is
    // missing: once inside D, whose title was already read, and once between tracks, where only
    // the list can be named.
    const std::vector<PartlyDamagedList> kLists = {
        {R"({"Tracks":[{"TrackId":"a","Title":"A"},{"TrackId":"b","Title":"B","Progress":"half"},{"TrackId":"c","Title":"C"}]})",
         {"A", "C"}, "the track \"B\": "},
        {R"({"Tracks":[{"TrackId":"a","Title":"A"},7,{"TrackId":"c","Title":"C"}]})", {"A", "C"}, "track 2: "},
        {R"({"Tracks":[{"TrackId":"a","Title":"A"},{"TrackId":"b","Title":"B","Length":1e999},{"TrackId":"c","Title":"C"}]})",
         {"A", "C"}, "the track \"B\": damaged in the stored text"},
        {R"({"Tracks":[{"TrackId":"a","Title":"A"},{"TrackId":"c","Title":"C"},{"TrackId":"d","Title":"D","Len)",
         {"A", "C"}, "the track \"D\": damaged"},
        {R"({"Tracks":[{"TrackId":"a","Title":"A"},)", {"A"}, "/Tracks: cut short"},
    };
    for (const PartlyDamagedList& list : kLists) {
        SCOPED_TRACE(list.text);
        Store().DeleteAll();
        log->Clear();
        Store().SetString(kTracksEntry, list.text);
        auto controller = Start();
        std::vector<std::string> titles;
        for (const TrackPtr& track : controller->SavedTracks().Tracks) titles.push_back(track->Title);
        EXPECT_EQ(titles, list.titles);
        // The backup holds the whole original text, including the damaged tracks that the
        // rewritten list drops.
        EXPECT_EQ(Store().GetString(kBackupEntry), list.text);
        EXPECT_TRUE(log->Contains(list.named, engine::LogLevel::Warning));
        EXPECT_TRUE(log->Contains(kBackupEntry, engine::LogLevel::Warning));
        // The kept tracks are stored again, so the next start reads them without a warning.
        log->Clear();
        EXPECT_EQ(Start()->SavedTracks().Tracks.size(), list.titles.size());
        EXPECT_FALSE(log->Contains("", engine::LogLevel::Warning));
    }
}

TEST_F(MusicModeControllerTest, AnEmptyMissingOrNullListIsAnEmptyListWithoutABackup) {
    // An absent or null list counts as having no tracks, not as damage, so there is nothing worth
    // backing up.
    for (const char* text : {"", "{}", R"({"Tracks":null})", R"({"Tracks":[]})"}) {
        SCOPED_TRACE(text);
        Store().DeleteAll();
        Store().SetString(kTracksEntry, text);
        auto controller = Start();
        EXPECT_TRUE(controller->SavedTracks().Tracks.empty());
        EXPECT_FALSE(Store().HasKey(kBackupEntry));
    }
    EXPECT_FALSE(log->Contains("", engine::LogLevel::Warning));
}

TEST_F(MusicModeControllerTest, ASongIsAddedOnlyOnceAndOnlyWithAFileAndUtf8Names) {
    auto controller = Start();
    const TrackPtr song = Song("Night Drive");
    controller->SaveTrack(song);

    auto missingFile = Song("Gone");
    // The file has to go after Song has created it; the track then points to a path that no longer
    // exists.
    std::filesystem::remove(missingFile->FilePath);
    auto noTitle = Song("Untitled");
    noTitle->Title.clear();
    auto noPath = Song("Nowhere");
    noPath->FilePath.clear();
    // The file and the id are made from a plain name first, so the title's bytes are the only
    // reason for a refusal.
    auto latin1 = Song("Caf");
    // In UTF-8 the byte E9 opens a three-byte sequence. Here nothing follows it, so the title is
    // invalid and could not go into the JSON text.
    latin1->Title = "Caf\xe9";
    // The copy of song is another object with the same id, so a duplicate has to be recognised by
    // its contents and not by its pointer.
    const TrackPtr refused[] = {song, std::make_shared<TrackContainer>(*song), missingFile, noTitle, noPath, latin1};
    for (const TrackPtr& track : refused) controller->SaveTrack(track);

    ASSERT_EQ(controller->SavedTracks().Tracks.size(), 1u);
    EXPECT_EQ(controller->SavedTracks().Tracks[0], song);
    // A refused save leaves the current song alone as well as the list.
    EXPECT_EQ(controller->CurrentTrackContainer(), song);
    EXPECT_TRUE(log->Contains("not UTF-8", engine::LogLevel::Warning));
}

TEST_F(MusicModeControllerTest, OpeningTheCurrentSongAgainReloadsIt) {
    auto controller = Start();
    std::vector<std::string> events;
    auto loaded = controller->OnLoadNewTrack().Connect([&](const TrackPtr& t) { events.push_back("new " + t->Title); });
    auto reloaded = controller->OnReloadTrack().Connect([&] { events.push_back("reload"); });
    const TrackPtr song = Song("Night Drive");
    controller->LoadTrack(song);
    // A copy still counts as the current song, so it gives a reload and no second "new" event.
    controller->LoadTrack(std::make_shared<TrackContainer>(*song));
    controller->LoadTrack(Song("Intro"));
    EXPECT_EQ(events, (std::vector<std::string>{"new Night Drive", "reload", "new Intro"}));
}

TEST_F(MusicModeControllerTest, DeletingRemovesThatVeryRecordAndLeavesNoCurrentSong) {
    auto controller = Start();
    const TrackPtr song = Song("Night Drive");
    controller->SaveTrack(song);
    controller->SaveTrack(Song("Intro"));
    controller->LoadTrack(song);

    // Deleting goes by pointer in the list: the copy removes no record, though the current song is
    // cleared all the same.
    controller->DeleteTrack(std::make_shared<TrackContainer>(*song));  // a copy: same id, other record
    EXPECT_EQ(controller->CurrentTrackContainer(), nullptr);
    EXPECT_EQ(controller->SavedTracks().Tracks.size(), 2u);

    controller->DeleteTrack(song);
    ASSERT_EQ(controller->SavedTracks().Tracks.size(), 1u);
    EXPECT_EQ(controller->SavedTracks().Tracks[0]->Title, "Intro");
    EXPECT_EQ(Stored().find("Night Drive"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(song->FilePath));  // the player's own file stays

    int updates = 0;
    auto updated = controller->OnUpdateTrackData().Connect([&](const TrackPtr&) { ++updates; });
    // Without a current song the end of a run has no track to update, so listeners must hear
    // nothing.
    game->EndRun(GameModeTypes::MusicMode);
    EXPECT_EQ(updates, 0);
}

// On this platform a file named after its track's id is the game's own copy and goes with the
// track. A file under another name belongs to the player and stays.
TEST_F(MusicModeControllerTest, OnIPhoneDeletingAlsoRemovesTheImportedCopyOnly) {
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    auto controller = Start();
    // The phone's export, and one in the song's own format.
    for (const char* extension : {".m4a", ".wav"}) {
        const TrackPtr imported = Song(std::string("Imported") + extension);
        const std::filesystem::path copy = songs.path / (imported->TrackId + extension);
        // The rename and the new path come before SaveTrack, which refuses a track whose file is
        // missing.
        std::filesystem::rename(imported->FilePath, copy);
        imported->FilePath = copy.string();
        // Its file keeps the name built from the title, such as Picked.m4a.ogg, which does not
        // match the id.
        const TrackPtr picked = Song(std::string("Picked") + extension);
        controller->SaveTrack(imported);
        controller->SaveTrack(picked);
        controller->DeleteTrack(imported);
        controller->DeleteTrack(picked);

        EXPECT_TRUE(controller->SavedTracks().Tracks.empty());
        EXPECT_FALSE(std::filesystem::exists(copy)) << extension;
        EXPECT_TRUE(std::filesystem::exists(picked->FilePath)) << extension;
    }
}

TEST_F(MusicModeControllerTest, ProgressOnlyGrowsStaysBelow100AndIsStoredAtAMusicModeGameOver) {
    auto controller = Start();
    const TrackPtr song = Song("Night Drive");
    controller->SaveTrack(song);
    std::vector<float> reported;
    auto updated = controller->OnUpdateTrackData().Connect([&](const TrackPtr& t) { reported.push_back(t->Progress); });

    // 30 is taken, 20 is lower and ignored, 99.9 is taken, and 100 and 130 are outside the range,
    // which leaves 99.9.
    for (float progress : {30.0f, 20.0f, 99.9f, 100.0f, 130.0f}) controller->UpdateCurrentTrackProgress(progress);
    EXPECT_EQ(song->Progress, 99.9f);
    game->EndRun(GameModeTypes::Endless);
    EXPECT_TRUE(reported.empty());
    // The store still has the 0.0 written when the song was saved, because an Endless run does not
    // write music progress.
    EXPECT_EQ(Start()->SavedTracks().Tracks.at(0)->Progress, 0.0f);

    // A record read back at start is another object than the one the player opens.
    controller->LoadTrack(Song("Intro"));
    // Intro was opened in between, so this copy becomes the current track instead of causing a
    // reload.
    controller->LoadTrack(std::make_shared<TrackContainer>(*song));
    controller->UpdateCurrentTrackProgress(99.95f);
    game->EndRun(GameModeTypes::MusicMode);
    EXPECT_EQ(reported, std::vector<float>{99.95f});
    // The progress was set on the copy, so the saved record must have been found by id and updated
    // too.
    EXPECT_EQ(song->Progress, 99.95f);
    // The comparison is exact: the number has to survive being written as text and read back.
    EXPECT_EQ(Start()->SavedTracks().Tracks.at(0)->Progress, 99.95f);
}

}  // namespace
}  // namespace MX::Scripts::MusicMode::testing
