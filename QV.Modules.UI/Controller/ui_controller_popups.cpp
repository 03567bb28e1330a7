// The pop-up operations of UIController. Pop-ups live in the module's pop-up menu, opened
// additively while one is shown. The game shows one pop-up at a time: showing another first
// announces the one on screen as hidden, and hiding names the pop-up that actually leaves.

#include <stdexcept>

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Modules.UI/Controller/view_table.h"
#include "QV.Modules.UI/Controller/ui_controller.h"
#include "QV.Modules.UI/Views/qv_pop_up_view.h"

namespace QV::Modules::UI {

using QV::Core::QVDebug;

void UIController::ShowPopUp(const QVPopUp& popUp, bool force, const std::string& title, const std::string& body) {
    if (popUp.IsNone() || currentPopUp_ == popUp) return;
    QVDebug::LogFormat("[QV] - [UI] - Show Pop Up: {0}", popUp.Name());
    AnnouncePopUpsHidden();
    isShowingPopUp_ = true;
    currentPopUp_ = popUp;
    ShowAdditiveMenu(module_->PopUpMenu, force);
    onPopUpShow_.Emit(popUp, title, body);
}

void UIController::HidePopUp(const QVPopUp& popUp, bool force) {
    if (popUp.IsNone()) return;
    QVDebug::LogFormat("[QV] - [UI] - Hide Pop Up: {0}", popUp.Name());
    // Another pop-up (or none) is on screen: closing the pop-up menu now would take it away unannounced.
    if (currentPopUp_ != popUp) return;
    onPopUpHide_.Emit(popUp);
    CloseMenu(module_->PopUpMenu, force);
    isShowingPopUp_ = false;
    currentPopUp_.reset();
}

void UIController::PopUpButtonClick(const QVPopUp& popUp, PopUpEventTypes popUpEventType) {
    onPopUpButtonClick_.Emit(popUp, popUpEventType);
    HidePopUp(popUp, false);
}

void UIController::PopUpButtonClick(PopUpEventTypes popUpEventType) {
    PopUpButtonClick(currentPopUp_.value_or(QVPopUp()), popUpEventType);
}

void UIController::AnnouncePopUpsHidden() {
    if (!currentPopUp_) return;
    const QVPopUp hidden = *currentPopUp_;
    currentPopUp_.reset();
    isShowingPopUp_ = false;
    QVDebug::LogFormat("[QV] - [UI] - Hide Pop Up: {0}", hidden.Name());
    onPopUpHide_.Emit(hidden);
}

void UIController::AddPopUp(QVPopUpView& view) {
    if (const PopUpContainer* entry = module_->FindPopUpByView(view)) RegisterView(popUps_, entry->Name, view, "pop-up");
}

void UIController::RemovePopUp(QVPopUpView& view) { UnregisterView(popUps_, view); }

}  // namespace QV::Modules::UI
