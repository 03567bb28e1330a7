#pragma once
// Binds ISoundData, ISoundCommand and ISoundListener to one SoundController.

#include "QV.Core/Setup/qv_bindings_setup.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Sounds {

class QVSoundsModuleBindingsSetup : public engine::Reflected, public QV::Core::IQVBindingsSetup {
public:
    void SetupBindings(engine::Container& container) override;
};

}  // namespace QV::Modules::Sounds
