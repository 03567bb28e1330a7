// The frame clock and playback of Velunor.

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/rhythm/component/velunor.h"

namespace MX::Rhythm {
void Velunor::Update() {
    engine::AudioSource* source = Source();
    if (!songLoaded_ || source == nullptr || !source->Clip()) return;
    const bool playing = source->IsPlaying();
    // One slow frame near the end lets the clip run out before the clock gets there: that is the end too.
    const bool ranOut = !playing && wasPlaying_ && source->ReachedEnd();
    wasPlaying_ = playing;
    if (playing) {
        currentSample_ += static_cast<float>(clip_->Frequency()) * engine::Time::UnscaledDeltaTime() * source->Pitch();
        const auto position = static_cast<float>(source->TimeSamples());
        // Half a frame of the clip's samples either way of the source's own position.
        const float slack = clipSamplesPerFrame_ / 2;
        currentSample_ = std::clamp(currentSample_, position - slack, position + slack);
    }
    const float frame = currentSample_ / clipSamplesPerFrame_;
    currentFrame_ = static_cast<int>(frame);
    interpolation_ = frame - static_cast<float>(currentFrame_);

    // Only a playing song ends, so a song of a frame or two does not end every frame before Play.
    if ((playing && currentFrame_ >= totalFrames_ - 1) || ranOut) {
        EndOfSong();
        return;
    }
    const Beat beat = analyzer_.beatTracker().NextBeat(currentFrame_);
    beatLength_ = beat.length;
    bpm_ = beat.bpm;
    if (!analysisDone_) Analyze();
    PassData(Rhythm(), currentFrame_, interpolation_, lastDataFrame_);
}

void Velunor::EndOfSong() {
    Stop();
    wasPlaying_ = false;
    if (SongEnded.ListenerCount() > 0) SongEnded.Emit();
    else GetSceneObject().SendMessage("OnEndOfSong");
    PassSongEnded();
}

void Velunor::Play() {
    engine::AudioSource* source = Source();
    if (!songLoaded_ || source == nullptr) return;
    currentSample_ = static_cast<float>(source->TimeSamples());
    // From the position itself: the frame of the last tick may be the end of a song just stopped.
    currentFrame_ = static_cast<int>(currentSample_ / clipSamplesPerFrame_);
    lastDataFrame_ = currentFrame_;
    source->Play();
    // A clip shorter than one tick may end before the clock sees it play.
    wasPlaying_ = source->IsPlaying();
}

void Velunor::Stop() {
    engine::AudioSource* source = Source();
    if (!songLoaded_ || source == nullptr) return;
    currentSample_ = 0;
    source->Stop();
}

void Velunor::Pause() {
    if (engine::AudioSource* source = Source()) source->Pause();
}

void Velunor::UnPause() {
    if (engine::AudioSource* source = Source()) source->UnPause();
}

float Velunor::volume() const { return audioSource_ ? audioSource_->Volume() : 0.0f; }

void Velunor::setVolume(float value) {
    if (engine::AudioSource* source = Source()) source->SetVolume(value);
}

float Velunor::pitch() const { return audioSource_ ? audioSource_->Pitch() : 0.0f; }

void Velunor::setPitch(float value) {
    if (engine::AudioSource* source = Source()) source->SetPitch(value);
}

bool Velunor::isPlaying() const { return audioSource_ && audioSource_->IsPlaying(); }

}  // namespace MX::Rhythm
