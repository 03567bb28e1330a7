/*
 * Plays one track through two identical sources, of which playingAudioSource is the one in use.
 * Both Play overloads end up in StartFades, the immediate one directly and the scheduled one
 * through WaitForStart, and StartFades in turn starts the routine for the closing fade. Pause and
 * Stop share Halt, which cancels those routines before fading, so a late start or end fade cannot
 * touch the volume afterwards.
 */
#include "QV.Modules.Music/Playback/qv_music_model.h"

#include <algorithm>

#include "QV.Modules.Music/Playback/volume_fade.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace QV::Modules::Music {

double DspNow() { return engine::World::Current().Service<engine::AudioSystem>().DspTime(); }

void QVMusicModel::Load(const QVMusicContainer& entry, float baseVolume, const engine::AudioMixerGroup& mixer) {
    name = entry.Name;
    const engine::AudioMixerGroup& group = entry.OverrideMusicMixer && !entry.MixerGroup.IsNone() ? entry.MixerGroup : mixer;
    for (engine::AudioSource** source : {&audioSourceOne, &audioSourceTwo}) {
        *source = GetSceneObject().AddComponent<engine::AudioSource>();
        (*source)->SetClip(entry.Clip);
        (*source)->SetLoop(entry.Loop);
        (*source)->SetVolume(0);
        (*source)->SetPitch(1);
        (*source)->SetOutputAudioMixerGroup(group);
    }
    playingAudioSource = audioSourceOne;
    // A track without a clip has length 0, so its successor is due at once.
    length = entry.Clip ? entry.Clip->LengthSeconds() : 0.0;
    loop = entry.Loop;
    fadeIn = std::max(entry.FadeIn, 0.0f);
    fadeOut = std::max(entry.FadeOut, 0.0f);
    // The mean of both levels, not their product: an entry at 1 with a base of 0.5 plays at 0.75.
    defaultVolume = (entry.Volume + baseVolume) / 2;
    state = QVMusicStates::Stopped;
}

void QVMusicModel::KillFade() {
    fadeTween.Kill(false);
    fadeTween = {};
}

void QVMusicModel::StartFades(double dspNow) {
    KillFade();
    if (fadeIn == 0) {
        playingAudioSource->SetVolume(defaultVolume);
    } else {
        playingAudioSource->SetVolume(0);
        fadeTween = FadeVolume(*playingAudioSource, defaultVolume, fadeIn);
    }
    if (!loop) StartRoutine(WaitThenStop(dspNow));
}

void QVMusicModel::Play() {
    if (state == QVMusicStates::Fading) {
        // Asked to play while it fades out: start again from the top rather than fade to silence.
        KillFade();
        playingAudioSource->Stop();
    } else if (playingAudioSource->IsPlaying()) {
        return;
    }
    // Must precede StartFades, which may start the end-fade routine that this call would otherwise
    // cancel.
    StopAllRoutines();
    StartFades(DspNow());
    playingAudioSource->Play();
    state = QVMusicStates::Playing;
}

void QVMusicModel::Play(double delay, double dspNow) {
    StopAllRoutines();
    // Swaps only when the current source is already sounding; one that merely waits for its time
    // is rescheduled in place.
    if (playingAudioSource->IsPlaying() && !playingAudioSource->IsScheduled()) {
        playingAudioSource = playingAudioSource == audioSourceOne ? audioSourceTwo : audioSourceOne;
    }
    const double start = dspNow + std::max(delay, 0.0);
    // The level it starts at is set now: it sounds before the frame that notices it has started.
    playingAudioSource->SetVolume(fadeIn == 0 ? defaultVolume : 0.0f);
    playingAudioSource->PlayScheduled(start);
    StartRoutine(WaitForStart(start));
    state = QVMusicStates::Playing;
}

engine::Routine QVMusicModel::WaitForStart(double startDsp) {
    engine::WaitUntil started([startDsp] { return DspNow() >= startDsp; });
    co_await started;
    state = QVMusicStates::Playing;
    // Passes the planned start, not the current clock, so a frame that notices the start late does
    // not shift the end fade.
    StartFades(startDsp);
}

engine::Routine QVMusicModel::WaitThenStop(double dspStart) {
    // The fade is capped at the track's length. Started at 100 with length 10, a fade-out of 3
    // begins at 107, and one of 15 begins at 100, never before the start.
    const double fadeStart = dspStart + length - std::min(static_cast<double>(fadeOut), length);
    engine::WaitUntil fadeTime([fadeStart] { return DspNow() >= fadeStart; });
    co_await fadeTime;
    KillFade();
    fadeTween = FadeVolume(*playingAudioSource, 0.0f, fadeOut);
}

void QVMusicModel::Pause() { Halt(false); }

void QVMusicModel::Stop() { Halt(true); }

void QVMusicModel::Halt(bool stop) {
    StopAllRoutines();
    KillFade();
    const QVMusicStates after = stop ? QVMusicStates::Stopped : QVMusicStates::Paused;
    const auto end = [stop](engine::AudioSource& source) {
        source.SetVolume(0);
        if (stop) source.Stop();
        else source.Pause();
    };
    for (engine::AudioSource* source : {audioSourceOne, audioSourceTwo}) {
        if (!source->IsPlaying()) {
            if (source == playingAudioSource) end(*source);
            continue;
        }
        if (source->IsScheduled() || fadeOut == 0) {
            end(*source);  // not sounding yet, or no fade: at once
            continue;
        }
        // The callback may run after a new start has changed the state or swapped the sources, so
        // it sets the final state only if this source is still current and still fading.
        engine::Tween fade = FadeVolume(*source, 0.0f, fadeOut).OnComplete([this, source, end, after] {
            end(*source);
            if (source == playingAudioSource && state == QVMusicStates::Fading) state = after;
        });
        // Only the current source's fade is kept, so KillFade cannot reach the other source's,
        // which runs to its end.
        if (source == playingAudioSource) fadeTween = fade;
    }
    // KillFade emptied fadeTween above, so an active tween here means the loop has just begun a
    // fade on the current source.
    state = fadeTween.IsActive() ? QVMusicStates::Fading : after;
}

}  // namespace QV::Modules::Music
