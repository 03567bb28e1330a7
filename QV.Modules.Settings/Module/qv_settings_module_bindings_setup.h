#pragma once
// The settings module's binding set-up: ISettingsData and ISettingsCommand to one
// SettingsController singleton, started at once so that every start is counted.

#include "QV.Core/Setup/qv_bindings_setup.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Settings {

class QVSettingsModuleBindingsSetup final : public engine::Reflected, public QV::Core::IQVBindingsSetup {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Settings.QVSettingsModuleBindingsSetup";

    void SetupBindings(engine::Container& container) override;
};

}  // namespace QV::Modules::Settings
