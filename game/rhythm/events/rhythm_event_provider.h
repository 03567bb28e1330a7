#pragma once
// A component that receives the analysis as events: a frame change, onsets per band, beats, quarter beats,
// changes, a timing update each frame, the loaded song and its end. Every enabled provider is listed in a
// registry that the analysis component walks each frame. With a targetOffset a provider gets each frame's
// events that many frames early, so that animations can start before the sound. Main thread only.

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/rhythm/analysis/beat.h"
#include "game/rhythm/analysis/frame_analyzer.h"
#include "game/rhythm/analysis/onset.h"

namespace MX::Rhythm {

// The events; each counts its listeners (ListenerCount), and dispatch skips the look-ups of an event
// nobody listens to.
using BeatEvent = engine::Signal<Beat>;
using SubBeatEvent = engine::Signal<Beat, int>;                   // the beat, quarter 0 .. 3
using OnsetEvent = engine::Signal<OnsetType, Onset>;
using ChangeEvent = engine::Signal<int, float>;                   // frame, value
using TimingUpdateEvent = engine::Signal<int, float, float, float>;  // frame, interpolation, beat length, fraction
using FrameChangedEvent = engine::Signal<int, int>;               // frame, last analysed frame
using OnNewSong = engine::Signal<std::string, int>;               // song name, total frames

// What a provider reads while it dispatches: the analysis and how far it has got.
struct RhythmSource {
    const FrameAnalyzer& analysis;
    int lastAnalysedFrame;
    int lead;  // frames analysed ahead of playback; bounds the look-ahead
};

class RhythmEventProvider : public engine::Component {
public:
    int targetOffset = 0;  // frames of look-ahead wanted; clamped to 0 .. lead - 25 at each dispatch

    BeatEvent onBeat;
    SubBeatEvent onSubBeat;
    OnsetEvent onOnset;
    ChangeEvent onChange;
    TimingUpdateEvent timingUpdate;
    FrameChangedEvent onFrameChanged;
    OnNewSong onSongLoaded;
    engine::Signal<> onSongEnded;

    // The enabled providers, in enabling order.
    static const std::vector<RhythmEventProvider*>& eventProviders();
    // Raised with a provider when it is enabled and joins the registry.
    static engine::Signal<RhythmEventProvider&>& EventProviderEnabled();

    // Look-ahead in effect; the playback position and the song's length as last dispatched.
    int offset() const { return offset_; }
    int currentFrame() const { return currentFrame_; }
    float interpolation() const { return interpolation_; }
    int totalFrames() const { return totalFrames_; }

    // A song was loaded: no look-ahead yet, onSongLoaded raised.
    void Init(const std::string& songName, int totalFrames);
    // The first part of a frame's dispatch at playback frame F and fraction t: reaches the wanted
    // look-ahead (passing the frames it skips at once), passes quarter beats and the timing update.
    void Advance(const RhythmSource& source, int frame, float t);
    // Passes the events of playback frame i, seen offset frames early, then takes the wanted look-ahead.
    void PassFrame(const RhythmSource& source, int frame);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PassQuarterBeats(const RhythmSource& source, float position);
    void PassEvents(const RhythmSource& source, int frame);

    int offset_ = 0;
    float lastBeatTime = 0;
    int currentFrame_ = 0;
    float interpolation_ = 0;
    int totalFrames_ = 0;
};

// The whole dispatch of one frame, for every listed provider: their Advance, then each playback frame
// after lastDispatchedFrame up to frame passed to all of them in turn; lastDispatchedFrame follows.
void PassData(const RhythmSource& source, int frame, float t, int& lastDispatchedFrame);
// Raises onSongEnded of every listed provider.
void PassSongEnded();

}  // namespace MX::Rhythm
