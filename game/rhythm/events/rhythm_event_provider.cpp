/*
 * Keeps the list of enabled providers and turns the analysis into their events. PassData first
 * lets every listed provider Advance to the current position, then hands out the playback frames
 * since the last dispatch one by one, so a slow tick loses no frame's events. Between calls a
 * provider remembers its look-ahead and its last beat fraction, and both decide what the next call
 * raises. The list is shared by all providers and has no lock.
 */
#include "game/rhythm/events/rhythm_event_provider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"

namespace MX::Rhythm {
namespace {

// Built on first use, so it exists however early a provider asks for it during static
// initialisation.
std::vector<RhythmEventProvider*>& Registry() {
    static std::vector<RhythmEventProvider*> providers;
    return providers;
}

bool Listed(const RhythmEventProvider* provider) {
    return std::find(Registry().begin(), Registry().end(), provider) != Registry().end();
}

// Handlers may enable or disable providers while the registry is walked: walk a copy, skipping the gone.
template <typename Fn>
void ForEachListed(Fn fn) {
    // A provider that a handler disables is skipped for the rest of the walk, and one enabled
    // meanwhile waits for the next walk. PassData starts a new walk for each frame, so that can
    // still be within the same dispatch.
    const std::vector<engine::Ref<RhythmEventProvider>> snapshot(Registry().begin(), Registry().end());
    for (const auto& ref : snapshot) {
        if (RhythmEventProvider* provider = ref.Get(); provider != nullptr && Listed(provider)) fn(*provider);
    }
}

}  // namespace

const std::vector<RhythmEventProvider*>& RhythmEventProvider::eventProviders() { return Registry(); }

engine::Signal<RhythmEventProvider&>& RhythmEventProvider::EventProviderEnabled() {
    static engine::Signal<RhythmEventProvider&> enabled;
    return enabled;
}

void RhythmEventProvider::OnEnable() {
    // A provider already listed is neither added nor announced again; a second entry would give it
    // every event twice.
    if (Listed(this)) return;
    // Joins the registry before the signal, so listeners already find it in eventProviders().
    Registry().push_back(this);
    EventProviderEnabled().Emit(*this);
}

void RhythmEventProvider::OnDisable() { std::erase(Registry(), this); }

void RhythmEventProvider::Init(const std::string& songName, int totalFrames) {
    offset_ = 0;
    onSongLoaded.Emit(songName, totalFrames);
    totalFrames_ = totalFrames;
}

void RhythmEventProvider::Advance(const RhythmSource& source, int frame, float t) {
    // Overwrites the public field with the value allowed: a lead of 100 permits 0 to 75, and a
    // lead of 25 or less permits only 0. The inner max keeps the upper bound from falling below
    // the lower one, which std::clamp requires.
    targetOffset = std::clamp(targetOffset, 0, std::max(source.lead - 25, 0));
    currentFrame_ = frame;
    interpolation_ = t;
    if (offset_ == targetOffset) {
        PassQuarterBeats(source, static_cast<float>(frame + targetOffset) + t);
    } else {
        // A raised look-ahead passes the frames it skips at once; a lowered one is simply taken.
        while (offset_ < targetOffset) {
            // When the look-ahead goes from 0 to 10 at frame 100, the loop passes frames 100 to
            // 109, and PassFrame(100) then follows with 110.
            PassQuarterBeats(source, static_cast<float>(frame + offset_) + t);
            PassEvents(source, frame + offset_);
            ++offset_;
        }
        offset_ = std::min(offset_, targetOffset);
    }
    if (timingUpdate.ListenerCount() > 0) {
        const BeatTracker& beats = source.analysis.beatTracker();
        const int ahead = frame + offset_;
        timingUpdate.Emit(ahead, t, beats.NextBeat(ahead).length, beats.BeatTimer(static_cast<float>(ahead) + t));
    }
}

void RhythmEventProvider::PassFrame(const RhythmSource& source, int frame) {
    PassEvents(source, frame + offset_);
    offset_ = targetOffset;
}

// Quarter 0 when a new beat began, then 2, 1 and 3 as the fraction first reaches 0.5, 0.25 and 0.75.
void RhythmEventProvider::PassQuarterBeats(const RhythmSource& source, float position) {
    const BeatTracker& beats = source.analysis.beatTracker();
    const float b = beats.BeatTimer(position);
    const Beat before = beats.PrevBeat(static_cast<int>(std::ceil(position)));
    // Comparing with the previous fraction makes each line a crossing test: going from 0.2 to 0.6
    // raises 2 and then 1 in one call, while going from 0.9 to 0.1 raises only 0.
    if (b < lastBeatTime) onSubBeat.Emit(before, 0);
    if (b >= 0.5f && lastBeatTime < 0.5f) onSubBeat.Emit(before, 2);
    if (b >= 0.25f && lastBeatTime < 0.25f) onSubBeat.Emit(before, 1);
    if (b >= 0.75f && lastBeatTime < 0.75f) onSubBeat.Emit(before, 3);
    lastBeatTime = b;
}

void RhythmEventProvider::PassEvents(const RhythmSource& source, int frame) {
    const FrameAnalyzer& analysis = source.analysis;
    onFrameChanged.Emit(frame, source.lastAnalysedFrame);
    if (onOnset.ListenerCount() > 0) {
        const std::pair<OnsetType, const AnalysisData*> bands[] = {{OnsetType::Low, &analysis.low()},
                                                                   {OnsetType::Mid, &analysis.mid()},
                                                                   {OnsetType::High, &analysis.high()},
                                                                   {OnsetType::All, &analysis.all()}};
        for (const auto& [type, band] : bands) {
            const std::optional<Onset> onset = band->GetOnset(frame);
            // Onsets without positive strength are not passed on; one frame can raise up to four
            // events, in the order low, mid, high, all.
            if (onset && onset->strength > 0) onOnset.Emit(type, *onset);
        }
    }
    if (onBeat.ListenerCount() > 0 && analysis.beatTracker().IsBeat(frame, 0) == 1) {
        onBeat.Emit(analysis.beatTracker().NextBeat(frame));
    }
    if (onChange.ListenerCount() > 0 && analysis.segmenter().IsChange(frame)) {
        onChange.Emit(frame, analysis.segmenter().NextChange(frame));
    }
}

void PassData(const RhythmSource& source, int frame, float t, int& lastDispatchedFrame) {
    ForEachListed([&](RhythmEventProvider& provider) { provider.Advance(source, frame, t); });
    // With 10 dispatched last and frame 13, providers Advance once and then get 11, 12 and 13,
    // each frame going to all of them before the next. If frame has not moved past the last one,
    // only Advance runs.
    for (int i = lastDispatchedFrame + 1; i <= frame; ++i) {
        ForEachListed([&](RhythmEventProvider& provider) { provider.PassFrame(source, i); });
        lastDispatchedFrame = i;
    }
}

void PassSongEnded() {
    ForEachListed([](RhythmEventProvider& provider) { provider.onSongEnded.Emit(); });
}

}  // namespace MX::Rhythm
