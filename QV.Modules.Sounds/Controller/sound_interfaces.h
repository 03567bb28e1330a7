#pragma once
// What the sounds service offers. A play returns the new playback's id, or the empty id when nothing
// was played: a none key, a key of fewer than two parts, a group or sound that is not configured, no
// module asset, the sound's gate still closed by its activation delay, or its playback limit reached
// without override. With override at the limit, the earliest registered playback of the same sound
// name is stopped first. Stops and queries on an empty, stopped or unknown id do nothing / answer false.
// Main thread only.

#include <memory>
#include <string>

#include "QV.Modules.Sounds/Module/sounds_module.h"
#include "QV.Modules.Sounds/Types/playback_id.h"
#include "QV.Modules.Sounds/Types/qv_sound.h"
#include "QV.Modules.Sounds/Types/qv_sound_group.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/signal.h"
#include "engine/core/vector.h"

namespace engine {
class Transform;
}

namespace QV::Modules::Sounds {

class ISoundData {
public:
    virtual ~ISoundData() = default;
    virtual std::shared_ptr<SoundsModule> Module() const = 0;
    // Nothing sets them: always none.
    virtual engine::AudioMixerSnapshot EnabledSnapshot() const = 0;
    virtual engine::AudioMixerSnapshot DisabledSnapshot() const = 0;
    // Whether any sound of the group named by the key's part 0 has a playback that is sounding.
    virtual bool SoundsArePlaying(const QVSound& sound) const = 0;
    // Whether the playback's source is sounding; false for an id that is not registered.
    virtual bool SoundIsPlaying(const PlaybackId& id) const = 0;
};

class ISoundCommand {
public:
    virtual ~ISoundCommand() = default;
    virtual PlaybackId PlaySoundClip(const QVSound& sound, bool loop) = 0;
    // As PlaySoundClip, after moving the sound's node (and so all its sources) to the world position.
    virtual PlaybackId PlaySoundClipAtPosition(const QVSound& sound, engine::Vector3 position, bool loop) = 0;
    virtual PlaybackId PlaySoundClipAtPosition(const QVSound& sound, const engine::Transform& transform, bool loop) = 0;
    // Stops every registered playback of the group named by the key's part 0.
    virtual void StopSoundsGroup(const QVSoundGroup& group) = 0;
    // Stops every registered playback of the sound.
    virtual void StopSounds(const QVSound& sound) = 0;
    virtual void StopSoundClip(const PlaybackId& id) = 0;
    // Moves the audio mixer to the snapshot over `duration` seconds of unscaled time; none does nothing.
    virtual void SwitchSnapshot(const engine::AudioMixerSnapshot& snapshot, float duration) = 0;
};

class ISoundListener {
public:
    virtual ~ISoundListener() = default;
    std::string OnSoundPlay() const { return "OnSoundPlay"; }
    std::string OnSoundStop() const { return "OnSoundStop"; }
    // Never raised.
    virtual engine::Signal<bool>& OnSoundStateChanged() = 0;
};

}  // namespace QV::Modules::Sounds
