/*
 * Runs the music-mode menu, its file browser, the reusable browser and the message pop-up inside
 * the Main scene, without a window. The fixture starts the file store in a temporary folder, loads
 * the scene and then moves time on solely by fixed steps. A test first prepares files, preferences
 * or saved tracks, then opens a screen through commands resolved from the container, lets frames
 * run, and checks object state or a screenshot against a golden image. That order matters, because
 * the screens are expected to show what was stored before they opened. The two browsers share one
 * key walk, which sees them through a small adapter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "QV.Core/Root/qv_context_root.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/audio/audio_export.h"
#include "engine/core/application.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/event_dispatch.h"
#include "engine/ui/pointer_events.h"
#include "game/rhythm/import/browser.h"
#include "game/scene/main_scene.h"
#include "game/scripts/MusicMode/music_mode_interfaces.h"
#include "game/scripts/MusicMode/music_mode_view.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "game/scripts/UI/FileBrowser/file_browser_view.h"
#include "game/scripts/UI/PopUps/exit_dialog_pop_up_view.h"
#include "game/scripts/UI/PopUps/message_pop_up_view.h"
#include "tests/QV.Modules.Settings/settings_test_support.h"
#include "tests/e2e/golden_image.h"

namespace MX::Scene {
namespace {

namespace fs = std::filesystem;
using QV::Modules::Settings::testing::TempFolder;
using Scripts::MusicMode::IMusicModeCommand;
using Scripts::MusicMode::TrackContainer;

// The Main scene drawn headless with the music-mode menu open over it.
struct KeyedBrowser;

// The folder, the world and the display are made anew for each test. The file store, the
// application paths, the input and the preferences are reached through static calls, so SetUp has
// to point them at this test's folder before the scene is loaded.
struct MusicModeScreens : ::testing::Test {
    // Capturing begins when the fixture is constructed, before SetUp, so messages from loading the
    // scene are held too. As the first member it is also destroyed last.
    engine::ScopedLogCapture log;
    TempFolder data;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Display> display;

    // Storage comes first, then the world, then the display, and the scene last, so that its
    // objects start with all three in place. A failed ASSERT here makes gtest skip the test body
    // but still call TearDown.
    void SetUp() override {
        QV::Modules::Settings::testing::StartWithFileStore(data.path);
        engine::Application::SetPersistentDataPath(data.path.string());
        world = std::make_unique<engine::World>();
        display = engine::Display::Open({true});
        ASSERT_NE(display, nullptr);
        // The render system gets a bare pointer into the display and does not own it, so the
        // pointer has to be taken back before the display is destroyed.
        world->Service<engine::RenderSystem>().SetGraphics(&display->GetGraphics());
        RegisterScenes(world->Scenes(), SceneOptions{});
        world->Scenes().LoadScene(kMainScene);
        Frames(5);
    }
    // The graphics pointer is cleared before the world goes, and the world goes while the display
    // and the data folder still exist, since members are destroyed after TearDown. The check
    // covers a SetUp that ended before the world was made.
    void TearDown() override {
        if (world) world->Service<engine::RenderSystem>().SetGraphics(nullptr);
        world.reset();
    }
    // Game time is counted in steps of 1/60 s whatever the real time, so Frames(30) is half a
    // second of animation. Input begins its new frame before the world steps, so that the step
    // sees the keys reported since the last one.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Input::BeginFrame();
            world->Step(1.0f / 60.0f);
        }
    }
    // Resolves from the container of the current context root, so it is of use once SetUp has
    // loaded the scene.
    template <typename T>
    std::shared_ptr<T> Get() {
        return QV::Core::QVContextRoot::Instance()->Container().Resolve<T>();
    }
    // Writes a real WAV file, 4410 mono samples at 44100 Hz or 0.1 s, and saves a track that
    // points to it. The title doubles as track id and file name, so it must be valid as a file
    // name, and two songs need different titles.
    void SaveSong(const std::string& title, float progress) {
        const fs::path file = data.path / (title + ".wav");
        const std::vector<float> samples(4410, 0.1f);
        std::string error;
        // ASSERT needs a function returning void and leaves just this helper: on failure no track
        // is saved, but the calling test goes on.
        ASSERT_TRUE(engine::ExportAudio(file.string(), samples, 1, 44100, engine::AudioExportFormat::Wav16, 0, error));
        auto track = std::make_shared<TrackContainer>();
        track->TrackId = title;
        track->Title = title;
        track->FilePath = file.string();
        track->Progress = progress;
        Get<IMusicModeCommand>()->SaveTrack(track);
    }
    // Shows the music-mode menu and finds the browser view, searching inactive objects as well
    // because the browser is not open yet. The caller opens it with LoadNewTrack, and can set
    // fields such as androidStorage in between.
    Scripts::UI::FileBrowserView& OpenFileBrowser() {
        Get<QV::Modules::UI::IUICommand>()->ShowAdditiveMenu(QV::Modules::UI::QVMenu("MusicModeMenu"), true);
        Frames(5);
        auto* browser = world->FindObjectOfType<Scripts::UI::FileBrowserView>(true);
        EXPECT_NE(browser, nullptr);
        return *browser;
    }
    // A reference to the forward-declared type is enough here; the body has to come after
    // KeyedBrowser is complete.
    fs::path WalkWithTheKeys(const KeyedBrowser& browser, const fs::path& fixture, const std::string& shotName);
    // Draws one more frame onto a cleared target and saves it before Present. The extra step also
    // moves the game on by 1/60 s. Callers take the picture before they change the screen or
    // delete what it shows, and compare it later.
    fs::path Shoot(const std::string& name) {
        display->Clear(engine::Color{0, 0, 0, 1});
        world->Step(1.0f / 60.0f);
        const fs::path path = data.path / name;
        EXPECT_TRUE(display->SaveScreenshot(path.string()));
        display->Present();
        return path;
    }
};

// One title holds an unclosed tag and the other a letter outside ASCII, so the picture shows how
// the list draws both. The progress values cover a started song and an untouched one.
TEST_F(MusicModeScreens, TheMenuWithTwoSavedSongs) {
    SaveSong("Night <b>Drive", 42.5f);
    SaveSong("Caf\u00e9 del Mar", 0.0f);
    Get<QV::Modules::UI::IUICommand>()->ShowAdditiveMenu(QV::Modules::UI::QVMenu("MusicModeMenu"), true);
    Frames(40);
    zarvo::e2e::ExpectMatchesGolden(Shoot("music_mode_menu.png"), "music_mode_menu.png");
}

TEST_F(MusicModeScreens, TheFileBrowserOnAFixtureFolder) {
    // A fixed place, so that the folder shown is the same in every checkout.
    const fs::path fixture = "/tmp/zarvo-browser-fixture";
    // Leftovers of an earlier, interrupted run would appear as extra rows in the picture.
    fs::remove_all(fixture);
    for (const char* folder : {"Albums", "Live Sets"}) fs::create_directories(fixture / folder);
    // The names mix upper and lower case in the extension, characters special to URLs and markup,
    // and one file that is not audio.
    for (const char* file : {"a #1? 100%.mp3", "Caf\u00e9 <i>del Mar.ogg", "notes.txt", "song.WAV", "Song.Mp3"}) {
        std::ofstream(fixture / file) << "x";
    }
    // Stored before the browser opens, so that it starts in the fixture folder.
    engine::PreferenceStore::Current().SetString("currentDirectory", fixture.string());
    Get<QV::Modules::UI::IUICommand>()->ShowAdditiveMenu(QV::Modules::UI::QVMenu("MusicModeMenu"), true);
    Frames(5);
    engine::World::Current().FindObjectsOfType<Scripts::MusicMode::MusicModeView>().front()->LoadNewTrack();
    Frames(40);
    const fs::path shot = Shoot("file_browser.png");
    // The picture is already saved, so the folder can go before the comparison, whether or not
    // that succeeds.
    fs::remove_all(fixture);
    zarvo::e2e::ExpectMatchesGolden(shot, "file_browser.png");
}

// A folder of 30 songs and a sub-folder with one more, for walking a browser with the keys.
fs::path KeysFixture(const std::string& name) {
    // Numbering from 101 to 130 keeps three digits in every name, so alphabetical and numerical
    // order agree. With the folder listed first, "Albums" is entry 1 and "track 101.mp3" is entry
    // 2.
    const fs::path fixture = "/tmp/" + name;
    fs::remove_all(fixture);
    fs::create_directories(fixture / "Albums");
    std::ofstream(fixture / "Albums" / "deep.ogg") << "x";
    for (int i = 1; i <= 30; ++i) std::ofstream(fixture / ("track " + std::to_string(100 + i) + ".mp3")) << "x";
    engine::PreferenceStore::Current().SetString("currentDirectory", fixture.string());
    return fixture;
}

// What walking a browser with the keys looks at.
struct KeyedBrowser {
    // The members refer to a live browser, which must outlast the walk. The folder is a function
    // because the two browser types reach their core by different calls, and because it has to be
    // read again after the folder changes.
    engine::ScrollView& list;
    engine::SceneObject& highlight;
    std::function<std::string()> folder;
};

// Without a pointer, on the keys fixture: the arrow keys move the highlight through the entries with
// the list following, Enter opens a folder and then picks a song in it. Returns the picture taken
// with the list followed down to the 12th entry.
fs::path MusicModeScreens::WalkWithTheKeys(const KeyedBrowser& browser, const fs::path& fixture,
                                           const std::string& shotName) {
    auto& events = world->Service<engine::EventSystem>();
    // Each press is a full down and up with two frames apiece, so twelve presses are twelve
    // separate key strokes and not one held key. They take 48 frames, and the 30 frames of waiting
    // come once, after the last.
    auto press = [&](engine::KeyCode key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            engine::Input::ReportKey(key, true);
            Frames(2);
            engine::Input::ReportKey(key, false);
            Frames(2);
        }
        Frames(30);  // the list catches up
    };
    // Gives an empty string when nothing is selected or the selection has no label, so a lost
    // selection fails as a text mismatch.
    auto selectedLabel = [&] {
        const engine::SceneObject* selected = events.CurrentSelected();
        const auto* label = selected ? selected->GetComponentInChildren<engine::Label>(true) : nullptr;
        return label ? label->Text() : std::string();
    };
    const engine::Transform& list = browser.list.GetSceneObject().GetTransform();
    // The highlight is one object that is moved under the selected row, so being shown means that
    // its parent is that row's transform and that both are active.
    auto selectedShown = [&] {
        const engine::SceneObject* selected = events.CurrentSelected();
        return selected && selected->ActiveInHierarchy() && browser.highlight.ActiveInHierarchy() &&
               browser.highlight.GetTransform().Parent() == &selected->GetTransform();
    };
    // The row counts as centred when its height differs from the list's by at most 50 units, which
    // leaves room for scrolling that has not quite ended.
    auto selectedInMiddle = [&] {
        return std::abs(events.CurrentSelected()->GetTransform().Position().y - list.Position().y) <= 50.0f;
    };

    // The first Down selects entry 1, so twelve land on entry 12: "Albums", then tracks 101 to
    // 111.
    press(engine::KeyCode::Down, 12);
    EXPECT_EQ(selectedLabel(), "track 111.mp3");
    EXPECT_TRUE(selectedShown());
    EXPECT_TRUE(selectedInMiddle()) << "the list follows the highlight";
    const fs::path shot = Shoot(shotName);
    // Eleven steps back from entry 12 give entry 1. A normalized position of 1 is the top of the
    // list, and 0.99 allows for the last bit of easing.
    press(engine::KeyCode::Up, 11);
    EXPECT_EQ(selectedLabel(), "Albums");
    EXPECT_TRUE(selectedShown()) << "the top row shows";
    EXPECT_GE(browser.list.VerticalNormalizedPosition(), 0.99f);
    press(engine::KeyCode::Enter);
    EXPECT_EQ(browser.folder(), (fixture / "Albums").string());
    // The opened folder holds one song, and a single Down has to reach it, so no selection is
    // carried over from the parent folder.
    press(engine::KeyCode::Down);
    EXPECT_EQ(selectedLabel(), "deep.ogg");
    press(engine::KeyCode::Enter);
    fs::remove_all(fixture);
    return shot;
}

TEST_F(MusicModeScreens, TheKeysMoveThroughTheFileBrowserAndPickASong) {
    const fs::path fixture = KeysFixture("zarvo-browser-keys-fixture");
    std::vector<std::string> chosen;
    // Connected before the browser opens so that no choice is missed. The handler writes to the
    // vector by reference; the vector is declared first and so outlives the connection.
    const engine::Connection choice = Scripts::UI::FileBrowserView::OnFileSelected().Connect(
        [&](const std::string& path) { chosen.push_back(path); });
    Scripts::UI::FileBrowserView& browser = OpenFileBrowser();
    world->FindObjectsOfType<Scripts::MusicMode::MusicModeView>().front()->LoadNewTrack();
    Frames(40);
    const fs::path shot = WalkWithTheKeys(
        {*browser.scrollRect, *browser.selectionHighlight, [&browser] { return browser.Browser().currentDirectory(); }},
        fixture, "file_browser_keys.png");
    // The music-mode view takes the choice and closes the browser, which then sends the empty one.
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(chosen.front(), (fixture / "Albums" / "deep.ogg").string());
    zarvo::e2e::ExpectMatchesGolden(shot, "file_browser_keys.png");
}

TEST_F(MusicModeScreens, TheKeysMoveThroughTheReusableBrowserAndPickASong) {
    const fs::path fixture = KeysFixture("zarvo-reusable-browser-keys-fixture");
    // Made without a receiver, so the choice is observed through the FileSelected signal alone.
    Rhythm::Browser* browser = Rhythm::Browser::Create();
    ASSERT_TRUE(browser && browser->scrollRect && browser->selectionHighlight);
    std::vector<std::string> chosen;
    const engine::Connection choice =
        browser->FileSelected.Connect([&](const std::string& path) { chosen.push_back(path); });
    Frames(40);
    WalkWithTheKeys(
        {*browser->scrollRect, *browser->selectionHighlight, [browser] { return browser->Core().currentDirectory(); }},
        fixture, "reusable_browser_keys.png");
    // The whole list is compared, so the pick must be reported exactly once, with no empty path
    // after it. The picture from the walk is not compared in this test.
    EXPECT_EQ(chosen, (std::vector<std::string>{(fixture / "Albums" / "deep.ogg").string()}));
}

// HOME pointed at a fresh folder while it lives, and the game taken for an Android one.
struct AndroidWithHome {
    TempFolder home;
    // Empty when HOME was not set at all, which differs from HOME being set to an empty text; the
    // destructor unsets or restores it accordingly.
    std::optional<std::string> saved;
    AndroidWithHome() {
        // Copied into a string before setenv, which may make the pointer from getenv invalid.
        if (const char* before = std::getenv("HOME")) saved = before;
        setenv("HOME", home.path.c_str(), 1);
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    }
    // The body runs before the home member is destroyed, so HOME is put back while the folder
    // object still exists. The platform goes back to LinuxPlayer, not to a remembered value.
    ~AndroidWithHome() {
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        if (saved) setenv("HOME", saved->c_str(), 1);
        else unsetenv("HOME");
    }
};

// On the phone the shared storage is the first folder where it exists, else the home folder; going up
// from a folder under "/" lands there when "/" cannot be written (see the browser core's tests).
TEST_F(MusicModeScreens, OnAndroidTheFileBrowserStartsInTheSharedStorageWhereItExists) {
    const AndroidWithHome phone;
    Scripts::UI::FileBrowserView& browser = OpenFileBrowser();
    const fs::path storage = data.path / "sdcard";
    fs::create_directory(storage);
    // Set before LoadNewTrack opens the browser. The value ends in a slash, yet the current
    // directory is expected without it.
    browser.androidStorage = storage.string() + "/";
    world->FindObjectsOfType<Scripts::MusicMode::MusicModeView>().front()->LoadNewTrack();
    Frames(2);
    EXPECT_EQ(browser.Browser().currentDirectory(), storage.string());
    EXPECT_FALSE(browser.Browser().selectDrive());
}

TEST_F(MusicModeScreens, OnAndroidWithoutSharedStorageTheFileBrowserStartsAtHome) {
    const AndroidWithHome phone;
    Scripts::UI::FileBrowserView& browser = OpenFileBrowser();
    // This folder is never created, so the start has to fall back to the HOME that phone set.
    browser.androidStorage = (data.path / "no sdcard").string();
    world->FindObjectsOfType<Scripts::MusicMode::MusicModeView>().front()->LoadNewTrack();
    Frames(2);
    EXPECT_EQ(browser.Browser().currentDirectory(), phone.home.path.string());
}

// A saved song (the current one, as just added) whose file is no song: opening it again tries
// afresh; the preloader goes, the message names the file as it is written (its markup shown, not
// applied) and says why; the back key closes it over the menu.
TEST_F(MusicModeScreens, ASongThatCannotBeOpenedShowsTheMessagePopUpOverTheMenu) {
    const fs::path file = data.path / "<b>x<i> #?%.mp3";
    std::ofstream(file) << "not a song";
    auto track = std::make_shared<TrackContainer>();
    track->TrackId = "broken";
    track->Title = "<b>x<i> #?%";
    track->FilePath = file.string();
    Get<IMusicModeCommand>()->SaveTrack(track);
    auto ui = Get<QV::Modules::UI::IUIData>();
    Get<QV::Modules::UI::IUICommand>()->ShowAdditiveMenu(QV::Modules::UI::QVMenu("MusicModeMenu"), true);
    Frames(30);
    // Counted before the track is loaded, so that the end of the test can tell closing the message
    // from closing the menu as well.
    const int menus = ui->ShownMenusCount();
    Get<IMusicModeCommand>()->LoadTrack(track);
    Frames(30);

    auto* message = world->FindObjectOfType<Scripts::UI::MessagePopUpView>();
    auto* preloader = world->FindObjectOfType<Scripts::UI::PreloaderView>();
    ASSERT_TRUE(message && preloader);
    EXPECT_TRUE(ui->IsShowingPopUp());
    EXPECT_EQ(message->CanvasGroup()->alpha, 1.0f);
    EXPECT_EQ(preloader->CanvasGroup()->alpha, 0.0f);
    EXPECT_EQ(message->BodyText->Text(), "<b>x<i> #?%.mp3\nNot an audio file this game can read.");
    // Text() returns the string as it was set, so it cannot show whether markup was applied. The
    // laid-out segments hold what is drawn; they are joined because a name may be split between
    // them, and applied tags would be missing from the result.
    std::string drawn;
    for (const auto& segment : message->BodyText->Layout()) drawn += segment.text;
    EXPECT_NE(drawn.find("<b>x<i>"), std::string::npos) << drawn;
    const fs::path shot = Shoot("song_message.png");

    // Escape acts as the back key here. It is held for one frame, then 30 frames let the pop-up
    // close.
    engine::Input::ReportKey(engine::KeyCode::Escape, true);
    Frames(1);
    engine::Input::ReportKey(engine::KeyCode::Escape, false);
    Frames(30);
    EXPECT_FALSE(ui->IsShowingPopUp());
    EXPECT_EQ(ui->ShownMenusCount(), menus) << "the music-mode menu stays open";
    zarvo::e2e::ExpectMatchesGolden(shot, "song_message.png");
}

// The reusable browser is made from its template over every screen and tells its receiver; its up
// button reaches it.
TEST_F(MusicModeScreens, TheReusableBrowserFromItsTemplate) {
    const fs::path fixture = data.path / "songs";
    fs::create_directories(fixture / "Albums");
    std::ofstream(fixture / "beat.mp3") << "x";
    // The reusable browser has its own preference key, again written before it is created.
    engine::PreferenceStore::Current().SetString(Rhythm::Browser::kCurrentDirectoryKey, fixture.string());
    engine::SceneObject& receiver = world->CreateObject("Receiver");
    Rhythm::Browser* browser = Rhythm::Browser::Create(receiver);
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->receiver.Get(), &receiver);
    Frames(40);
    // One row for the "Albums" folder and one for "beat.mp3".
    EXPECT_EQ(browser->filePanel->GetTransform().Children().size(), 2u);
    engine::PointerEventData click;
    // Hands the click straight to the button's handler, so the result does not depend on pointer
    // position or on what lies over the button.
    engine::ExecuteOn<engine::IPointerClickHandler>(browser->upButton.Get(),
                                                    [&](engine::IPointerClickHandler& handler) { handler.OnPointerClick(click); });
    EXPECT_EQ(browser->Core().currentDirectory(), data.path.string());
    EXPECT_FALSE(log->Contains("", engine::LogLevel::Error));
}

}  // namespace
}  // namespace MX::Scene
