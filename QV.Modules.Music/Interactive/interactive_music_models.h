#pragma once
// The runtime models of interactive music: a theme holds tracks, a track (with a tempo) holds
// instruments, an instrument holds interchangeable loops and a weight. A track updated with a strength
// fades in every instrument whose weight the strength has reached and fades out every one above it;
// while any loop of the track is fading, updates change nothing. Loops stay in step either by starting
// every loop together and moving only volumes (Accuracy) or by starting a loop at the sample position
// of the loop that started last (Perfomance; a position past the new loop's end wraps round).
// Pausing pauses the sounding loops; playing again resumes them. Plain objects; the audio sources live
// on scene objects that the controller makes. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "QV.Core/Values/qv_min_max.h"
#include "QV.Modules.Music/Module/music_module.h"
#include "QV.Modules.Music/Types/qv_interactive_music.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace QV::Modules::Music {

class QVInteractiveInstrumentModel;
class QVInteractiveTrackModel;

class QVInteractiveLoopModel {
public:
    QVInteractiveLoopModel(QVInteractiveInstrumentModel& instrument, engine::AudioSource& source, float volume);

    // A fade of -1 is the instrument's; 0 is at once.
    void Play(float fade);
    // A loop still fading in fades out from where it is.
    void Stop(float fade);

    engine::AudioSource& Source() const { return *source_; }
    bool IsPlaying() const { return loopIsPlaying; }
    bool IsBusy() const { return loopIsBusy; }
    float Volume() const { return volume; }

private:
    void StartInStep();
    void SetBusy(bool busy);
    QVInteractiveTrackModel& Track() const;

    QVInteractiveInstrumentModel* instrument_;
    engine::AudioSource* source_;
    float volume;
    bool loopIsPlaying = false;
    bool loopIsBusy = false;
    bool fadingOut_ = false;
    engine::Tween fade_;
};

class QVInteractiveInstrumentModel {
public:
    QVInteractiveInstrumentModel(QVInteractiveTrackModel& track, std::string name, float weight, float fadeIn, float fadeOut);

    QVInteractiveLoopModel& AddLoop(engine::AudioSource& source, float volume);
    void Play(float strength);
    void Stop();
    void Pause();
    void SwitchLoop();

    QVInteractiveTrackModel& Track() const { return *track_; }
    const std::string Name;
    const float Weight;
    const QV::Core::QVMinMaxFloat FadeInOut;  // fade-in as Min, fade-out as Max
    bool IsPlaying = false;
    QVInteractiveLoopModel* PlayingInteractiveLoop = nullptr;
    std::vector<std::unique_ptr<QVInteractiveLoopModel>> Loops;

private:
    QVInteractiveLoopModel* RandomLoop() const;
    QVInteractiveTrackModel* track_;
};

class QVInteractiveTrackModel {
public:
    QVInteractiveTrackModel(std::shared_ptr<MusicModule> module, const QVInteractiveTrackContainer& entry);

    QVInteractiveInstrumentModel& AddInstrument(std::string name, float weight, float fadeIn, float fadeOut);
    // Notes a clip for MinLoopDuration.
    void SeeClip(const engine::AudioClip* clip);

    void Play(float strength);
    void Update(float strength);
    void Pause();
    void Stop();
    // Every playing instrument switches loops.
    void OnCurveLoop(float strength);

    QVInteractiveMusicModes Mode() const { return SettingsData ? SettingsData->InteractiveMusicMode : QVInteractiveMusicModes::Perfomance; }
    double SecondsPerMeasure() const;
    // 0 when the tempo is not above 0.
    long long MillisecondsPerMeasure() const;
    float MinLoopDuration() const { return minLoopDuration < 0 ? 1.0f : minLoopDuration; }
    float Strength() const { return currentStrength; }

    const std::string Name;
    const float BeatsPerMinute;
    const float BeatsPerMeasure;
    const int Hertz;
    const std::shared_ptr<MusicModule> SettingsData;
    bool IsPlaying = false;
    std::vector<std::unique_ptr<QVInteractiveInstrumentModel>> Instruments;
    std::vector<QVInteractiveInstrumentModel*> PlayingInstruments;
    std::vector<QVInteractiveLoopModel*> PlayingLoops;  // start order
    std::vector<QVInteractiveLoopModel*> BusyLoops;     // fading

private:
    std::vector<engine::AudioSource*> Sources() const;

    std::vector<QVInteractiveInstrumentModel*> toAdd_;
    std::vector<QVInteractiveInstrumentModel*> toRemove_;
    std::vector<engine::AudioSource*> paused_;  // sounding when the track paused
    float currentStrength = 0;
    float minLoopDuration = -1;
};

class QVInteractiveThemeModel {
public:
    QVInteractiveThemeModel(std::shared_ptr<MusicModule> module, std::string name);

    void Play();
    // Plays the track whose name is the key's full name.
    void Play(const QVInteractiveMusic& key);
    void SwitchTrack(const QVInteractiveMusic& key, bool forcePlay);
    void Pause();
    void Stop();
    void Update(float strength);

    QVInteractiveTrackModel* Find(const QVInteractiveMusic& key) const;

    const std::shared_ptr<MusicModule> Module;
    const std::string Name;
    bool IsPlaying = false;
    QVInteractiveTrackModel* CurrentInteractiveTrack = nullptr;
    std::vector<std::unique_ptr<QVInteractiveTrackModel>> InteractiveTracks;
    float CurrentStrength = 0;
};

}  // namespace QV::Modules::Music
