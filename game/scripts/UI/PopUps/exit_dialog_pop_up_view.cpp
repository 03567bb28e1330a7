/*
 * Quits the application from the exit button and hides the pop-up on the back key.
 */
#include "game/scripts/UI/PopUps/exit_dialog_pop_up_view.h"

#include "engine/core/application.h"

namespace MX::Scripts::UI {

void ExitDialogPopUpView::Inject(engine::Injector& in) {
    in.Member(inputListener);
    QVPopUpView::Inject(in);
}

void ExitDialogPopUpView::OnPopUpShow(const std::string&, const std::string&) {
    // Without a listener the pop-up still works through its buttons, only not through the back
    // key.
    if (!inputListener) return;
    backConnection_ = inputListener->OnBack().Connect([this] { UICommand->HidePopUp(PopUp(), false); });
}

void ExitDialogPopUpView::OnPopUpHide() { backConnection_.Disconnect(); }

void ExitDialogPopUpView::Exit() { engine::Application::Quit(); }

}  // namespace MX::Scripts::UI
