/*
 * Plays real audio files through the music mode view, from opening a song to the game menu or an
 * error message. A song comes in as a saved track through the fake music mode's signal, as a file
 * picked in the browser, or from the phone's music library. The analysis runs on its own thread,
 * so the tests step frames until the menu appears or a limit is reached. The recorded pop-ups show
 * the order the player sees: the preloader first, then its hiding, then a message if the song
 * failed.
 */
#include "game/scripts/MusicMode/music_mode_view.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/audio/audio_export.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/native/native_services.h"
#include "engine/native/recording/recording_music_library.h"
#include "engine/scene/scene_object.h"
#include "game/scripts/Enemy/Configuration/enemy_controller.h"
#include "game/scripts/MusicMode/md5_hash.h"
#include "game/scripts/UI/FileBrowser/file_browser_view.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/game/scripts/MusicMode/fake_music_mode.h"
#include "tests/game/scripts/playfield_fixture.h"

namespace MX::Scripts::MusicMode {
namespace {

namespace fs = std::filesystem;
using engine::test::TempFolder;
using engine::test::WriteBytes;
using Strings = std::vector<std::string>;
using testing::FakeMusicMode;

struct FakeThemesCommand final : Themes::IThemesCommand {
    std::vector<engine::Color> enemyColors;
    void SwitchEnemyColor(engine::Color color) override { enemyColors.push_back(color); }
    void SwitchPlayerColor() override {}
    void SwitchBackgroundColor(bool, bool) override {}
};

// Satisfies the binding and does nothing, so no menu music takes part in these tests.
struct FakeMusic final : QV::Modules::Music::IQVMusicCommand {
    void Play(const QV::Modules::Music::QVPlaylist&) override {}
    void Play(const QV::Modules::Music::QVMusic&) override {}
    void Stop() override {}
    void NextPlaylist() override {}
    void PreviousPlaylist() override {}
    void NextMusic() override {}
    void PreviousMusic() override {}
    void SwitchSnapshot(const engine::AudioMixerSnapshot&, float) override {}
};

struct MusicModeViewTest : Scripts::testing::PlayfieldFixture {
    std::shared_ptr<FakeMusicMode> musicMode = std::make_shared<FakeMusicMode>();
    std::shared_ptr<Enemy::Configuration::EnemyController> enemy = std::make_shared<Enemy::Configuration::EnemyController>();
    std::shared_ptr<FakeThemesCommand> themesCommand = std::make_shared<FakeThemesCommand>();
    std::shared_ptr<Data::ThemesSettingsData> themesSettings = std::make_shared<Data::ThemesSettingsData>();
    TempFolder songs;
    MusicModeView* view = nullptr;

    void SetUp() override {
        PlayfieldFixture::SetUp();
        keys->GameMenu = QV::Modules::UI::QVMenu("GameMenu");
        keys->PreloaderPopUp = QV::Modules::UI::QVPopUp("Preloader");
        keys->MessagePopUp = QV::Modules::UI::QVPopUp("Message");
        themesSettings->PlayerColors = {engine::Color{1, 0, 0, 1}};
        engine::Container& c = root->Container();
        // One fake stands behind all three interfaces, so what the view saves and the signals it
        // listens to belong to the same object.
        c.Bind<IMusicModeData, IMusicModeCommand, IMusicModeListener>().FromInstance(musicMode);
        c.Bind<Enemy::Configuration::IEnemyData>().FromInstance(enemy);
        c.Bind<Themes::IThemesCommand>().FromInstance(themesCommand);
        c.Bind<Data::ThemesSettingsData>().FromInstance(themesSettings);
        c.Bind<QV::Modules::UI::IUICommand>().FromInstance(ui);
        c.Bind<QV::Modules::Music::IQVMusicCommand>().FromInstance(std::make_shared<FakeMusic>());
        // The bindings above come first, and the audio source and analysis component are added
        // before the view, so all of it is in place when the view starts in the first Frame.
        engine::SceneObject& object = world.CreateObject("Music Mode");
        object.AddComponent<engine::AudioSource>();
        object.AddComponent<Rhythm::Velunor>();
        view = object.AddComponent<MusicModeView>();
        Frame();
    }

    // A short song of clicks twice a second.
    fs::path WriteSong(const std::string& name, float seconds = 3.0f) {
        const int rate = 44100;
        std::vector<float> samples(static_cast<std::size_t>(seconds * rate), 0.0f);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The time since the last click, starting again at zero every 22050 samples, which is
            // half a second.
            const double t = static_cast<double>(i % (rate / 2)) / rate;
            // A 110 Hz tone that dies away quickly: after 50 ms only about 5 percent is left, so
            // each click has a sharp start for the analysis to find. The factor 0.8 keeps the
            // samples within full scale.
            samples[i] = static_cast<float>(0.8 * std::exp(-t * 60.0) * std::sin(2 * 3.14159265 * 110.0 * t));
        }
        const fs::path path = songs.Path() / name;
        std::string error;
        EXPECT_TRUE(engine::ExportAudio(path.string(), samples, 1, rate, engine::AudioExportFormat::Wav16, 0, error)) << error;
        return path;
    }

    // Emits the signal the view gets for a track already in the list. Without a title the id is
    // the hash of an empty text, which is enough for the failure cases.
    void OpenSaved(const fs::path& path, const std::string& title = {}) {
        auto track = std::make_shared<TrackContainer>();
        track->FilePath = path.string();
        track->Title = title;
        track->TrackId = MD5Hash(title);
        musicMode->onLoadNewTrack.Emit(track);
    }
    // A new song, chosen in the file browser.
    void Pick(const fs::path& path) {
        view->FileBrowser = world.CreateObject("File Browser").AddComponent<UI::FileBrowserView>();
        view->LoadNewTrack();
        // The signal belongs to the browser class and not to one instance, so emitting it here
        // stands for the player's choice.
        UI::FileBrowserView::OnFileSelected().Emit(path.string());
    }
    std::string LogText() const {
        std::string text;
        for (const auto& entry : log->Entries()) text += entry.message + "\n";
        return text;
    }
    // The limit counts frames as 1/60 s each and is not wall time. With 20 seconds there are about
    // 1200 frames, and the 2 ms sleeps give the analysis thread at least 2.4 real seconds.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (done()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the analysis runs on its own thread
        }
        // Looks once more, since the last frame may have been the one that finished.
        return done();
    }
};

TEST_F(MusicModeViewTest, ASongWithAnOddNameIsRecordedAnalysedAndTheMenuShown) {
    // In a URL, # starts a fragment, ? a query and % an escape. The name would be cut or changed
    // if the path were turned into one without escaping.
    const fs::path path = WriteSong("a #1? 100% \"caf\u00e9\".wav");
    Pick(path);
    ASSERT_TRUE(RunUntil([&] { return ui->currentMenu == keys->GameMenu; }, 20.0f)) << LogText();
    EXPECT_EQ(ui->popUps, (Strings{"Show Preloader", "Hide Preloader"}));
    ASSERT_EQ(musicMode->saved.size(), 1u);
    const TrackContainer& track = *musicMode->saved[0];
    // The title of a picked file is its name without the extension; the dots, signs and quotes
    // around it stay as they are.
    EXPECT_EQ(track.Title, "a #1? 100% \"caf\u00e9\"");
    EXPECT_EQ(track.FilePath, path.string());
    EXPECT_EQ(track.TrackId, MD5Hash(track.Title));
    EXPECT_NEAR(track.Length, 3.0f, 0.01f);
    ASSERT_TRUE(musicMode->clip);
    EXPECT_EQ(musicMode->clip->Name(), track.Title);
}

TEST_F(MusicModeViewTest, ASavedTrackOpensUnderItsOwnTitleAndIsNotSavedAgain) {
    // A music-library song is kept under its title's hash: that name is no title.
    const fs::path path = WriteSong(MD5Hash("Night Drive") + ".wav");
    OpenSaved(path, "Night Drive");
    ASSERT_TRUE(RunUntil([&] { return ui->currentMenu == keys->GameMenu; }, 20.0f)) << LogText();
    // The track came from the list, so saving it again would only repeat a record that exists.
    EXPECT_TRUE(musicMode->saved.empty());
    ASSERT_TRUE(musicMode->clip);
    EXPECT_EQ(musicMode->clip->Name(), "Night Drive");  // its stored analysis is the title's
}

TEST_F(MusicModeViewTest, ASongThatCannotBeOpenedHidesThePreloaderAndSaysWhy) {
    WriteBytes(songs.Path() / "notes.mp3", "these are not sounds");
    WriteBytes(songs.Path() / "empty.wav", "");
    const fs::path whole = WriteSong("whole.wav");
    // A plain WAV header takes 44 bytes, so 30 bytes begin like a valid file but end before the
    // sound data.
    fs::resize_file(whole, 30);  // cut inside its header
    // Opening a pipe for reading waits until something writes to it. The view must check the file
    // type before opening, or this case would hang the test.
    ASSERT_EQ(::mkfifo((songs.Path() / "pipe.wav").c_str(), 0600), 0);
    // The link has an ordinary song name, and only following it shows that the target is a device.
    fs::create_symlink("/dev/null", songs.Path() / "device.mp3");
    const struct {
        fs::path file;
        const char* reason;
    } cases[] = {
        {songs.Path() / "gone.ogg", "The file is not there any more."},
        {songs.Path() / "notes.mp3" / "inside.mp3", "The file is not there any more."},
        {songs.Path() / "notes.mp3", "Not an audio file this game can read."},
        {songs.Path() / "empty.wav", "Not an audio file this game can read."},
        {whole, "Not an audio file this game can read."},
        {songs.Path() / "pipe.wav", "This is not a regular file."},
        {songs.Path() / "device.mp3", "This is not a regular file."},
        {songs.Path(), "This is not a regular file."},
    };
    for (const auto& [file, reason] : cases) {
        // Leaves only this case's pop-ups, so the positions checked below start at zero.
        ui->popUps.clear();
        OpenSaved(file);
        // Two frames are enough for a failure to show, because a song that cannot be opened never
        // reaches the analysis.
        Frame();
        Frame();
        ASSERT_EQ(ui->popUps.size(), 3u) << file;
        EXPECT_EQ(ui->popUps[0], "Show Preloader");
        EXPECT_EQ(ui->popUps[1], "Hide Preloader");
        // These tracks have no title, so the message names the file, followed by the reason on its
        // own line.
        EXPECT_EQ(ui->popUps[2], "Show Message | This song cannot be played | " + file.filename().string() + "\n" + reason)
            << file;
    }
    EXPECT_TRUE(musicMode->saved.empty());
    EXPECT_FALSE(musicMode->clip);
    EXPECT_FALSE(ui->currentMenu == keys->GameMenu);
}

TEST_F(MusicModeViewTest, ClearingTheDataCancelsASongStillBeingAnalysed) {
    // Long enough that two frames cannot complete it, so the clear really arrives in the middle of
    // the work.
    OpenSaved(WriteSong("long.wav", 20.0f));
    Frame();
    Frame();
    ASSERT_FALSE(ui->currentMenu == keys->GameMenu);  // decoding and being analysed
    view->ClearMusicModeData();
    EXPECT_FALSE(musicMode->clip);
    EXPECT_EQ(ui->popUps.back(), "Hide Preloader");
    // Keeps stepping for about 180 frames: a result that arrives late from the analysis thread
    // must not bring up the menu after the clear.
    EXPECT_FALSE(RunUntil([&] { return ui->currentMenu == keys->GameMenu; }, 3.0f));
}

TEST_F(MusicModeViewTest, WithTheMusicLibraryThePickerOpensOverThePreloaderAndACancelHidesIt) {
    view->UseMusicLibrary = true;
    view->LoadNewTrack();  // no import in the scene
    // The preloader is shown before the import is looked up, so a missing import has to hide it
    // again or the player would be stuck behind it.
    EXPECT_EQ(ui->popUps, (Strings{"Show Preloader", "Hide Preloader"}));
    EXPECT_TRUE(log->Contains("No music-library import", engine::LogLevel::Error));

    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);  // the native fakes
    auto library = std::make_shared<engine::native::RecordingMusicLibrary>();
    // The recording library is installed before the iOSMusic component exists, so the component
    // finds it when it starts in the next Frame.
    engine::native::NativeServices::Current().SetMusicLibrary(library);
    world.CreateObject("iOSMusic").AddComponent<iOSMusic>();
    Frame();
    ui->popUps.clear();
    view->LoadNewTrack();
    EXPECT_EQ(library->Calls(), (Strings{"OpenPicker()"}));
    // While the picker is open the preloader stays, because the outcome is not yet known.
    EXPECT_EQ(ui->popUps, (Strings{"Show Preloader"}));
    // The cancel comes back through the import, and the view answers by hiding the preloader
    // without keeping a clip.
    library->OnPickCancelled().Emit();
    EXPECT_EQ(ui->popUps, (Strings{"Show Preloader", "Hide Preloader"}));
    EXPECT_FALSE(musicMode->clip);
}

}  // namespace
}  // namespace MX::Scripts::MusicMode
