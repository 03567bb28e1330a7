#pragma once
// The common shape of a module's action class. A subclass declares its actions, in order,
// in its constructor:
//
//   UIModuleEvents() {
//       AddAction<MenuParameters>("Show", [this](const MenuParameters& p) { UICommand->ShowMenu(p.Menu); });
//       AddAction("Save", [this] { SettingsCommand->Save(); });
//   }
//
// Init looks the action up (an unlisted name logs an error and prepares nothing) and fills a
// fresh parameter record from the JSON text through the record's from_json, so members absent
// from the text keep their defaults; malformed JSON logs an error and prepares nothing.
// InvokeEvent runs the action prepared under that name; anything else does nothing.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Actions/qv_module_events.h"
#include "engine/core/reflected.h"
#include "engine/di/injectable.h"

namespace QV::Core {

class QVModuleEventsBase : public engine::Reflected, public engine::Injectable, public IQVModuleEvents {
public:
    void Init(const std::string& action, const std::string& parameters) override;
    QVModuleActionTable ModuleActions() const override;
    void InvokeEvent(const std::string& action) override;

    // The action names kept by the last Init, in table order.
    const std::vector<std::string>& ActionNames() const { return actionNames_; }

protected:
    template <typename Parameters>
    void AddAction(std::string name, std::function<void(const Parameters&)> run) {
        actions_.push_back(Action{std::move(name), std::type_index(typeid(Parameters)),
                                  [](const nlohmann::ordered_json& json) {
                                      auto record = std::make_shared<Parameters>();
                                      from_json(json, *record);
                                      return std::static_pointer_cast<void>(record);
                                  },
                                  [run = std::move(run)](const void* record) { run(*static_cast<const Parameters*>(record)); }});
    }
    void AddAction(std::string name, std::function<void()> run);

    // Extra preparation of a class (e.g. loading its module asset), after the lookup succeeded.
    virtual void OnInit(const std::string& /*action*/) {}

private:
    struct Action {
        std::string name;
        std::optional<std::type_index> parameterType;
        std::function<std::shared_ptr<void>(const nlohmann::ordered_json&)> parse;  // empty: no parameters
        std::function<void(const void*)> run;
    };

    std::vector<Action> actions_;
    std::vector<std::string> actionNames_;
    std::string preparedAction_;
    std::shared_ptr<void> parameters_;
    bool prepared_ = false;
};

}  // namespace QV::Core
