#pragma once
// The sounds service, made by the container behind ISoundData, ISoundCommand and ISoundListener. When
// it initializes it loads "SoundsModule" and builds "Audio Manager"/"Sounds"/<group>/<sound>, one
// SoundClip view per configured sound with its mixer group resolved (the module's default, replaced by
// the group's and then the sound's override). Each successful play registers its id and closes the
// sound's gate until an unscaled timer of the sound's ActivationDelay reopens it, so a second play
// before that timer runs (even with a delay of 0, within the same frame) is refused. A playback stays
// registered until it is stopped: by id (also the automatic stop at a clip's end), by sound, by group,
// or by the limit's override. Main thread only.

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "engine/di/injectable.h"
#include "engine/scene/object.h"

namespace QV::Modules::Sounds {

class SoundClip;

class SoundController final : public ISoundData, public ISoundCommand, public ISoundListener, public engine::Injectable {
public:
    ~SoundController() override;
    void Inject(engine::Injector& injector) override;

    std::shared_ptr<SoundsModule> Module() const override { return module_; }
    engine::AudioMixerSnapshot EnabledSnapshot() const override { return {}; }
    engine::AudioMixerSnapshot DisabledSnapshot() const override { return {}; }
    bool SoundsArePlaying(const QVSound& sound) const override;
    bool SoundIsPlaying(const PlaybackId& id) const override;

    PlaybackId PlaySoundClip(const QVSound& sound, bool loop) override;
    PlaybackId PlaySoundClipAtPosition(const QVSound& sound, engine::Vector3 position, bool loop) override;
    PlaybackId PlaySoundClipAtPosition(const QVSound& sound, const engine::Transform& transform, bool loop) override;
    void StopSoundsGroup(const QVSoundGroup& group) override;
    void StopSounds(const QVSound& sound) override;
    void StopSoundClip(const PlaybackId& id) override;
    void SwitchSnapshot(const engine::AudioMixerSnapshot& snapshot, float duration) override;

    engine::Signal<bool>& OnSoundStateChanged() override { return onSoundStateChanged_; }

    // The registered playbacks' ids, in registration order.
    std::vector<PlaybackId> Playbacks() const;

private:
    struct Registration {
        PlaybackId id;
        engine::Ref<SoundClip> view;
    };

    void Initialize();
    // The view of (group, sound), or nullptr.
    SoundClip* ViewOf(const std::string& group, const std::string& sound) const;
    // Checks the gate and the limit, plays and registers; `place` moves the view's node first.
    PlaybackId Play(const QVSound& sound, bool loop, const engine::Vector3* place);
    void Unregister(const PlaybackId& id);

    std::shared_ptr<SoundsModule> module_;
    std::vector<engine::Ref<SoundClip>> soundClips;  // configuration order
    std::vector<Registration> playingSoundClips;  // registration order
    std::unordered_map<const SoundClip*, bool> canPlaySoundClipDict;
    engine::Signal<bool> onSoundStateChanged_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // gate timers outliving the service do nothing
};

}  // namespace QV::Modules::Sounds
