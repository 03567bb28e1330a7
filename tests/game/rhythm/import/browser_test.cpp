/*
 * Drives a Browser through a world with registered templates, much as a user would: open it, let
 * frames pass, click buttons by their label. HOME points to a temporary folder, which makes the
 * drive list and the files predictable. Buttons are created over several frames, so the tests call
 * Frames before they read or click them. A chosen path goes to the listeners of FileSelected or,
 * without any, as a message to the receiver object given to Create.
 */
#include "game/rhythm/import/browser.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/capturing_log_sink.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_dispatch.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace MX::Rhythm {
namespace {

namespace fs = std::filesystem;
using engine::test::TempFolder;
using engine::test::WriteBytes;
using Names = std::vector<std::string>;

// Notes the paths that reach its object as the message "OnFileSelected".
struct PathReceiver : engine::Component, engine::ValueMessageReceiver {
    Names paths;
    void OnMessage(std::string_view name, const std::any& value) override {
        // The path must be sent as a std::string; any other type makes any_cast throw.
        if (name == "OnFileSelected") paths.push_back(std::any_cast<std::string>(value));
    }
};

class BrowserTest : public ::testing::Test {
protected:
    BrowserTest() {
        for (const char* file : {"b.mp3", "a.flac", "notes.txt"}) WriteBytes(home.Path() / file, "x");
        fs::create_directory(home.Path() / "Albums");
        // This has to happen before a test creates its browser, since the home folder is one of
        // the two drives it lists.
        setenv("HOME", home.Path().c_str(), 1);
        // An entry is a bare object with its label on a child, which is why Buttons and Click
        // search the children for the text.
        world.Templates().Register("Entry", [](engine::SceneObject& entry) {
            engine::World::Current().CreateObject("Label").GetTransform().SetParent(&entry.GetTransform(), false);
            entry.GetTransform().Children().front()->Owner().AddComponent<engine::Label>();
        });
        world.Templates().Register(Browser::kTemplateName, [](engine::SceneObject& root) {
            auto* browser = root.AddComponent<Browser>();
            engine::SceneObject& list = engine::World::Current().CreateObject("List");
            list.GetTransform().SetParent(&root.GetTransform(), false);
            browser->listItemPrefab = engine::ObjectTemplate{"Entry"};
            // Folders and files share one list here, so the order of its children also shows in
            // which order the two kinds of button are made.
            browser->folderPanel = &list;
            browser->filePanel = &list;
        });
    }
    ~BrowserTest() override {
        if (!savedHome.empty()) setenv("HOME", savedHome.c_str(), 1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0f / 60.0f);
    }
    // The labels of the buttons, in their order under the list.
    static Names Buttons(const Browser& browser) {
        Names labels;
        for (engine::Transform* item : browser.folderPanel->GetTransform().Children()) {
            // Buttons of the folder just left can still hang under the list while they wait to be
            // destroyed. They must not count as shown.
            if (item->Owner().IsDestroyPending()) continue;
            labels.push_back(item->Owner().GetComponentInChildren<engine::Label>(true)->Text());
        }
        return labels;
    }
    static void Click(const Browser& browser, const std::string& label) {
        for (engine::Transform* item : browser.folderPanel->GetTransform().Children()) {
            if (item->Owner().IsDestroyPending() ||
                item->Owner().GetComponentInChildren<engine::Label>(true)->Text() != label)
                continue;
            engine::PointerEventData data;
            engine::ExecuteOn<engine::IPointerClickHandler>(
                &item->Owner(), [&](engine::IPointerClickHandler& h) { h.OnPointerClick(data); });
            // The click may rebuild the list this loop runs over, so the loop must not go on after
            // it.
            return;
        }
        ADD_FAILURE() << "no button " << label;
    }

    // Member initializers run before the constructor body, so this copies the old HOME before
    // setenv replaces it. A kept getenv pointer might no longer be valid after that.
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    TempFolder home;
    engine::World world;
};

TEST_F(BrowserTest, StartsAtTheDriveListMakesTheEventSystemAndOneButtonAFrameWithPlainLabels) {
    ASSERT_FALSE(world.FindService<engine::EventSystem>());
    Browser* browser = Browser::Create();
    ASSERT_TRUE(browser);
    Frames(1);
    EXPECT_TRUE(world.FindService<engine::EventSystem>());
    EXPECT_TRUE(browser->Core().selectDrive());
    // Two drives need two buttons at one a frame, so four frames in total are more than enough.
    Frames(3);
    EXPECT_EQ(Buttons(*browser), (Names{"/", home.Path().string()}));

    // The click itself already makes the first button of each list, with no frame in between. The
    // second file, b.mp3, needs one more frame, and notes.txt gets no button.
    Click(*browser, home.Path().string());
    EXPECT_EQ(Buttons(*browser), (Names{"Albums", "a.flac"})) << "a button a frame from each list, the folders first";
    Frames(1);
    EXPECT_EQ(Buttons(*browser), (Names{"Albums", "a.flac", "b.mp3"}));
    browser->Up();
    EXPECT_EQ(browser->Core().currentDirectory(), home.Path().parent_path().string());
}

TEST_F(BrowserTest, AChoiceGoesToListenersOrElseToTheReceiverAndItsFolderIsWhereTheNextBrowserStarts) {
    engine::SceneObject& receiverObject = world.CreateObject("Receiver");
    auto* receiver = receiverObject.AddComponent<PathReceiver>();
    // Stored before Create, so the browser opens in the home folder and not on the drive list.
    engine::PreferenceStore::Current().SetString(Browser::kCurrentDirectoryKey, home.Path().string());
    Browser* browser = Browser::Create(receiverObject);
    ASSERT_TRUE(browser);
    // One folder and two files are ready well within five frames.
    Frames(5);
    Click(*browser, "b.mp3");
    EXPECT_EQ(receiver->paths, (Names{(home.Path() / "b.mp3").string()}));

    Names heard;
    const engine::Connection listening =
        browser->FileSelected.Connect([&](const std::string& path) { heard.push_back(path); });
    // Going into Albums and up again makes the browser build the home folder's buttons anew, hence
    // the frames before the next click.
    Click(*browser, "Albums");
    browser->Up();
    Frames(5);
    Click(*browser, "a.flac");
    EXPECT_EQ(heard, (Names{(home.Path() / "a.flac").string()}));
    EXPECT_EQ(receiver->paths.size(), 1u) << "a listener takes the place of the message";
    // What is remembered is the folder of the chosen file, not the file's path.
    EXPECT_EQ(engine::PreferenceStore::Current().GetString(Browser::kCurrentDirectoryKey, ""), home.Path().string());
}

TEST_F(BrowserTest, WithoutItsTemplateNoBrowserIsMade) {
    // This world has no templates registered, and Create() without a receiver looks in it rather
    // than in the fixture's world.
    engine::World bare;
    engine::ScopedLogCapture log;
    EXPECT_FALSE(Browser::Create());
    EXPECT_TRUE(log->Contains(Browser::kTemplateName, engine::LogLevel::Error));
}

}  // namespace
}  // namespace MX::Rhythm
