#pragma once
// The analysis component: turns an audio clip into a frame-by-frame analysis (bands "low", "mid", "high",
// "all", beats and tempo, loudness changes) and plays the clip in step with it. A song is analysed either
// all at once on a worker thread before it may play (preCalculate) or, after a first stretch on the
// worker, a lead of frames ahead of playback. While it plays, a frame clock follows the audio source
// (on the same scene object), raises the end of the song and dispatches rhythm events to the providers.
// Finished pre-calculated analyses can be kept in the analysis cache and reused. A song given as a file
// decodes on the worker: with its analysis when it has none stored, or while it already plays.
//
// Main thread only. While the worker runs (songLoaded false after NewSong) the band data, beats and
// changes are being written: the queries below then answer as for an empty song, and the views (low(),
// beats() ...) must not be read.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/rhythm/analysis/frame_analyzer.h"
#include "game/rhythm/cache/file_identity.h"
#include "game/rhythm/cache/song_data.h"
#include "game/rhythm/cache/song_fingerprint.h"
#include "game/rhythm/component/background_analysis.h"
#include "game/rhythm/component/song_decode.h"
#include "game/rhythm/events/rhythm_event_provider.h"

namespace MX::Rhythm {

class Velunor : public engine::Component {
public:
    static constexpr int fftWindowSize = FrameAnalyzer::fftWindowSize;
    static constexpr int frameSpacing = FrameAnalyzer::frameSpacing;
    static constexpr int minimumLead = 300;

    Velunor();
    ~Velunor() override;

    // Raised when a song is ready to play; without a listener "OnReadyToPlay" goes to the object instead.
    engine::Signal<> SongLoaded;
    // Raised at the end of the song; without a listener "OnEndOfSong" goes to the object instead.
    engine::Signal<> SongEnded;

    // Loads clip (not a streamed one) once the running analysis (if any) has stopped; a song still analysing stops after its
    // current frame and never becomes loaded. Two calls in one frame load only the second clip.
    void NewSong(std::shared_ptr<const engine::AudioClip> clip);
    // Loads the song in file the same way, decoding it on the worker. With preCalculate the song plays
    // streamed (its clip holds a few seconds at a time, decoded on a worker while it plays) and, with
    // storeAnalyses, a stored analysis of this very file (its size, time and bytes, looked at before it
    // decodes) is taken back at once; otherwise the song is analysed as it decodes, holding none of its
    // samples. Without preCalculate the song is decoded whole, as a clip. A file that cannot be decoded
    // never loads and gives loadError. The clip, and so its stored analysis, is called name (the file's
    // stem when empty: a library song's file is named after its title's hash, its clip after the title).
    void NewSongFromFile(const std::filesystem::path& file, std::string name = {});
    // Why the last song asked for could not be loaded; empty while it loads and once it has.
    const std::string& loadError() const { return loadError_; }
    // The song loaded (or being analysed), or nothing.
    const std::shared_ptr<const engine::AudioClip>& clip() const { return clip_; }

    // Only while songLoaded: the clock takes the source's position and playback starts.
    void Play();
    // Only while songLoaded: the clock returns to 0 and playback stops.
    void Stop();
    void Pause();
    void UnPause();

    // Seconds from the song's start to frame index (default: currentFrame).
    float TimeSeconds(int index) const { return static_cast<float>(index) * frameLength_; }
    float TimeSeconds() const { return TimeSeconds(currentFrame_); }

    // A band over spectrum bins [start, end), prepared for the song. A name in use logs "Analysis with name
    // <name> already exists" and gives nothing; so does a call while the worker analyses (with a warning).
    const AnalysisData* AddAnalysis(int start, int end, const std::string& name);
    // The band of that name; logs "Analysis with name <name> was not found" and gives nothing otherwise.
    const AnalysisData* GetAnalysis(std::string_view name) const;

    // Beat and change queries (BeatTracker, Segmenter); without an argument, at the playback position.
    Beat NextBeat(int index) const;
    Beat PrevBeat(int index) const;
    int NextBeatIndex(int index) const;
    int NextBeatIndex() const { return NextBeatIndex(currentFrame_); }
    int PrevBeatIndex(int index) const;
    int PrevBeatIndex() const { return PrevBeatIndex(currentFrame_); }
    float BeatTimer(float index) const;
    float BeatTimer() const { return BeatTimer(static_cast<float>(currentFrame_) + interpolation_); }
    // True on a beat frame (min as in BeatTracker::IsBeat).
    bool IsBeat(int index, float min = 0) const;
    bool IsChange(int index) const;
    float NextChange(int index) const;
    float PrevChange(int index) const;
    int NextChangeIndex(int index) const;
    int PrevChangeIndex(int index) const;

    const AnalysisData& low() const { return analyzer_.low(); }
    const AnalysisData& mid() const { return analyzer_.mid(); }
    const AnalysisData& high() const { return analyzer_.high(); }
    const AnalysisData& all() const { return analyzer_.all(); }
    const ReadOnlyDictionary<int, Beat>& beats() const { return analyzer_.beatTracker().beats(); }
    const ReadOnlyDictionary<int, float>& changes() const { return analyzer_.segmenter().changes(); }

    float bpm() const { return bpm_; }
    float beatLength() const { return beatLength_; }
    float frameLength() const { return frameLength_; }
    int currentFrame() const { return currentFrame_; }
    float interpolation() const { return interpolation_; }
    int lastFrame() const { return lastFrame_.load(std::memory_order_relaxed); }
    int totalFrames() const { return totalFrames_; }
    float currentSample() const { return currentSample_; }
    bool analysisDone() const { return analysisDone_; }
    bool songLoaded() const { return songLoaded_; }

    // The audio source's; 0 / false without one.
    float volume() const;
    void setVolume(float value);
    float pitch() const;
    void setPitch(float value);
    bool isPlaying() const;

    // With a song loaded: each band's curves and onsets around the playback position and the beats, as
    // lines over the screen for this frame (engine::DebugLines); to look at the analysis.
    void DrawDebugLines() const;

    int lead() const { return lead_; }
    void setLead(int value) { lead_ = std::max(value, minimumLead); }
    // These three take a new value only while analysisDone equals songLoaded (no analysis half done).
    bool preCalculate() const { return preCalculate_; }
    void setPreCalculate(bool value);
    bool calculateTempo() const { return analyzer_.calculateTempo(); }
    void setCalculateTempo(bool value);
    bool storeAnalyses() const { return storeAnalyses_; }
    void setStoreAnalyses(bool value);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine WaitThenLoad(std::shared_ptr<const engine::AudioClip> clip);
    engine::Routine WaitThenLoadFile(std::filesystem::path file, std::string name);
    void LoadNewSong(std::shared_ptr<const engine::AudioClip> clip);
    void LoadNewSongFile(const std::filesystem::path& file, const std::string& name);
    // Takes the clip for playback and prepares the clock; initAnalyzer prepares an empty analysis too.
    void SetUpClip(std::shared_ptr<const engine::AudioClip> clip, bool initAnalyzer);
    std::optional<SongData> StoredAnalysis(const std::string& name) const;
    bool ReuseStoredAnalysis();
    bool PlayWhileDecoding(const std::string& name, std::unique_ptr<engine::AudioStream>& stream, const SongData& stored);
    engine::Routine AwaitDecode(std::filesystem::path file, std::string name);
    engine::Routine AsyncAnalyze(int frames);
    void Analyze();
    void EndOfAnalysis();
    void StoreAnalysis();
    void MarkLoaded();
    void EndOfSong();
    void StopWorker();
    void StopDecode();
    void InitProvider(RhythmEventProvider& provider) const;
    engine::AudioSource* Source();
    // The analyzer when no worker writes it, else nothing.
    const FrameAnalyzer* Readable() const;
    // fn of the analyzer, or the fallback while the worker writes it.
    template <typename T, typename Fn>
    T Ask(T fallback, Fn fn) const {
        const FrameAnalyzer* analyzer = Readable();
        return analyzer != nullptr ? fn(*analyzer) : fallback;
    }
    RhythmSource Rhythm() const { return RhythmSource{analyzer_, lastFrame(), lead_}; }

    float currentSample_ = 0;
    std::atomic<int> lastFrame_{0};
    int totalFrames_ = 0;
    int currentFrame_ = 0;
    float interpolation_ = 0;
    bool analysisDone_ = false;
    float bpm_ = 0;
    float beatLength_ = 0;
    float frameLength_ = 0;
    bool songLoaded_ = false;
    bool preCalculate_ = false;
    bool storeAnalyses_ = false;
    int lead_ = minimumLead;
    FrameAnalyzer analyzer_;  // the bands, the beat tracker and the segmenter over "all"
    engine::RoutineHandle analyzeRoutine;
    engine::RoutineHandle queueRoutine;
    float clipSamplesPerFrame_ = frameSpacing;  // the clip's sample frames in one analysis frame
    std::shared_ptr<const AnalysisInput> input_;
    SongFingerprint fingerprint_;  // of the clip, when analyses are stored
    FileIdentity file_;            // of the song's file, when it came from one
    std::string loadError_;
    int lastDataFrame_ = 0;
    std::int64_t totalSamples_ = 0;
    bool wasPlaying_ = false;  // the source played at the last tick
    std::shared_ptr<const engine::AudioClip> clip_;
    engine::Ref<engine::AudioSource> audioSource_;
    engine::Connection providerEnabled_;
    std::unique_ptr<SongDecode> decode_;          // a song file's playback
    std::unique_ptr<BackgroundAnalysis> worker_;  // last: joined before the analyzer goes
};

}  // namespace MX::Rhythm
