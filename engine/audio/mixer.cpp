/*
 * Sums the voices into output blocks under one mutex and counts output frames as the clock they
 * share. Mix gives each voice the block's first frame number and its gain; Advance makes the same
 * step without samples. In both, the clock moves only after the voices, so a scheduled start is
 * judged against the block it falls in.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Mixer::Mixer(int outputRate, int outputChannels)
    : outputRate_(std::max(outputRate, 1)), outputChannels_(std::max(outputChannels, 1)) {}

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const auto lock = Lock();
    voices_.push_back(std::move(voice));
}

void Mixer::Remove(const Voice& voice) {
    const auto lock = Lock();
    // Compares addresses, so a voice that is not held changes nothing.
    std::erase_if(voices_, [&](const auto& held) { return held.get() == &voice; });
}

void Mixer::Mix(std::span<float> out) {
    const auto lock = Lock();
    std::fill(out.begin(), out.end(), 0.0f);
    const auto start = static_cast<std::int64_t>(dspFrames_);
    for (const auto& voice : voices_) voice->Render(out, outputChannels_, outputRate_, start, GainOf(*voice));
    // Clipped once, after the last voice: 0.8 + 0.7 - 0.6 comes out as 0.9, where clipping after
    // the second voice would give 0.4.
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
    dspFrames_ += static_cast<double>(out.size() / static_cast<std::size_t>(outputChannels_));
}

float Mixer::GainOf(const Voice& voice) const {
    const int group = voice.Group();
    // A group index past the gains handed over so far falls back to the master gain, like -1.
    if (group >= 0 && static_cast<std::size_t>(group) < groupGains_.size()) return groupGains_[static_cast<std::size_t>(group)];
    return masterGain_;
}

void Mixer::SetGains(float master, std::vector<float> groupGains) {
    {
        const auto lock = Lock();
        masterGain_ = master;
        groupGains_.swap(groupGains);
    }
    // The old gains are freed here, outside the lock.
}

Mixer::VoiceClock Mixer::ClockOf(const Voice& voice) const {
    const auto lock = Lock();
    return VoiceClock{dspFrames_ / outputRate_, voice.Position(), voice.IsPlaying()};
}

void Mixer::Advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    const auto lock = Lock();
    const double frames = seconds * outputRate_;
    for (const auto& voice : voices_) voice->Advance(dspFrames_, frames, outputRate_);
    dspFrames_ += frames;
}

double Mixer::DspTime() const {
    const auto lock = Lock();
    return dspFrames_ / outputRate_;
}

// At 48000 frames a second, 0.5 is frame 24000; rounding keeps a product just below a whole number
// from landing one frame early.
std::int64_t Mixer::FrameAt(double dspTime) const { return std::llround(dspTime * outputRate_); }

}  // namespace engine
