#pragma once
// The views of the demo's controls: the Controls menu (an on/off toggle, a sliding theme
// selector and buttons with transitions, reporting what they hold in a status line), the
// pop-up host and the question pop-up that offers the Controls menu a moment after start-up.

#include <vector>

#include "QV.Components.UI/Buttons/qv_button.h"
#include "QV.Components.UI/Toggles/qv_toggle.h"
#include "QV.Modules.UI/Views/qv_menu_view.h"
#include "QV.Modules.UI/Views/qv_pop_up_view.h"
#include "QV.Modules.UI/Views/qv_pop_ups_menu_view.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace engine {
class TypeRegistry;
}

namespace MX::Scene {

inline constexpr const char* kDemoControlsMenu = "Controls";
inline constexpr const char* kDemoPopUpsMenu = "PopUps";
inline constexpr const char* kDemoQuestionPopUp = "Try Controls";
// The theme selector's elements, in order.
inline constexpr const char* kDemoThemeTerms[] = {"Controls/Night", "Controls/Day", "Controls/Auto"};

class DemoControlsMenuView : public QV::Modules::UI::QVMenuView {
public:
    static constexpr const char* kFullTypeName = "MX.Scene.DemoControlsMenuView";
    engine::Ref<QV::Components::UI::QVToggle> sound;
    engine::Ref<QV::Components::UI::QVToggle> theme;
    engine::Ref<engine::Label> status;

    // Bound to the toggles' switch events in the scene.
    void ShowSound(bool isOn);
    void ShowTheme(int index);

protected:
    void InitializeMenu() override;

private:
    void ShowStatus();
    bool soundOn_ = true;
    int themeIndex_ = 1;
};

class DemoPopUpsMenuView : public QV::Modules::UI::QVPopUpsMenuView {
public:
    static constexpr const char* kFullTypeName = "MX.Scene.DemoPopUpsMenuView";
};

class DemoQuestionPopUpView : public QV::Modules::UI::QVPopUpView {
public:
    static constexpr const char* kFullTypeName = "MX.Scene.DemoQuestionPopUpView";
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> body;
    engine::Ref<QV::Components::UI::QVButton> yes;
    engine::Ref<QV::Components::UI::QVButton> no;

    void OnPopUpShow(const std::string& titleText, const std::string& bodyText) override;
    void OnPopUpHide() override {}

protected:
    void Init() override;
    void PostInit() override;

private:
    std::vector<engine::Connection> answers_;
};

// The classes the demo's UIModule names and the views' bindable methods.
void RegisterDemoControlsTypes(engine::TypeRegistry& registry);

}  // namespace MX::Scene
