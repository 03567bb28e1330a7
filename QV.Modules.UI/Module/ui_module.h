#pragma once
// The UI module's asset ("UIModule" in the resources): the menus and pop-ups the designer
// lists, the menu shown at start, the menu hosting pop-ups, and how menu cameras are sized.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_module_base.h"
#include "QV.Core/Values/qv_script_asset.h"
#include "QV.Modules.UI/Types/qv_menu.h"
#include "QV.Modules.UI/Types/qv_pop_up.h"
#include "QV.Modules.UI/Types/ui_types.h"
#include "engine/animation/animator.h"
#include "engine/core/reflected.h"
#include "engine/core/vector.h"

namespace QV::Modules::UI {

struct MenuContainer : QV::Core::QVContainerBase {
    QV::Core::QVScriptAsset MenuView;  // the menu view class serving this entry
    float ShowTime = 0.5f;
    float HideTime = 0.5f;
    bool UseShowAnimation = false;
    bool UseHideAnimation = false;
    std::optional<engine::AnimationClip> ShowAnimationClip;
    std::optional<engine::AnimationClip> HideAnimationClip;

    QVMenu Menu() const { return QVMenu(Name); }
};

struct PopUpContainer : QV::Core::QVContainerBase {
    QV::Core::QVScriptAsset PopUpView;

    QVPopUp PopUp() const { return QVPopUp(Name); }
};

struct UIModule : QV::Core::QVModuleBase {
    QVMenu InitializationMenu;
    QVMenu PopUpMenu;
    float UnitsSize = 19.2f;
    float ScaleFactor = 1.0f;
    UI::Constraint Constraint = UI::Constraint::Landscape;
    engine::Vector2 UIStartPosition;
    engine::Vector2 UIOffset;
    UIPositioningTypes UIPositioningType = UIPositioningTypes::Horizontal;
    std::vector<MenuContainer> Menus;
    std::vector<PopUpContainer> PopUps;

    // The first entry with that name (ordinal), or nullptr.
    const MenuContainer* FindMenu(const std::string& name) const;
    // The first entry whose view class is exactly the object's run-time class, or nullptr.
    const MenuContainer* FindMenuByView(const engine::Reflected& view) const;
    const PopUpContainer* FindPopUpByView(const engine::Reflected& view) const;
};

// Members absent from the JSON keep their defaults.
void from_json(const nlohmann::ordered_json& json, MenuContainer& entry);
void from_json(const nlohmann::ordered_json& json, PopUpContainer& entry);
void from_json(const nlohmann::ordered_json& json, UIModule& module);

}  // namespace QV::Modules::UI
