// Velunor's frame clock: following the audio source, and the end of the song.

#include <gtest/gtest.h>

#include "tests/game/rhythm/velunor_fixture.h"

namespace MX::Rhythm::Fixtures {
namespace {

class VelunorClock : public VelunorTest {
protected:
    void Load(int frames) {
        velunor->setPreCalculate(true);
        velunor->NewSong(ClickClip("clock", frames));
        StepUntilLoaded();
    }
};

TEST_F(VelunorClock, FollowsTheSourceAtItsPitchWithinHalfAFrame) {
    struct Case {
        float pitch;
        std::int64_t jump;  // the source's position moved by hand, as a device may run ahead or behind
        float offset;       // then the clock's distance from the source
    };
    const Case cases[] = {{1, 0, 0}, {1, 500, -500}, {1, 5000, -735}, {1, -5000, 735},
                          {2, 0, 0}, {2, 500, -500}, {2, 5000, -735}, {2, -5000, 735}};
    Load(3000);
    for (const Case& c : cases) {
        velunor->Stop();
        velunor->setPitch(c.pitch);
        velunor->Play();
        for (int step = 1; step <= 10; ++step) {
            world.Step(1.0f / 30);
            EXPECT_NEAR(velunor->currentSample(), 1470.0f * c.pitch * static_cast<float>(step), 1.0f) << c.pitch;
            EXPECT_EQ(velunor->currentFrame(), static_cast<int>(velunor->currentSample() / 1470)) << c.pitch;
            EXPECT_GE(velunor->interpolation(), 0.0f);
            EXPECT_LT(velunor->interpolation(), 1.0f);
        }
        source->SetTimeSamples(source->TimeSamples() + c.jump);
        world.Step(1.0f / 30);
        EXPECT_NEAR(velunor->currentSample() - static_cast<float>(source->TimeSamples()), c.offset, 1.5f)
            << "pitch " << c.pitch << " jump " << c.jump;
    }
    velunor->Stop();
    EXPECT_EQ(velunor->currentSample(), 0.0f);
    EXPECT_FALSE(velunor->isPlaying());
}

// Playback keeps the clip's own rate; the frames are those of the analysis, a thirtieth of a second.
TEST_F(VelunorClock, FramesLastAThirtiethOfASecondAtEveryClipRate) {
    for (const int rate : {8000, 22050, 96000}) {
        SCOPED_TRACE(rate);
        const std::size_t frames = static_cast<std::size_t>(rate) * 4;
        velunor->setPreCalculate(true);
        velunor->NewSong(engine::AudioClip::Create("rate", ClickTrack(frames, 2, frames / 8, 0, rate), 2, rate));
        StepUntilLoaded();
        EXPECT_EQ(velunor->totalFrames(), 120);
        EXPECT_FLOAT_EQ(velunor->frameLength(), 1.0f / 30);
        EXPECT_EQ(velunor->bpm(), 0.0f);  // not played yet
        velunor->Play();
        for (int step = 1; step <= 30; ++step) world.Step(1.0f / 30);
        EXPECT_NEAR(velunor->currentSample(), static_cast<float>(rate), 2.0f);
        EXPECT_NEAR(static_cast<float>(velunor->currentFrame()) + velunor->interpolation(), 30.0f, 0.01f);
        velunor->Stop();
    }
}

TEST_F(VelunorClock, TheEndIsRaisedOnceAlsoWhenASlowFrameLetsTheClipRunOut) {
    for (const bool stall : {false, true}) {
        Load(300);
        int ended = 0;
        engine::Connection listener;
        if (stall) listener = velunor->SongEnded.Connect([&] { ++ended; });
        int providerEnded = 0;
        auto* provider = object.AddComponent<RhythmEventProvider>();
        const engine::Connection providerListener = provider->onSongEnded.Connect([&] { ++providerEnded; });
        velunor->Play();
        for (int i = 0; i < 2000 && velunor->isPlaying() && velunor->currentFrame() < 297; ++i) world.Step(1.0f / 60);
        ASSERT_EQ(velunor->currentFrame(), 297);
        if (stall) world.Step(0.1f);  // the source runs past the end while the clock is three frames short
        Steps(200);

        EXPECT_EQ(ended + messages->Count("OnEndOfSong"), stall ? 2 : 1) << stall;  // the first run's message stays
        EXPECT_EQ(ended, stall ? 1 : 0);
        EXPECT_EQ(providerEnded, 1) << stall;
        EXPECT_FALSE(velunor->isPlaying());
        EXPECT_EQ(velunor->currentSample(), 0.0f);
        EXPECT_EQ(velunor->currentFrame(), 0);
        world.Destroy(*provider);
    }
}

}  // namespace
}  // namespace MX::Rhythm::Fixtures
