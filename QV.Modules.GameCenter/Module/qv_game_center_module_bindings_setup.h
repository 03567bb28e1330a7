#pragma once
// The leaderboard module's binding set-up: IGameCenterData, IGameCenterCommand and
// IGameCenterListener to one GameCenterController.

#include "QV.Core/Setup/qv_bindings_setup.h"
#include "engine/core/reflected.h"

namespace QV::Modules::GameCenter {

class QVGameCenterModuleBindingsSetup final : public engine::Reflected, public QV::Core::IQVBindingsSetup {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.GameCenter.QVGameCenterModuleBindingsSetup";

    void SetupBindings(engine::Container& container) override;
};

}  // namespace QV::Modules::GameCenter
