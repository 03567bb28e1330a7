#pragma once
// The scenes module's designer actions: "Load Scene" and "Unload Scene", each with the scene's
// key in its parameters.

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Actions/qv_module_events_base.h"
#include "QV.Modules.Scenes/scenes_interfaces.h"

namespace QV::Modules::Scenes {

struct ScenesModuleEventParameters {
    QVScene Scene;
};

// {"Scene": {"name": ..., "names": [...]}}; an absent key stays none.
void from_json(const nlohmann::ordered_json& json, ScenesModuleEventParameters& parameters);

class ScenesModuleEvents : public QV::Core::QVModuleEventsBase {
public:
    ScenesModuleEvents();
    void Inject(engine::Injector& injector) override;

    std::shared_ptr<IScenesCommand> ScenesCommand;
};

}  // namespace QV::Modules::Scenes
