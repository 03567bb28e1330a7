#pragma once
// The sharing module's binding set-up: ISharingData, ISharingCommand and ISharingListener to
// one SharingController.

#include "QV.Core/Setup/qv_bindings_setup.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Sharing {

class QVSharingModuleBindingsSetup final : public engine::Reflected, public QV::Core::IQVBindingsSetup {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Sharing.QVSharingModuleBindingsSetup";

    void SetupBindings(engine::Container& container) override;
};

}  // namespace QV::Modules::Sharing
