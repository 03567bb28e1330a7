#pragma once
// The sharing module's asset ("SharingModule" in the resources): the application's store ids
// for rating links, the configured shares and the per-platform model entries.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_module_base.h"
#include "QV.Modules.Sharing/Containers/share_container.h"
#include "QV.Modules.Sharing/Model/i_sharing_model.h"

namespace QV::Modules::Sharing {

struct SharingModule : QV::Core::QVModuleBase, QV::Core::IQVModelsInfo<ISharingModel> {
    std::string ExternalRateUsURL;  // nothing reads it at run time
    std::string AndroidRateUsID;
    std::string iOSRateUsID;
    // The web host of the iOS store pages ("store.example"); designer data, as the store is.
    std::string iOSStoreHost;
    std::vector<ShareContainer> Sharing;
    std::vector<QV::Core::QVModelContainer> modelsContainers;

    const std::vector<QV::Core::QVModelContainer>& ModelsContainers() const override { return modelsContainers; }
    // A new model of the first entry fitting the running platform; a new DefaultSharingModel
    // when none fits or that entry names no type. A named type that is no sharing model
    // raises std::bad_cast.
    std::shared_ptr<ISharingModel> GetModel() const override;

    // "https://<iOSStoreHost>/app/id<iOSRateUsID>?mt=8"; empty while the host or the id is.
    std::string SharingIOSURL() const;
    // "market://details?id=<AndroidRateUsID>".
    std::string SharingAndroidURL() const;
};

void from_json(const nlohmann::ordered_json& json, SharingModule& module);

}  // namespace QV::Modules::Sharing
