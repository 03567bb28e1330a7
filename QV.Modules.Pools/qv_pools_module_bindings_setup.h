#pragma once
// Binds IPoolsData, IPoolsCommand and IPoolsListener to one PoolsController.

#include "QV.Core/Setup/qv_bindings_setup.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Pools {

class QVPoolsModuleBindingsSetup : public engine::Reflected, public QV::Core::IQVBindingsSetup {
public:
    void SetupBindings(engine::Container& container) override;
};

}  // namespace QV::Modules::Pools
