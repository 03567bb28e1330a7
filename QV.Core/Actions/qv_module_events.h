#pragma once
// Designer-callable module actions: an action class per module lists its actions by name (with
// the record type of each one's parameters) and runs them against the module's command.

#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace QV::Core {

// Action display names with the type of each one's parameter record (nullopt for none),
// in the order the editor shows them.
using QVModuleActionTable = std::vector<std::pair<std::string, std::optional<std::type_index>>>;

class IQVModuleEvents {
public:
    virtual ~IQVModuleEvents() = default;
    // Prepares the action, reading its parameters from the JSON text.
    virtual void Init(const std::string& action, const std::string& parameters) = 0;
    virtual QVModuleActionTable ModuleActions() const = 0;
    // Runs the prepared action.
    virtual void InvokeEvent(const std::string& action) = 0;
};

}  // namespace QV::Core
