/*
 * Controls one voice, which is added to the shared mixer when the source is made and removed when
 * it is destroyed. Playback calls and settings reach that voice through WithVoice. Sources whose
 * clip is still decoding are also listed in one set, which SetClip keeps up to date and HandOver
 * goes through when the real clip arrives.
 */
#include "engine/audio/audio_source.h"

#include <cmath>
#include <set>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The sources that hold a stand-in for a clip still decoding (main thread).
std::set<AudioSource*>& WaitingSources() {
    static std::set<AudioSource*> sources;
    return sources;
}

}  // namespace

AudioSource::AudioSource()
    : mixer_(World::Current().Service<AudioSystem>().SharedMixer()), voice_(std::make_shared<Voice>()) {
    mixer_->Add(voice_);
}

AudioSource::~AudioSource() {
    // The set holds plain pointers, so a source must leave it before it dies, or HandOver would
    // follow a dangling one.
    WaitingSources().erase(this);
    mixer_->Remove(*voice_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip && clip->Pending()) clip = ClipLibrary::Decoded(clip);
    if (clip && clip->Pending())
        WaitingSources().insert(this);
    else
        WaitingSources().erase(this);
    // clip_ takes its copy before the lambda moves the pointer on to the voice.
    clip_ = clip;
    WithVoice([&](Voice& voice) { voice.SetClip(std::move(clip)); });
}

void AudioSource::HandOver(const AudioClip& standIn, const std::shared_ptr<const AudioClip>& clip) {
    auto& waiting = WaitingSources();
    for (auto it = waiting.begin(); it != waiting.end();) {
        AudioSource& source = **it;
        if (source.clip_.get() != &standIn) {
            ++it;
            continue;
        }
        source.clip_ = clip;
        source.WithVoice([&](Voice& voice) { voice.ReplaceClip(clip); });
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        it = waiting.erase(it);
    }
}

void AudioSource::Play() {
    WithVoice([](Voice& voice) { voice.Play(); });
}

void AudioSource::PlayScheduled(double dspTime) {
    // The voice is scheduled by mixer frame, not by seconds, so the time is converted first.
    const std::int64_t frame = mixer_->FrameAt(dspTime);
    WithVoice([frame](Voice& voice) { voice.PlayAt(frame); });
}

void AudioSource::Stop() {
    WithVoice([](Voice& voice) { voice.Stop(); });
}

void AudioSource::Pause() {
    WithVoice([](Voice& voice) { voice.Pause(); });
}

void AudioSource::UnPause() {
    WithVoice([](Voice& voice) { voice.UnPause(); });
}

bool AudioSource::IsPlaying() const {
    return WithVoice([](const Voice& voice) { return voice.IsPlaying(); });
}

bool AudioSource::IsScheduled() const {
    return WithVoice([](const Voice& voice) { return voice.GetState() == Voice::State::Scheduled; });
}

bool AudioSource::ReachedEnd() const {
    return WithVoice([](const Voice& voice) { return voice.ReachedEnd(); });
}

std::int64_t AudioSource::TimeSamples() const {
    // The voice's position can lie between two frames. Rounding down reports the frame already
    // begun: 1234.7 gives 1234.
    return WithVoice([](const Voice& voice) { return static_cast<std::int64_t>(std::floor(voice.Position())); });
}

void AudioSource::SetTimeSamples(std::int64_t frames) {
    WithVoice([frames](Voice& voice) { voice.SetPosition(static_cast<double>(frames)); });
}

float AudioSource::Volume() const {
    return WithVoice([](const Voice& voice) { return voice.Volume(); });
}

void AudioSource::SetVolume(float volume) {
    WithVoice([volume](Voice& voice) { voice.SetVolume(volume); });
}

float AudioSource::Pitch() const {
    return WithVoice([](const Voice& voice) { return voice.Pitch(); });
}

void AudioSource::SetPitch(float pitch) {
    WithVoice([pitch](Voice& voice) { voice.SetPitch(pitch); });
}

bool AudioSource::Loop() const {
    return WithVoice([](const Voice& voice) { return voice.Loop(); });
}

void AudioSource::SetLoop(bool loop) {
    WithVoice([loop](Voice& voice) { voice.SetLoop(loop); });
}

void AudioSource::SetOutputAudioMixerGroup(const AudioMixerGroup& group) {
    group_ = group;
    // An unknown name gives kNoGroup, so the voice plays on the master volume alone, while group_
    // still keeps the name that was asked for.
    const int index = World::Current().Service<AudioSystem>().GetAudioMixer().GroupIndex(group);
    WithVoice([index](Voice& voice) { voice.SetGroup(index); });
}

}  // namespace engine
