/*
 * Reads the module's model entries from JSON and picks among them through the shared ChooseModel,
 * passing the rule that a fitting entry without a type name yields the default model.
 */
#include "QV.Modules.Resources/resources_module.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Core/Values/json_fields.h"

namespace QV::Modules::Resources {

std::shared_ptr<IResourcesModel> ResourcesModule::GetModel() const {
    return QV::Core::QVModulesUtils::ChooseModel<IResourcesModel, DefaultResourcesModel>(
        modelsContainers, QV::Core::UnnamedModelRule::UseDefaultModel, "Resources");
}

void from_json(const nlohmann::ordered_json& json, ResourcesModule& module) {
    QV::Core::ReadField(json, "modelsContainers", module.modelsContainers);
}

}  // namespace QV::Modules::Resources
