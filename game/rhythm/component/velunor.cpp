/*
 * Loads songs through routines that look at a worker once per frame instead of blocking on it. A
 * request cancels the running worker and queues itself; once analyzeRoutine has ended, the load
 * sets up the clip and the clock and either restores a stored analysis or starts a new one. Every
 * path that loads a song ends in MarkLoaded. The worker writes analyzer_, so the code here touches
 * it only after a join, and lastFrame_ is the progress that may be read meanwhile.
 */
#include "game/rhythm/component/velunor.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_file.h"
#include "engine/audio/decoder_notes.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/rhythm/analysis/analysis_input.h"
#include "game/rhythm/analysis/song_analysis.h"
#include "game/rhythm/cache/analysis_cache.h"

namespace MX::Rhythm {

Velunor::Velunor() = default;

Velunor::~Velunor() = default;

void Velunor::Awake() {
    songLoaded_ = false;
    audioSource_ = GetSceneObject().GetComponent<engine::AudioSource>();
    // Serves providers enabled after the song loaded; those enabled earlier are initialised by
    // MarkLoaded. The callback captures this, so OnDestroy disconnects it.
    providerEnabled_ = RhythmEventProvider::EventProviderEnabled().Connect([this](RhythmEventProvider& provider) {
        if (songLoaded_) InitProvider(provider);
    });
}

void Velunor::OnDestroy() {
    providerEnabled_.Disconnect();
    StopWorker();
    StopDecode();
}

// Looks again whenever no source is held, so an AudioSource added after Awake is still found.
engine::AudioSource* Velunor::Source() {
    if (!audioSource_) audioSource_ = GetSceneObject().GetComponent<engine::AudioSource>();
    return audioSource_.Get();
}

// Blocks until the worker has finished its current frame or block; after it analyzer_ may be
// written here again.
void Velunor::StopWorker() {
    if (!worker_) return;
    worker_->Cancel();
    worker_->Join();
    worker_.reset();
}

// Must run before clip_ is replaced, because the warning names the song that was playing. The
// decoder's error is read only after the join.
void Velunor::StopDecode() {
    if (!decode_) return;
    decode_->Cancel();
    decode_->Join();
    if (!decode_->Error().empty()) {
        engine::Log::Warning("The song " + clip_->Name() + " could not be played to its end (" + decode_->Error() + ")");
    }
    decode_.reset();
}

void Velunor::NewSongFromFile(const std::filesystem::path& file, std::string name) {
    // A request still waiting is dropped, so of two calls in one frame only the second loads.
    if (queueRoutine.IsRunning()) StopRoutine(queueRoutine);
    // Only cancelled here: the routine that started the worker sees it finish, joins it and ends,
    // and the queued routine waits for that.
    if (worker_) worker_->Cancel();  // the song being analysed is never loaded
    loadError_.clear();
    if (name.empty()) name = file.stem().string();
    queueRoutine = StartRoutine(WaitThenLoadFile(file, std::move(name)));
}

engine::Routine Velunor::WaitThenLoadFile(std::filesystem::path file, std::string name) {
    while (analyzeRoutine.IsRunning()) co_await engine::NextFrame{};
    // Cleared before the load, which can reach MarkLoaded and its listeners at once: a listener
    // asking for another song would otherwise stop the very routine it is called from.
    queueRoutine = {};
    LoadNewSongFile(file, name);
}

void Velunor::NewSong(std::shared_ptr<const engine::AudioClip> clip) {
    if (!clip) {
        engine::Log::Warning("Velunor: NewSong was given no clip", &GetSceneObject());
        return;
    }
    if (queueRoutine.IsRunning()) StopRoutine(queueRoutine);
    if (worker_) worker_->Cancel();  // the song being analysed is never loaded
    loadError_.clear();
    queueRoutine = StartRoutine(WaitThenLoad(std::move(clip)));
}

engine::Routine Velunor::WaitThenLoad(std::shared_ptr<const engine::AudioClip> clip) {
    while (analyzeRoutine.IsRunning()) co_await engine::NextFrame{};
    queueRoutine = {};
    LoadNewSong(std::move(clip));
}

// Resets everything that belongs to one song. The worker is stopped first because Init rewrites
// the analyzer that it may still be writing. Callers mark the song loaded, or start its analysis,
// only after this returns.
void Velunor::SetUpClip(std::shared_ptr<const engine::AudioClip> clip, bool initAnalyzer) {
    StopWorker();  // one left behind when a deactivation stopped its routine
    clip_ = std::move(clip);
    if (engine::AudioSource* source = Source()) {
        source->Stop();
        source->SetClip(clip_);
    } else {
        engine::Log::Warning("Velunor: no AudioSource on " + GetSceneObject().Name() + " to play the song",
                             &GetSceneObject());
    }
    input_.reset();
    // Frames are counted at the analysis rate; the clock turns the clip's own samples into them.
    totalFrames_ = FrameCount(AnalysisFrames(clip_->Samples(), clip_->Frequency()));
    // Widened before the multiplication, so that a long song does not overflow int.
    totalSamples_ = static_cast<std::int64_t>(totalFrames_) * frameSpacing;
    frameLength_ = FrameLength(kAnalysisRate);
    // A clip at twice the analysis rate has 2 * frameSpacing of its own sample frames in each
    // analysis frame.
    clipSamplesPerFrame_ = static_cast<float>(frameSpacing) * static_cast<float>(clip_->Frequency()) / kAnalysisRate;
    // False when the analysis already streamed alongside the decode: Init would empty the finished
    // bands and the reset would lose the worker's last frame.
    if (initAnalyzer) {
        analyzer_.Init(totalFrames_, frameLength_);
        lastFrame_.store(0);
    }
    currentFrame_ = 0;
    lastDataFrame_ = 0;
    currentSample_ = 0;
    analysisDone_ = false;
    songLoaded_ = false;
    wasPlaying_ = false;
}

void Velunor::LoadNewSong(std::shared_ptr<const engine::AudioClip> clip) {
    if (clip->Streamed()) {
        // Its samples are never all held: such a song is analysed only as its file decodes.
        engine::Log::Warning("Velunor: the streamed song " + clip->Name() + " is given as a file only", &GetSceneObject());
        return;
    }
    StopDecode();
    SetUpClip(std::move(clip), true);
    // Drops the identity left by an earlier song, which StoreAnalysis would otherwise write into
    // this clip's record.
    file_ = {};
    if (preCalculate_) {
        lead_ = minimumLead;
        // Taken before the lookup, which compares it with the stored one, and kept for
        // StoreAnalysis at the end.
        if (storeAnalyses_) fingerprint_ = Fingerprint(clip_->Data(), clip_->Channels(), clip_->Frequency());
        if (storeAnalyses_ && ReuseStoredAnalysis()) {
            engine::Log::Info("[MX] - [Rhythm] - The song " + clip_->Name() + " is taken from its stored analysis");
            return;
        }
        engine::Log::Info("[MX] - [Rhythm] - The song " + clip_->Name() + " is analysed");
        analyzeRoutine = StartRoutine(AsyncAnalyze(totalFrames_));
    } else {
        storeAnalyses_ = false;
        // Only a first stretch: with the smallest lead this is 300 + 300 = 600 frames, and Analyze
        // continues from there during playback.
        analyzeRoutine = StartRoutine(AsyncAnalyze(lead_ + minimumLead));
    }
}

// Tries the stored analysis first and falls back to decoding on the worker. The old worker must be
// joined before a new one is made, or two threads would write analyzer_. When the file cannot be
// opened the earlier song is no longer loaded either, and loadError_ tells why.
void Velunor::LoadNewSongFile(const std::filesystem::path& file, const std::string& name) {
    StopWorker();
    StopDecode();
    songLoaded_ = false;
    analysisDone_ = false;
    std::string error;
    const std::optional<FileIdentity> identity = IdentifyFile(file, engine::AudioLimits{}.maxFileBytes, error);
    std::unique_ptr<engine::AudioStream> stream;
    if (identity) {
        // Opened here, so that a file that is no song is told at once.
        const engine::DecoderNotesMuted muted;
        stream = engine::AudioStream::Open(file.string(), error);
    }
    if (!stream) {
        loadError_ = error;
        return;
    }
    if (preCalculate_ && storeAnalyses_) {
        const std::optional<SongData> stored = StoredAnalysis(name);
        // The stream is passed by reference and moved from only once the record fits, so after a
        // false it is still here for the worker below.
        if (stored && stored->DescribesFile(name, *identity) && PlayWhileDecoding(name, stream, *stored)) {
            file_ = *identity;
            engine::Log::Info("[MX] - [Rhythm] - The song " + name + " is taken from its stored analysis");
            return;
        }
    }
    // identity holds a value here, since a stream is opened only with one.
    file_ = *identity;
    if (preCalculate_) {
        lead_ = minimumLead;
        engine::Log::Info("[MX] - [Rhythm] - The song " + name + " is analysed");
    }
    worker_ = std::make_unique<BackgroundAnalysis>(analyzer_, std::move(stream), file, name, preCalculate_, lastFrame_);
    analyzeRoutine = StartRoutine(AwaitDecode(file, name));
}

// The stored song plays from a streamed clip; false when the record cannot describe it.
bool Velunor::PlayWhileDecoding(const std::string& name, std::unique_ptr<engine::AudioStream>& stream,
                                const SongData& stored) {
    const SongFingerprint& shape = stored.fingerprint;
    // The clip is created from the record but filled from the stream, so both must agree on
    // channels and rate. The length is worked out again from the frames, so that the restored
    // bands match totalFrames_.
    if (shape.channels != stream->channels() || shape.sampleRate != stream->sampleRate() || shape.frames < 1 ||
        FrameCount(AnalysisFrames(shape.frames, shape.sampleRate)) != stored.length) {
        return false;
    }
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::CreateStreamed(name, shape.channels, shape.sampleRate, shape.frames);
    decode_ = std::make_unique<SongDecode>(std::move(stream), clip);
    SetUpClip(std::move(clip), true);
    lead_ = minimumLead;
    fingerprint_ = shape;
    // Follows SetUpClip, whose Init would otherwise empty what is restored here.
    stored.Restore(analyzer_);
    lastFrame_.store(totalFrames_);
    analysisDone_ = true;
    MarkLoaded();
    return true;
}

// Waits for the file's job and takes its results before StopWorker destroys it. It ends in one of
// four ways: replaced by a newer request, a whole clip handed to LoadNewSong, a finished analysis
// played from a newly opened stream, or no song with the reason in loadError_.
engine::Routine Velunor::AwaitDecode(std::filesystem::path file, std::string name) {
    while (!worker_->Finished()) co_await engine::NextFrame{};
    const bool replaced = worker_->Cancelled();
    worker_->Join();
    std::shared_ptr<const engine::AudioClip> clip = worker_->Clip();
    const std::optional<engine::DecodedAudio> decoded = worker_->TakeDecoded();
    // A replaced song reports nothing, since the error now belongs to the newer request.
    loadError_ = replaced ? std::string() : worker_->Error();
    // Cleared before LoadNewSong, which puts its own routine in this handle; clearing it
    // afterwards would lose that one.
    analyzeRoutine = {};
    StopWorker();
    if (replaced) co_return;
    if (clip) {
        LoadNewSong(std::move(clip));  // without pre-calculation: analysed a lead ahead of playback, as any clip
        co_return;
    }
    if (!decoded) co_return;
    // The analysis streamed alongside the decode and is whole; the song plays streamed, decoded again.
    engine::AudioClip::LogDecodeNotes(file, *decoded);
    std::string error;
    std::unique_ptr<engine::AudioStream> stream;
    {
        const engine::DecoderNotesMuted muted;
        stream = engine::AudioStream::Open(file.string(), error);
    }
    if (!stream) {
        loadError_ = error;
        co_return;
    }
    std::shared_ptr<engine::AudioClip> streamed =
        engine::AudioClip::CreateStreamed(name, decoded->channels, decoded->sampleRate, decoded->frames);
    decode_ = std::make_unique<SongDecode>(std::move(stream), streamed);
    SetUpClip(std::move(streamed), false);
    // The file itself tells this song apart; its samples are not held to be hashed.
    fingerprint_ = SongFingerprint{decoded->sampleRate, decoded->channels, decoded->frames, 0};
    // Comes after SetUpClip and the fingerprint, because the record takes the clip's name,
    // totalFrames_ and fingerprint_ from the members.
    if (storeAnalyses_) StoreAnalysis();
    analysisDone_ = true;
    MarkLoaded();
}

// Gives nothing without a data folder or a usable record; the warning appears only when
// Deserialize names a problem.
std::optional<SongData> Velunor::StoredAnalysis(const std::string& name) const {
    const std::string& folder = engine::Application::PersistentDataPath();
    if (folder.empty()) return std::nullopt;
    std::string problem;
    std::optional<SongData> stored = Deserialize(folder, name, problem);
    if (!problem.empty()) {
        engine::Log::Warning("The stored analysis of " + name + " cannot be used (" + problem +
                             "): the song is analysed again");
    }
    return stored;
}

bool Velunor::ReuseStoredAnalysis() {
    const std::optional<SongData> stored = StoredAnalysis(clip_->Name());
    // Only the analysis of this very song: another of the same name and length, one whose name maps to the
    // same file, or a record that lost a bit is analysed afresh.
    if (!stored || !stored->Describes(clip_->Name(), totalFrames_, fingerprint_)) return false;
    stored->Restore(analyzer_);
    // One past the last index, so no frame of a restored song counts as still to be analysed.
    lastFrame_.store(totalFrames_);
    analysisDone_ = true;
    MarkLoaded();
    return true;
}

engine::Routine Velunor::AsyncAnalyze(int frames) {
    // A song of 400 frames asked for 600 is analysed whole.
    frames = std::clamp(frames, 0, totalFrames_);
    worker_ = std::make_unique<BackgroundAnalysis>(analyzer_, clip_, frames, lastFrame_);
    while (!worker_->Finished()) co_await engine::NextFrame{};
    const bool replaced = worker_->Cancelled();
    worker_->Join();
    // Kept after the worker is gone, so that Analyze reads the same samples for the rest of the
    // song.
    input_ = worker_->Input();
    StopWorker();
    if (replaced) {
        analyzeRoutine = {};
        co_return;
    }
    // Runs only after the join, because the beat tracker is part of the analyzer that the worker
    // was writing.
    if (analyzer_.calculateTempo()) analyzer_.beatTracker().FillStart();
    // True once the last index is reached: of 1000 frames, 999 > 998. A short song is then
    // complete after its first stretch.
    if (lastFrame() > totalFrames_ - 2) EndOfAnalysis();
    // Cleared before MarkLoaded, so that a request made by a listener does not wait for this
    // routine.
    analyzeRoutine = {};
    MarkLoaded();
}

void Velunor::Analyze() {
    lead_ = std::max(lead_, minimumLead);
    // At frame 1000 with a lead of 300 the analysis runs up to, but not including, frame 1600, or
    // to the song's end if that comes first.
    const int end = std::min(currentFrame_ + lead_ + minimumLead, totalFrames_);
    // This stretch runs in the caller's thread, so nothing can cancel it.
    static const std::atomic<bool> never{false};
    if (input_) {
        AnalyzeFrameRange(analyzer_, input_->samples(), input_->channels(), lastFrame() + 1, end, totalSamples_, never,
                          &lastFrame_);
    }
    // Without samples (the first stretch failed, which was logged) the song plays with what it has.
    if (!input_ || end >= totalFrames_) EndOfAnalysis();
}

void Velunor::EndOfAnalysis() {
    // Filled before the store, so that the record also holds the beats up to the song's end.
    if (analyzer_.calculateTempo()) analyzer_.beatTracker().FillEnd();
    if (preCalculate_ && storeAnalyses_) StoreAnalysis();
    analysisDone_ = true;
}

// A failed write is reported and the song loads all the same.
void Velunor::StoreAnalysis() {
    const std::string& folder = engine::Application::PersistentDataPath();
    std::string error = folder.empty() ? "no persistent data folder is set" : "";
    if (error.empty()) {
        try {
            // An exception while capturing or writing becomes a warning like any other failure, so
            // loading goes on to MarkLoaded.
            Serialize(SongData::Capture(analyzer_, clip_->Name(), totalFrames_, fingerprint_, file_), folder, error);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }
    if (!error.empty()) engine::Log::Warning("The analysis of " + clip_->Name() + " could not be stored: " + error);
}

void Velunor::MarkLoaded() {
    // Set before the loop: a provider enabled by another's Init is then initialised through the
    // signal.
    songLoaded_ = true;
    // Walks a copy, so that a provider enabled or disabled during Init does not disturb the loop.
    for (RhythmEventProvider* provider : std::vector(RhythmEventProvider::eventProviders())) InitProvider(*provider);
    if (SongLoaded.ListenerCount() > 0) SongLoaded.Emit();
    else GetSceneObject().SendMessage("OnReadyToPlay");
}

void Velunor::InitProvider(RhythmEventProvider& provider) const { provider.Init(clip_->Name(), totalFrames_); }

}  // namespace MX::Rhythm
