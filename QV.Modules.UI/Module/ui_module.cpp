/*
 * Fills the UI module from JSON and looks up its entries by name or by view class. The from_json
 * overloads write over objects that already hold their defaults, so a missing key leaves its
 * default in place. The lookups scan in list order and return a pointer into the module's own
 * vectors, or nullptr. UIController takes a pop-up view's registration key from the entry found by
 * class.
 */
#include "QV.Modules.UI/Module/ui_module.h"

#include <typeindex>

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"

namespace QV::Modules::UI {
namespace {

using QV::Core::ReadField;

// The script asset names exactly this object's class (a subclass does not match).
bool ServesClass(const QV::Core::QVScriptAsset& asset, const engine::Reflected& view) {
    // An asset that yields no type matches no view; typeid reads the run-time class through the
    // base reference.
    const engine::TypeInfo* type = asset.ScriptType();
    return type && type->type == std::type_index(typeid(view));
}

// The member pointer picks the asset field to compare, so menus and pop-ups share one search.
template <typename Entry>
const Entry* FirstServing(const std::vector<Entry>& entries, QV::Core::QVScriptAsset Entry::*asset,
                          const engine::Reflected& view) {
    for (const Entry& entry : entries) {
        if (ServesClass(entry.*asset, view)) return &entry;
    }
    return nullptr;
}

template <typename Enum>
void ReadEnum(const nlohmann::ordered_json& json, std::string_view key, Enum& value) {
    // Starting from the current value lets an absent key cast back to the same enumerator.
    int stored = static_cast<int>(value);
    ReadField(json, key, stored);
    value = static_cast<Enum>(stored);
}

void ReadVector(const nlohmann::ordered_json& json, std::string_view key, engine::Vector2& value) {
    // Checked first because at() throws on a missing key. Axes are read separately: with only x
    // given, y stays.
    if (!json.is_object() || !json.contains(key)) return;
    const auto& vector = json.at(key);
    ReadField(vector, "x", value.x);
    ReadField(vector, "y", value.y);
}

void ReadClip(const nlohmann::ordered_json& json, std::string_view key, std::optional<engine::AnimationClip>& clip) {
    // A null clip counts as absent, so the optional keeps what it held.
    if (!json.is_object() || !json.contains(key) || json.at(key).is_null()) return;
    clip = json.at(key).get<engine::AnimationClip>();
}

}  // namespace

const MenuContainer* UIModule::FindMenu(const std::string& name) const {
    for (const MenuContainer& entry : Menus) {
        if (entry.Name == name) return &entry;
    }
    return nullptr;
}

const MenuContainer* UIModule::FindMenuByView(const engine::Reflected& view) const {
    return FirstServing(Menus, &MenuContainer::MenuView, view);
}

const PopUpContainer* UIModule::FindPopUpByView(const engine::Reflected& view) const {
    return FirstServing(PopUps, &PopUpContainer::PopUpView, view);
}

void from_json(const nlohmann::ordered_json& json, MenuContainer& entry) {
    QV::Core::ReadContainerBase(json, entry);
    ReadField(json, "MenuView", entry.MenuView);
    // UIController's menu swaps last at least the leaving menu's HideTime: 0.2 here against 0.5
    // there shows over 0.5.
    ReadField(json, "ShowTime", entry.ShowTime);
    ReadField(json, "HideTime", entry.HideTime);
    ReadField(json, "UseShowAnimation", entry.UseShowAnimation);
    ReadField(json, "UseHideAnimation", entry.UseHideAnimation);
    ReadClip(json, "ShowAnimationClip", entry.ShowAnimationClip);
    ReadClip(json, "HideAnimationClip", entry.HideAnimationClip);
}

void from_json(const nlohmann::ordered_json& json, PopUpContainer& entry) {
    QV::Core::ReadContainerBase(json, entry);
    ReadField(json, "PopUpView", entry.PopUpView);
}

void from_json(const nlohmann::ordered_json& json, UIModule& module) {
    ReadField(json, "InitializationMenu", module.InitializationMenu);
    ReadField(json, "PopUpMenu", module.PopUpMenu);
    ReadField(json, "UnitsSize", module.UnitsSize);
    ReadField(json, "ScaleFactor", module.ScaleFactor);
    ReadEnum(json, "Constraint", module.Constraint);
    ReadVector(json, "UIStartPosition", module.UIStartPosition);
    ReadVector(json, "UIOffset", module.UIOffset);
    ReadEnum(json, "UIPositioningType", module.UIPositioningType);
    ReadField(json, "Menus", module.Menus);
    ReadField(json, "PopUps", module.PopUps);
}

}  // namespace QV::Modules::UI
