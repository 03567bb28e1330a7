/*
 * Registers a pop-up with the UI service, finds its key and keeps it hidden until its host shows
 * it. Answers go the other way, from PopUpButtonClick to the command service with the pop-up's key
 * attached.
 */
#include "QV.Modules.UI/Views/qv_pop_up_view.h"

#include "engine/di/container.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace QV::Modules::UI {

engine::CanvasGroup* QVPopUpView::CanvasGroup() {
    // The flag, not the reference, records the lookup, so an object without a canvas group is not
    // searched again. The lookup is lazy because this class caches nothing in Awake.
    if (!canvasGroupTaken_) {
        canvasGroup_ = GetSceneObject().GetComponent<engine::CanvasGroup>();
        canvasGroupTaken_ = true;
    }
    return canvasGroup_.Get();
}

void QVPopUpView::Inject(engine::Injector& injector) {
    QVView::Inject(injector);
    injector.Member(UICommand);
    injector.Member(UIData);
    injector.Member(UILestener);
    injector.Member(uiHelper_);
    injector.PostInject([this] { Initialize(); });
}

void QVPopUpView::Initialize() {
    module_ = UIData->Module();
    uiHelper_->AddPopUp(*this);
    // Hidden even without an entry: a pop-up with no key is never displayed.
    HideCanvasGroup();
    const PopUpContainer* entry = module_ ? module_->FindPopUpByView(*this) : nullptr;
    // Without an entry the key stays the default one, and PopUpButtonClick would report that key.
    if (entry) popUp_ = QVPopUp(entry->Name);
}

void QVPopUpView::OnDestroy() {
    QVView::OnDestroy();
    if (uiHelper_) uiHelper_->RemovePopUp(*this);
}

void QVPopUpView::PopUpButtonClick(PopUpEventTypes popUpEventType) {
    if (UICommand) UICommand->PopUpButtonClick(popUp_, popUpEventType);
}

void QVPopUpView::HideCanvasGroup() {
    if (engine::CanvasGroup* group = CanvasGroup()) {
        group->alpha = 0.0f;
        group->blocksRaycasts = false;
        group->interactable = false;
    }
}

void QVPopUpView::ShowCanvasGroup() {
    if (engine::CanvasGroup* group = CanvasGroup()) {
        group->alpha = 1.0f;
        group->blocksRaycasts = true;
        group->interactable = true;
    }
}

}  // namespace QV::Modules::UI
