/*
 * Turns object events into sound commands. FireEvent passes the matching rules to DoAction, which
 * plays or stops through the injected SoundCommand and keeps the loops it started in
 * loopingSounds_, where a later Stop finds them by sound.
 */
#include "game/scripts/Sounds/sound_event.h"

#include <algorithm>

#include "engine/di/injectable.h"

namespace MX::Scripts::Sounds {

void SoundEvent::Inject(engine::Injector& injector) {
    injector.Member(SoundCommand);
    QVView::Inject(injector);
}

void SoundEvent::FireEvent(EventTypes eventType) {
    for (const SoundEventContainer& rule : Events) {
        if (rule.EventType == eventType) DoAction(rule);
    }
}

void SoundEvent::DoAction(const SoundEventContainer& rule) {
    if (!SoundCommand) return;
    const auto sameSound = [&](const auto& loop) { return loop.second.Sound.Equals(rule.Sound); };
    switch (rule.SoundActionTypes) {
        case SoundActionTypes::Play:
            SoundCommand->PlaySoundClip(rule.Sound, false);
            break;
        case SoundActionTypes::PlayLoop:
            // An empty id is not recorded, so a later Stop never picks an entry without a playback
            // id.
            if (const auto id = SoundCommand->PlaySoundClip(rule.Sound, true); !id.IsEmpty()) loopingSounds_.emplace_back(id, rule);
            break;
        case SoundActionTypes::Stop:
            if (const auto it = std::find_if(loopingSounds_.begin(), loopingSounds_.end(), sameSound); it != loopingSounds_.end()) {
                // Copied before the erase, which invalidates the iterator. With loops A, B, A
                // recorded, Stop for A leaves B, A.
                const auto id = it->first;
                loopingSounds_.erase(it);
                SoundCommand->StopSoundClip(id);
            }
            break;
        case SoundActionTypes::StopAll:
            SoundCommand->StopSounds(rule.Sound);
            std::erase_if(loopingSounds_, sameSound);
            break;
        default:
            break;
    }
}

}  // namespace MX::Scripts::Sounds
