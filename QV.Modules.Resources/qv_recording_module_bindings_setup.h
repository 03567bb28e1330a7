#pragma once
// The resources module's binding set-up, which binds nothing: the module offers no service.
// It shares its class name with the recording module's set-up; the full names tell them apart.

#include "QV.Core/Setup/qv_bindings_setup.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Resources {

class QVRecordingModuleBindingsSetup : public engine::Reflected, public QV::Core::IQVBindingsSetup {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Resources.QVRecordingModuleBindingsSetup";

    void SetupBindings(engine::Container& /*container*/) override {}
};

}  // namespace QV::Modules::Resources
