#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A window's start-up: preloaded clips decode behind the frames, and stand-ins play meanwhile.
struct BackgroundDecodingTest : ::testing::Test {
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override { ClipLibrary::DecodeInBackground(true); }
    // Stops the workers even when an assertion has ended the test early.
    void TearDown() override { ClipLibrary::StopDecoding(); }

    // Frames until the named clip is decoded.
    static std::shared_ptr<const AudioClip> WaitForDecoded(World& world, const std::string& name) {
        // Finished clips are handed over first, so that the lookup after it can see them. The
        // sleep gives the workers real time; 2000 rounds of 5 ms mean at least ten seconds before
        // the wait gives up and returns null.
        for (int frame = 0; frame < 2000; ++frame) {
            ClipLibrary::HandOverDecoded();
            auto clip = Resources::Load<const AudioClip>(name);
            if (clip && !clip->Pending()) return clip;
            world.Step(0.005f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return nullptr;
    }
};

TEST_F(BackgroundDecodingTest, ASourcePlayingAStandInGoesOnWithTheDecodedClipWhereItIs) {
    World world;
    ScopedLogCapture log;
    const std::vector<std::string> names{"day_1", "button_click"};
    ClipLibrary::Preload(names);
    const auto standIn = ClipLibrary::Load("day_1");
    ASSERT_NE(standIn, nullptr);
    ASSERT_TRUE(standIn->Pending()) << "Preload returned before decoding";
    EXPECT_GT(standIn->LengthSeconds(), 1.0) << "a stand-in has the file's shape";
    // Filled with ones, so the zeros checked below must have been written by GetData.
    std::vector<float> silence(64, 1.0f);
    standIn->GetData(silence, 0);
    EXPECT_EQ(silence, std::vector<float>(64, 0.0f));

    auto* playing = world.CreateObject("Playing").AddComponent<AudioSource>();
    auto* idle = world.CreateObject("Idle").AddComponent<AudioSource>();
    playing->SetClip(standIn);
    playing->SetLoop(true);
    playing->Play();
    idle->SetClip(standIn);
    world.Step(0.1f);
    const std::int64_t before = playing->TimeSamples();
    EXPECT_GT(before, 0) << "the stand-in plays (silence) on the clock";

    const auto decoded = WaitForDecoded(world, "day_1");
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Samples(), standIn->Samples());
    EXPECT_EQ(playing->Clip(), decoded);
    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_TRUE(playing->Loop());
    EXPECT_GE(playing->TimeSamples(), before) << "it goes on, not from the start";
    EXPECT_EQ(idle->Clip(), decoded);
    EXPECT_FALSE(idle->IsPlaying());

    auto* late = world.CreateObject("Late").AddComponent<AudioSource>();
    late->SetClip(standIn);
    EXPECT_EQ(late->Clip(), decoded) << "a stand-in set after the hand-over is its decoded clip";
    EXPECT_EQ(ClipLibrary::Load("day_1"), decoded);
    EXPECT_NE(WaitForDecoded(world, "button_click"), nullptr);
    // The whole run may log at Info level only; each other entry becomes a failure that shows its
    // message.
    for (const auto& entry : log->Entries()) {
        if (entry.level != LogLevel::Info) ADD_FAILURE() << entry.message;
    }
}

TEST_F(BackgroundDecodingTest, StoppingLeavesNoWorkerBehindAndHeadlessPreloadStillWaits) {
    const std::vector<std::string> names{"day_2", "night_1", "night_2"};
    ClipLibrary::Preload(names);
    ClipLibrary::StopDecoding();  // at once: the workers stop between two blocks

    // Without background decoding the clip must be ready as soon as Preload returns, so nothing
    // here calls HandOverDecoded or steps a world.
    ClipLibrary::DecodeInBackground(false);
    const std::vector<std::string> again{"enemy_grow"};
    ClipLibrary::Preload(again);
    const auto clip = Resources::Load<const AudioClip>("enemy_grow");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->Pending());
}

}  // namespace
}  // namespace engine
