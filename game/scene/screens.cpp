/*
 * Builds the game menu and the revive menu as trees of scene objects, and registers a UI module
 * listing the menus if the assets bring none. Each builder makes a menu object, puts the menu's
 * view component on it, fills the content below and hands the view pointers to the parts it works
 * with. Module entries and buttons refer to views by full type name, so those strings tie the
 * module, the screens and the view classes together. The run's other screens come from their own
 * builder, called between the two.
 */
#include "game/scene/screens.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "QV.Components.UI/Buttons/qv_button.h"
#include "QV.Modules.UI/Module/ui_module.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/scene/music_mode_screens.h"
#include "game/scene/run_screens.h"
#include "game/scene/ui_builder.h"
#include "game/scripts/Colors/color_set.h"
#include "game/scripts/UI/game_menu_view.h"
#include "game/scripts/UI/game_over_menu_view.h"
#include "game/scripts/UI/revive_menu_view.h"
#include "game/scripts/UI/text_backing.h"

namespace MX::Scene {
namespace {

using QV::Modules::UI::MenuContainer;
using QV::Modules::UI::QVMenu;
using QV::Modules::UI::UIModule;
using Scripts::Colors::ColorSet;
using Scripts::Colors::ColorTypes;
namespace Views = Scripts::UI;

// The menu names of GameSettingsData.
constexpr const char* kGameMenu = "GameMenu";
constexpr const char* kGameOverMenu = "GameOverMenu";
constexpr const char* kReviveMenu = "ReviveMenu";

constexpr engine::Vector2 kButtonSize{640.0f, 170.0f};
// Dark enough that the muted texts read over the day theme's light field too.
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.75f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kMuted{1.0f, 1.0f, 1.0f, 0.75f};
constexpr engine::Color kInk{0.09f, 0.09f, 0.11f, 1.0f};  // labels on the bright buttons

void RegisterUIModule() {
    if (engine::Resources::LoadJson("UIModule")) return;  // the assets' own module wins
    auto module = std::make_shared<UIModule>();
    // Uses the same constant as the first entry below, so the starting menu and its entry can't
    // drift apart.
    module->InitializationMenu = QVMenu(kGameMenu);
    module->Constraint = QV::Modules::UI::Constraint::Portrait;
    module->Menus = {MenuEntry(kGameMenu, Views::GameMenuView::kFullTypeName, 0.3f, 0.3f),
                     MenuEntry(kGameOverMenu, Views::GameOverMenuView::kFullTypeName, 0.35f, 0.25f),
                     MenuEntry(kReviveMenu, Views::ReviveMenuView::kFullTypeName, 0.25f, 0.2f),
                     MusicModeMenuEntry()};
    // Must follow the assignment to Menus above, which replaces the whole list and would drop
    // entries added earlier.
    AddRunScreenEntries(*module);
    // The name is the one looked up at the top of this function, and the start-up check loads the
    // module by it too.
    engine::Resources::Register<UIModule>("UIModule", module);
}

void BuildGameMenu() {
    engine::SceneObject& menu = MakeMenuObject("Game Menu", 1.0f);
    engine::Transform& content = MenuContent(menu);
    auto* view = menu.AddComponent<Views::GameMenuView>();

    // The two words meet at the seam, right of centre by half the difference of their widths.
    engine::RectTransform& logo = AddElement(content, "Logo", {0.0f, 700.0f}, {1000.0f, 400.0f});
    // The group sits on the parent of both words, so the view can handle the logo as one.
    view->logoCanvas = logo.GetSceneObject().AddComponent<engine::CanvasGroup>();
    // Each word's box is offset by half its width, so the boxes touch here: the first is centred
    // at -230 and spans -530 to 70, the second is centred at 320 and spans 70 to 570. Changing a
    // box's width means changing its offset too.
    constexpr float kSeam = 70.0f;
    engine::Label& first = AddLabel(logo.GetTransform(), "First Word", "", 220, {kSeam - 300.0f, 0.0f}, {600.0f, 320.0f}, "ZAR");
    engine::Label& second = AddLabel(logo.GetTransform(), "Second Word", "", 220, {kSeam + 250.0f, 0.0f}, {500.0f, 320.0f}, "VO");
    // Both words are aligned towards the seam, so they stay together there even when the drawn
    // text is narrower than its box.
    first.alignment = engine::TextAnchor::MiddleRight;
    second.alignment = engine::TextAnchor::MiddleLeft;
    for (engine::Label* word : {&first, &second}) {
        word->bold = true;
        word->outlineWidth = 9.0f;
    }
    view->titleFirstWordText = &first;
    view->titleSecondWordText = &second;

    // The hint sits on a dark plate that fades with it: white on the plate reads by day and by night.
    engine::RectTransform& plate =
        AddPanel(content, "Hint Plate", "RoundedBox", kInk.WithAlpha(0.0f), {0.0f, -760.0f}, {880.0f, 130.0f});
    engine::Label& hint = AddLabel(content, "Hint", "Game/Hint", 58, {0.0f, -760.0f}, {1000.0f, 140.0f});
    hint.bold = true;
    // The plate starts with zero alpha and gets its link to the hint here; without this component
    // nothing in this builder would make it visible.
    auto* backing = plate.GetSceneObject().AddComponent<Views::TextBacking>();
    backing->text = &hint;
    backing->opacity = 0.85f;
    view->instructionsText = &hint;
}

void BuildReviveMenu() {
    engine::SceneObject& menu = MakeMenuObject("Revive Menu", 3.0f);
    engine::Transform& content = MenuContent(menu);
    auto* view = menu.AddComponent<Views::ReviveMenuView>();
    AddPanel(content, "Shade", "", kShade, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    AddLabel(content, "Title", "Revive/Title", 96, {0.0f, 560.0f}, {1000.0f, 160.0f}).bold = true;

    AddPanel(content, "Ring Track", "Ring", {1.0f, 1.0f, 1.0f, 0.18f}, {0.0f, 120.0f}, {520.0f, 520.0f});
    // Has the centre and size of the faint track, so the track shows through wherever the
    // countdown ring isn't filled.
    auto& ring = *AddPanel(content, "Countdown", "Ring", kWhite, {0.0f, 120.0f}, {520.0f, 520.0f})
                      .GetSceneObject()
                      .GetComponent<engine::Image>();
    ring.fillMethod = engine::FillMethod::Radial360;
    ring.fillClockwise = false;
    view->CountdownImage = &Painted(ring, ColorTypes::Player);
    engine::Label& play = AddLabel(content, "Play Sign", "", 150, {20.0f, 120.0f}, {400.0f, 300.0f}, "\xE2\x96\xB6");
    Painted(play, ColorTypes::Player);

    // The view's type and method are given as strings, which the compiler can't check: a renamed
    // ContinueGame or CloseRevive must be changed here too.
    auto& resume = AddButton(content, "Continue", "Revive/Continue", kWhite, {0.0f, -330.0f}, kButtonSize, menu,
                             Views::ReviveMenuView::kFullTypeName, "ContinueGame");
    Painted(*resume.GetSceneObject().GetComponent<engine::Image>(), ColorTypes::Player);
    ButtonLabel(resume).color = kInk;
    auto& close = AddButton(content, "Close", "Revive/Close", {1.0f, 1.0f, 1.0f, 0.14f}, {0.0f, -560.0f},
                            {520.0f, 120.0f}, menu, Views::ReviveMenuView::kFullTypeName, "CloseRevive");
    close.Transition = QV::Components::UI::QVButtonTransitions::None;  // a quiet panel, no tint
    ButtonLabel(close).color = kMuted;
}

}  // namespace

// The developer flag affects only the run screens; the game and revive menus are the same either
// way.
void BuildScreens(bool developerControls) {
    RegisterUIModule();
    BuildGameMenu();
    BuildRunScreens(developerControls);
    BuildReviveMenu();
}

}  // namespace MX::Scene
