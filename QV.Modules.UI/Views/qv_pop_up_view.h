#pragma once
// Base of every pop-up screen: a child of the pop-up menu (QVPopUpsMenuView) with its own
// canvas group. It registers with the UI service, learns its key from the pop-up entry that
// names its exact class and starts hidden; the host shows it and calls its hooks.

#include <memory>
#include <string>

#include "QV.Core/Views/qv_view.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/scene/object.h"

namespace engine {
class CanvasGroup;
}

namespace QV::Modules::UI {

class QVPopUpView : public QV::Core::QVView {
public:
    // The class name its designer-bound answer (PopUpButtonClick) is registered under.
    static constexpr const char* kFullTypeName = "QV.Modules.UI.QVPopUpView";

    // Empty until initialized, and for a class without an entry.
    const QVPopUp& PopUp() const { return popUp_; }
    // The canvas group of its own object, looked up once and kept.
    engine::CanvasGroup* CanvasGroup();

    // Reports the answer for this pop-up, which hides it; the game's pop-up buttons call this
    // (nothing before the view is injected).
    void PopUpButtonClick(PopUpEventTypes popUpEventType);
    // Alpha 0 (1) with interactable and blocksRaycasts off (on).
    void HideCanvasGroup();
    void ShowCanvasGroup();

    // Called by the host with the texts given to ShowPopUp (empty from a designer action).
    virtual void OnPopUpShow(const std::string& title, const std::string& body) = 0;
    virtual void OnPopUpHide() = 0;

    void Inject(engine::Injector& injector) override;

protected:
    void OnDestroy() override;

    std::shared_ptr<IUICommand> UICommand;
    std::shared_ptr<IUIData> UIData;
    std::shared_ptr<IUIListener> UILestener;

private:
    void Initialize();

    std::shared_ptr<IUIHelper> uiHelper_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    bool canvasGroupTaken_ = false;
    std::shared_ptr<UIModule> module_;
    QVPopUp popUp_;
};

}  // namespace QV::Modules::UI
