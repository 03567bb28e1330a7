/*
 * Renders short clips through a Mixer and compares the output sample by sample, covering pitch,
 * looping, scheduled starts, stereo, silent advance and streamed clips. Voices are shared with the
 * mixer, and the tests hold its lock while they change or read them. The lock is released before
 * Mix or Advance is called. The low rate of 8 frames a second keeps the expected values small
 * enough to work out by hand.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

// A mono mixer at the clips' own rate, so one output frame is one clip frame at pitch 1.
struct MixerTest : ::testing::Test {
    Mixer mixer{8, 1};
    std::shared_ptr<Voice> voice = std::make_shared<Voice>();

    void SetUp() override { mixer.Add(voice); }

    void Give(std::vector<float> samples, int channels = 1) {
        const auto lock = mixer.Lock();
        voice->SetClip(AudioClip::Create("ramp", samples, channels, 8));
    }
    std::vector<float> Mix(std::size_t frames, int channels = 1) {
        // The 9 is no valid sample, so a place that Mix leaves unwritten shows up in the
        // comparison.
        std::vector<float> out(frames * static_cast<std::size_t>(channels), 9.0f);
        mixer.Mix(out);
        return out;
    }
};

TEST_F(MixerTest, PitchResamplesAndTheEndStopsTheVoiceByItself) {
    struct Case {
        float pitch;
        std::vector<float> expected;
    };
    // At pitch 2 the voice reads frames 0 and 2 and is then past the end. At pitch 0.5 it reads
    // positions 0, 0.5, 1 and so on, and halfway between 0.1 and 0.2 gives 0.15. Six output frames
    // bring it only to position 3, so this case alone is still playing afterwards.
    const Case cases[] = {
        {1.0f, {0.1f, 0.2f, 0.3f, 0.4f, 0.0f, 0.0f}},
        {2.0f, {0.1f, 0.3f, 0.0f, 0.0f, 0.0f, 0.0f}},
        {0.5f, {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f}},
    };
    for (const Case& c : cases) {
        Give({0.1f, 0.2f, 0.3f, 0.4f});
        {
            const auto lock = mixer.Lock();
            voice->SetPitch(c.pitch);
            voice->Play();
        }
        const std::vector<float> out = Mix(6);
        for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], c.expected[i], 1e-6) << c.pitch << " @" << i;
        // The lock lasts until the end of this round, so it is free again when Give takes it in
        // the next one.
        const auto lock = mixer.Lock();
        EXPECT_EQ(voice->IsPlaying(), c.pitch < 1.0f) << c.pitch;
        EXPECT_EQ(voice->ReachedEnd(), c.pitch >= 1.0f) << c.pitch;
    }
}

TEST_F(MixerTest, StopIsNotAnEndAndLoopWraps) {
    Give({0.1f, 0.2f, 0.3f});
    {
        const auto lock = mixer.Lock();
        voice->SetLoop(true);
        voice->SetVolume(0.5f);
        voice->Play();
    }
    const std::vector<float> out = Mix(7);
    // Volume 0.5 halves each sample. Seven frames over a three-frame loop are two full rounds and
    // one frame more, which leaves the position at 1.
    const std::vector<float> expected{0.05f, 0.1f, 0.15f, 0.05f, 0.1f, 0.15f, 0.05f};
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
    const auto lock = mixer.Lock();
    EXPECT_DOUBLE_EQ(voice->Position(), 1.0);
    voice->Stop();
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FALSE(voice->ReachedEnd());
    EXPECT_EQ(voice->Position(), 0.0);
}

TEST_F(MixerTest, ScheduledStartIsSampleExactAcrossBlocks) {
    Give({0.5f, 0.5f, 0.5f, 0.5f});
    {
        const auto lock = mixer.Lock();
        voice->PlayAt(mixer.FrameAt(0.75));  // output frame 6
    }
    // The first block covers output frames 0 to 3 and the second 4 to 7, so a start at frame 6
    // falls on the third sample of the second block.
    EXPECT_EQ(Mix(4), std::vector<float>(4, 0.0f));
    EXPECT_EQ(Mix(4), (std::vector<float>{0, 0, 0.5f, 0.5f}));
    EXPECT_DOUBLE_EQ(mixer.DspTime(), 1.0);
}

TEST_F(MixerTest, StereoOutputSpreadsMonoAndKeepsStereoAndClips) {
    Mixer stereo(8, 2);
    auto mono = std::make_shared<Voice>();
    auto wide = std::make_shared<Voice>();
    stereo.Add(mono);
    stereo.Add(wide);
    {
        const auto lock = stereo.Lock();
        mono->SetClip(AudioClip::Create("mono", std::vector<float>{0.25f, 0.9f}, 1, 8));
        wide->SetClip(AudioClip::Create("wide", std::vector<float>{0.5f, -0.5f, 0.9f, 0.0f}, 2, 8));
        mono->Play();
        wide->Play();
    }
    std::vector<float> out(4);
    stereo.Mix(out);
    // Frame 0 adds the mono 0.25 to both sides: 0.5 + 0.25 and -0.5 + 0.25. In frame 1 the left
    // side sums to 1.8 and is cut to 1, while the right side keeps the mono 0.9.
    EXPECT_EQ(out, (std::vector<float>{0.75f, -0.25f, 1.0f, 0.9f}));
}

TEST_F(MixerTest, SilentAdvanceMovesByRateTimesTimeTimesPitch) {
    Give(std::vector<float>(100, 0.0f));
    {
        const auto lock = mixer.Lock();
        voice->SetPitch(1.5f);
        voice->Play();
    }
    mixer.Advance(2.0);  // 8 frames a second x 2 s x 1.5
    // Negative time is ignored: the position stays at 24 and does not move back.
    mixer.Advance(-1.0);
    const auto lock = mixer.Lock();
    EXPECT_DOUBLE_EQ(voice->Position(), 24.0);
}

TEST_F(MixerTest, EmptyClipEndsAtOnce) {
    Give({});
    {
        const auto lock = mixer.Lock();
        voice->Play();
        // Play itself does not look for the end; the voice counts as playing until the first Mix
        // finds nothing to read.
        EXPECT_TRUE(voice->IsPlaying());
    }
    Mix(2);
    const auto lock = mixer.Lock();
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_TRUE(voice->ReachedEnd());
}

TEST_F(MixerTest, AStreamedClipPlaysWhatItsWindowHoldsAndTellsWhereItPlays) {
    const auto clip = AudioClip::CreateStreamed("song", 1, 8, 10);
    StreamWindow& window = *clip->Window();
    window.Append(std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f});
    {
        const auto lock = mixer.Lock();
        voice->SetClip(clip);
        voice->Play();
    }
    // The frames not decoded yet play as silence; playback goes on to the clip's length.
    const std::vector<float> out = Mix(6);
    const std::vector<float> expected = {0.1f, 0.2f, 0.3f, 0.4f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
    // Frames 0 to 5 have been played, so the mark names the last frame read and not the next one.
    // It moves on through the frames that were silent too.
    EXPECT_EQ(window.ReadPosition(), 5);
    // Appending goes on at frame 4, where the window ended, although playback has already passed
    // it. The new samples are frames 4, 5 and 6, and the next frame to play is 6, hence 0.7.
    window.Append(std::vector<float>{0.5f, 0.6f, 0.7f});
    EXPECT_NEAR(Mix(1)[0], 0.7f, 1e-6);
    const auto lock = mixer.Lock();
    EXPECT_TRUE(voice->IsPlaying());
}

}  // namespace
}  // namespace engine
