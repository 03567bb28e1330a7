/*
 * Passes play, pause, stop and strength down from theme to track to instrument to loop, where the
 * volume fades run. Loops report back through the track: a fading loop sits in BusyLoops, which
 * holds up Update, and PlayingLoops supplies the sample position that a new loop copies. An
 * instrument lists its loop there only after starting it, so a loop never copies its own position.
 * These lists hold raw pointers to objects owned through unique_ptr further up, so they must not
 * outlive the track.
 */
#include "QV.Modules.Music/Interactive/interactive_music_models.h"

#include <algorithm>
#include <cmath>

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Modules.Music/Playback/volume_fade.h"
#include "engine/core/random.h"

namespace QV::Modules::Music {
namespace {

template <typename T>
void Remove(std::vector<T*>& list, const T* item) {
    // Does nothing when the item is absent, so callers remove without checking first.
    std::erase(list, item);
}

template <typename T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// --- loop -------------------------------------------------------------------------------------------

QVInteractiveLoopModel::QVInteractiveLoopModel(QVInteractiveInstrumentModel& instrument, engine::AudioSource& source, float volume)
    : instrument_(&instrument), source_(&source), volume(std::clamp(volume, 0.0f, 1.0f)) {}

QVInteractiveTrackModel& QVInteractiveLoopModel::Track() const { return instrument_->Track(); }

// Keeps loopIsBusy and membership of BusyLoops in agreement, with at most one entry per loop. A
// loop left in the list would block the track's Update for good.
void QVInteractiveLoopModel::SetBusy(bool busy) {
    loopIsBusy = busy;
    auto& busyLoops = Track().BusyLoops;
    if (!busy) Remove(busyLoops, this);
    else if (!Contains(busyLoops, this)) busyLoops.push_back(this);
}

// The position comes from the newest entry of PlayingLoops: if that loop is at sample 100000 and
// this clip has 44100 samples, this one starts at 100000 % 44100 = 11800. An empty list, a missing
// clip or a clip of 0 samples skips the seek, which also avoids a modulo by zero.
void QVInteractiveLoopModel::StartInStep() {
    if (!source_->Clip()) QV::Core::QVDebug::LogError("There's no clip on Audio Source!");
    source_->Play();
    const auto& playing = Track().PlayingLoops;
    if (!playing.empty() && source_->Clip() && source_->Clip()->Samples() > 0) {
        // Loops of different lengths: the copied position wraps round this loop's own length.
        source_->SetTimeSamples(playing.back()->Source().TimeSamples() % source_->Clip()->Samples());
    }
    loopIsPlaying = true;
}

void QVInteractiveLoopModel::Play(float fade) {
    // loopIsPlaying stays true until a fade-out has ended, so a call during either fade is
    // ignored.
    if (loopIsBusy || loopIsPlaying) return;
    // In Accuracy mode StartInStep isn't called, because the track has already started the source
    // at volume 0, so the flag has to be set here.
    loopIsPlaying = true;
    if (fade == -1) fade = instrument_->FadeInOut.Min;
    const bool inStep = Track().Mode() == QVInteractiveMusicModes::Perfomance;
    // Tested after -1 has been replaced, so an instrument whose own fade is 0 or less also starts
    // at once and never enters BusyLoops.
    if (fade <= 0) {
        source_->SetVolume(volume);
        if (inStep) StartInStep();
        return;
    }
    SetBusy(true);
    if (inStep) StartInStep();
    fade_ = FadeVolume(*source_, volume, fade).OnComplete([this] { SetBusy(false); });
}

void QVInteractiveLoopModel::Stop(float fade) {
    if (loopIsBusy) {
        // fadingOut_ tells the two kinds of busy apart: a second Stop leaves the running fade-out
        // alone, while a fade-in is cut short and reversed.
        if (fadingOut_) return;
        fade_.Kill(false);  // still fading in: fade out from where it is
    }
    if (fade == -1) fade = instrument_->FadeInOut.Max;
    const bool inStep = Track().Mode() == QVInteractiveMusicModes::Perfomance;
    // Shared ending of the immediate and the faded stop. Only Perfomance stops the source; in
    // Accuracy it runs on at volume 0, so that it keeps its position relative to the other loops.
    // SetBusy(false) also clears the entry left by a fade-in killed above.
    const auto silence = [this, inStep] {
        loopIsPlaying = false;
        if (inStep) source_->Stop();
        source_->SetVolume(0);
        SetBusy(false);
    };
    if (fade <= 0) {
        silence();
        return;
    }
    SetBusy(true);
    fadingOut_ = true;
    fade_ = FadeVolume(*source_, 0.0f, fade).OnComplete([this, silence] {
        fadingOut_ = false;
        silence();
    });
}

// --- instrument -------------------------------------------------------------------------------------

QVInteractiveInstrumentModel::QVInteractiveInstrumentModel(QVInteractiveTrackModel& track, std::string name, float weight,
                                                           float fadeIn, float fadeOut)
    : Name(std::move(name)), Weight(weight), FadeInOut(fadeIn, fadeOut), track_(&track) {}

// Each loop has its own allocation, so its address holds while Loops grows;
// PlayingInteractiveLoop, the track's lists and the fade callbacks depend on that.
QVInteractiveLoopModel& QVInteractiveInstrumentModel::AddLoop(engine::AudioSource& source, float volume) {
    Loops.push_back(std::make_unique<QVInteractiveLoopModel>(*this, source, volume));
    return *Loops.back();
}

QVInteractiveLoopModel* QVInteractiveInstrumentModel::RandomLoop() const {
    if (Loops.empty()) return nullptr;
    // Relies on Range leaving out its upper end, since size() is not a valid index.
    return Loops[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Loops.size())))].get();
}

// Draws a new random loop unless the last one still counts as playing. Pause leaves that flag set,
// so after a pause the same loop is kept and only put back into PlayingLoops. An instrument
// without loops still becomes IsPlaying.
void QVInteractiveInstrumentModel::Play(float /*strength*/) {
    // A paused instrument resumes its loop.
    if (!(PlayingInteractiveLoop && PlayingInteractiveLoop->IsPlaying())) {
        PlayingInteractiveLoop = RandomLoop();
        if (PlayingInteractiveLoop) PlayingInteractiveLoop->Play(FadeInOut.Min);
    }
    if (PlayingInteractiveLoop && !Contains(track_->PlayingLoops, PlayingInteractiveLoop)) {
        track_->PlayingLoops.push_back(PlayingInteractiveLoop);
    }
    IsPlaying = true;
}

void QVInteractiveInstrumentModel::Stop() {
    if (PlayingInteractiveLoop) {
        // Taken off the list before the fade-out begins, so loops started meanwhile don't copy the
        // position of one that is going silent. PlayingInteractiveLoop itself is kept for the
        // track's Stop to inspect.
        Remove(track_->PlayingLoops, PlayingInteractiveLoop);
        PlayingInteractiveLoop->Stop(FadeInOut.Max);
    }
    IsPlaying = false;
}

// Changes only the bookkeeping; the track pauses the audio sources. The loop's own playing flag
// stays set, which is how Play recognizes a loop to resume.
void QVInteractiveInstrumentModel::Pause() {
    IsPlaying = false;
    if (PlayingInteractiveLoop) Remove(track_->PlayingLoops, PlayingInteractiveLoop);
}

// The random draw may return the current loop, and with a single loop it must, in which case
// nothing changes. Otherwise the old loop fades out while the new one fades in, each with the
// instrument's times.
void QVInteractiveInstrumentModel::SwitchLoop() {
    QVInteractiveLoopModel* next = RandomLoop();
    if (!next || next == PlayingInteractiveLoop) return;
    if (PlayingInteractiveLoop) {
        Remove(track_->PlayingLoops, PlayingInteractiveLoop);
        PlayingInteractiveLoop->Stop(-1);
    }
    next->Play(-1);
    track_->PlayingLoops.push_back(next);
    PlayingInteractiveLoop = next;
}

// --- track ------------------------------------------------------------------------------------------

QVInteractiveTrackModel::QVInteractiveTrackModel(std::shared_ptr<MusicModule> module, const QVInteractiveTrackContainer& entry)
    : Name(entry.Name),
      BeatsPerMinute(static_cast<float>(entry.BeatsPerMinute)),
      BeatsPerMeasure(static_cast<float>(entry.BeatsPerMeasure)),
      Hertz(entry.SampleRate),
      SettingsData(std::move(module)) {}

QVInteractiveInstrumentModel& QVInteractiveTrackModel::AddInstrument(std::string name, float weight, float fadeIn, float fadeOut) {
    Instruments.push_back(std::make_unique<QVInteractiveInstrumentModel>(*this, std::move(name), weight, fadeIn, fadeOut));
    return *Instruments.back();
}

void QVInteractiveTrackModel::SeeClip(const engine::AudioClip* clip) {
    if (!clip) return;
    const auto seconds = static_cast<float>(clip->LengthSeconds());
    // A negative minimum means no clip has been seen. Clips of 8 and 4 seconds leave 4.
    if (minLoopDuration < 0 || seconds < minLoopDuration) minLoopDuration = seconds;
}

double QVInteractiveTrackModel::SecondsPerMeasure() const {
    // 4 beats at 120 per minute give 4 / 120 * 60 = 2 seconds.
    return BeatsPerMinute > 0 ? BeatsPerMeasure / BeatsPerMinute * 60.0 : 0.0;
}

long long QVInteractiveTrackModel::MillisecondsPerMeasure() const {
    if (!(BeatsPerMinute > 0)) return 0;
    // Rounded, not cut: 4 beats at 90 per minute are 2666.67 ms and give 2667.
    return static_cast<long long>(std::nearbyint(static_cast<double>(BeatsPerMeasure) / BeatsPerMinute * 60000.0));
}

std::vector<engine::AudioSource*> QVInteractiveTrackModel::Sources() const {
    std::vector<engine::AudioSource*> sources;
    for (const auto& instrument : Instruments) {
        for (const auto& loop : instrument->Loops) sources.push_back(&loop->Source());
    }
    return sources;
}

// Paused sources resume first, then Accuracy starts whatever is not playing yet, and last the
// instruments are chosen. At strength 0.5, weights 0.2 and 0.5 start and 0.8 waits.
void QVInteractiveTrackModel::Play(float strength) {
    for (engine::AudioSource* source : paused_) source->UnPause();
    paused_.clear();
    if (Mode() == QVInteractiveMusicModes::Accuracy) {
        for (engine::AudioSource* source : Sources()) {
            if (!source->IsPlaying()) source->Play();  // silent until its loop is chosen
        }
    }
    for (const auto& instrument : Instruments) {
        if (instrument->Weight > strength || Contains(PlayingInstruments, instrument.get())) continue;
        instrument->Play(strength);
        PlayingInstruments.push_back(instrument.get());
    }
    IsPlaying = true;
}

void QVInteractiveTrackModel::Update(float strength) {
    currentStrength = strength;
    // The strength is stored before this return. Changes held up by a fade are not queued: the
    // first call after it compares all weights with the strength of that moment.
    if (!IsPlaying || !BusyLoops.empty()) return;
    for (const auto& instrument : Instruments) {
        const bool playing = Contains(PlayingInstruments, instrument.get());
        if (!playing && instrument->Weight <= currentStrength && !Contains(toAdd_, instrument.get())) toAdd_.push_back(instrument.get());
        if (playing && currentStrength < instrument->Weight && !Contains(toRemove_, instrument.get())) toRemove_.push_back(instrument.get());
    }
    // Stops run before starts, so a loop started below can't copy its position from one that is
    // being dropped. Both lists are filled beforehand because these passes change
    // PlayingInstruments.
    for (auto it = toRemove_.rbegin(); it != toRemove_.rend(); ++it) {
        if (!Contains(PlayingInstruments, *it)) continue;
        (*it)->Stop();
        Remove(PlayingInstruments, *it);
    }
    for (QVInteractiveInstrumentModel* instrument : toAdd_) {
        if (Contains(PlayingInstruments, instrument)) continue;
        instrument->Play(currentStrength);
        PlayingInstruments.push_back(instrument);
    }
    toAdd_.clear();
    toRemove_.clear();
}

void QVInteractiveTrackModel::Pause() {
    for (QVInteractiveInstrumentModel* instrument : PlayingInstruments) instrument->Pause();
    // Emptied so that Play visits these instruments again; otherwise it would skip them and their
    // loops would not return to PlayingLoops.
    PlayingInstruments.clear();
    for (engine::AudioSource* source : Sources()) {
        if (source->IsPlaying()) {
            source->Pause();
            paused_.push_back(source);
        }
    }
    IsPlaying = false;
}

void QVInteractiveTrackModel::Stop() {
    for (const auto& instrument : Instruments) {
        // A paused instrument has IsPlaying false while its loop still counts as playing, so both
        // are checked to stop it too.
        const bool sounding = instrument->PlayingInteractiveLoop && instrument->PlayingInteractiveLoop->IsPlaying();
        if (instrument->IsPlaying || sounding) instrument->Stop();
    }
    for (engine::AudioSource* source : paused_) source->Stop();
    // Without this the next Play would call UnPause on sources from the run that was stopped.
    paused_.clear();
    PlayingInstruments.clear();
    toAdd_.clear();
    toRemove_.clear();
    IsPlaying = false;
}

void QVInteractiveTrackModel::OnCurveLoop(float /*strength*/) {
    for (QVInteractiveInstrumentModel* instrument : PlayingInstruments) instrument->SwitchLoop();
}

// --- theme ------------------------------------------------------------------------------------------

QVInteractiveThemeModel::QVInteractiveThemeModel(std::shared_ptr<MusicModule> module, std::string name)
    : Module(std::move(module)), Name(std::move(name)) {}

QVInteractiveTrackModel* QVInteractiveThemeModel::Find(const QVInteractiveMusic& key) const {
    for (const auto& track : InteractiveTracks) {
        if (track->Name == key.Name()) return track.get();
    }
    return nullptr;
}

// A theme with tracks but no current one still becomes IsPlaying. The controller's next Switch
// then passes forcePlay as true, and SwitchTrack starts the chosen track.
void QVInteractiveThemeModel::Play() {
    if (IsPlaying || InteractiveTracks.empty()) return;
    if (CurrentInteractiveTrack) CurrentInteractiveTrack->Play(CurrentStrength);
    IsPlaying = true;
}

void QVInteractiveThemeModel::Play(const QVInteractiveMusic& key) {
    QVInteractiveTrackModel* found = Find(key);
    if (!found) return;
    if (CurrentInteractiveTrack && CurrentInteractiveTrack->IsPlaying) CurrentInteractiveTrack->Stop();
    found->Play(CurrentStrength);
    CurrentInteractiveTrack = found;
    IsPlaying = true;
}

// Starts the new track only if the old one was playing, or if there was none and forcePlay is set;
// otherwise it is just selected for a later Play. A key with the current track's name changes
// nothing. When another track is current and the key matches none, the current track becomes null.
void QVInteractiveThemeModel::SwitchTrack(const QVInteractiveMusic& key, bool forcePlay) {
    QVInteractiveTrackModel* found = Find(key);
    if (!CurrentInteractiveTrack) {
        if (forcePlay && found) found->Play(CurrentStrength);
    } else if (CurrentInteractiveTrack->Name == key.Name()) {
        return;
    } else if (CurrentInteractiveTrack->IsPlaying) {
        CurrentInteractiveTrack->Stop();
        if (found) found->Play(CurrentStrength);
    }
    CurrentInteractiveTrack = found;
}

void QVInteractiveThemeModel::Pause() {
    for (const auto& track : InteractiveTracks) track->Pause();
    IsPlaying = false;
}

void QVInteractiveThemeModel::Stop() {
    for (const auto& track : InteractiveTracks) track->Stop();
    // The next Play starts from strength 0 unless the caller sets CurrentStrength first, as the
    // controller's Play does.
    CurrentStrength = 0;
    IsPlaying = false;
}

void QVInteractiveThemeModel::Update(float strength) {
    if (!IsPlaying) return;
    for (const auto& track : InteractiveTracks) {
        if (track->IsPlaying) track->Update(strength);
    }
    // Kept for the next track that Play or SwitchTrack starts.
    CurrentStrength = strength;
}

}  // namespace QV::Modules::Music
