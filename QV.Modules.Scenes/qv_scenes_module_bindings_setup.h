#pragma once
// Binds IScenesData, IScenesCommand and IScenesListener to one ScenesController.

#include "QV.Core/Setup/qv_bindings_setup.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Scenes {

class QVScenesModuleBindingsSetup : public engine::Reflected, public QV::Core::IQVBindingsSetup {
public:
    void SetupBindings(engine::Container& container) override;
};

}  // namespace QV::Modules::Scenes
