#pragma once
// Binds IQVMusicData, IQVMusicCommand and IQVMusicListener to one QVMusicController, then
// IQVInteractiveMusicData, IQVInteractiveMusicCommand and IQVInteractiveMusicListener to one
// QVInteractiveMusicController.

#include "QV.Core/Setup/qv_bindings_setup.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Music {

class QVMusicModuleBindingsSetup : public engine::Reflected, public QV::Core::IQVBindingsSetup {
public:
    void SetupBindings(engine::Container& container) override;
};

}  // namespace QV::Modules::Music
