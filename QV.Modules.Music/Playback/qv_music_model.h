#pragma once
// One track of a playlist: its audio source, played at once or at a DSP time, faded in and out with
// volume tweens on unscaled time, and its state. A track played while it fades out starts again from
// the beginning, audibly; a track scheduled again while it still sounds (a playlist that repeats its one
// track) starts on its second source, so the sounding end is not cut.

#include <string>

#include "QV.Modules.Music/Module/music_module.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace QV::Modules::Music {

enum class QVMusicStates { Playing = 0, Delayed = 1, Fading = 2, Paused = 3, Stopped = 4 };

class QVMusicModel : public engine::Component {
public:
    // Makes the two sources on this object: the entry's clip and loop flag, volume 0, and output to the
    // entry's group when it overrides the mixer (and names one), else to `mixer`.
    void Load(const QVMusicContainer& entry, float baseVolume, const engine::AudioMixerGroup& mixer);

    // Now, fading in over the fade-in; a non-looping track also fades out at its end.
    void Play();
    // Sound begins exactly `delay` seconds of DSP time from dspNow; the fade in (and the end fade of a
    // non-looping track) starts once the DSP clock gets there.
    void Play(double delay, double dspNow);
    // Fade out over the fade-out, then pause (stop). A start still waiting for its time is cancelled at once.
    void Pause();
    void Stop();

    engine::AudioSource* AudioSource() const { return playingAudioSource; }
    const std::string& Name() const { return name; }
    QVMusicStates State() const { return state; }
    double Length() const { return length; }
    bool Loop() const { return loop; }

private:
    void Halt(bool stop);
    void StartFades(double dspNow);
    engine::Routine WaitForStart(double startDsp);
    engine::Routine WaitThenStop(double dspStart);
    void KillFade();

    std::string name;
    engine::AudioSource* playingAudioSource = nullptr;
    engine::AudioSource* audioSourceOne = nullptr;
    engine::AudioSource* audioSourceTwo = nullptr;
    double length = 0;
    bool loop = false;
    float fadeIn = 0;
    float fadeOut = 0;
    float defaultVolume = 1;
    engine::Tween fadeTween;
    QVMusicStates state = QVMusicStates::Stopped;
};

// The world's DSP clock in seconds.
double DspNow();

}  // namespace QV::Modules::Music
