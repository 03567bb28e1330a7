#pragma once
// The demo menus of the "Main" scene, until the game's screens replace them: the main menu
// (Play opens the game placeholder over it, hiding it; Settings opens the settings panel on
// top), the game placeholder (Back) and the settings panel (language switch, Close).

#include "QV.Modules.UI/Views/qv_menu_view.h"
#include "engine/scene/object.h"
#include "game/scene/demo_button.h"

namespace engine {
class TypeRegistry;
}

namespace MX::Scene {

inline constexpr const char* kDemoMainMenu = "Main";
inline constexpr const char* kDemoGameMenu = "Game";
inline constexpr const char* kDemoSettingsMenu = "Settings";

class DemoMainMenuView : public QV::Modules::UI::QVMenuView {
public:
    static constexpr const char* kFullTypeName = "MX.Scene.DemoMainMenuView";
    engine::Ref<DemoButton> play;
    engine::Ref<DemoButton> settings;

protected:
    void InitializeMenu() override;
};

class DemoGameMenuView : public QV::Modules::UI::QVMenuView {
public:
    static constexpr const char* kFullTypeName = "MX.Scene.DemoGameMenuView";
    engine::Ref<DemoButton> back;

protected:
    void InitializeMenu() override;
};

class DemoSettingsMenuView : public QV::Modules::UI::QVMenuView {
public:
    static constexpr const char* kFullTypeName = "MX.Scene.DemoSettingsMenuView";
    engine::Ref<DemoButton> language;
    engine::Ref<DemoButton> close;

protected:
    void InitializeMenu() override;
};

// The demo views' classes, which its UIModule names.
void RegisterDemoMenuTypes(engine::TypeRegistry& registry);

}  // namespace MX::Scene
