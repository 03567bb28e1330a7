#pragma once

#include "game/scripts/Models/Global/device_sharing_model.h"

namespace MX::Scripts::Models::iOS {

// The sharing model a module asset names for the second phone kind (Global::DeviceSharingModel).
class SharingModel_iOS final : public Global::DeviceSharingModel {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.Models.iOS.SharingModel_iOS";
};

}  // namespace MX::Scripts::Models::iOS
