/*
 * Connects a menu screen to the UI service. Awake caches the components the switches act on, and
 * injection then registers the view, finds its key, sets its starting visibility and subscribes it
 * to the service's events. Each event carries a menu key, and only the view holding that key runs
 * its hook. OnDestroy undoes the registration.
 */
#include "QV.Modules.UI/Views/qv_menu_view.h"

#include "QV.Core/Root/qv_context_root.h"
#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/di/container.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"

namespace QV::Modules::UI {

engine::CanvasGroup* QVMenuView::CanvasGroup() const { return canvasGroup_.Get(); }
engine::RectTransform* QVMenuView::RectTransform() const { return rectTransform_.Get(); }
engine::Camera* QVMenuView::Camera() const { return camera_.Get(); }
engine::GraphicRaycaster* QVMenuView::Raycaster() const { return raycaster_.Get(); }
engine::Animator* QVMenuView::Animator() const { return GetSceneObject().GetComponent<engine::Animator>(); }

void QVMenuView::Awake() {
    engine::SceneObject& object = GetSceneObject();
    rectTransform_ = object.GetComponent<engine::RectTransform>();
    canvasGroup_ = object.GetComponent<engine::CanvasGroup>();
    const engine::Canvas* canvas = object.GetComponent<engine::Canvas>();
    camera_ = canvas ? canvas->WorldCamera() : nullptr;
    raycaster_ = object.GetComponent<engine::GraphicRaycaster>();
    // Runs last, so whatever the base's Awake starts already finds the cached components.
    QVView::Awake();
}

void QVMenuView::Inject(engine::Injector& injector) {
    QVView::Inject(injector);
    injector.Member(UICommand);
    injector.Member(UIData);
    injector.Member(UIListener);
    injector.Member(uiHelper_);
    // Deferred until injection is done, because the initialization uses the members requested
    // above.
    injector.PostInject([this] { InternalInitializeMenu(); });
}

void QVMenuView::InternalInitializeMenu() {
    if (!engine::Application::IsPlaying()) return;
    module_ = UIData->Module();
    // Registered before the entry lookup, so a view whose class has no entry is still known to the
    // helper, though it gets no key, no subscriptions and no InitializeMenu call.
    uiHelper_->AddMenu(*this);
    const MenuContainer* entry = module_ ? module_->FindMenuByView(*this) : nullptr;
    if (!entry) return;
    menu_ = QVMenu(entry->Name);
    if (!QV::Core::QVContextRoot::Instance() || !UIData) return;
    // Sets the state before any subscription exists: visible if this is the initialization menu,
    // hidden otherwise.
    SwitchMenuState(menu_ == module_->InitializationMenu);
    // Wraps a hook in a key filter. The call through a member pointer is still virtual, so the
    // derived class's override runs.
    auto forThisMenu = [this](void (QVMenuView::*hook)()) {
        return [this, hook](const QVMenu& menu) {
            if (menu == menu_) (this->*hook)();
        };
    };
    Listen(UIListener->OnMenuShow(), forThisMenu(&QVMenuView::OnMenuShow));
    Listen(UIListener->OnMenuShown(), forThisMenu(&QVMenuView::OnMenuShown));
    Listen(UIListener->OnMenuClose(), forThisMenu(&QVMenuView::OnMenuClose));
    Listen(UIListener->OnMenuClosed(), forThisMenu(&QVMenuView::OnMenuClosed));
    Listen(UIListener->OnMenuHide(), forThisMenu(&QVMenuView::OnMenuHide));
    Listen(UIListener->OnMenuHided(), forThisMenu(&QVMenuView::OnMenuHided));
    // The derived class's own setup runs with key, state and subscriptions in place, and the
    // helper hears of the loaded menu only afterwards.
    InitializeMenu();
    uiHelper_->menuWasLoaded(*this);
}

void QVMenuView::OnDestroy() {
    // The base drops every subscription made with Listen, so no event reaches a destroyed view.
    QVView::OnDestroy();
    // The helper is null if the view was never injected, and then there is no registration to
    // remove.
    if (uiHelper_) uiHelper_->RemoveMenu(*this);
}

void QVMenuView::SwitchMenuState(bool isActive) {
    ChangeUIState(isActive);
    ChangeCameraState(isActive);
    ChangeRaycastState(isActive);
}

// Transparency alone would leave an invisible menu catching input, so the interaction flags change
// with the alpha.
void QVMenuView::ChangeUIState(bool state) {
    engine::CanvasGroup* group = CanvasGroup();
    if (!group) return;
    group->alpha = state ? 1.0f : 0.0f;
    group->interactable = state;
    group->blocksRaycasts = state;
}

void QVMenuView::ChangeCameraState(bool state) {
    if (engine::Camera* camera = Camera()) camera->SetEnabled(state);
}

void QVMenuView::ChangeRaycastState(bool state) {
    if (engine::GraphicRaycaster* raycaster = Raycaster()) raycaster->SetEnabled(state);
}

}  // namespace QV::Modules::UI
