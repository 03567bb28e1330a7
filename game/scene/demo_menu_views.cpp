/*
 * Attaches the actions of the demo menus when each menu is initialised: opening another menu,
 * closing itself or moving to the next language. The views hold references to buttons the scene
 * builder made, and reach other menus by name through UICommand.
 */
#include "game/scene/demo_menu_views.h"

#include <algorithm>

#include "engine/localization/localization.h"
#include "engine/types/type_registry.h"
#include "game/scene/demo_controls_views.h"

namespace MX::Scene {
namespace {

using QV::Modules::UI::QVMenu;

// Replaces whatever action the button had, so a button holds one action at a time. A reference
// that isn't set is passed over.
void OnClick(const engine::Ref<DemoButton>& button, std::function<void()> action) {
    if (button) button->onClick = std::move(action);
}

// The language after the current one, in name order, round to the first.
void SwitchToNextLanguage() {
    engine::Localization& localization = engine::Localization::Instance();
    const auto languages = localization.Languages();
    if (languages.empty()) return;
    auto it = std::find(languages.begin(), languages.end(), localization.CurrentLanguage());
    // The test for end() must come first, because std::next on end() is undefined. With languages
    // A, B and C, B leads to C and C leads to A; a current language that isn't listed also leads
    // to A.
    const bool last = it == languages.end() || std::next(it) == languages.end();
    localization.SetLanguage(last ? languages.front() : *std::next(it));
}

}  // namespace

void DemoMainMenuView::InitializeMenu() {
    // Hides the main menu behind the game placeholder, whereas Settings below is added on top and
    // leaves it showing.
    OnClick(play, [this] { UICommand->ShowAdditiveHidePreviousMenu(QVMenu(kDemoGameMenu), false); });
    OnClick(settings, [this] { UICommand->ShowAdditiveMenu(QVMenu(kDemoSettingsMenu), false); });
}

void DemoGameMenuView::InitializeMenu() {
    OnClick(back, [this] { UICommand->CloseMenu(Menu(), false); });
}

void DemoSettingsMenuView::InitializeMenu() {
    OnClick(language, [] { SwitchToNextLanguage(); });
    OnClick(close, [this] { UICommand->CloseMenu(Menu(), false); });
}

void RegisterDemoMenuTypes(engine::TypeRegistry& registry) {
    const std::string module = "MX.Scene";
    registry.Register<DemoMainMenuView>(module, DemoMainMenuView::kFullTypeName);
    registry.Register<DemoGameMenuView>(module, DemoGameMenuView::kFullTypeName);
    registry.Register<DemoSettingsMenuView>(module, DemoSettingsMenuView::kFullTypeName);
    // Callers need just this one function: it brings in the types and bound methods of the
    // Controls and pop-up menus as well.
    RegisterDemoControlsTypes(registry);
}

}  // namespace MX::Scene
