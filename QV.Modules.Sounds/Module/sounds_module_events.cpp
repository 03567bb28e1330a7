/*
 * Parses the parameters of the designer actions and forwards each action to the sounds service.
 * The constructor registers the actions before Inject has supplied the service, so each handler
 * looks at SoundsCommand when it runs and does nothing while it is null.
 */
#include "QV.Modules.Sounds/Module/sounds_module_events.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"
#include "engine/di/container.h"

namespace QV::Modules::Sounds {

void from_json(const nlohmann::ordered_json& json, SoundsModuleEventParameters& parameters) {
    QV::Core::ReadField(json, "Sound", parameters.Sound);
    QV::Core::ReadField(json, "Loop", parameters.Loop);
}

void from_json(const nlohmann::ordered_json& json, SwitchSnapshotParameters& parameters) {
    QV::Core::ReadField(json, "Snapshot", parameters.Snapshot);
    QV::Core::ReadField(json, "TransitionDuration", parameters.TransitionDuration);
}

SoundsModuleEvents::SoundsModuleEvents() {
    using Sound = SoundsModuleEventParameters;
    AddAction<Sound>("Play Sound", [this](const Sound& p) {
        // The returned id is dropped, so a loop started here can't be stopped by id from this
        // class; "Stop Sound" ends it by its sound key.
        if (SoundsCommand) SoundsCommand->PlaySoundClip(p.Sound, p.Loop);
    });
    // Shares the play action's parameter type, but Loop has no effect here.
    AddAction<Sound>("Stop Sound", [this](const Sound& p) {
        if (SoundsCommand) SoundsCommand->StopSounds(p.Sound);
    });
    AddAction<SwitchSnapshotParameters>("Switch Snapshot", [this](const SwitchSnapshotParameters& p) {
        if (SoundsCommand) SoundsCommand->SwitchSnapshot(p.Snapshot, p.TransitionDuration);
    });
}

void SoundsModuleEvents::Inject(engine::Injector& injector) { injector.Member(SoundsCommand); }

}  // namespace QV::Modules::Sounds
