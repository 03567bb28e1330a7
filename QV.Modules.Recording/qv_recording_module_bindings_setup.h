#pragma once
// Binds IRecordingData, IRecordingCommand and IRecordingListener to one RecordingController.
// The resources module has a set-up of the same class name; the full names tell them apart.

#include "QV.Core/Setup/qv_bindings_setup.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Recording {

class QVRecordingModuleBindingsSetup : public engine::Reflected, public QV::Core::IQVBindingsSetup {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Recording.QVRecordingModuleBindingsSetup";

    void SetupBindings(engine::Container& container) override;
};

}  // namespace QV::Modules::Recording
