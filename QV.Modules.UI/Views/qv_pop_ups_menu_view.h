#pragma once
// The menu that hosts the pop-up views (the module's PopUpMenu): the service opens it while a
// pop-up is shown, and the host displays only that pop-up among its children. A game derives
// its own host class, named by the pop-up menu's entry.

#include <vector>

#include "QV.Modules.UI/Views/qv_menu_view.h"
#include "QV.Modules.UI/Views/qv_pop_up_view.h"

namespace QV::Modules::UI {

class QVPopUpsMenuView : public QVMenuView {
public:
    // The pop-up views among the active objects below the host when it woke, in hierarchy order.
    const std::vector<engine::Ref<QVPopUpView>>& PopUps() const { return popUps_; }

    void Inject(engine::Injector& injector) override;

protected:
    void Awake() override;

private:
    void InitPopUp();
    void OnPopUpShow(const QVPopUp& popUp, const std::string& title, const std::string& body);
    void OnPopUpHide(const QVPopUp& popUp);
    QVPopUpView* ChildFor(const QVPopUp& popUp) const;

    std::vector<engine::Ref<QVPopUpView>> popUps_;
};

}  // namespace QV::Modules::UI
