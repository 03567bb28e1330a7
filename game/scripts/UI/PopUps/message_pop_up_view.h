#pragma once
// A pop-up that tells the player something went wrong, such as why a song could not be opened:
// the title and the message given to ShowPopUp. Both may carry outside text (file names), so its
// labels show them without markup. Its button and the back key close it.

#include <memory>
#include <string>

#include "QV.Modules.UI/Views/qv_pop_up_view.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/scripts/Input/input_interfaces.h"

namespace MX::Scripts::UI {

class MessagePopUpView final : public QV::Modules::UI::QVPopUpView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.MessagePopUpView";

    engine::Ref<engine::Label> TitleText;
    engine::Ref<engine::Label> BodyText;

    // Bound to the pop-up's button: closes it.
    void Ok();

    void OnPopUpShow(const std::string& title, const std::string& body) override;
    void OnPopUpHide() override;
    void Inject(engine::Injector& in) override;

private:
    std::shared_ptr<Input::IInputListener> inputListener;
    engine::Connection backConnection_;
};

}  // namespace MX::Scripts::UI
