#pragma once
// Adds every playing voice into interleaved float output and keeps the DSP clock: output frames produced
// so far. It knows nothing of a device: SDL's audio callback asks it for blocks, a silent run moves it on
// by frame time, and tests call it with exact frame counts. Safe to use from the main and the audio thread.
// Each voice is scaled by the gain of its mixer group (AudioMixer hands the gains over), or by the master
// volume when it has none; a change of gain or volume ramps across one block, so fades do not click.
// Mixing allocates nothing.

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/voice.h"

namespace engine {

class Mixer {
public:
    Mixer(int outputRate, int outputChannels);

    int OutputRate() const { return outputRate_; }
    int OutputChannels() const { return outputChannels_; }

    // Held around every change or read of a voice the mixer plays; Mix, Advance and the calls below take
    // it themselves, so do not call them while holding it.
    [[nodiscard]] std::unique_lock<std::mutex> Lock() const { return std::unique_lock(mutex_); }

    void Add(std::shared_ptr<Voice> voice);
    void Remove(const Voice& voice);

    // Overwrites out (a whole number of frames of OutputChannels samples) with the sum of the voices,
    // clipped to [-1, 1], and advances the clock by those frames.
    void Mix(std::span<float> out);
    // Without output: moves every voice and the clock on by seconds.
    void Advance(double seconds);

    // Linear gains by group index (see AudioMixer) and of voices without a group.
    void SetGains(float master, std::vector<float> groupGains);

    // Seconds of output so far.
    double DspTime() const;
    // What the main thread needs to schedule after a voice, read under one lock so that the clock and
    // the position belong to the same mixed block: the end of the voice's clip is at dspTime +
    // (clip length - position) / rate.
    struct VoiceClock {
        double dspTime = 0;
        double position = 0;  // sample frames of the clip
        bool playing = false;
    };
    VoiceClock ClockOf(const Voice& voice) const;
    // The output frame at a DSP time, for sample-exact scheduled starts.
    std::int64_t FrameAt(double dspTime) const;

private:
    float GainOf(const Voice& voice) const;

    const int outputRate_;
    const int outputChannels_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
    std::vector<float> groupGains_;
    float masterGain_ = 1.0f;
    double dspFrames_ = 0;  // whole while a device mixes; fractional only in silent runs
};

}  // namespace engine
