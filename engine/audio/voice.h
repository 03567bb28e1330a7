#pragma once
// One sound the mixer plays: a clip with its position, volume, pitch, loop flag and play state. A voice
// takes no lock of its own: the Mixer that holds it guards every call with its lock.

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"

namespace engine {

class Voice {
public:
    enum class State { Stopped, Scheduled, Playing, Paused };

    // Stops the voice and takes the clip (or none) from its start.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // Takes a clip in place of a stand-in of its shape, going on where the voice is and as it plays;
    // none stops it.
    void ReplaceClip(std::shared_ptr<const AudioClip> clip);

    // Plays from the position set while stopped (0 after a stop or an end); restarts a playing or paused
    // voice from the start. Nothing without a clip.
    void Play();
    // Like Play, but sound begins exactly at output frame dspFrame of the mixer's clock.
    void PlayAt(std::int64_t dspFrame);
    void Stop();
    void Pause();
    void UnPause();

    State GetState() const { return state_; }
    // Playing, or waiting for a scheduled start.
    bool IsPlaying() const { return state_ == State::Playing || state_ == State::Scheduled; }
    // True when the voice stopped because its clip ran out (not looping), until the next Play or Stop.
    bool ReachedEnd() const { return reachedEnd_; }

    // In sample frames of the clip; a position at or past the end is taken as 0.
    double Position() const { return position_; }
    void SetPosition(double frames);

    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0 .. 1
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);  // rate factor, not below 0
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Index of the mixer group the voice plays through (AudioMixer::GroupIndex), or -1 for none.
    int Group() const { return group_; }
    void SetGroup(int group) { group_ = group; }

    // Adds the voice's sound times its volume and `gain` to a block of out.size() / channels output frames
    // at outputRate, the block's first frame being dspFrame on the mixer's clock; moves the position on.
    // The applied level ramps from the last block's to this one's across the block.
    void Render(std::span<float> out, int channels, int outputRate, std::int64_t dspFrame, float gain = 1.0f);
    // Moves the position on as if the output from dspFrame to dspFrame + frames had played, without sound.
    void Advance(double dspFrame, double frames, int outputRate);

private:
    // Source frames moved per output frame.
    double Step(int outputRate) const;
    // Adds the clip at the current fractional position, linearly interpolated, times level, to one
    // output frame of `channels` samples.
    void AddFrame(float* out, int channels, float level) const;
    void Move(double frames);
    // Starts a scheduled voice whose time falls before `end`; returns the output frame it starts at.
    double StartIfDue(double from, double end);

    std::shared_ptr<const AudioClip> clip_;
    State state_ = State::Stopped;
    double position_ = 0;
    std::int64_t startFrame_ = 0;  // output frame of a scheduled start
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool reachedEnd_ = false;
    int group_ = -1;
    float appliedLevel_ = -1;  // volume x gain at the end of the last block; -1 before the first
};

}  // namespace engine
