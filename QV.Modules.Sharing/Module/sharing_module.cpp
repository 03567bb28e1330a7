/*
 * Reads the sharing asset and its share entries from JSON, builds the store links from the ids it
 * read and picks the sharing model. The links are put together anew on each call, so they follow
 * the current field values.
 */
#include "QV.Modules.Sharing/Module/sharing_module.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Core/Values/json_fields.h"
#include "QV.Modules.Sharing/Model/default_sharing_model.h"

namespace QV::Modules::Sharing {

std::shared_ptr<ISharingModel> SharingModule::GetModel() const {
    return QV::Core::QVModulesUtils::ChooseModel<ISharingModel, DefaultSharingModel>(
        modelsContainers, QV::Core::UnnamedModelRule::UseDefaultModel, "Sharing");
}

std::string SharingModule::SharingIOSURL() const {
    // Both parts are needed: an id of 42 without a host gives an empty string, not half a link.
    if (iOSStoreHost.empty() || iOSRateUsID.empty()) return {};
    return "https://" + iOSStoreHost + "/app/id" + iOSRateUsID + "?mt=8";
}

// An empty id leaves just the prefix, so this result is never empty, unlike the iOS one.
std::string SharingModule::SharingAndroidURL() const { return "market://details?id=" + AndroidRateUsID; }

// Converts one element of the module's Sharing list: the common container members first, then the
// entry's own ids.
void from_json(const nlohmann::ordered_json& json, ShareContainer& entry) {
    QV::Core::ReadContainerBase(json, entry);
    QV::Core::ReadField(json, "SharingIDs", entry.SharingIDs);
}

void from_json(const nlohmann::ordered_json& json, SharingModule& module) {
    QV::Core::ReadField(json, "ExternalRateUsURL", module.ExternalRateUsURL);
    QV::Core::ReadField(json, "AndroidRateUsID", module.AndroidRateUsID);
    QV::Core::ReadField(json, "iOSRateUsID", module.iOSRateUsID);
    QV::Core::ReadField(json, "iOSStoreHost", module.iOSStoreHost);
    QV::Core::ReadField(json, "Sharing", module.Sharing);
    QV::Core::ReadField(json, "modelsContainers", module.modelsContainers);
}

}  // namespace QV::Modules::Sharing
