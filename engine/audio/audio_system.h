#pragma once
// The world's audio (World::Service<AudioSystem>()): the mixer and, where one opens, the output device that
// pulls blocks from it on SDL's audio thread. Without a device (none opens, or SDL's dummy driver, which
// plays nothing) the world runs silent: each frame's Tick moves the mixer on by the unscaled frame time,
// so clips still play, end and keep the DSP clock going in step with the frames. The mix's groups and
// snapshots come from the "AudioMixer" resource (none when it is missing); their transitions move on by
// unscaled frame time, and the gains reach the mixer once per frame.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace engine {

class AudioSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    Mixer& GetMixer() { return *mixer_; }
    // Shared with the sources, which may outlive the service by a moment during teardown.
    const std::shared_ptr<Mixer>& SharedMixer() const { return mixer_; }
    // True when no device plays the output.
    bool IsSilent() const { return device_ == 0; }
    // Seconds of output so far.
    double DspTime() const { return mixer_->DspTime(); }

    AudioMixer& GetAudioMixer() { return audioMixer_; }
    // Without a device, frames stop moving the mixer on: tests then render blocks by hand (Mixer::Mix)
    // and the DSP clock counts exactly the frames they rendered.
    void SetManualClock(bool manual) { manualClock_ = manual; }

private:
    // Opens the default output; returns the reason when it cannot (or should not) be used.
    std::string OpenDevice();

    World& world_;
    std::shared_ptr<Mixer> mixer_;
    std::uint32_t device_ = 0;  // SDL's device id; 0 when silent
    bool sdlAudio_ = false;     // this service initialised SDL's audio subsystem
    World::HookId tick_ = 0;
    World::HookId mixTick_ = 0;
    AudioMixer audioMixer_;
    bool manualClock_ = false;
};

}  // namespace engine
