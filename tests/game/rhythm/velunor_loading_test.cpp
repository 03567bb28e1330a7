// Velunor: loading songs, the worker thread and the two ways of analysing.

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/capturing_log_sink.h"
#include "game/rhythm/analysis/song_analysis.h"
#include "tests/game/rhythm/velunor_fixture.h"

namespace MX::Rhythm::Fixtures {
namespace {

// Everything an analysis gives, in comparable form.
struct Snapshot {
    std::vector<std::vector<float>> values;                   // each band's four lists
    std::vector<std::tuple<std::string, int, float, int>> onsets;  // band, frame, strength, rank
    // Frame and length; the tempo of the beats filled in before the first confident one is the tempo of the
    // last beat known when the fill runs, which is earlier while playing than after a whole-song analysis.
    std::vector<std::tuple<int, float>> beats;
    std::map<int, float> changes;
};

// Copies everything out of the component, because loading the next song replaces what its
// accessors give. Bands and lists are always visited in the same order, so two snapshots can be
// compared element by element.
Snapshot Take(const Velunor& velunor) {
    Snapshot snapshot;
    for (const AnalysisData* band : {&velunor.low(), &velunor.mid(), &velunor.high(), &velunor.all()}) {
        for (const auto values : {band->magnitude(), band->flux(), band->magnitudeSmooth(), band->magnitudeAvg()}) {
            snapshot.values.emplace_back(values.begin(), values.end());
        }
        for (const auto& [frame, onset] : band->onsets()) {
            snapshot.onsets.emplace_back(band->name(), frame, onset.strength, onset.rank);
        }
    }
    for (const auto& [frame, beat] : velunor.beats()) snapshot.beats.emplace_back(frame, beat.length);
    snapshot.changes.insert(velunor.changes().begin(), velunor.changes().end());
    return snapshot;
}

std::vector<int> Beats(const ReadOnlyDictionary<int, Beat>& beats) {
    std::vector<int> frames;
    for (const auto& [frame, beat] : beats) frames.push_back(frame);
    return frames;
}

TEST_F(VelunorTest, OfTwoSongsAskedForInOneFrameOnlyTheSecondLoads) {
    velunor->setPreCalculate(true);
    int loaded = 0;
    const engine::Connection connection = velunor->SongLoaded.Connect([&] { ++loaded; });
    const auto first = ClickClip("first", 2000);
    const auto second = ClickClip("second", 1200);
    velunor->NewSong(first);
    // No step runs between the two calls, so the second request arrives before the first could be
    // reported as loaded.
    velunor->NewSong(second);
    StepUntilLoaded();
    // Further frames after loading give a late result of the first song the chance to show up in
    // loaded.
    Steps(30);

    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(source->Clip(), second);
    EXPECT_EQ(velunor->totalFrames(), 1200);
    EXPECT_TRUE(velunor->analysisDone());
    EXPECT_EQ(velunor->lastFrame(), 1199);
    EXPECT_EQ(messages->Count("OnReadyToPlay"), 0);  // the event had a listener

    // A fresh analyser fed only the second song gives the beats to expect; anything left over from
    // the first song would make the two lists differ.
    FrameAnalyzer clean;
    const std::atomic<bool> never{false};
    AnalyzeSong(clean, second->Data(), 2, 44100, never);
    // Guards the comparison below, which two empty lists would pass.
    ASSERT_FALSE(clean.beatTracker().beats().Count() == 0);
    EXPECT_EQ(Beats(velunor->beats()), Beats(clean.beatTracker().beats()));
}

TEST_F(VelunorTest, PreCalculatedAndIncrementalAnalysesAgree) {
    // The same clip is loaded twice into the same component, so only the way of analysing differs
    // between the snapshots.
    const auto clip = ClickClip("stereo", 1500);
    velunor->setPreCalculate(true);
    velunor->NewSong(clip);
    StepUntilLoaded();
    ASSERT_TRUE(velunor->analysisDone());
    const Snapshot precalculated = Take(*velunor);
    ASSERT_FALSE(precalculated.beats.empty());

    velunor->setPreCalculate(false);
    velunor->NewSong(clip);
    StepUntilLoaded();
    EXPECT_FALSE(velunor->analysisDone());
    EXPECT_EQ(velunor->lastFrame(), 599);  // lead + 300 frames on the worker, the rest while playing
    velunor->Play();
    // Each step of 0.1 s plays three frames, so 400 steps cover at most 40 s of the 50 s clip. The
    // analysis runs ahead of playback and has to be complete before the song can end.
    for (int i = 0; i < 400 && !velunor->analysisDone(); ++i) world.Step(0.1f);
    ASSERT_TRUE(velunor->analysisDone());
    const Snapshot incremental = Take(*velunor);

    // The values are floats compared exactly: both ways must do the same arithmetic in the same
    // order, not merely come close.
    EXPECT_EQ(incremental.values, precalculated.values);
    EXPECT_EQ(incremental.onsets, precalculated.onsets);
    EXPECT_EQ(incremental.beats, precalculated.beats);
    EXPECT_EQ(incremental.changes, precalculated.changes);
}

TEST_F(VelunorTest, TinyClipsLoadAndEndOnceOnlyAfterPlay) {
    // The lengths cover an empty clip, less than one frame, exactly one, exactly two, and three
    // with a remainder of 7 sample frames.
    for (const std::size_t samples : {std::size_t{0}, std::size_t{100}, std::size_t{1470}, std::size_t{2 * 1470},
                                      std::size_t{3 * 1470 + 7}}) {
        for (const bool preCalculate : {true, false}) {
            // Each case has an object of its own, so its message counts start at zero.
            engine::SceneObject& song = world.CreateObject("Tiny");
            song.AddComponent<engine::AudioSource>();
            auto* component = song.AddComponent<Velunor>();
            auto* counter = song.AddComponent<MessageCounter>();
            component->setPreCalculate(preCalculate);
            // With 0 frames the clip's length is just the extra samples, which is how lengths that
            // are not whole frames are made.
            component->NewSong(ClickClip("tiny", 0, 2, samples));
            StepUntilLoaded(component);
            EXPECT_TRUE(component->analysisDone()) << samples;
            // Idle frames before Play: a clip with nothing to play must not report its end merely
            // because its position is already there.
            Steps(20);
            EXPECT_EQ(counter->Count("OnReadyToPlay"), 1) << samples;
            EXPECT_EQ(counter->Count("OnEndOfSong"), 0) << samples << " before Play";
            component->Play();
            Steps(20);
            EXPECT_EQ(counter->Count("OnEndOfSong"), 1) << samples << " after Play";
            world.Destroy(song);
            world.Step(1.0f / 60);
        }
    }
}

TEST_F(VelunorTest, BandsByNameWithTheirWarnings) {
    velunor->setPreCalculate(true);
    velunor->NewSong(ClickClip("bands", 400));
    StepUntilLoaded();
    // Capturing starts after loading, so the warnings found below come from the calls made here.
    engine::ScopedLogCapture log;
    const AnalysisData* added = velunor->AddAnalysis(900, 1000, "air");
    ASSERT_NE(added, nullptr);
    // A band added to a loaded song has a value for each of its 400 frames at once, without a new
    // load.
    EXPECT_EQ(added->magnitude().size(), 400u);
    EXPECT_EQ(velunor->GetAnalysis("air"), added);
    EXPECT_EQ(velunor->AddAnalysis(0, 10, "low"), nullptr);
    EXPECT_EQ(velunor->GetAnalysis("Low"), nullptr);  // ordinal comparison
    EXPECT_TRUE(log->Contains("Analysis with name low already exists", engine::LogLevel::Warning));
    EXPECT_TRUE(log->Contains("Analysis with name Low was not found", engine::LogLevel::Warning));
}

TEST_F(VelunorTest, DestroyingItDuringAnalysisStopsTheWorker) {
    velunor->setPreCalculate(true);
    // 20000 frames are about eleven minutes of audio, long enough for the worker to be still busy
    // after one step; the check of songLoaded confirms it.
    velunor->NewSong(ClickClip("long", 20000));
    world.Step(1.0f / 60);
    EXPECT_FALSE(velunor->songLoaded());
    EXPECT_EQ(velunor->NextBeat(100).bpm, 0.0f);  // no read of what the worker writes
    const engine::Ref<engine::SceneObject> handle(&object);
    // From here on the fixture's object, source, velunor and messages must not be used. Only the
    // handle may be asked, as it turns false once its object is gone.
    world.Destroy(object);
    world.Step(1.0f / 60);  // joins the worker; one left running would be caught by the thread checks
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace MX::Rhythm::Fixtures
