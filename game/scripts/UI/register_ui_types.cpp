/*
 * Registers the game, revive and game over menus by type name, then binds the revive menu's two
 * button methods and the game over menu's play button in the shared BindableMethods table.
 */
#include "game/scripts/UI/register_ui_types.h"

#include "QV.Components.UI/Events/bindable_methods.h"
#include "engine/types/type_registry.h"
#include "game/scripts/UI/game_over_menu_view.h"
#include "game/scripts/UI/game_menu_view.h"
#include "game/scripts/UI/revive_menu_view.h"

namespace MX::Scripts::UI {

void RegisterUITypes(engine::TypeRegistry& registry) {
    registry.Register<GameMenuView>("MX.Scripts", GameMenuView::kFullTypeName);
    registry.Register<ReviveMenuView>("MX.Scripts", ReviveMenuView::kFullTypeName);
    registry.Register<GameOverMenuView>("MX.Scripts", GameOverMenuView::kFullTypeName);
    auto& methods = QV::Components::UI::BindableMethods::Instance();
    methods.Register<ReviveMenuView>(ReviveMenuView::kFullTypeName, "ContinueGame", &ReviveMenuView::ContinueGame);
    methods.Register<ReviveMenuView>(ReviveMenuView::kFullTypeName, "CloseRevive", &ReviveMenuView::CloseRevive);
    // The game over menu's other button methods are bound in RegisterScreenTypes, so a new one can
    // go in either place but needs only one entry.
    methods.Register<GameOverMenuView>(GameOverMenuView::kFullTypeName, "PlayButton", &GameOverMenuView::PlayButton);
}

}  // namespace MX::Scripts::UI
