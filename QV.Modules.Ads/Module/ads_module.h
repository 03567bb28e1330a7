#pragma once
// The ads module's asset ("AdsModule" in the resources): its per-platform model entries.

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_module_base.h"
#include "QV.Modules.Ads/Model/i_ads_model.h"

namespace QV::Modules::Ads {

struct AdsModule : QV::Core::QVModuleBase, QV::Core::IQVModelsInfo<IAdsModel> {
    std::vector<QV::Core::QVModelContainer> modelsContainers;

    const std::vector<QV::Core::QVModelContainer>& ModelsContainers() const override { return modelsContainers; }
    // A new model of the first entry fitting the running platform; a new DefaultAdsModel when
    // none fits or that entry names no type. A named type that is no ads model raises std::bad_cast.
    std::shared_ptr<IAdsModel> GetModel() const override;
};

// {"modelsContainers": [...]}; absent members keep their defaults.
void from_json(const nlohmann::ordered_json& json, AdsModule& module);

}  // namespace QV::Modules::Ads
