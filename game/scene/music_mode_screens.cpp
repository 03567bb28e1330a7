/*
 * Builds the music mode: a driver object with the audio source and the mode's logic, the menu with
 * its track list, and the browser that picks songs. Rows and entries are templates registered
 * under names first, and the views receive those names to create them on demand. Buttons call
 * methods by target object and type name. On an iPhone the browser stands in for the music library
 * in a menu of its own; elsewhere it is a panel in the music mode menu. Game-over views must exist
 * beforehand, as the last step connects them to the mode.
 */
#include "game/scene/music_mode_screens.h"

#include "QV.Components.UI/Buttons/qv_button.h"
#include "QV.Modules.UI/Module/ui_module.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/native/native_services.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/rhythm/component/velunor.h"
#include "game/rhythm/import/browser.h"
#include "game/scene/ui_builder.h"
#include "game/scripts/MusicMode/browser_music_library.h"
#include "game/scripts/MusicMode/ios_music.h"
#include "game/scripts/MusicMode/music_mode_view.h"
#include "game/scripts/MusicMode/track_view.h"
#include "game/scripts/UI/FileBrowser/file_browser_view.h"
#include "game/scripts/UI/game_over_menu_view.h"
#include "game/scripts/UI/MusicMode/music_mode_menu_view.h"

namespace MX::Scene {
namespace {

using Scripts::MusicMode::iOSMusic;
using Scripts::MusicMode::MusicModeView;
using Scripts::MusicMode::TrackView;
using Scripts::UI::FileBrowserView;
using Scripts::UI::MusicModeMenuView;

// These names link the builders in RegisterTemplates to the ObjectTemplate values handed to the
// views, so both sides must use the same constant.
constexpr const char* kTrackRow = "Music Mode Track Row";
constexpr const char* kFolderItem = "File Browser Folder";
constexpr const char* kFileItem = "File Browser File";
constexpr const char* kListItem = "Browser Entry";

// Must stay fully opaque: the header and footer strips of every list use it to hide rows that have
// scrolled out of the well.
constexpr engine::Color kBackdrop{0.05f, 0.06f, 0.11f, 1.0f};
constexpr engine::Color kWell{1.0f, 1.0f, 1.0f, 0.05f};
constexpr engine::Color kRow{1.0f, 1.0f, 1.0f, 0.09f};
constexpr engine::Color kAccent{0.35f, 0.78f, 1.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kMuted{0.72f, 0.76f, 0.88f, 1.0f};
constexpr engine::Color kInk{0.07f, 0.08f, 0.12f, 1.0f};
constexpr engine::Color kQuiet{1.0f, 1.0f, 1.0f, 0.14f};
constexpr engine::Color kSelection{0.35f, 0.78f, 1.0f, 0.32f};

// For text that may come from song and file names: rich text is off, so angle brackets show as
// typed, and wrapping is off, so a long name stays on one line. Labels ignore the pointer so that
// a tap reaches the button beneath them.
engine::Label& Text(engine::Transform& parent, const std::string& name, const std::string& text, int size,
                    engine::Vector2 position, engine::Vector2 box, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    engine::Label& label = AddLabel(parent, name, "", size, position, box, text);
    label.color = color;
    label.alignment = alignment;
    label.richText = false;
    label.wrap = false;
    label.raycastTarget = false;
    return label;
}

// A list window: a well with a scroll view whose content holds the rows. The renderer does not
// clip, so the screen's backdrop covers rows scrolled past the well's top and bottom edges (up
// to the screen's edges); the well is square-cornered, so no row runs over a rounded corner.
engine::SceneObject& AddList(engine::Transform& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform& well = AddPanel(parent, "List", "", kWell, position, size);
    auto* scroll = well.GetSceneObject().AddComponent<engine::ScrollView>();
    // The content starts at the well's size and is a direct child of the well; ScrollViewOf relies
    // on that relation.
    engine::RectTransform& content = AddElement(well.GetTransform(), "Content", {0.0f, 0.0f}, {size.x, size.y});
    scroll->content = &content;
    // Half of the layout's height of 1920. The strips are placed in the parent's coordinates, so
    // the parent has to be centred on the screen.
    constexpr float kScreenTop = 960.0f;
    const float top = position.y + size.y / 2;
    const float bottom = position.y - size.y / 2;
    // The strips come after the well so that they are drawn over its rows. For the track list, at
    // y 0 and 1160 high, top is 580: the header is 380 high around y 770 and fills 580 to 960. The
    // footer mirrors it from -960 to -580.
    AddPanel(parent, "Header", "", kBackdrop, {0.0f, (top + kScreenTop) / 2}, {1080.0f, kScreenTop - top});
    AddPanel(parent, "Footer", "", kBackdrop, {0.0f, (bottom - kScreenTop) / 2}, {1080.0f, kScreenTop + bottom});
    // Returns the content and not the well, because rows are added to the content.
    return content.GetSceneObject();
}

// Each registered function fills in a fresh object when its template is instantiated, so whatever
// it wires refers to that one instance.
void RegisterTemplates(engine::World& world) {
    world.Templates().Register(kTrackRow, [](engine::SceneObject& row) {
        auto& rect = *row.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({920.0f, 170.0f});
        row.AddComponent<engine::Image>()->SetSprite("RoundedBox");
        row.GetComponent<engine::Image>()->color = kRow;
        auto* view = row.AddComponent<TrackView>();
        // The button sits on the row itself, so a tap anywhere outside the delete button opens the
        // track.
        auto* open = &Tinted(*row.AddComponent<QV::Components::UI::QVButton>(), kRow);
        QV::Components::UI::QVButtonCustomEvent click;
        click.EventFireType = QV::Components::UI::QVButtonEventFireTypes::OnButtonClick;
        click.EventType = QV::Components::UI::QVEventTypes::Engine;
        QV::Components::UI::PersistentCall call;
        // The target is the instance being filled, so each row opens its own track through its own
        // TrackView.
        call.Target = &row;
        call.Type = TrackView::kFullTypeName;
        call.Method = "OpenTrack";
        click.EngineEvent.Calls.push_back(std::move(call));
        open->Events.push_back(std::move(click));
        // The parts share the row's half width of 460 without touching: the note spans x -433 to
        // -337, the texts -320 to 280 and the delete button 320 to 430.
        AddPanel(row.GetTransform(), "Note", "Circle", kAccent, {-385.0f, 0.0f}, {96.0f, 96.0f});
        // The signs are written as UTF-8 bytes, so they don't depend on the encoding the source is
        // read in.
        Text(row.GetTransform(), "Note Sign", "\xE2\x99\xAA", 60, {-385.0f, 2.0f}, {96.0f, 96.0f}, kInk);
        view->TitleText = &Text(row.GetTransform(), "Title", "", 50, {-20.0f, 26.0f}, {600.0f, 70.0f}, kWhite,
                                engine::TextAnchor::MiddleLeft);
        view->TitleText->bold = true;
        // The text is a placeholder until the view sets the track's own progress.
        view->ProgressText = &Text(row.GetTransform(), "Progress", "0.0%", 40, {-20.0f, -34.0f}, {600.0f, 56.0f},
                                   kMuted, engine::TextAnchor::MiddleLeft);
        // A separate button on a child object, with the row as target, since TrackView lives on
        // the row.
        auto& remove = Tinted(AddButton(row.GetTransform(), "Delete", "", kQuiet, {375.0f, 0.0f}, {110.0f, 110.0f}, row,
                                        TrackView::kFullTypeName, "DeleteTrack"),
                              kQuiet);
        ButtonLabel(remove).SetText("\xE2\x9C\x95");
    });
    // Makes a builder for one kind of entry; the three kinds differ in their sign and its colour
    // alone. Both are captured by value because the builder outlives this call, and the sign
    // pointers stay valid as they point to string literals.
    auto item = [](const char* sign, engine::Color signColor) {
        return [sign, signColor](engine::SceneObject& entry) {
            auto& rect = *entry.AddComponent<engine::RectTransform>();
            rect.SetSizeDelta({920.0f, 120.0f});
            auto* image = entry.AddComponent<engine::Image>();
            image->SetSprite("RoundedBox");
            image->color = kRow;
            // No click event is attached here, unlike in the track row.
            Tinted(*entry.AddComponent<QV::Components::UI::QVButton>(), kRow);
            // The entry's name is its first label; the sign comes after it.
            Text(entry.GetTransform(), "Label", "", 44, {40.0f, 0.0f}, {780.0f, 100.0f}, kWhite,
                 engine::TextAnchor::MiddleLeft);
            // The sign spans x -445 to -365 and the label -350 to 430, so they stay clear of each
            // other although the sign is created second.
            Text(entry.GetTransform(), "Sign", sign, 52, {-405.0f, 0.0f}, {80.0f, 100.0f}, signColor);
        };
    };
    world.Templates().Register(kFolderItem, item("\xE2\x96\xB8", kAccent));
    world.Templates().Register(kFileItem, item("\xE2\x99\xAA", kWhite));
    world.Templates().Register(kListItem, item("\xE2\x80\xA2", kAccent));
}

// The frame both browser panels share: a full-screen backdrop with the list, the header and the
// footer that cover rows scrolled past the list's edges, the title, the folder shown and the up
// button, which calls Up of the `type` component on `target`; the highlight of the row the keys
// select and the empty object selected when no row is.
struct BrowserFrame {
    // All members refer to objects that belong to the scene. The frame itself is just a
    // short-lived bundle for wiring a view and owns nothing.
    engine::RectTransform& panel;
    engine::SceneObject& list;
    engine::SceneObject& selection;
    engine::SceneObject& nothing;
    engine::Label& folder;
    QV::Components::UI::QVButton& up;
};

// A null target means the panel itself, which doesn't exist until this function has made it. The
// component of `type` needn't be there yet: BuildFileBrowser adds its view after this returns, and
// the button keeps only the object, the type's name and the method's name.
BrowserFrame AddBrowserFrame(engine::Transform& parent, engine::SceneObject* target, const std::string& type) {
    engine::RectTransform& panel = AddPanel(parent, "File Browser", "", kBackdrop, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    engine::Transform& at = panel.GetTransform();
    // The list spans y -680 to 620, so its strips cover 620 to 960 and -960 to -680. The title,
    // folder line and buttons lie within those strips and are therefore added after the list.
    engine::SceneObject& list = AddList(at, {0.0f, -30.0f}, {980.0f, 1300.0f});
    // The highlight of the row the keys select: over the rows' backing, under their labels, and
    // over the rows' backing, which the list keeps in view.
    engine::RectTransform& highlight = AddPanel(at, "Selection", "RoundedBox", kSelection, {0.0f, 0.0f}, {920.0f, 120.0f});
    // The highlight lies over a row, so it must let the pointer through to the row's button. It
    // starts hidden, since no row is selected yet, and has the 920 by 120 size of an entry.
    highlight.GetSceneObject().GetComponent<engine::Image>()->raycastTarget = false;
    highlight.GetSceneObject().SetActive(false);
    Localized(Text(at, "Title", "", 84, {0.0f, 830.0f}, {1000.0f, 120.0f}, kWhite), "FileBrowser/Title").bold = true;
    engine::Label& folder = Text(at, "Folder", "", 40, {0.0f, 725.0f}, {980.0f, 60.0f}, kMuted);
    auto& up = Tinted(AddButton(at, "Up", "", kQuiet, {-250.0f, -800.0f}, {420.0f, 150.0f},
                                target ? *target : panel.GetSceneObject(), type, "Up"),
                      kQuiet);
    Localized(ButtonLabel(up), "FileBrowser/Up");
    // Has no size and no image, so it shows nothing; it exists to be selected.
    engine::SceneObject& nothing = AddElement(at, "Nothing", {0.0f, 0.0f}, {0.0f, 0.0f}).GetSceneObject();
    return {panel, list, highlight.GetSceneObject(), nothing, folder, up};
}

// Climbs from the list's content to its parent, the well made by AddList, which carries the scroll
// view. It must change along with AddList if another element is put between the two.
engine::ScrollView* ScrollViewOf(const BrowserFrame& frame) {
    return frame.list.GetTransform().Parent()->Owner().GetComponent<engine::ScrollView>();
}

FileBrowserView& BuildFileBrowser(engine::Transform& parent) {
    BrowserFrame frame = AddBrowserFrame(parent, nullptr, FileBrowserView::kFullTypeName);
    engine::SceneObject& panel = frame.panel.GetSceneObject();
    auto* view = panel.AddComponent<FileBrowserView>();
    view->fileItemPrefab = engine::ObjectTemplate{kFileItem};
    view->folderItemPrefab = engine::ObjectTemplate{kFolderItem};
    // Folders and files go into the same list and scroll together.
    view->folderPanel = &frame.list;
    view->filePanel = &frame.list;
    view->scrollRect = ScrollViewOf(frame);
    view->selectionHighlight = &frame.selection;
    view->currentPathLabel = &frame.folder.GetSceneObject();
    view->upButton = &frame.up.GetSceneObject();
    view->nothing = &frame.nothing;
    // Up and Close share the footer: Up spans x -460 to -40 and Close 40 to 460. Close calls the
    // view on the panel, which is added above.
    auto& close = Tinted(AddButton(panel.GetTransform(), "Close", "", kWhite, {250.0f, -800.0f}, {420.0f, 150.0f}, panel,
                                   FileBrowserView::kFullTypeName, "CloseFileBrowser"),
                         kWhite);
    Localized(ButtonLabel(close), "FileBrowser/Close");
    // The button is white, so its label is set to the dark ink colour to be readable.
    ButtonLabel(close).color = kInk;
    return *view;
}

// The reusable browser panel (Rhythm::Browser::Create), over every screen; the game's own is the
// file browser.
void BuildBrowserTemplate(engine::SceneObject& root) {
    MakeMenu(root, 10.0f);
    // The component sits on the root and not on the panel, which is why the root is passed as the
    // Up button's target.
    auto* browser = root.AddComponent<Rhythm::Browser>();
    BrowserFrame frame = AddBrowserFrame(MenuContent(root), &root, Rhythm::Browser::kFullTypeName);
    // This panel shows no folder line, so the label from the shared frame is switched off.
    frame.folder.GetSceneObject().SetActive(false);
    frame.up.GetSceneObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -800.0f});  // alone there
    browser->listItemPrefab = engine::ObjectTemplate{kListItem};
    browser->folderPanel = &frame.list;
    browser->filePanel = &frame.list;
    browser->upButton = &frame.up.GetSceneObject();
    browser->nothing = &frame.nothing;
    browser->scrollRect = ScrollViewOf(frame);
    browser->selectionHighlight = &frame.selection;
}

// The phone's music library, played on this system by the file browser as its picker: it opens over
// the preloader, as the phone's own picker does, and exports into the documents folder.
FileBrowserView& BuildMusicLibrary() {
    engine::World::Current().CreateObject("iOSMusic").AddComponent<iOSMusic>();
    engine::SceneObject& picker = MakeMenuObject("Music Library Picker", 9.0f);
    FileBrowserView& browser = BuildFileBrowser(MenuContent(picker));
    // The documents folder is worked out from the data path and may be missing. In that case the
    // error is logged, no library is installed, and the browser is still built and returned so
    // that the caller can wire it as usual.
    const std::string& dataPath = engine::Application::PersistentDataPath();
    if (const auto documents = iOSMusic::DocumentsFolder(dataPath)) {
        auto& native = engine::native::NativeServices::Current();
        // The library works through the browser built above and gets the native services'
        // dispatcher along with the folder it exports to.
        native.SetMusicLibrary(
            std::make_shared<Scripts::MusicMode::BrowserMusicLibrary>(&browser, *documents, native.Dispatcher()));
    } else {
        engine::Log::Error("[MX] - [MusicMode] - No documents folder beside the data folder " + dataPath);
    }
    return browser;
}

}  // namespace

// The entry for the UI module. Its name is what other code must use to open the menu, and its view
// type is the one BuildMusicModeScreens adds to the menu object.
QV::Modules::UI::MenuContainer MusicModeMenuEntry() {
    QV::Modules::UI::MenuContainer entry;
    entry.Name = "MusicModeMenu";
    entry.MenuView = QV::Core::QVScriptAsset(MusicModeMenuView::kFullTypeName);
    entry.ShowTime = 0.25f;
    entry.HideTime = 0.2f;
    return entry;
}

void BuildMusicModeScreens(bool debug) {
    engine::World& world = engine::World::Current();
    // The templates come first, so the names handed to the views below already have builders
    // behind them.
    RegisterTemplates(world);
    world.Templates().Register(Rhythm::Browser::kTemplateName, BuildBrowserTemplate);

    engine::SceneObject& driver = world.CreateObject("Music Mode");
    // The song has a group of its own: a music-mode run mutes the playlists, not the song.
    driver.AddComponent<engine::AudioSource>()->SetOutputAudioMixerGroup(engine::AudioMixerGroup{"MusicMode"});
    // The audio source, this component and the mode's view share one object, which is also the
    // target of the Add Song button.
    driver.AddComponent<Rhythm::Velunor>();
    auto* musicMode = driver.AddComponent<MusicModeView>();
    musicMode->IsDebug = debug;

    engine::SceneObject& menu = MakeMenuObject("Music Mode Menu", 4.0f);
    engine::Transform& content = MenuContent(menu);
    auto* view = menu.AddComponent<MusicModeMenuView>();
    AddPanel(content, "Backdrop", "", kBackdrop, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    // Added right after the backdrop and before the title and the button: its strips cover y 580
    // to 960 and -960 to -580, and would hide anything there that was created earlier.
    view->TracksContent = &AddList(content, {0.0f, 0.0f}, {980.0f, 1160.0f});
    view->TrackEmptyContainer = engine::ObjectTemplate{kTrackRow};
    Localized(Text(content, "Title", "", 104, {0.0f, 800.0f}, {1000.0f, 150.0f}, kWhite), "MusicMode/Title").bold = true;
    Localized(Text(content, "Subtitle", "", 44, {0.0f, 690.0f}, {1000.0f, 70.0f}, kMuted), "MusicMode/Subtitle");
    // Spans y -845 to -675, within the footer strip, so rows scrolled past the list's lower edge
    // never show around it.
    auto& add = Tinted(AddButton(content, "Add Song", "", kAccent, {0.0f, -760.0f}, {640.0f, 170.0f}, driver,
                                 MusicModeView::kFullTypeName, "LoadNewTrack"),
                       kAccent);
    Localized(ButtonLabel(add), "MusicMode/AddSong");
    ButtonLabel(add).color = kInk;

    // Decided once, while the scene is built. The same flag tells the mode which way to load songs
    // and selects which browser is built, so the two can't disagree.
    const bool musicLibrary = engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer;
    musicMode->UseMusicLibrary = musicLibrary;
    // Away from the iPhone the browser goes into the menu's own content, as its last child, so
    // that its full-screen panel lies over the title, the list and the Add Song button.
    FileBrowserView& browser = musicLibrary ? BuildMusicLibrary() : BuildFileBrowser(content);
    // The menu's view and the mode share this one browser.
    view->fileBrowser = &browser;
    musicMode->FileBrowser = &browser;
    // Switching the mode on the game-over screen clears the song.
    for (auto* gameOver : world.FindObjectsOfType<Scripts::UI::GameOverMenuView>()) gameOver->musicModeView = musicMode;
}

}  // namespace MX::Scene
