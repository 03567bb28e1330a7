#pragma once
// Binds IUIData, IUICommand, IUIListener and IUIHelper to one UIController singleton, so that
// views subscribing through IUIListener hear what callers of IUICommand do.

#include "QV.Core/Setup/qv_bindings_setup.h"
#include "engine/core/reflected.h"

namespace QV::Modules::UI {

class QVUIModuleBindingsSetup : public engine::Reflected, public QV::Core::IQVBindingsSetup {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.UI.QVUIModuleBindingsSetup";

    void SetupBindings(engine::Container& container) override;
};

}  // namespace QV::Modules::UI
