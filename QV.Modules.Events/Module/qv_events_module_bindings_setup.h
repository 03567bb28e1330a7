#pragma once
// Binds the event hub: IEventsListener, then IEventsCommand, to one EventsController.

#include "QV.Core/Setup/qv_bindings_setup.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Events {

class QVEventsModuleBindingsSetup : public engine::Reflected, public QV::Core::IQVBindingsSetup {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Events.QVEventsModuleBindingsSetup";

    void SetupBindings(engine::Container& container) override;
};

}  // namespace QV::Modules::Events
