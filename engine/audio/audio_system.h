#pragma once
// The world's audio (World::Service<AudioSystem>()): the mixer and, where one opens, the output device that
// pulls blocks from it on SDL's audio thread. Without a device (none opens, or SDL's dummy driver, which
// plays nothing) the world runs silent: each frame's Tick moves the mixer on by the unscaled frame time,
// so clips still play, end and keep the DSP clock going in step with the frames.

#include <cstdint>
#include <memory>
#include <string>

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

private:
    // Opens the default output; returns the reason when it cannot (or should not) be used.
    std::string OpenDevice();

    World& world_;
    std::shared_ptr<Mixer> mixer_;
    std::uint32_t device_ = 0;  // SDL's device id; 0 when silent
    bool sdlAudio_ = false;     // this service initialised SDL's audio subsystem
    World::HookId tick_ = 0;
};

}  // namespace engine
