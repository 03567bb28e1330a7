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
#include "QV.Components.UI/Toggles/qv_toggle.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "QV.Modules.UI/Module/ui_module.h"
#include "engine/audio/audio_export.h"
#include "engine/localization/localization.h"
#include "engine/native/desktop/house_ad_card.h"
#include "engine/native/desktop/pictures_share_intent.h"
#include "engine/native/desktop/service_screens.h"
#include "engine/native/native_services.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_mesh.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/MusicMode/music_mode_interfaces.h"
#include "game/scripts/MusicMode/music_mode_view.h"
#include "game/scripts/UI/FileBrowser/file_browser_view.h"
#include "game/scripts/UI/Settings/language_switch.h"
#include "game/scripts/UI/revive_menu_view.h"
#include "tests/game/scene/main_scene_screens.h"
#include "tests/game/scene/text_contrast.h"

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

// Words or figures to read, not a sign (a note, an arrow, a cross).
bool IsReadable(const std::string& text) {
    return HasLetters(text) || std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Where an element comes in the drawing: its canvas by the camera's order (overlays after
// every camera), then the elements of a canvas in the order of its hierarchy.
std::vector<float> DrawPlace(const engine::RectTransform& rect) {
    const engine::Canvas& canvas = *rect.RootCanvas();
    const engine::Camera* camera = canvas.DrawingCamera();
    std::vector<float> place;
    for (const engine::Transform* at = &rect.GetTransform(); at && at != &canvas.GetTransform(); at = at->Parent()) {
        place.insert(place.begin(), static_cast<float>(at->SiblingIndex()));
    }
    place.insert(place.begin(), camera ? camera->depth : 1e6f + static_cast<float>(canvas.sortingOrder));
    return place;
}

// Whether a shade or panel drawn after the label lies over its centre: the label is then not
// there to be read (a pop-up, a sheet or the file browser has come over its screen).
bool IsCovered(const engine::Label& label, engine::World& world) {
    const engine::RectTransform& rect = *label.GetRectTransform();
    const engine::Vector2 centre = rect.RootCanvas()->CanvasToScreenPoint(rect.ToCanvasPoint(rect.GetRect().Center()));
    const std::vector<float> labelPlace = DrawPlace(rect);
    for (const engine::Image* image : world.FindObjectsOfType<engine::Image>()) {
        const engine::RectTransform* over = image->GetRectTransform();
        if (!image->Enabled() || !over || !over->RootCanvas() || !over->RootCanvas()->IsShown()) continue;
        if (image->color.a * engine::CanvasGroup::GroupAlpha(image->GetSceneObject()) < 0.5f) continue;
        // Its own button or plate lies behind it, drawn before it.
        const std::vector<float> place = DrawPlace(*over);
        if (label.GetTransform().IsChildOf(over->GetTransform()) || place <= labelPlace) continue;
        if (over->ContainsScreenPoint(centre)) return true;
    }
    return false;
}

// A label on one of the options of a choice (a language, the theme), dimmed while not chosen.
bool IsOption(const engine::Label& label) {
    for (const engine::Transform* up = label.GetTransform().Parent(); up; up = up->Parent()) {
        const engine::SceneObject& object = up->Owner();
        if (object.GetComponent<Scripts::UI::LanguageSwitch>() || object.GetComponent<QV::Components::UI::QVToggle>())
            return true;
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

    // The frame as drawn now, with every label left out: what each label is read against.
    engine::Bitmap DrawnBehindTheTexts() {
        std::vector<engine::Label*> hidden;
        for (engine::Label* label : world->FindObjectsOfType<engine::Label>()) {
            if (!label->Enabled()) continue;
            label->SetEnabled(false);
            hidden.push_back(label);
        }
        const fs::path shot = TempFolder() / "behind.png";
        display->Clear(engine::Color::Black());
        world->Step(1.0f / 60.0f);
        display->RequestScreenshot(shot.string());
        display->Present();
        for (engine::Label* label : hidden) label->SetEnabled(true);
        auto frame = engine::Bitmap::LoadPng(shot.string());
        EXPECT_TRUE(frame) << "the frame was not saved";
        return frame ? *frame : engine::Bitmap();
    }

    // Every text to read stands out from what is behind it: 4.5:1, or 3:1 for an option not
    // chosen, in the theme shown.
    void ExpectLegible(const std::string& when) {
        const engine::Bitmap behind = DrawnBehindTheTexts();
        for (const auto& [key, item] : OnScreen()) {
            // The logo's words are drawn as outlines in the theme's colours over a fill of the background.
            if (!item.label || !IsReadable(item.text) || item.where.find("/Logo/") != std::string::npos) continue;
            const engine::Canvas* canvas = item.label->GetRectTransform()->RootCanvas();
            if (!canvas || !canvas->IsShown() || IsCovered(*item.label, *world)) continue;
            const bool dimmedOption =
                IsOption(*item.label) &&
                item.label->color.a * engine::CanvasGroup::GroupAlpha(item.label->GetSceneObject()) < 0.99f;
            const float least = dimmedOption ? 3.0f : 4.5f;
            const float contrast = LabelContrast(*item.label, behind);
            EXPECT_GE(contrast, least) << when << ": " << item.where << " (\"" << item.text << "\") stands out "
                                       << contrast << ":1 from what is behind it";
        }
    }

    // In the night theme, then by day, and back to night.
    void ExpectLegibleInBothThemes(const std::string& language) {
        auto themes = Resolve<Scripts::Themes::IThemesCommand>();
        ExpectLegible(language + " by night");
        themes->SwitchBackgroundColor(false, true);
        Step(2);
        ExpectLegible(language + " by day");
        themes->SwitchBackgroundColor(false, false);
        Step(2);
    }

    // The text without the player's own names (the longest first).
    std::string WithoutPlayerContent(std::string text) const {
        std::vector<std::string> contents = playerContent;
        std::sort(contents.begin(), contents.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
        for (const std::string& content : contents) {
            for (auto at = text.find(content); at != std::string::npos; at = text.find(content)) text.erase(at, content.size());
        }
        return text;
    }

    bool SameByDesign(const Shown& shown) const {
        // What is left besides the player's own names must be translated.
        const std::string text = WithoutPlayerContent(shown.text);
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
        ExpectLegibleInBothThemes("English");
        ASSERT_TRUE(localization.SetLanguage("Deutsch"));
        Step(2);
        if (reopen) reopen();
        const auto german = OnScreen();
        ExpectWellFormed(german, "Deutsch");
        ExpectLegibleInBothThemes("Deutsch");
        for (const auto& [key, item] : german) {
            // A screen opened again is matched by the place of its labels.
            auto before = english.find(key);
            if (before == english.end()) {
                before = std::find_if(english.begin(), english.end(),
                                      [&](const auto& entry) { return entry.second.where == item.where; });
            }
            if (before == english.end() || SameByDesign(item)) continue;
            if (WithoutPlayerContent(before->second.text) != WithoutPlayerContent(item.text)) continue;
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
    ExpectTranslated("the ad after a revive");
    for (auto* card : world->FindObjectsOfType<engine::native::HouseAdCard>()) card->Close();
    Step(30);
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

// The note that a shared picture was saved, over the game-over menu.
TEST_F(ScreenTexts, TheSharedPicturesNotice) {
    EndRun(57.3f);
    const fs::path pictures = TempFolder() / "Pictures";
    auto intent = std::make_shared<engine::native::PicturesShareIntent>(
        pictures, [](const std::string& text) { engine::native::ScreenNotice::Show(text); }, nullptr,
        [] { return std::chrono::system_clock::time_point{}; });
    engine::native::NativeServices::Current().SetShare(intent);
    playerContent.push_back((pictures / "Zarvo").string());
    // The note is written when the picture is saved, in the language of that moment.
    auto share = [&] {
        GameOver().Share();
        Step(3);
        ASSERT_FALSE(intent->LastSaved().empty());
        playerContent.push_back(intent->LastSaved().filename().string());
    };
    share();
    ExpectTranslated("shared picture's notice", share);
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

// The desktop's own lists of the game services, as the settings open them: the boards' and
// achievements' names are the services' ids, the same in every language.
TEST_F(ScreenTexts, TheGameServicesLists) {
    auto& games = engine::native::NativeServices::Current().AndroidGames();
    playerContent.insert(playerContent.end(), {"Best Scores", "Time To Play", "Not Bad"});
    auto shows = [this](const std::string& path) {
        for (const auto& [key, item] : OnScreen()) {
            if (item.where.find(path) != std::string::npos) return item.text;
        }
        return std::string("nothing");
    };
    const auto reopen = [&](const std::function<void()>& open) {
        return [this, open] {
            open();
            Step(3);
        };
    };
    const auto empty = reopen([&] { games.ShowAchievements(); });
    empty();
    ExpectTranslated("no achievement yet", empty);

    games.SubmitScore("best_scores", 77, "");
    const auto scores = reopen([&] { games.ShowLeaderboards(); });
    scores();
    EXPECT_EQ(shows("/Row/Value"), "7.7") << "a best score is kept in tenths of a second";
    ExpectTranslated("best scores", scores);

    games.UnlockAchievement("time_to_play");
    auto& ios = engine::native::NativeServices::Current().IosGames();
    ios.SubmitAchievement(40.0f, "not_bad", false);
    const auto achievements = reopen([&] { games.ShowAchievements(); });
    achievements();
    ExpectTranslated("achievements", achievements);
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
