/*
 * Hands the store links, settings service and setting keys to RateGame when the rating button is
 * pressed.
 */
#include "game/scripts/UI/PopUps/pop_ups_menu_view.h"

namespace MX::Scripts::UI {

void PopUpsMenuView::Inject(engine::Injector& in) {
    in.Member(settingsCommand);
    in.Member(gameSettings);
    QVPopUpsMenuView::Inject(in);
}

void PopUpsMenuView::RateUs() {
    if (settingsCommand) RateGame(storePages, *settingsCommand, *gameSettings);
}

}  // namespace MX::Scripts::UI
