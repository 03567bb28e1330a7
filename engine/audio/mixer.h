#pragma once
// Adds every playing voice into interleaved float output and keeps the DSP clock: output frames produced
// so far. It knows nothing of a device: SDL's audio callback asks it for blocks, a silent run moves it on
// by frame time, and tests call it with exact frame counts. Safe to use from the main and the audio thread.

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

    // Seconds of output so far.
    double DspTime() const;
    // The output frame at a DSP time, for sample-exact scheduled starts.
    std::int64_t FrameAt(double dspTime) const;

private:
    const int outputRate_;
    const int outputChannels_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
    double dspFrames_ = 0;  // whole while a device mixes; fractional only in silent runs
};

}  // namespace engine
