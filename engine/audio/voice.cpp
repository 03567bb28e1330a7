/*
 * Moves a fractional position through a clip and adds interpolated samples to the mixer's block,
 * one output frame at a time. Render and Advance both let StartIfDue turn a scheduled voice into a
 * playing one, then take the rate from Step and leave looping and ending to Move, so mixed and
 * silent runs share these rules. appliedLevel_ carries the level from block to block; a negative
 * value means there is none to ramp from.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Non-finite settings count as 0, so a bad value silences or halts a voice instead of corrupting it.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

}  // namespace

void Voice::SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    Stop();
}

// State, level and scheduled start stay as they are, so a playing voice goes on without a break in
// its ramp.
void Voice::ReplaceClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    if (!clip_)
        Stop();  // it could not be decoded
    else if (position_ >= static_cast<double>(clip_->Samples()))
        position_ = 0;
}

void Voice::Play() {
    if (!clip_) return;
    // Only a stopped voice keeps its position, which SetPosition may have chosen.
    if (state_ != State::Stopped) position_ = 0;
    state_ = State::Playing;
    reachedEnd_ = false;
    // Makes the next block begin at its own level instead of ramping from that of an earlier play.
    appliedLevel_ = -1;
}

void Voice::PlayAt(std::int64_t dspFrame) {
    if (!clip_) return;
    if (state_ != State::Stopped) position_ = 0;
    startFrame_ = dspFrame;
    state_ = State::Scheduled;
    reachedEnd_ = false;
    appliedLevel_ = -1;
}

void Voice::Stop() {
    state_ = State::Stopped;
    position_ = 0;
    reachedEnd_ = false;
}

void Voice::Pause() {
    // A scheduled voice is not affected and still starts at its time.
    if (state_ == State::Playing) state_ = State::Paused;
}

void Voice::UnPause() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void Voice::SetPosition(double frames) {
    const double length = clip_ ? static_cast<double>(clip_->Samples()) : 0.0;
    // Both comparisons fail for NaN, so it becomes 0 as well, as does every position without a
    // clip.
    position_ = frames >= 0 && frames < length ? frames : 0.0;
}

void Voice::SetVolume(float volume) { volume_ = std::clamp(Finite(volume), 0.0f, 1.0f); }

void Voice::SetPitch(float pitch) { pitch_ = std::max(Finite(pitch), 0.0f); }

double Voice::Step(int outputRate) const {
    // A 44100 Hz clip at pitch 2 moves 1.8375 frames per output frame at 48000 Hz.
    return static_cast<double>(pitch_) * clip_->Frequency() / static_cast<double>(outputRate);
}

void Voice::AddFrame(float* out, int channels, float level) const {
    const int width = clip_->Channels();
    const auto first = static_cast<std::int64_t>(position_);
    clip_->MarkPlayed(first);
    std::int64_t next = first + 1;
    // The last frame blends into the first when looping, else into silence (-1).
    if (next >= clip_->Samples()) next = loop_ ? 0 : -1;
    const auto t = static_cast<float>(position_ - static_cast<double>(first));
    for (int c = 0; c < channels; ++c) {
        // Output channels past the clip's fold onto its last one.
        const int channel = std::min(c, width - 1);
        const float from = clip_->Sample(first, channel);
        const float to = next < 0 ? 0.0f : clip_->Sample(next, channel);
        // At position 10.25 between samples 0.4 and 0.8 this adds level times 0.5.
        out[c] += level * (from + (to - from) * t);
    }
}

void Voice::Move(double frames) {
    position_ += frames;
    const auto length = static_cast<double>(clip_->Samples());
    if (position_ < length) return;
    if (loop_ && length > 0) {
        // Keeps the overshoot, even across several loops: position 2300.5 in 1000 frames becomes
        // 300.5.
        position_ = std::fmod(position_, length);
        return;
    }
    // An empty clip ends here even when looping, as there is no length to wrap by.
    state_ = State::Stopped;
    position_ = 0;
    reachedEnd_ = true;
}

double Voice::StartIfDue(double from, double end) {
    if (state_ != State::Scheduled) return from;
    const auto start = static_cast<double>(startFrame_);
    // A start exactly at the end belongs to the next block: the 512 frames from 1024 leave a start
    // at 1536 scheduled. One already past begins at `from`.
    if (start >= end) return end;
    state_ = State::Playing;
    return std::max(start, from);
}

void Voice::Render(std::span<float> out, int channels, int outputRate, std::int64_t dspFrame, float gain) {
    const auto frames = static_cast<std::int64_t>(out.size()) / channels;
    // Turned into an offset within the block: a start at 1100 in a block from 1024 gives 76.
    const auto begin = static_cast<std::int64_t>(
        StartIfDue(static_cast<double>(dspFrame), static_cast<double>(dspFrame + frames)) -
        static_cast<double>(dspFrame));
    if (state_ != State::Playing) return;
    if (clip_->Samples() == 0) {
        Move(0);
        return;
    }
    const double step = Step(outputRate);
    const float target = volume_ * gain;
    // A voice that starts in this block starts at its level: a ramp from silence would blunt its attack.
    const float from = appliedLevel_ < 0 || begin > 0 ? target : appliedLevel_;
    const auto span = static_cast<float>(std::max<std::int64_t>(frames - begin, 1));
    // Move may stop the voice mid-block; the remaining frames then keep what other voices added.
    for (std::int64_t i = begin; i < frames && state_ == State::Playing; ++i) {
        // The + 1 lets the last frame reach the target: 0.2 to 1.0 over four frames gives 0.4,
        // 0.6, 0.8, 1.0.
        const float level = from + (target - from) * (static_cast<float>(i - begin + 1) / span);
        AddFrame(out.data() + i * channels, channels, level);
        Move(step);
    }
    appliedLevel_ = target;
}

void Voice::Advance(double dspFrame, double frames, int outputRate) {
    const double start = StartIfDue(dspFrame, dspFrame + frames);
    if (state_ != State::Playing) return;
    // Only the part after the start counts: 800 frames with a start 300 in move the voice by 500
    // steps.
    Move((dspFrame + frames - start) * Step(outputRate));
}

}  // namespace engine
