/*
 * Reads the asset's model entries from JSON and later turns them into a model, leaving the
 * platform match to ChooseModel.
 */
#include "QV.Modules.Ads/Module/ads_module.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Core/Values/json_fields.h"
#include "QV.Modules.Ads/Model/default_ads_model.h"

namespace QV::Modules::Ads {

std::shared_ptr<IAdsModel> AdsModule::GetModel() const {
    // UseDefaultModel is the rule that gives a DefaultAdsModel for a fitting entry without a type
    // name.
    return QV::Core::QVModulesUtils::ChooseModel<IAdsModel, DefaultAdsModel>(
        modelsContainers, QV::Core::UnnamedModelRule::UseDefaultModel, "Ads");
}

void from_json(const nlohmann::ordered_json& json, AdsModule& module) {
    QV::Core::ReadField(json, "modelsContainers", module.modelsContainers);
}

}  // namespace QV::Modules::Ads
