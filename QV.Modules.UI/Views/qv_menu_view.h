#pragma once
// Base of every menu screen: an object with its own canvas (through its own camera), canvas
// group and raycaster. It registers with the UI service, learns its key from the asset entry
// that names its exact class, starts visible only when it is the initialization menu, and
// turns the service's menu events for its own key into the hooks below. The service drives
// its visibility only through the switches.

#include <memory>
#include <string>

#include "QV.Core/Views/qv_view.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class Camera;
class CanvasGroup;
class GraphicRaycaster;
class RectTransform;
}  // namespace engine

namespace QV::Modules::UI {

class QVMenuView : public QV::Core::QVView {
public:
    // Empty until initialized, and for a class without an entry.
    const QVMenu& Menu() const { return menu_; }
    engine::CanvasGroup* CanvasGroup() const;
    engine::RectTransform* RectTransform() const;
    // The world camera of the object's canvas.
    engine::Camera* Camera() const;
    engine::GraphicRaycaster* Raycaster() const;
    // Looked up on every call; nullptr when the object has none.
    engine::Animator* Animator() const;
    std::string ToString() const { return menu_.Name(); }

    // Alpha 1 or 0 with interactable and blocksRaycasts, the camera and the raycaster together.
    void SwitchMenuState(bool isActive);
    void ChangeUIState(bool state);
    void ChangeCameraState(bool state);
    void ChangeRaycastState(bool state);

    void Inject(engine::Injector& injector) override;

protected:
    virtual void InitializeMenu() {}
    virtual void OnMenuShow() {}
    virtual void OnMenuShown() {}
    virtual void OnMenuClose() {}
    virtual void OnMenuClosed() {}
    virtual void OnMenuHide() {}
    virtual void OnMenuHided() {}

    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<IUICommand> UICommand;
    std::shared_ptr<IUIData> UIData;
    std::shared_ptr<IUIListener> UIListener;

private:
    void InternalInitializeMenu();

    std::shared_ptr<IUIHelper> uiHelper_;
    QVMenu menu_;
    std::shared_ptr<UIModule> module_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::GraphicRaycaster> raycaster_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::Ref<engine::RectTransform> rectTransform_;
};

}  // namespace QV::Modules::UI
