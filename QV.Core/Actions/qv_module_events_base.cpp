#include "QV.Core/Actions/qv_module_events_base.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/types/type_registry.h"

namespace QV::Core {

void QVModuleEventsBase::AddAction(std::string name, std::function<void()> run) {
    actions_.push_back(Action{std::move(name), std::nullopt, {}, [run = std::move(run)](const void*) { run(); }});
}

QVModuleActionTable QVModuleEventsBase::ModuleActions() const {
    QVModuleActionTable table;
    for (const auto& action : actions_) table.emplace_back(action.name, action.parameterType);
    return table;
}

void QVModuleEventsBase::Init(const std::string& action, const std::string& parameters) {
    prepared_ = false;
    parameters_.reset();
    actionNames_.clear();
    for (const auto& entry : actions_) actionNames_.push_back(entry.name);
    const std::string owner = engine::TypeRegistry::Instance().ClassName(*this);
    const Action* found = nullptr;
    for (const auto& entry : actions_) {
        if (entry.name == action) found = &entry;
    }
    if (!found) {
        engine::Log::Error("'" + action + "' is not an action of " + owner);
        return;
    }
    if (found->parse) {
        try {
            const auto json = parameters.empty() ? nlohmann::ordered_json::object() : nlohmann::ordered_json::parse(parameters);
            parameters_ = found->parse(json);
        } catch (const std::exception& error) {
            engine::Log::Error("The parameters of " + owner + " '" + action + "' could not be read: " + error.what());
            return;
        }
    }
    preparedAction_ = action;
    prepared_ = true;
    OnInit(action);
}

void QVModuleEventsBase::InvokeEvent(const std::string& action) {
    if (!prepared_ || action != preparedAction_) return;
    for (size_t i = 0; i < actionNames_.size() && i < actions_.size(); ++i) {
        if (actionNames_[i] == action) {
            actions_[i].run(parameters_.get());
            return;
        }
    }
}

}  // namespace QV::Core
