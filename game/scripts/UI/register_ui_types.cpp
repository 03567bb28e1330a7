#include "game/scripts/UI/register_ui_types.h"

#include "engine/types/type_registry.h"
#include "game/scripts/UI/game_menu_view.h"
#include "game/scripts/UI/revive_menu_view.h"

namespace MX::Scripts::UI {

void RegisterUITypes(engine::TypeRegistry& registry) {
    registry.Register<GameMenuView>("MX.Scripts", GameMenuView::kFullTypeName);
    registry.Register<ReviveMenuView>("MX.Scripts", ReviveMenuView::kFullTypeName);
}

}  // namespace MX::Scripts::UI
