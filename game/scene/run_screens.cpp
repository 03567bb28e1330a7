#include "game/scene/run_screens.h"

#include <tuple>

#include "QV.Components.UI/Buttons/qv_button.h"
#include "QV.Components.UI/Toggles/qv_toggle.h"
#include "engine/render/camera.h"
#include "engine/render/particle_component.h"
#include "engine/render/render_texture.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "QV.Modules.UI/Views/qv_pop_up_view.h"
#include "game/scene/ui_builder.h"
#include "game/scripts/Colors/color_set.h"
#include "game/scripts/UI/Gift/gift_menu_view.h"
#include "game/scripts/UI/Gift/gift_timer_view.h"
#include "game/scripts/UI/PopUps/exit_dialog_pop_up_view.h"
#include "game/scripts/UI/PopUps/message_pop_up_view.h"
#include "game/scripts/UI/PopUps/pop_ups_menu_view.h"
#include "game/scripts/UI/Settings/language_switch.h"
#include "game/scripts/UI/Settings/localization_button.h"
#include "game/scripts/UI/Settings/menu_colors_view.h"
#include "game/scripts/UI/Settings/settings_menu_view.h"
#include "game/scripts/UI/Sharing/sharing_view.h"
#include "game/scripts/UI/game_over_menu_view.h"

namespace MX::Scene {
namespace {

using QV::Components::UI::PersistentCall;
using QV::Components::UI::PersistentCallModes;
using QV::Components::UI::QVToggle;
using QV::Modules::UI::MenuContainer;
using QV::Modules::UI::PopUpContainer;
using QV::Modules::UI::QVMenu;
using Scripts::Colors::ColorSet;
using Scripts::Colors::ColorTypes;
namespace Views = Scripts::UI;

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kMuted{1.0f, 1.0f, 1.0f, 0.75f};
constexpr engine::Color kGlass{1.0f, 1.0f, 1.0f, 0.14f};
constexpr engine::Color kInk{0.09f, 0.09f, 0.11f, 1.0f};
constexpr engine::Color kSlate{0.35f, 0.37f, 0.45f, 1.0f};
constexpr engine::Vector2 kWideButton{640.0f, 170.0f};
constexpr engine::Vector2 kSmallButton{380.0f, 130.0f};
constexpr int kSmallButtonFont = 48;
constexpr engine::Vector2 kGameServicesButton{410.0f, 120.0f};
constexpr int kGameServicesFont = 44;  // "Achievements" fits its button with a margin
constexpr int kPopUpTitleFont = 68;
// The share layout's particles draw only through the share camera.
constexpr int kShareLayer = Scripts::Constants::Layers::Integer::Water;
// The gift's swirl, which only its own camera shows.
constexpr int kSwirlLayer = kEffectsOverMenusLayer;
constexpr int kShareWidth = 1080;
constexpr int kShareHeight = 1920;
// The screens' particles keep generators of their own, so the run's random draws stay the same
// with or without them.
constexpr std::uint64_t kShareParticlesSeed = 0x5A4E;
constexpr std::uint64_t kGiftParticlesSeed = 0x61F7;

// A button that keeps its own colour, tinted from it while hovered or pressed.
QV::Components::UI::QVButton& Button(engine::Transform& parent, const std::string& name, const std::string& term,
                                     engine::Color color, engine::Vector2 position, engine::Vector2 size,
                                     engine::SceneObject& target, const char* type, const char* method) {
    return Tinted(AddButton(parent, name, term, color, position, size, target, type, method), color);
}

// A button in a theme colour, which its colour set paints: the tints multiply that colour, so the
// button comes back to the theme's colour after a press, whatever the colour is by then.
QV::Components::UI::QVButton& ThemeTinted(QV::Components::UI::QVButton& button) {
    button.Transition = QV::Components::UI::QVButtonTransitions::ColorTint;
    button.blendColors = true;
    button.SetNormalColor(kWhite);
    button.SetHighlitedColor({0.9f, 0.9f, 0.9f, 1.0f});
    button.SetPressedColor({0.7f, 0.7f, 0.7f, 1.0f});
    return button;
}

engine::Image& ImageOf(engine::RectTransform& rect) { return *rect.GetSceneObject().GetComponent<engine::Image>(); }

// A group object that the views switch on and off as one.
engine::SceneObject& Group(engine::Transform& parent, const std::string& name) {
    return AddElement(parent, name, {0.0f, 0.0f}, {1080.0f, 1920.0f}).GetSceneObject();
}

PersistentCall Call(engine::SceneObject& target, const char* type, const char* method, PersistentCallModes mode) {
    PersistentCall call;
    call.Target = &target;
    call.Type = type;
    call.Method = method;
    call.Mode = mode;
    return call;
}

PopUpContainer PopUpEntry(const char* name, const char* view) {
    PopUpContainer entry;
    entry.Name = name;
    entry.PopUpView = QV::Core::QVScriptAsset(view);
    return entry;
}

// A card is a button of its own: a tap runs its action.
template <typename Card>
Card& AddCard(engine::Transform& content, const std::string& name, const std::string& term) {
    // Clear of the best line above it and of the gift row below.
    constexpr engine::Vector2 kCardSize{900.0f, 170.0f};
    engine::SceneObject& object = AddElement(content, name, {0.0f, -258.0f}, kCardSize).GetSceneObject();
    object.AddComponent<engine::CanvasGroup>();
    auto* card = object.AddComponent<Card>();
    auto& button = Button(object.GetTransform(), "Button", term, kGlass, {0.0f, 0.0f}, kCardSize, object,
                          Card::kFullTypeName, "Action");
    ButtonLabel(button).fontSize = 46;
    return *card;
}

// The layout the share camera draws, far off the menus' canvases.
Views::ScreenshotCameraView& BuildSharing() {
    engine::SceneObject& layout = MakeMenuObject("Sharing Layout", -10.0f);
    layout.GetTransform().SetPosition({0.0f, 5000.0f, 0.0f});
    engine::Transform& content = MenuContent(layout);
    auto* sharing = layout.AddComponent<Views::SharingView>();
    // No backdrop panel: the camera clears to the backdrop colour and the particles, drawn
    // before the canvas, show beneath the texts.
    AddLabel(content, "Title", "Share/Title", 80, {0.0f, 260.0f}, {1000.0f, 140.0f}).color = kMuted;
    engine::Label& record = AddLabel(content, "Record", "", 260, {0.0f, 20.0f}, {1000.0f, 320.0f}, "0.0");
    record.bold = true;
    sharing->RecordText = &Painted(record, ColorTypes::Player);
    AddLabel(content, "Logo", "", 90, {0.0f, -280.0f}, {1000.0f, 140.0f}, "ZARVO").bold = true;
    auto& emitter = AddCanvasEffect(layout, "Particles", {0.0f, 20.0f}, kShareLayer, kShareParticlesSeed);
    emitter.settings.emissionRate = 60.0f;
    emitter.settings.startSpeed = 3.0f;
    emitter.settings.emissionRadius = 2.0f;
    sharing->Particles = &Painted(emitter, ColorTypes::Player).GetSceneObject();

    engine::SceneObject& cameraObject = layout.GetTransform().Find("[CAMERA] Sharing Layout")->Owner();
    auto* camera = cameraObject.GetComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.07f, 0.08f, 0.12f, 1.0f};
    camera->cullingMask = Scripts::Constants::Layers::MaskOf(kUILayer) | Scripts::Constants::Layers::MaskOf(kShareLayer);
    camera->SetEnabled(false);
    auto* shot = cameraObject.AddComponent<Views::ScreenshotCameraView>();
    shot->renderTexture = std::make_shared<engine::RenderTexture>(kShareWidth, kShareHeight);
    return *shot;
}

void BuildGameOverMenu() {
    engine::SceneObject& menu = MakeMenuObject("Game Over Menu", 2.0f);
    engine::Transform& content = MenuContent(menu);
    auto* view = menu.AddComponent<Views::GameOverMenuView>();
    // Dark enough that the white texts and the score in the player's colour read over the day
    // theme's light field too.
    AddPanel(content, "Shade", "", {0.0f, 0.0f, 0.0f, 0.82f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});

    // The mode marks: a dot for endless, a note for music mode.
    auto& dot = ImageOf(AddPanel(content, "Endless Mark", "Circle", kWhite, {0.0f, 640.0f}, {150.0f, 150.0f}));
    view->normalSprite = &Painted(dot, ColorTypes::Player).GetSceneObject();
    engine::Label& note = AddLabel(content, "Music Mark", "", 170, {0.0f, 640.0f}, {300.0f, 220.0f}, "\xE2\x99\xAA");
    view->musicSprite = &Painted(note, ColorTypes::Player).GetSceneObject();

    engine::SceneObject& endless = Group(content, "Endless Headers");
    AddLabel(endless.GetTransform(), "Score Header", "GameOver/Score", 64, {0.0f, 420.0f}, {900.0f, 100.0f}).color = kMuted;
    AddLabel(endless.GetTransform(), "Best Header", "GameOver/Best", 56, {0.0f, 60.0f}, {900.0f, 90.0f}).color = kMuted;
    view->currentScoreHeader = &endless;
    engine::SceneObject& music = Group(content, "Music Headers");
    // The header names the song shown under it, where endless shows its best; the endless best
    // stays in a small line below, clear of the card.
    AddLabel(music.GetTransform(), "Track Header", "GameOver/Track", 56, {0.0f, 60.0f}, {900.0f, 90.0f}).color = kMuted;
    engine::Label& bestLine = AddLabel(music.GetTransform(), "Best Line", "", 40, {0.0f, -128.0f}, {900.0f, 46.0f});
    bestLine.color = kMuted;
    view->bestLine = &bestLine;
    view->musicTrackHeader = &music;

    engine::Label& score = AddLabel(content, "Score", "", 220, {0.0f, 260.0f}, {1000.0f, 260.0f}, "0.0");
    score.bold = true;
    view->currentScore = &Painted(score, ColorTypes::Player);
    engine::Label& best = AddLabel(content, "Best", "", 96, {0.0f, -40.0f}, {1000.0f, 130.0f}, "0.0");
    best.bold = true;
    best.richText = false;  // it shows the song's title in music mode
    view->bestScore = &best;

    view->cardViews.push_back(&AddCard<Views::RateUsCardView>(content, "Rate Card", "GameOver/RateCard"));
    view->cardViews.push_back(&AddCard<Views::X2CardView>(content, "X2 Card", "GameOver/X2Card"));

    // The gift row: its box, then the words from the left and the time to the right.
    constexpr engine::Vector2 kGiftRow{800.0f, 120.0f};
    engine::SceneObject& giftObject = AddElement(content, "Gift Timer", {0.0f, -425.0f}, kGiftRow).GetSceneObject();
    auto* timer = giftObject.AddComponent<Views::GiftTimerView>();
    engine::Transform& gift = Button(giftObject.GetTransform(), "Take", "", {1.0f, 1.0f, 1.0f, 0.06f}, {0.0f, 0.0f},
                                     kGiftRow, giftObject, Views::GiftTimerView::kFullTypeName, "TakeGift")
                                  .GetTransform();
    auto& box = ImageOf(AddPanel(gift, "Gift", "RoundedBox", kWhite, {-330.0f, 0.0f}, {80.0f, 80.0f}));
    timer->giftImage = &Painted(box, ColorTypes::Enemy);
    engine::Label& next = AddLabel(gift, "Next Gift", "GameOver/NextGift", 44, {-90.0f, 0.0f}, {350.0f, 100.0f});
    next.alignment = engine::TextAnchor::MiddleLeft;
    next.color = kMuted;
    engine::Label& time = AddLabel(gift, "Time", "", 52, {230.0f, 0.0f}, {280.0f, 100.0f});
    time.alignment = engine::TextAnchor::MiddleRight;
    time.bold = true;
    timer->giftTimeDateText = &time;

    auto& play = ThemeTinted(AddButton(content, "Play", "Menu/Play", kWhite, {0.0f, -580.0f}, kWideButton, menu,
                                       Views::GameOverMenuView::kFullTypeName, "PlayButton"));
    Painted(*play.GetSceneObject().GetComponent<engine::Image>(), ColorTypes::Player);
    ButtonLabel(play).color = kInk;
    auto& mode = Button(content, "Switch Mode", "", kGlass, {-250.0f, -745.0f}, kSmallButton, menu,
                           Views::GameOverMenuView::kFullTypeName, "SwitchGameMode");
    engine::Transform& modeIcons = mode.GetTransform();
    for (auto [target, name, term] : {std::tuple{&view->musicSmallSprite, "To Music", "GameOver/MusicMode"},
                                      std::tuple{&view->normalSmallSprite, "To Endless", "GameOver/Endless"}}) {
        engine::Label& label = AddLabel(modeIcons, name, term, kSmallButtonFont, {0.0f, 0.0f}, kSmallButton);
        label.bold = true;
        *target = &label.GetSceneObject();
    }
    ButtonLabel(Button(content, "Share", "GameOver/Share", kGlass, {250.0f, -745.0f}, kSmallButton, menu,
                       Views::GameOverMenuView::kFullTypeName, "Share"))
        .fontSize = kSmallButtonFont;
    ButtonLabel(Button(content, "Settings", "Settings/Title", kGlass, {300.0f, 850.0f}, {420.0f, 110.0f}, menu,
                       Views::GameOverMenuView::kFullTypeName, "OpenSettings"))
        .fontSize = kSmallButtonFont;
    view->sharingView = &BuildSharing();
}

void BuildGiftMenu() {
    engine::SceneObject& menu = MakeMenuObject("Gift Menu", 4.0f);
    engine::Transform& content = MenuContent(menu);
    auto* view = menu.AddComponent<Views::GiftMenuView>();
    // Nearly opaque: the gift may come over the game-over menu, whose texts must not show through.
    AddPanel(content, "Shade", "", {0.0f, 0.0f, 0.0f, 0.85f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    AddLabel(content, "Title", "Gift/Title", 96, {0.0f, 520.0f}, {1000.0f, 160.0f}).bold = true;
    // The swirl goes round the gift over the shade: a camera of its own draws it after the canvas.
    auto& effect = AddCanvasEffect(menu, "Swirl", {0.0f, 60.0f}, kSwirlLayer, kGiftParticlesSeed);
    effect.settings.emissionRate = 80.0f;
    effect.settings.emissionRadius = 1.5f;
    effect.settings.lifetime = 2.0f;
    effect.playOnAwake = false;
    view->giftEffect = &Painted(effect, ColorTypes::Player);
    AddLayerCamera(menu, "[CAMERA] Gift Swirl", kSwirlLayer, 4.5f);
    auto& box = ImageOf(AddPanel(content, "Gift", "RoundedBox", kWhite, {0.0f, 60.0f}, {300.0f, 300.0f}));
    Painted(box, ColorTypes::Enemy);
    AddLabel(content, "Hint", "Gift/Open", 60, {0.0f, -300.0f}, {1000.0f, 100.0f}).color = kMuted;
    Button(content, "Open", "", {1.0f, 1.0f, 1.0f, 0.0f}, {0.0f, 60.0f}, {600.0f, 600.0f}, menu,
              Views::GiftMenuView::kFullTypeName, "OpenGift");
}

QVToggle& AddSwitch(engine::Transform& parent, const std::string& name, const char* term, float y,
                    engine::SceneObject& menu, const char* method) {
    AddLabel(parent, name + " Label", term, 64, {-200.0f, y}, {500.0f, 120.0f}).alignment = engine::TextAnchor::MiddleLeft;
    engine::RectTransform& track = AddPanel(parent, name, "RoundedBox", kGlass, {300.0f, y}, {220.0f, 110.0f});
    auto* toggle = track.GetSceneObject().AddComponent<QVToggle>();
    auto& on = ImageOf(AddPanel(track.GetTransform(), "On", "Circle", kWhite, {50.0f, 0.0f}, {90.0f, 90.0f}));
    toggle->OnGraphic = &Painted(on, ColorTypes::Player);
    toggle->OffGraphic = &ImageOf(AddPanel(track.GetTransform(), "Off", "Circle", kMuted, {-50.0f, 0.0f}, {90.0f, 90.0f}));
    toggle->OnSingleSwitchEvent.Calls.push_back(
        Call(menu, Views::SettingsMenuView::kFullTypeName, method, PersistentCallModes::Live));
    return *toggle;
}

QVToggle& AddThemeSwitch(engine::Transform& parent, engine::SceneObject& menu) {
    AddLabel(parent, "Theme Label", "Settings/Theme", 64, {0.0f, 480.0f}, {900.0f, 110.0f}).color = kMuted;
    engine::RectTransform& row = AddPanel(parent, "Theme", "RoundedBox", kGlass, {0.0f, 340.0f}, {840.0f, 130.0f});
    auto* toggle = row.GetSceneObject().AddComponent<QVToggle>();
    toggle->ToggleType = QV::Components::UI::QVToggleTypes::Custom;
    toggle->SwitchToPressedElement = true;
    toggle->SwitchDuration = 0.3f;
    // A tint of the player's colour, under which the chosen option's white label still reads.
    engine::RectTransform& holder = AddPanel(row.GetTransform(), "Holder", "RoundedBox", kWhite.WithAlpha(0.35f),
                                             {-280.0f, 0.0f}, {270.0f, 110.0f});
    Painted(ImageOf(holder), ColorTypes::Player);
    toggle->Holder = &holder;
    const char* terms[] = {"Settings/Night", "Settings/Day", "Settings/Auto"};
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform& element = AddElement(row.GetTransform(), terms[i], {-280.0f + 280.0f * i, 0.0f}, {270.0f, 110.0f});
        engine::Label& label = AddLabel(element.GetTransform(), "Label", terms[i], 52, {0.0f, 0.0f}, {270.0f, 110.0f});
        label.bold = true;
        // The label fills its element and takes the tap that selects it (the toggle finds the
        // element from what the pointer hit); an element without a hit target is never tapped.
        label.raycastTarget = true;
        toggle->ToggleElements.push_back({&element});
    }
    toggle->OnCustomSwitchEvent.Calls.push_back(
        Call(menu, Views::SettingsMenuView::kFullTypeName, "SwitchTheme", PersistentCallModes::Live));
    return *toggle;
}

void AddLanguageButton(engine::Transform& parent, const char* language, const char* shown, float x) {
    engine::RectTransform& rect = AddElement(parent, std::string("Language ") + language, {x, -330.0f}, {360.0f, 150.0f});
    engine::SceneObject& object = rect.GetSceneObject();
    object.AddComponent<Views::LanguageSwitch>()->language = language;
    object.AddComponent<Views::LocalizationButton>();
    // The button reports its clicks to the LocalizationButton, which applies the language.
    // Slate under white: the language not chosen, at half alpha, still reads on the dark sheet.
    engine::RectTransform& button =
        AddPanel(rect.GetTransform(), "Button", "RoundedBox", kSlate, {0.0f, 0.0f}, {360.0f, 150.0f});
    button.GetSceneObject().AddComponent<QV::Components::UI::QVButton>();
    AddLabel(button.GetTransform(), "Label", "", 60, {0.0f, 0.0f}, {360.0f, 150.0f}, shown).bold = true;
}

// The game service's screens: the leaderboards through the service's designer action, the
// achievements through the menu.
engine::SceneObject& AddGameServicesRow(engine::Transform& parent, const std::string& name, engine::SceneObject& menu) {
    engine::RectTransform& row = AddElement(parent, name, {0.0f, -560.0f}, {840.0f, 130.0f});
    auto& leaderboards = AddModuleActionButton(row.GetTransform(), "Leaderboards", "Settings/Leaderboards", kGlass,
                                               {-215.0f, 0.0f}, kGameServicesButton,
                                               "QV.Modules.GameCenter.GameCenterModuleEvents, QV.Modules.GameCenter",
                                               "Show Leaderboards");
    leaderboards.SetNormalColor(kGlass);
    ButtonLabel(leaderboards).fontSize = kGameServicesFont;
    ButtonLabel(Button(row.GetTransform(), "Achievements", "Settings/Achievements", kGlass, {215.0f, 0.0f}, kGameServicesButton,
                       menu, Views::SettingsMenuView::kFullTypeName, "ShowAchievements"))
        .fontSize = kGameServicesFont;
    return row.GetSceneObject();
}

void BuildSettingsMenu(bool developerControls) {
    engine::SceneObject& menu = MakeMenuObject("Settings Menu", 5.0f);
    engine::Transform& content = MenuContent(menu);
    auto* view = menu.AddComponent<Views::SettingsMenuView>();
    // A dark sheet in both themes, so the white labels read by day too.
    AddPanel(content, "Background", "", {0.07f, 0.08f, 0.12f, 0.96f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    auto* colors = menu.AddComponent<Views::MenuColorsView>();
    engine::Label& title = AddLabel(content, "Title", "Settings/Title", 110, {0.0f, 720.0f}, {1000.0f, 170.0f});
    title.bold = true;
    colors->TextsWithPlayerColor.push_back(&title);
    // The hidden control: the title itself, without a look of its own, visits the maker's page.
    auto& maker = Button(content, "Maker Page", "", {1.0f, 1.0f, 1.0f, 0.0f}, {0.0f, 720.0f}, {1000.0f, 170.0f}, menu,
                         Views::SettingsMenuView::kFullTypeName, "Morlith");
    maker.Transition = QV::Components::UI::QVButtonTransitions::None;
    view->themeToggle = &AddThemeSwitch(content, menu);
    view->musicToggle = &AddSwitch(content, "Music", "Settings/Music", 120.0f, menu, "SwitchMusicState");
    view->soundsToggle = &AddSwitch(content, "Sound", "Settings/Sound", -40.0f, menu, "SwitchSoundsState");
    AddLabel(content, "Language Label", "Settings/Language", 64, {0.0f, -190.0f}, {900.0f, 110.0f}).color = kMuted;
    AddLanguageButton(content, "English", "English", -200.0f);
    AddLanguageButton(content, "Deutsch", "Deutsch", 200.0f);
    // Each phone shows its own row; elsewhere the rows stay as built: the desktop's local service
    // answers as the first phone's service does, so that row shows there.
    view->androidObjects.push_back(&AddGameServicesRow(content, "Android Game Services", menu));
    engine::SceneObject& iOSRow = AddGameServicesRow(content, "iOS Game Services", menu);
    iOSRow.SetActive(false);
    view->iOSObjects.push_back(&iOSRow);
    if (developerControls) {
        ButtonLabel(Button(content, "Test Ads", "Settings/TestAds", kGlass, {0.0f, -740.0f}, kGameServicesButton, menu,
                           Views::SettingsMenuView::kFullTypeName, "TestAds"))
            .fontSize = kGameServicesFont;
    }
}

// A quiet answer under a pop-up's main button, in the style of the revive offer's "no": it
// reports the answer, which hides the pop-up.
void AddAnswer(engine::SceneObject& popUp, const char* name, const char* term, QV::Modules::UI::PopUpEventTypes answer,
               float y) {
    auto& button = AddButton(popUp.GetTransform(), name, term, kGlass, {0.0f, y}, {520.0f, 120.0f}, popUp,
                             QV::Modules::UI::QVPopUpView::kFullTypeName, "PopUpButtonClick");
    button.Transition = QV::Components::UI::QVButtonTransitions::None;
    PersistentCall& call = button.Events.front().EngineEvent.Calls.front();
    call.Mode = PersistentCallModes::Fixed;
    call.Argument = static_cast<int>(answer);
    ButtonLabel(button).color = kMuted;
}

void BuildPopUps() {
    engine::SceneObject& host = MakeMenuObject("Pop Ups Menu", 8.0f);
    engine::Transform& content = MenuContent(host);
    host.AddComponent<Views::PopUpsMenuView>();
    AddPanel(content, "Shade", "", {0.0f, 0.0f, 0.0f, 0.6f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    auto popUp = [&](const std::string& name) -> engine::SceneObject& {
        engine::RectTransform& panel = AddPanel(content, name, "RoundedBox", {0.11f, 0.12f, 0.16f, 1.0f}, {0.0f, 0.0f},
                                                {900.0f, 700.0f});
        panel.GetSceneObject().AddComponent<engine::CanvasGroup>();
        return panel.GetSceneObject();
    };
    engine::SceneObject& exit = popUp("Exit Pop Up");
    exit.AddComponent<Views::ExitDialogPopUpView>();
    AddLabel(exit.GetTransform(), "Title", "PopUp/ExitTitle", kPopUpTitleFont, {0.0f, 190.0f}, {840.0f, 140.0f}).bold = true;
    ButtonLabel(Button(exit.GetTransform(), "Exit", "PopUp/Exit", kWhite, {0.0f, -20.0f}, kWideButton, exit,
              Views::ExitDialogPopUpView::kFullTypeName, "Exit")).color = kInk;
    AddAnswer(exit, "Stay", "PopUp/Stay", QV::Modules::UI::PopUpEventTypes::No, -210.0f);
    engine::SceneObject& rate = popUp("Rate Pop Up");
    rate.AddComponent<Views::RateUsPopUpView>();
    AddLabel(rate.GetTransform(), "Title", "PopUp/RateTitle", kPopUpTitleFont, {0.0f, 230.0f}, {840.0f, 130.0f}).bold = true;
    AddLabel(rate.GetTransform(), "Body", "PopUp/RateBody", 50, {0.0f, 120.0f}, {840.0f, 100.0f}).color = kMuted;
    ButtonLabel(Button(rate.GetTransform(), "Rate", "PopUp/Rate", kWhite, {0.0f, -50.0f}, kWideButton, host,
              Views::PopUpsMenuView::kFullTypeName, "RateUs")).color = kInk;
    AddAnswer(rate, "Later", "PopUp/Later", QV::Modules::UI::PopUpEventTypes::Later, -230.0f);
    engine::SceneObject& preloader = popUp("Preloader Pop Up");
    preloader.AddComponent<Views::PreloaderView>();
    AddLabel(preloader.GetTransform(), "Text", "PopUp/Loading", 64, {0.0f, 0.0f}, {840.0f, 140.0f});
    engine::SceneObject& message = popUp("Message Pop Up");
    auto* messageView = message.AddComponent<Views::MessagePopUpView>();
    engine::Label& title = AddLabel(message.GetTransform(), "Title", "", 54, {0.0f, 235.0f}, {860.0f, 110.0f});
    title.bold = true;
    messageView->TitleText = &title;
    engine::Label& body = AddLabel(message.GetTransform(), "Body", "", 48, {0.0f, 25.0f}, {800.0f, 280.0f});
    body.color = kMuted;
    messageView->BodyText = &body;
    auto& ok = Button(message.GetTransform(), "Ok", "PopUp/Ok", kWhite, {0.0f, -230.0f}, kWideButton, message,
                      Views::MessagePopUpView::kFullTypeName, "Ok");
    ButtonLabel(ok).color = kInk;
}

}  // namespace

void AddRunScreenEntries(QV::Modules::UI::UIModule& module) {
    module.PopUpMenu = QVMenu("PopUpsMenu");
    module.Menus.push_back(MenuEntry("SettingsMenu", Views::SettingsMenuView::kFullTypeName, 0.3f, 0.3f));
    module.Menus.push_back(MenuEntry("GiftMenu", Views::GiftMenuView::kFullTypeName, 0.3f, 0.3f));
    module.Menus.push_back(MenuEntry("PopUpsMenu", Views::PopUpsMenuView::kFullTypeName, 0.2f, 0.2f));
    module.PopUps = {PopUpEntry("ExitPopUp", Views::ExitDialogPopUpView::kFullTypeName),
                     PopUpEntry("RateUsPopUp", Views::RateUsPopUpView::kFullTypeName),
                     PopUpEntry("PreloaderPopUp", Views::PreloaderView::kFullTypeName),
                     PopUpEntry("MessagePopUp", Views::MessagePopUpView::kFullTypeName)};
}

void BuildRunScreens(bool developerControls) {
    BuildGameOverMenu();
    BuildGiftMenu();
    BuildSettingsMenu(developerControls);
    BuildPopUps();
}

}  // namespace MX::Scene
