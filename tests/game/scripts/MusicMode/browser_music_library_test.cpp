/*
 * Follows a song from the file browser to the exported copy in the Documents folder. The library
 * opens the browser, hears the chosen path through the browser's signal, copies the file, and
 * gives its answer through the native dispatcher, so the answer arrives one frame later. The
 * fixture turns both kinds of answer, export and cancel, into texts in a single list, which lets
 * the tests compare them in order.
 */
#include "game/scripts/MusicMode/browser_music_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/audio/audio_file.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/native/native_services.h"
#include "engine/scene/scene_object.h"
#include "game/scripts/UI/FileBrowser/file_browser_view.h"
#include "tests/engine/files/odd_files.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/game/scripts/playfield_fixture.h"

namespace MX::Scripts::MusicMode {
namespace {

namespace fs = std::filesystem;
using engine::test::ReadBytes;
using engine::test::TempFolder;
using engine::test::WriteBytes;

struct BrowserMusicLibraryTest : Scripts::testing::PlayfieldFixture {
    TempFolder home;
    TempFolder app;
    // The fixture does not create this folder, yet an export into it has to succeed.
    fs::path documents = app.Path() / "Documents";
    UI::FileBrowserView* browser = nullptr;
    std::unique_ptr<BrowserMusicLibrary> library;
    std::vector<std::string> answers;  // "<exported> as <title>", or "cancel"
    std::vector<engine::Connection> connections;

    void SetUp() override {
        PlayfieldFixture::SetUp();
        engine::SceneObject& object = world.CreateObject("Picker");
        browser = object.AddComponent<UI::FileBrowserView>();
        // Inactive from the start, so a test can see that OpenPicker activates it.
        object.SetActive(false);
        Make(browser);
    }
    // Builds a new library, with or without a picker, and connects the answers to it. The handlers
    // from the previous library are dropped.
    void Make(UI::FileBrowserView* picker) {
        library = std::make_unique<BrowserMusicLibrary>(picker, documents,
                                                        engine::native::NativeServices::Current().Dispatcher());
        connections.clear();
        connections.push_back(
            library->OnSongExported().Connect([this](const std::string& exported, const std::string& title) {
                answers.push_back(exported + " as " + title);
            }));
        connections.push_back(library->OnPickCancelled().Connect([this] { answers.push_back("cancel"); }));
    }
    // OnFileSelected belongs to the class and not to one browser, so the choice can be sent
    // without touching the view. An empty path stands for a closed browser.
    void Choose(const fs::path& song) {
        library->OpenPicker();
        UI::FileBrowserView::OnFileSelected().Emit(song.string());
        Frame();  // the answer comes as a native callback does
    }
};

TEST_F(BrowserMusicLibraryTest, TheChosenSongIsCopiedIntoTheDocumentsFolderInItsOwnFormatAndAnnouncedByItsName) {
    library->OpenPicker();
    EXPECT_TRUE(browser->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(browser->IsShown);
    const fs::path song = home.Path() / "Night Drive.flac";
    WriteBytes(song, "flac bytes");
    UI::FileBrowserView::OnFileSelected().Emit(song.string());
    EXPECT_FALSE(browser->IsShown);
    EXPECT_TRUE(answers.empty()) << "not before the next frame";
    Frame();

    const fs::path exported = documents / "song.flac";
    EXPECT_EQ(answers, (std::vector<std::string>{exported.string() + " as Night Drive"}));
    EXPECT_EQ(ReadBytes(exported), "flac bytes");
    EXPECT_EQ(ReadBytes(song), "flac bytes");  // the player's file stays

    Choose(exported);  // the last export, picked again, is already in place
    // The title comes from the file name, so picking the export again yields "song". Source and
    // target are now the same file, and its contents must survive.
    EXPECT_EQ(answers.back(), exported.string() + " as song");
    EXPECT_EQ(ReadBytes(exported), "flac bytes");
}

TEST_F(BrowserMusicLibraryTest, AClosedPickerAFileThatIsNoSongFileAndNoPickerAreCancels) {
    Choose("");  // the browser closed
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel"}));
    for (const engine::test::OddFile& odd : engine::test::OddFiles()) {
        // The .wav ending is a proper one, so a refusal must come from the file itself.
        const fs::path file = home.Path() / (std::string(odd.name) + ".wav");
        // The size given is one byte over the audio limit. A kind of file that cannot be made on
        // this machine is skipped.
        if (!odd.make(file, engine::AudioLimits{}.maxFileBytes + 1)) continue;
        answers.clear();
        engine::ScopedLogCapture log;
        Choose(file);
        EXPECT_EQ(answers, (std::vector<std::string>{"cancel"})) << odd.name;
        EXPECT_TRUE(log->Contains(odd.reason, engine::LogLevel::Warning)) << odd.name;
    }
    // None of the refused files left a copy behind.
    EXPECT_FALSE(fs::exists(documents / "song.wav"));

    Make(nullptr);
    answers.clear();
    engine::ScopedLogCapture log;
    // Without a picker there is no choice to wait for, yet the caller still gets its cancel on the
    // next frame.
    library->OpenPicker();
    Frame();
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel"}));
}

}  // namespace
}  // namespace MX::Scripts::MusicMode
