// Rhythm event providers: the registry, frame-ordered dispatch, look-ahead and quarter beats.

#include "game/rhythm/events/rhythm_event_provider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "game/rhythm/cache/song_data.h"
#include "tests/game/rhythm/velunor_fixture.h"

namespace MX::Rhythm {
namespace {

constexpr int kFrames = 200;

// Builds a stored band whose four curves are all zero, so that only its onsets can cause events.
// Each onset gets strength 5 and rank 1.
StoredAnalysis Band(const std::string& name, std::vector<int> onsetFrames) {
    StoredAnalysis band{name, {}, {}, {}, {}, {}};
    for (auto* values : {&band.magnitude, &band.flux, &band.magnitudeSmooth, &band.magnitudeAvg}) values->assign(kFrames, 0);
    for (int frame : onsetFrames) band.onsets[frame] = Onset{frame, 5.0f, 1};
    return band;
}

// An analysis made by hand: a beat every 10 frames, onsets in "low" at 50 and in "all" at 50 and 60, a change at 70.
class RhythmEvents : public ::testing::Test {
protected:
    // Beats and the change are handed over ready-made instead of being detected, so the events a
    // test expects follow from these numbers alone.
    void SetUp() override {
        analysis.Init(kFrames, 1.0f / 30);
        analysis.RestoreAnalysis(Band("low", {50}).View());
        analysis.RestoreAnalysis(Band("all", {50, 60}).View());
        std::vector<Beat> beats;
        for (int frame = 0; frame < kFrames; frame += 10) beats.push_back(Beat{10, 180, frame});
        analysis.beatTracker().Init(beats);
        analysis.segmenter().Init(std::map<int, float>{{70, 3.5f}});
    }

    // Records every event of the provider as text.
    void Record(RhythmEventProvider& provider) {
        // All handlers append to one log, which therefore also shows the order between events of
        // different kinds.
        connections.push_back(provider.onFrameChanged.Connect([this](int f, int) { log.push_back("frame " + std::to_string(f)); }));
        // Types other than Low are logged as "all", which is enough because the fixture gives
        // onsets to these two bands only.
        connections.push_back(provider.onOnset.Connect([this](OnsetType type, Onset onset) {
            log.push_back(std::string(type == OnsetType::Low ? "low " : "all ") + std::to_string(onset.index));
        }));
        connections.push_back(provider.onBeat.Connect([this](Beat beat) { log.push_back("beat " + std::to_string(beat.index)); }));
        connections.push_back(provider.onChange.Connect([this](int f, float v) {
            // std::to_string writes 3.5 as "3.500000"; the first three characters keep "3.5".
            log.push_back("change " + std::to_string(f) + " " + std::to_string(v).substr(0, 3));
        }));
    }
    // Playback reaching each frame up to `to`, one per tick.
    void Play(int to) {
        // The start is read once, while PassData moves lastDispatched on, so a later Play resumes
        // after the last frame passed.
        for (int frame = lastDispatched + 1; frame <= to; ++frame) PassData(source, frame, 0.0f, lastDispatched);
    }
    std::vector<std::string> Frames() const {
        std::vector<std::string> frames;
        for (const std::string& entry : log) {
            if (entry.starts_with("frame ")) frames.push_back(entry);
        }
        return frames;
    }

    // Members are initialised in declaration order: world must come before object and analysis
    // before source, which are made from them.
    engine::World world;
    engine::SceneObject& object = world.CreateObject("Listener");
    FrameAnalyzer analysis;
    RhythmSource source{analysis, kFrames - 1, 300};
    // Counts playback without the look-ahead: after Play(21) with an offset of 10 it is 21,
    // although frame 31 has been passed to the provider. Starting at 0 means that frame 0 and its
    // beat are not dispatched.
    int lastDispatched = 0;
    std::vector<std::string> log;
    std::vector<engine::Connection> connections;
};

TEST_F(RhythmEvents, EachFramesEventsComeInFrameOrderBandsInTheirOrder) {
    auto* provider = object.AddComponent<RhythmEventProvider>();
    Record(*provider);
    Play(75);
    std::vector<std::string> expected;
    for (int f = 1; f <= 75; ++f) {
        expected.push_back("frame " + std::to_string(f));
        // Within a frame the order is frame, onsets, beat, change. Frame 50 gives "frame 50", "low
        // 50", "all 50", "beat 50".
        if (f == 50) expected.insert(expected.end(), {"low 50", "all 50"});
        if (f == 60) expected.push_back("all 60");
        if (f % 10 == 0) expected.push_back("beat " + std::to_string(f));
        if (f == 70) expected.push_back("change 70 3.5");
    }
    EXPECT_EQ(log, expected);
}

TEST_F(RhythmEvents, RaisedLookAheadPassesTheSkippedFramesAtOnceAndIsBounded) {
    auto* provider = object.AddComponent<RhythmEventProvider>();
    // These frames are played before recording starts, so the log holds only what the raised
    // look-ahead causes.
    Play(20);
    Record(*provider);
    provider->targetOffset = 10;
    // Playback moves by one frame, but the frame looked ahead to goes from 20 to 21 + 10 = 31, so
    // eleven frames are passed in a single tick.
    Play(21);
    std::vector<std::string> expected;
    for (int f = 21; f <= 31; ++f) expected.push_back("frame " + std::to_string(f));
    EXPECT_EQ(Frames(), expected);
    EXPECT_EQ(provider->offset(), 10);
    log.clear();
    Play(22);
    EXPECT_EQ(Frames(), std::vector<std::string>{"frame 32"});

    provider->targetOffset = 1000;
    Play(23);
    // The bound is written back to targetOffset itself, so the caller's 1000 is gone after the
    // tick.
    EXPECT_EQ(provider->targetOffset, 275);  // lead 300 - 25
    provider->targetOffset = 0;
    log.clear();
    Play(24);
    // Frame 24 was already passed in the jump from 21 to 31, so lowering the look-ahead makes a
    // listener see frames again.
    EXPECT_EQ(Frames(), std::vector<std::string>{"frame 24"});  // a lowered look-ahead is simply taken
}

TEST_F(RhythmEvents, QuarterBeatsFollowTheFractionWithinABeat) {
    auto* provider = object.AddComponent<RhythmEventProvider>();
    std::vector<int> quarters;
    const engine::Connection connection = provider->onSubBeat.Connect([&](Beat, int quarter) { quarters.push_back(quarter); });
    // Returns only the quarters raised by this one call. With 10 frames to a beat, frame 8 is
    // fraction 0.8.
    const auto at = [&](int frame, float t) {
        quarters.clear();
        PassData(source, frame, t, lastDispatched);
        return quarters;
    };
    at(1, 0.0f);  // fraction 0.1
    EXPECT_EQ(at(8, 0.0f), (std::vector<int>{2, 1, 3}));  // one jump to 0.8: 2 before 1 before 3
    EXPECT_EQ(at(9, 0.0f), std::vector<int>{});
    EXPECT_EQ(at(13, 0.0f), std::vector<int>{0});  // 0.9 to 0.3 of the next beat: a new beat only
    // From 0.3 to 0.6 only the half is crossed. The quarter at 0.25, passed over when the new beat
    // began, is not made up for later.
    EXPECT_EQ(at(16, 0.0f), std::vector<int>{2});
}

TEST_F(RhythmEvents, TheRegistryListsEnabledProvidersOnceInEnablingOrder) {
    std::vector<RhythmEventProvider*> announced;
    // Connected before the first provider is added, so that both first enablings are heard.
    const engine::Connection connection =
        RhythmEventProvider::EventProviderEnabled().Connect([&](RhythmEventProvider& p) { announced.push_back(&p); });
    auto* first = object.AddComponent<RhythmEventProvider>();
    auto* second = object.AddComponent<RhythmEventProvider>();
    EXPECT_EQ(RhythmEventProvider::eventProviders(), (std::vector<RhythmEventProvider*>{first, second}));
    first->SetEnabled(false);
    EXPECT_EQ(RhythmEventProvider::eventProviders(), std::vector<RhythmEventProvider*>{second});
    first->SetEnabled(true);
    // Enabling again puts a provider at the end, so the order is that of the latest enabling and
    // not of creation.
    EXPECT_EQ(RhythmEventProvider::eventProviders(), (std::vector<RhythmEventProvider*>{second, first}));
    EXPECT_EQ(announced, (std::vector<RhythmEventProvider*>{first, second, first}));
    world.Destroy(object);
    world.Step(0.1f);
    // The registry is static, so a provider left in it would show up in later tests of the same
    // process.
    EXPECT_TRUE(RhythmEventProvider::eventProviders().empty());
}

class ProvidersOfVelunor : public Fixtures::VelunorTest {};

TEST_F(ProvidersOfVelunor, AProviderEnabledWhileASongIsLoadedIsInitialisedAtOnce) {
    velunor->setPreCalculate(true);
    velunor->NewSong(Fixtures::ClickClip("loaded", 400));
    StepUntilLoaded();
    // The provider is created after loading has ended, so it can get its frame count only through
    // being enabled.
    auto* provider = world.CreateObject("Late").AddComponent<RhythmEventProvider>();
    EXPECT_EQ(provider->totalFrames(), 400);
    std::vector<int> frames;
    const engine::Connection connection = provider->onFrameChanged.Connect([&](int f, int last) {
        frames.push_back(f);
        EXPECT_EQ(last, 399);
    });
    provider->targetOffset = 10;
    velunor->Play();
    Steps(3, 1.0f / 30);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), 1);  // the frame playback starts at is not passed
    EXPECT_EQ(frames.back(), velunor->currentFrame() + 10);
    // Neither the first jump over the look-ahead nor the ticks after it may leave a gap or repeat
    // a frame.
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1);
}

}  // namespace
}  // namespace MX::Rhythm
