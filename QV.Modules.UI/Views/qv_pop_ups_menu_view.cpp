/*
 * Shows one pop-up at a time among the host's children. Awake collects the child views, injection
 * subscribes to the service's pop-up events, and each event is matched to a child by key.
 */
#include "QV.Modules.UI/Views/qv_pop_ups_menu_view.h"

#include "engine/di/container.h"
#include "engine/scene/scene_object.h"

namespace QV::Modules::UI {

void QVPopUpsMenuView::Awake() {
    // Collected before the base's Awake, so the list is complete for anything that call starts.
    // Pop-ups added later are not picked up.
    popUps_.clear();
    for (QVPopUpView* view : GetSceneObject().GetComponentsInChildren<QVPopUpView>()) popUps_.emplace_back(view);
    QVMenuView::Awake();
}

void QVPopUpsMenuView::Inject(engine::Injector& injector) {
    QVMenuView::Inject(injector);
    injector.PostInject([this] { InitPopUp(); });
}

void QVPopUpsMenuView::InitPopUp() {
    // Listen drops the subscriptions when the host is destroyed.
    Listen(UIListener->OnPopUpShow(),
           [this](const QVPopUp& popUp, const std::string& title, const std::string& body) { OnPopUpShow(popUp, title, body); });
    Listen(UIListener->OnPopUpHide(), [this](const QVPopUp& popUp) { OnPopUpHide(popUp); });
}

// Returns the first match in list order, so of two views with the same key only the earlier one is
// ever used.
QVPopUpView* QVPopUpsMenuView::ChildFor(const QVPopUp& popUp) const {
    for (const auto& view : popUps_) {
        if (view && view->PopUp() == popUp) return view.Get();
    }
    return nullptr;
}

void QVPopUpsMenuView::OnPopUpShow(const QVPopUp& popUp, const std::string& title, const std::string& body) {
    // Every child is hidden first, so a replaced pop-up disappears without its OnPopUpHide being
    // called, and an unknown key leaves none visible.
    for (const auto& view : popUps_) {
        if (view) view->HideCanvasGroup();
    }
    if (QVPopUpView* view = ChildFor(popUp)) {
        view->ShowCanvasGroup();
        view->OnPopUpShow(title, body);
    }
}

void QVPopUpsMenuView::OnPopUpHide(const QVPopUp& popUp) {
    if (QVPopUpView* view = ChildFor(popUp)) {
        view->HideCanvasGroup();
        view->OnPopUpHide();
    }
}

}  // namespace QV::Modules::UI
