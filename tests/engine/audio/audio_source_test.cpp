/*
 * Drives an AudioSource through World::Step with SDL's dummy driver, so that playback follows the
 * time given to each step and positions can be computed exactly. The fixture makes a fresh world
 * and source for each test and gives the source a one-second stereo clip. Tests then play, step
 * and read back the position and the playing and end flags.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A world without an output device: sources move on by each frame's time.
struct AudioSourceTest : ::testing::Test {
    // Runs before the first fixture object, and so before a World is built that could open the
    // audio device.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    World world;
    AudioSource* source = world.CreateObject("Speaker").AddComponent<AudioSource>();

    void SetUp() override {
        // Two channels of 22050 samples make 22050 frames, one second at this rate. TimeSamples
        // counts frames, not single samples.
        source->SetClip(AudioClip::Create("tone", std::vector<float>(2 * 22050, 0.1f), 2, 22050));
    }
};

TEST_F(AudioSourceTest, SilentWorldAdvancesAtTheClipsRateTimesPitch) {
    EXPECT_TRUE(world.Service<AudioSystem>().IsSilent());
    source->Play();
    world.Step(0.1f);
    EXPECT_NEAR(static_cast<double>(source->TimeSamples()), 2205.0, 1.0);
    source->SetPitch(2.0f);
    world.Step(0.1f);
    // 0.1 s is 2205 frames at pitch 1 and 4410 at pitch 2. DspTime below counts plain time, so
    // pitch leaves it at 0.2.
    EXPECT_NEAR(static_cast<double>(source->TimeSamples()), 2205.0 + 4410.0, 1.0);
    EXPECT_NEAR(world.Service<AudioSystem>().DspTime(), 0.2, 1e-6);
}

TEST_F(AudioSourceTest, TellsANaturalEndFromAStop) {
    source->Play();
    world.Step(0.5f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(source->ReachedEnd());
    EXPECT_EQ(source->TimeSamples(), 0);

    // Only 50 frames are left from here, while the step covers 2205, so the clip runs out within
    // it. Both ways of ending put the position back to 0; ReachedEnd alone tells them apart.
    source->SetTimeSamples(22000);
    source->Play();
    world.Step(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->ReachedEnd());
    EXPECT_EQ(source->TimeSamples(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsThePosition) {
    source->Play();
    world.Step(0.1f);
    source->Pause();
    const auto held = source->TimeSamples();
    world.Step(0.1f);
    EXPECT_EQ(source->TimeSamples(), held);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    world.Step(0.1f);
    EXPECT_GT(source->TimeSamples(), held);
}

}  // namespace
}  // namespace engine
