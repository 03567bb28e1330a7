#pragma once
// The resources module's asset: its per-platform model entries. The module has no controller.

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Modules.Resources/resources_model.h"

namespace QV::Modules::Resources {

struct ResourcesModule : QV::Core::QVModuleBase, QV::Core::IQVModelsInfo<IResourcesModel> {
    std::vector<QV::Core::QVModelContainer> modelsContainers;

    const std::vector<QV::Core::QVModelContainer>& ModelsContainers() const override { return modelsContainers; }
    // A new model of the first entry fitting the running platform; DefaultResourcesModel when
    // no entry fits or the fitting one names no type.
    std::shared_ptr<IResourcesModel> GetModel() const override;
};

void from_json(const nlohmann::ordered_json& json, ResourcesModule& module);

}  // namespace QV::Modules::Resources
