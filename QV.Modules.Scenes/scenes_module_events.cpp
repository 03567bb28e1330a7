/*
 * Offers scene loading and unloading as named actions. The constructor registers lambdas that read
 * ScenesCommand when they run, so Inject may come after construction but must come before the
 * first action.
 */
#include "QV.Modules.Scenes/scenes_module_events.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"
#include "engine/di/container.h"

namespace QV::Modules::Scenes {

void from_json(const nlohmann::ordered_json& json, ScenesModuleEventParameters& parameters) {
    QV::Core::ReadField(json, "Scene", parameters.Scene);
}

ScenesModuleEvents::ScenesModuleEvents() {
    // The returned handle is dropped, so the action shows no progress; the routine holds its own
    // shared reference and carries on.
    AddAction<ScenesModuleEventParameters>("Load Scene",
                                           [this](const ScenesModuleEventParameters& p) { ScenesCommand->LoadScene(p.Scene); });
    AddAction<ScenesModuleEventParameters>("Unload Scene",
                                           [this](const ScenesModuleEventParameters& p) { ScenesCommand->UnloadScene(p.Scene); });
}

void ScenesModuleEvents::Inject(engine::Injector& injector) { injector.Member(ScenesCommand); }

}  // namespace QV::Modules::Scenes
