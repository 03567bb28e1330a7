#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "QV.Components.UI/Buttons/qv_button.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "QV.Modules.UI/Module/ui_module.h"
#include "engine/audio/audio_export.h"
#include "engine/localization/localization.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_mesh.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/MusicMode/music_mode_interfaces.h"
#include "game/scripts/MusicMode/music_mode_view.h"
#include "game/scripts/UI/FileBrowser/file_browser_view.h"
#include "game/scripts/UI/revive_menu_view.h"
#include "tests/game/scene/main_scene_screens.h"

namespace MX::Scene {
namespace {

namespace fs = std::filesystem;

// Apart for each test process: the suite runs in parallel, and several checkouts run it at once.
fs::path TempFolder() {
    const fs::path folder = fs::temp_directory_path() / ("zarvo-texts-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

using QV::Modules::UI::IUICommand;

// Every term of both languages: a label showing one shows a key, not a text.
std::set<std::string> AllTerms() {
    std::set<std::string> terms;
    for (const char* language : {"English", "Deutsch"}) {
        std::ifstream file(fs::path(ZARVO_TEST_DATA).parent_path().parent_path() / "game" / "assets" / "Localization" /
                           (std::string(language) + ".json"));
        const nlohmann::json json = nlohmann::json::parse(file);
        for (const auto& [term, text] : json.items()) terms.insert(term);
    }
    return terms;
}

std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* up = object.GetTransform().Parent(); up; up = up->Parent()) {
        path = up->Owner().Name() + "/" + path;
    }
    return path;
}

bool HasLetters(const std::string& text) {
    for (unsigned char c : text) {
        if (std::isalpha(c) || c == 0xC3) return true;  // 0xC3 leads the accented Latin letters
    }
    return false;
}

// What a label or world text shows at this moment.
struct Shown {
    std::string where;
    std::string text;
    const engine::Label* label = nullptr;  // nullptr for world text
};

// The screens walked in both languages: every text that can be seen must be a translation (or
// a name, a number, or the player's own songs and files), and every label must hold its text.
class ScreenTexts : public MainSceneScreens {
protected:
    // Same in both languages by design: the logo, language names and "Auto".
    const std::set<std::string> names{"ZAR", "VO", "ZARVO", "Auto", "English", "Deutsch", "OK"};
    // What the test put on the device (song titles, file names, folders).
    std::vector<std::string> playerContent;

    void TearDown() override {
        MainSceneScreens::TearDown();
        fs::remove_all(TempFolder());
    }

    std::map<const void*, Shown> OnScreen() {
        std::map<const void*, Shown> shown;
        for (engine::Label* label : world->FindObjectsOfType<engine::Label>()) {
            const engine::SceneObject& object = label->GetSceneObject();
            if (!label->Enabled() || label->color.a * engine::CanvasGroup::GroupAlpha(object) < 0.02f) continue;
            shown[label] = {PathOf(object), label->Text(), label};
        }
        for (engine::TextMesh* text : world->FindObjectsOfType<engine::TextMesh>()) {
            if (text->Enabled() && !text->Text().empty()) shown[text] = {PathOf(text->GetSceneObject()), text->Text()};
        }
        return shown;
    }

    void ExpectWellFormed(const std::map<const void*, Shown>& shown, const std::string& language) {
        static const std::set<std::string> terms = AllTerms();
        for (const auto& [key, item] : shown) {
            EXPECT_EQ(terms.count(item.text), 0u) << language << ": " << item.where << " shows the term " << item.text;
            if (!item.label) continue;
            EXPECT_FALSE(item.text.empty() && !IsUnusedCaption(*item.label)) << language << ": " << item.where << " is empty";
            if (const auto* localized = item.label->GetSceneObject().GetComponent<engine::LocalizedText>()) {
                EXPECT_TRUE(engine::Localization::Instance().HasTerm(localized->Term()))
                    << language << ": " << item.where << " has no text for " << localized->Term();
            }
            ExpectInsideItsRect(*item.label, language + ": " + item.where);
        }
    }

    // The caption of a button that shows icons or other labels instead.
    static bool IsUnusedCaption(const engine::Label& label) {
        const engine::Transform* button = label.GetTransform().Parent();
        return label.GetSceneObject().Name() == "Label" && button &&
               button->Owner().GetComponent<QV::Components::UI::QVButton>();
    }

    // The laid-out text stays in the label's rectangle (a long translation would spill over
    // its neighbours).
    static void ExpectInsideItsRect(const engine::Label& label, const std::string& where) {
        const engine::Rect area = label.GetRectTransform()->GetRect();
        const float slack = 0.1f * static_cast<float>(label.fontSize);
        for (const engine::TextSegment& piece : label.Layout(1.0f)) {
            const bool inside = piece.topLeft.x >= area.XMin() - slack &&
                                piece.topLeft.x + piece.size.x <= area.XMax() + slack &&
                                piece.topLeft.y <= area.YMax() + slack && piece.topLeft.y - piece.size.y >= area.YMin() - slack;
            EXPECT_TRUE(inside) << where << ": \"" << piece.text << "\" (" << piece.size.x << " x " << piece.size.y
                                << ") runs out of its " << area.width << " x " << area.height << " box";
        }
    }

    bool SameByDesign(const Shown& shown) const {
        // The ad network's overlays bring their own texts.
        if (shown.where.starts_with("[HOUSE")) return true;
        // What is left besides the player's own names must be translated.
        std::string text = shown.text;
        std::vector<std::string> contents = playerContent;
        std::sort(contents.begin(), contents.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
        for (const std::string& content : contents) {
            for (auto at = text.find(content); at != std::string::npos; at = text.find(content)) text.erase(at, content.size());
        }
        return names.count(text) > 0 || !HasLetters(text);
    }

    // Checks what is on screen in English, then switches to German and checks again; a screen
    // that takes its texts when it opens is opened again by `reopen`.
    void ExpectTranslated(const std::string& screen, const std::function<void()>& reopen = {}) {
        SCOPED_TRACE(screen);
        auto& localization = engine::Localization::Instance();
        ASSERT_TRUE(localization.SetLanguage("English"));
        Step(2);
        const auto english = OnScreen();
        ExpectWellFormed(english, "English");
        ASSERT_TRUE(localization.SetLanguage("Deutsch"));
        Step(2);
        if (reopen) reopen();
        const auto german = OnScreen();
        ExpectWellFormed(german, "Deutsch");
        for (const auto& [key, item] : german) {
            const auto before = english.find(key);
            if (before == english.end() || before->second.text != item.text || SameByDesign(item)) continue;
            ADD_FAILURE() << item.where << " shows \"" << item.text << "\" in both languages";
        }
        localization.SetLanguage("English");
        Step(2);
    }

    std::shared_ptr<Scripts::Data::GameSettingsData> Keys() { return Resolve<Scripts::Data::GameSettingsData>(); }

    void SaveSong(const std::string& title) {
        const fs::path file = TempFolder() / (title + ".wav");
        std::string error;
        ASSERT_TRUE(engine::ExportAudio(file.string(), std::vector<float>(4410, 0.1f), 1, 44100,
                                        engine::AudioExportFormat::Wav16, 0, error));
        auto track = std::make_shared<Scripts::MusicMode::TrackContainer>();
        track->TrackId = title;
        track->Title = title;
        track->FilePath = file.string();
        Resolve<Scripts::MusicMode::IMusicModeCommand>()->SaveTrack(track);
        playerContent.push_back(title);
    }
};

TEST_F(ScreenTexts, TheGameMenuTheRunAndTheReviveOffer) {
    ExpectTranslated("game menu");
    auto game = Resolve<Scripts::Game::IGameCommand>();
    game->GameStart();
    Step(90);
    ExpectTranslated("run");
    game->GamePause();
    Step(60);
    ExpectTranslated("revive offer");
    world->FindObjectOfType<Scripts::UI::ReviveMenuView>()->ContinueGame();
    Step(60);
    ExpectTranslated("game menu after a revive, with its hint");
}

TEST_F(ScreenTexts, TheGameOverMenuOfBothModes) {
    EndRun(57.3f);
    ExpectTranslated("endless game over");
    SaveSong("Night Drive");
    auto music = Resolve<Scripts::MusicMode::IMusicModeData>();
    Resolve<Scripts::MusicMode::IMusicModeCommand>()->LoadTrack(music->SavedTracks().Tracks.front());
    Resolve<Scripts::Game::IGameData>()->SetCurrentGameModeType(Scripts::Game::GameModeTypes::MusicMode);
    EndRun(12.0f);
    ExpectTranslated("music-mode game over");
}

TEST_F(ScreenTexts, TheGiftAndSettingsMenus) {
    Resolve<IUICommand>()->ShowAdditiveMenu(Keys()->GiftMenu, false);
    Step(60);
    ExpectTranslated("gift");
    Resolve<IUICommand>()->ShowMenu(Keys()->SettingsMenu, false);
    Step(60);
    ExpectTranslated("settings");
}

TEST_F(ScreenTexts, EveryPopUp) {
    EndRun(3.0f);
    const auto module = Resolve<QV::Modules::UI::IUIData>()->Module();
    ASSERT_TRUE(module);
    for (const auto& entry : module->PopUps) {
        if (entry.Name == "MessagePopUp") continue;  // it shows its caller's texts: walked where the game opens it
        const QV::Modules::UI::QVPopUp popUp(entry.Name);
        Resolve<IUICommand>()->ShowPopUp(popUp, false, "", "");
        Step(40);
        ExpectTranslated(entry.Name);
        Resolve<IUICommand>()->HidePopUp(popUp, false);
        Step(40);
    }
}

// A remembered folder that is gone opens the browser on the drive list.
TEST_F(ScreenTexts, TheFileBrowsersDriveList) {
    engine::PreferenceStore::Current().SetString("currentDirectory", "/no/such/folder");
    if (const char* home = std::getenv("HOME")) playerContent.push_back(home);
    Resolve<IUICommand>()->ShowAdditiveMenu(Keys()->MusicModeMenu, false);
    Step(30);
    // The browser lists its place afresh at each opening.
    auto open = [this] {
        if (auto* browser = world->FindObjectOfType<Scripts::UI::FileBrowserView>()) browser->CloseFileBrowser();
        world->FindObjectOfType<Scripts::MusicMode::MusicModeView>()->LoadNewTrack();
        Step(30);
        ASSERT_TRUE(world->FindObjectOfType<Scripts::UI::FileBrowserView>()->IsShown);
    };
    open();
    ExpectTranslated("drive list", open);
}

TEST_F(ScreenTexts, TheMessageOfASongThatCannotBeOpened) {
    SaveSong("Night Drive");
    auto music = Resolve<Scripts::MusicMode::IMusicModeData>();
    const auto track = music->SavedTracks().Tracks.front();
    fs::remove(track->FilePath);
    playerContent.push_back(fs::path(track->FilePath).filename().string());
    Resolve<IUICommand>()->ShowAdditiveMenu(Keys()->MusicModeMenu, false);
    Step(30);
    auto open = [&] {
        Resolve<IUICommand>()->HidePopUp(Keys()->MessagePopUp, true);
        Resolve<Scripts::MusicMode::IMusicModeCommand>()->LoadTrack(track);
        // The song is opened on a worker thread, which a busy machine may keep past the frames.
        Step(40);
        for (int wait = 0; wait < 50 && !Resolve<QV::Modules::UI::IUIData>()->IsShowingPopUp(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Step(1);
        }
        ASSERT_TRUE(Resolve<QV::Modules::UI::IUIData>()->IsShowingPopUp());
    };
    open();
    ExpectTranslated("message pop-up", open);
}

TEST_F(ScreenTexts, TheMusicModeMenuAndTheFileBrowser) {
    SaveSong("Night Drive");
    Resolve<IUICommand>()->ShowAdditiveMenu(Keys()->MusicModeMenu, false);
    Step(60);
    ExpectTranslated("music-mode menu");

    const fs::path folder = TempFolder() / "folder";
    fs::remove_all(folder);
    fs::create_directories(folder / "Albums");
    std::ofstream(folder / "Night Drive.mp3") << "x";
    playerContent.insert(playerContent.end(), {folder.string(), "Albums", "Night Drive.mp3"});
    engine::PreferenceStore::Current().SetString("currentDirectory", folder.string());
    auto* musicMode = world->FindObjectOfType<Scripts::MusicMode::MusicModeView>();
    musicMode->LoadNewTrack();
    Step(30);
    ExpectTranslated("file browser");
}

}  // namespace
}  // namespace MX::Scene
