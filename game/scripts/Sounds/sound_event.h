#pragma once
// Sounds tied to the life of an object, set by designers: each rule names an event (spawned or despawned
// by the pools, something entering or leaving the object's trigger, whatever it is), an action (play
// once, start a loop, stop the earliest loop this component started of that sound, stop every instance
// of the sound) and a sound. Rules run in list order. A pooled object that starts a loop on spawn and
// stops it on despawn holds at most one loop between the two, however often it is reused.

#include <memory>
#include <utility>
#include <vector>

#include "QV.Core/Views/qv_view.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "engine/physics/contact_2d.h"

namespace MX::Scripts::Sounds {

enum class EventTypes { None = 0, OnSpawned = 1, OnDespawned = 2, OnTriggerEnter = 3, OnTriggerExit = 4 };
enum class SoundActionTypes { None = 0, Play = 1, PlayLoop = 2, Stop = 3, StopAll = 4 };

struct SoundEventContainer {
    EventTypes EventType = EventTypes::None;
    Sounds::SoundActionTypes SoundActionTypes = Sounds::SoundActionTypes::None;
    QV::Modules::Sounds::QVSound Sound;
};

class SoundEvent : public QV::Core::QVView, public engine::ContactListener2D {
public:
    std::shared_ptr<QV::Modules::Sounds::ISoundCommand> SoundCommand;
    std::vector<SoundEventContainer> Events;

    void Inject(engine::Injector& injector) override;
    void FireEvent(EventTypes eventType);

    void OnSpawned() override { FireEvent(EventTypes::OnSpawned); }
    void OnDespawned() override { FireEvent(EventTypes::OnDespawned); }
    void OnTriggerEnter2D(const engine::Contact2D&) override { FireEvent(EventTypes::OnTriggerEnter); }
    void OnTriggerExit2D(const engine::Contact2D&) override { FireEvent(EventTypes::OnTriggerExit); }

    // The loops this component started and has not stopped, in start order.
    const std::vector<std::pair<QV::Modules::Sounds::PlaybackId, SoundEventContainer>>& LoopingSounds() const {
        return loopingSounds_;
    }

private:
    void DoAction(const SoundEventContainer& rule);

    std::vector<std::pair<QV::Modules::Sounds::PlaybackId, SoundEventContainer>> loopingSounds_;
};

}  // namespace MX::Scripts::Sounds
