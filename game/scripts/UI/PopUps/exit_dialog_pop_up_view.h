#pragma once
// Asks before quitting. While shown it listens to the back key, which closes it: it subscribes
// when shown, after the menus below it, and the back key's handlers run in subscription order,
// so a menu below still sees the pop-up's menu open and leaves the back key alone.

#include <memory>

#include "QV.Modules.UI/Views/qv_pop_up_view.h"
#include "engine/core/signal.h"
#include "game/scripts/Input/input_interfaces.h"

namespace MX::Scripts::UI {

class ExitDialogPopUpView final : public QV::Modules::UI::QVPopUpView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.ExitDialogPopUpView";

    // Bound to the exit button: quits the application.
    void Exit();

    void OnPopUpShow(const std::string& title, const std::string& body) override;
    void OnPopUpHide() override;
    void Inject(engine::Injector& in) override;

private:
    std::shared_ptr<Input::IInputListener> inputListener;
    engine::Connection backConnection_;
};

// Pop-ups whose content and buttons are all scene data.
class RateUsPopUpView final : public QV::Modules::UI::QVPopUpView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.RateUsPopUpView";
    void OnPopUpShow(const std::string&, const std::string&) override {}
    void OnPopUpHide() override {}
};

class LoaderPopUpView final : public QV::Modules::UI::QVPopUpView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.LoaderPopUpView";
    void OnPopUpShow(const std::string&, const std::string&) override {}
    void OnPopUpHide() override {}
};

class PreloaderView final : public QV::Modules::UI::QVPopUpView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.PreloaderView";
    void OnPopUpShow(const std::string&, const std::string&) override {}
    void OnPopUpHide() override {}
};

}  // namespace MX::Scripts::UI
