#pragma once
// A component that plays a clip through the world's mixer: play, stop, pause, volume, pitch (resampled),
// loop, position in sample frames and a start scheduled on the DSP clock. Main thread only; each call
// takes the mixer's lock for the moment it touches the voice.

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/mixer.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
public:
    // Made inside a World, whose AudioSystem it plays through.
    AudioSource();
    ~AudioSource() override;

    // Stops the source and takes the clip (or none); a stand-in still decoding (AudioClip::CreatePending)
    // plays as silence until HandOver gives the decoded clip, and one already handed over is swapped
    // for its decoded clip at once.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // Gives every source that holds standIn the decoded clip, each going on as it plays.
    static void HandOver(const AudioClip& standIn, const std::shared_ptr<const AudioClip>& clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

    // Plays from the position set while stopped (0 after a stop or an end); restarts a playing or paused
    // source from the start. Nothing without a clip.
    void Play();
    // As Play, with the sound beginning exactly at DSP time dspTime (seconds of output, AudioSystem).
    void PlayScheduled(double dspTime);
    void Stop();
    void Pause();
    void UnPause();

    // Playing, or waiting for its scheduled start.
    bool IsPlaying() const;
    // Waiting for its scheduled start: not sounding yet.
    bool IsScheduled() const;
    // True when the source stopped because its clip ran out (not looping), as opposed to a Stop, until
    // the next Play or Stop.
    bool ReachedEnd() const;

    // Playback position in sample frames of the clip; a position outside the clip is taken as 0.
    std::int64_t TimeSamples() const;
    void SetTimeSamples(std::int64_t frames);

    float Volume() const;
    void SetVolume(float volume);  // 0 .. 1
    float Pitch() const;
    void SetPitch(float pitch);  // 1 plays at the clip's own rate; not below 0
    bool Loop() const;
    void SetLoop(bool loop);

    // The mixer group the source plays through; none (or a group the world's mixer lacks) plays on the
    // master volume only.
    const AudioMixerGroup& OutputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(const AudioMixerGroup& group);

    // The DSP clock with this source's position and play state, read together (Mixer::ClockOf).
    Mixer::VoiceClock Clock() const { return mixer_->ClockOf(*voice_); }

private:
    // Runs fn on the voice under the mixer's lock.
    template <typename Fn>
    auto WithVoice(Fn fn) const {
        const auto lock = mixer_->Lock();
        return fn(*voice_);
    }

    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<Voice> voice_;
    std::shared_ptr<const AudioClip> clip_;  // main-thread copy, so reading it takes no lock
    AudioMixerGroup group_;
};

}  // namespace engine
