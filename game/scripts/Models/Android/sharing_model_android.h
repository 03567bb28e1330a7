#pragma once

#include "game/scripts/Models/Global/device_sharing_model.h"

namespace MX::Scripts::Models::Android {

// The sharing model a module asset names for the first phone kind (Global::DeviceSharingModel).
class SharingModel_Android final : public Global::DeviceSharingModel {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.Models.Android.SharingModel_Android";
};

}  // namespace MX::Scripts::Models::Android
