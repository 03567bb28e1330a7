#include "QV.Core/Actions/qv_module_event.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Reflection/qv_type_utils.h"
#include "QV.Core/Root/qv_context_root.h"
#include "QV.Core/Values/json_fields.h"

namespace QV::Core {

void QVModuleEvent::Invoke() {
    if (const engine::TypeInfo* type = QVTypeUtils::GetTypeDirect(Module)) {
        auto created = type->create();
        modulesEvents = std::dynamic_pointer_cast<IQVModuleEvents>(created);
        if (QVContextRoot* root = QVContextRoot::Instance(); root && modulesEvents) {
            if (auto* injectable = dynamic_cast<engine::Injectable*>(created.get())) root->Container().Inject(*injectable);
        }
        if (modulesEvents && !Action.empty()) modulesEvents->Init(Action, Parameters);
    }
    if (!Action.empty() && modulesEvents) modulesEvents->InvokeEvent(Action);
}

void from_json(const nlohmann::ordered_json& json, QVModuleEvent& record) {
    ReadField(json, "Module", record.Module);
    ReadField(json, "Action", record.Action);
    ReadField(json, "Parameters", record.Parameters);
}

}  // namespace QV::Core
