#pragma once
// The sounds module's designer actions: "Play Sound" and "Stop Sound" ({"Sound": key, "Loop": bool})
// and "Switch Snapshot" ({"Snapshot": "SoundMuted", "TransitionDuration": 1}).

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Actions/qv_module_events_base.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"

namespace QV::Modules::Sounds {

struct SoundsModuleEventParameters {
    QVSound Sound;
    bool Loop = false;
};

struct SwitchSnapshotParameters {
    engine::AudioMixerSnapshot Snapshot;
    float TransitionDuration = 0;
};

void from_json(const nlohmann::ordered_json& json, SoundsModuleEventParameters& parameters);
void from_json(const nlohmann::ordered_json& json, SwitchSnapshotParameters& parameters);

class SoundsModuleEvents : public QV::Core::QVModuleEventsBase {
public:
    SoundsModuleEvents();
    void Inject(engine::Injector& injector) override;

    std::shared_ptr<ISoundCommand> SoundsCommand;
};

}  // namespace QV::Modules::Sounds
