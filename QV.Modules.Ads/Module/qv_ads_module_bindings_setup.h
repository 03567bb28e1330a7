#pragma once
// The ads module's binding set-up: IAdsData, IAdsCommand and IAdsListener to one AdsController.

#include "QV.Core/Setup/qv_bindings_setup.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Ads {

class QVAdsModuleBindingsSetup final : public engine::Reflected, public QV::Core::IQVBindingsSetup {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Ads.QVAdsModuleBindingsSetup";

    void SetupBindings(engine::Container& container) override;
};

}  // namespace QV::Modules::Ads
