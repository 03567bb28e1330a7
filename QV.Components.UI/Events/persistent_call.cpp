/*
 * Runs one designer-configured call and reads it from JSON. Invoke resolves in steps, target
 * object, registered method, component, then argument, and the first step that fails logs and ends
 * the call. The method entry from BindableMethods supplies both the component lookup and the
 * argument kind that ConvertTo has to reach.
 */
#include "QV.Components.UI/Events/persistent_call.h"

#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Core/Values/json_fields.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace QV::Components::UI {
namespace {

using QV::Core::QVDebug;

engine::SceneObject* FindByPath(const std::string& path) {
    // The empty check also protects parts.front() below, which needs at least one part.
    if (path.empty() || !engine::World::HasCurrent()) return nullptr;
    std::vector<std::string> parts;
    std::stringstream stream(path);
    for (std::string part; std::getline(stream, part, '/');) parts.push_back(part);
    const engine::SceneManager& scenes = engine::World::Current().Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        for (engine::SceneObject* root : scenes.GetSceneAt(i)->RootObjects()) {
            if (root->IsDestroyPending() || root->Name() != parts.front()) continue;
            engine::Transform* found = &root->GetTransform();
            // "Demo/Panel/Toggle" matches a root named Demo, then looks up Panel and Toggle in
            // turn. If a part is missing, the search goes on with the next root, so another root
            // of the same name can still match.
            for (std::size_t p = 1; found && p < parts.size(); ++p) found = found->Find(parts[p]);
            if (found) return &found->Owner();
        }
    }
    return nullptr;
}

// Designer JSON writes 1 for a float argument and 2.0 for an int one; a value of another kind
// does not convert.
bool ConvertTo(std::size_t kind, CallArgument& argument) {
    // Covers the case without an argument too: both sides are then 0.
    if (argument.index() == kind) return true;
    if (kind == ArgumentKind<float>() && std::holds_alternative<int>(argument)) {
        argument = static_cast<float>(std::get<int>(argument));
        return true;
    }
    if (kind == ArgumentKind<int>() && std::holds_alternative<float>(argument)) {
        const float value = std::get<float>(argument);
        // 2.0 becomes 2, while 2.5 is refused rather than rounded.
        if (value != std::trunc(value)) return false;
        argument = static_cast<int>(value);
        return true;
    }
    return false;
}

}  // namespace

void PersistentCall::Invoke(const CallArgument& live) const {
    // A set Target takes precedence. The object found by path is not stored, so the path is
    // searched again on each call.
    engine::SceneObject* target = Target ? Target.Get() : FindByPath(TargetPath);
    if (!target) {
        QVDebug::LogWarningFormat("Event call {0}.{1}: the target {2} is not there", Type, Method, TargetPath);
        return;
    }
    const BindableMethods::Method* method = BindableMethods::Instance().Find(Type, Method);
    if (!method) {
        QVDebug::LogErrorFormat(target, "Event call {0}.{1}: no such bindable method", Type, Method);
        return;
    }
    engine::Component* component = method->find(*target);
    if (!component) {
        QVDebug::LogErrorFormat(target, "Event call {0}.{1}: {2} has no {0}", Type, Method, target->Name());
        return;
    }
    // Void mode leaves this empty, which fits only methods registered without an argument.
    CallArgument argument;
    if (Mode == PersistentCallModes::Fixed) argument = Argument;
    if (Mode == PersistentCallModes::Live) argument = live;
    // Has to pass before the call, since the registered wrapper reads the argument with std::get,
    // which throws on another kind.
    if (!ConvertTo(method->argumentKind, argument)) {
        QVDebug::LogErrorFormat(target, "Event call {0}.{1}: the argument does not fit the method", Type, Method);
        return;
    }
    method->call(*component, argument);
}

void from_json(const nlohmann::ordered_json& json, PersistentCall& call) {
    QV::Core::ReadField(json, "Target", call.TargetPath);
    QV::Core::ReadField(json, "Type", call.Type);
    QV::Core::ReadField(json, "Method", call.Method);
    if (auto it = json.find("Mode"); it != json.end() && it->is_string()) {
        // An unknown mode name becomes Void; a missing or non-text one leaves the mode as it was.
        call.Mode = engine::EnumFromName<PersistentCallModes>(it->get<std::string>()).value_or(PersistentCallModes::Void);
    }
    const auto it = json.find("Argument");
    if (it == json.end()) return;
    // Integers are tested before is_number, which is true for them as well. A null, array or
    // object leaves Argument unchanged.
    if (it->is_boolean()) call.Argument = it->get<bool>();
    else if (it->is_number_integer()) call.Argument = it->get<int>();
    else if (it->is_number()) call.Argument = it->get<float>();
    else if (it->is_string()) call.Argument = it->get<std::string>();
}

}  // namespace QV::Components::UI
