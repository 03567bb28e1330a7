/*
 * Checks the step that moves a run's clock on by one frame and turns the timer into a score or
 * into progress through a song, and the head start worked out from the best score. AdvanceRunClock
 * reads the mode, the flags and the timer from FakeRun and writes the results back there, while
 * progress goes to FakeMusic. The tests set the fakes' fields directly, make one call per frame
 * and read the fields again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/scripts/UI/run_clock.h"

namespace MX::Scripts::UI {
namespace {

struct FakeRun final : Game::IGameData {
    Game::GameModeTypes mode = Game::GameModeTypes::Endless;
    // The music score starts at -1, which no progress through a song gives, so a test can tell an
    // untouched score from a written 0.
    float score = 0, musicScore = -1, timer = 0, best = 0;
    // One flag answers both TimerIsRunning and GameIsRunning, so these tests cannot set the two
    // apart.
    bool running = true, tutorial = false, x2 = false;

    Game::GameModeTypes CurrentGameModeType() const override { return mode; }
    void SetCurrentGameModeType(Game::GameModeTypes type) override { mode = type; }
    float Score() const override { return score; }
    void SetScore(float s) override { score = s; }
    float BestScore() const override { return best; }
    float MusicModeScore() const override { return musicScore; }
    void SetMusicModeScore(float s) override { musicScore = s; }
    bool TimerIsRunning() const override { return running; }
    float Timer() const override { return timer; }
    void SetTimer(float t) override { timer = t; }
    bool NewBestScore() const override { return false; }
    bool GameIsRunning() const override { return running; }
    bool TutorialIsRunning() const override { return tutorial; }
    void SetTutorialIsRunning(bool t) override { tutorial = t; }
    bool CanShowRevive() override { return false; }
    bool X2Enabled() const override { return x2; }
};

struct FakeMusic final : MusicMode::IMusicModeData, MusicMode::IMusicModeCommand {
    MusicMode::AudioClipPtr clip;
    // Each update is added to the list, so an empty list proves that none was made.
    std::vector<float> progress;
    MusicMode::TracksContainer tracks;

    MusicMode::AudioClipPtr CurrentAudioClip() const override { return clip; }
    void SetCurrentAudioClip(MusicMode::AudioClipPtr c) override { clip = std::move(c); }
    MusicMode::TrackPtr CurrentTrackContainer() const override { return nullptr; }
    const MusicMode::TracksContainer& SavedTracks() const override { return tracks; }
    void LoadTrack(const MusicMode::TrackPtr&) override {}
    void DeleteTrack(const MusicMode::TrackPtr&) override {}
    void UpdateCurrentTrackProgress(float p) override { progress.push_back(p); }
    void SaveTrack(const MusicMode::TrackPtr&) override {}
};

// A silent clip of `frames` frames at `rate`.
MusicMode::AudioClipPtr Clip(std::size_t frames, int rate) {
    const std::vector<float> samples(frames, 0.0f);
    // With one channel the length in seconds is frames divided by rate: 1000 frames at 10 a second
    // last 100 seconds.
    return engine::AudioClip::Create("song", samples, 1, rate);
}

// The frame time is added to the timer, at a twentieth in the tutorial, and the score shows tenths
// of the result. Doubled, 12.34 is 24.68, yet 24.6 is expected, so rounding the doubled value to
// 24.7 would fail. A stopped clock leaves the score unwritten: it stays 0 with the timer at 7. A
// frame of zero length still writes the score.
TEST(RunClock, EndlessScoreFollowsTheTimerSlowedInTheTutorialAndDoubledWithX2) {
    const struct {
        const char* name;
        float timer;
        float delta;
        bool tutorial, x2, running;
        float timerAfter, score;
    } cases[] = {
        {"a frame of play", 1.0f, 0.25f, false, false, true, 1.25f, 1.2f},
        {"one tutorial second adds 0.05", 3.0f, 1.0f, true, false, true, 3.05f, 3.0f},
        {"double score: 12.34 shows 24.6", 12.0f, 0.34f, false, true, true, 12.34f, 24.6f},
        {"a stopped clock", 7.0f, 1.0f, false, false, false, 7.0f, 0.0f},
        {"a head start shows at once", 30.0f, 0.0f, false, false, true, 30.0f, 30.0f},
    };
    for (const auto& c : cases) {
        FakeRun run;
        FakeMusic music;
        run.timer = c.timer;
        run.tutorial = c.tutorial;
        run.x2 = c.x2;
        run.running = c.running;
        AdvanceRunClock(c.delta, run, music, music);
        EXPECT_NEAR(run.timer, c.timerAfter, 1e-5f) << c.name;
        EXPECT_NEAR(run.score, c.score, 1e-5f) << c.name;
        EXPECT_TRUE(music.progress.empty()) << c.name;
    }
}

TEST(RunClock, MusicModeWritesProgressOnlyForAClipWithALengthAndAFiniteValue) {
    FakeRun run;
    FakeMusic music;
    run.mode = Game::GameModeTypes::MusicMode;
    run.timer = 40.0f;
    AdvanceRunClock(0.0f, run, music, music);  // no clip loaded: the timer goes on, nothing written
    EXPECT_TRUE(music.progress.empty());
    // Still the starting value, so the call without a clip wrote no score, not even 0.
    EXPECT_FLOAT_EQ(run.musicScore, -1.0f);

    music.clip = Clip(1000, 10);  // 100 s
    // The timer goes from 40 to 42.5 seconds, which is 42.5 percent of the 100-second clip.
    AdvanceRunClock(2.5f, run, music, music);
    EXPECT_EQ(music.progress, std::vector<float>{42.5f});
    EXPECT_FLOAT_EQ(run.musicScore, 42.5f);
    // Music mode leaves the endless score alone.
    EXPECT_FLOAT_EQ(run.score, 0.0f);

    music.progress.clear();
    // An empty clip lasts 0 seconds, and the progress would be a division by zero.
    music.clip = Clip(0, 44100);  // no length
    AdvanceRunClock(1.0f, run, music, music);
    run.timer = std::numeric_limits<float>::infinity();
    // A clip with a length is put back, so the infinite timer is the only reason left to write
    // nothing.
    music.clip = Clip(1000, 10);
    AdvanceRunClock(1.0f, run, music, music);
    EXPECT_TRUE(music.progress.empty());
    // Both skipped calls keep the last good score instead of resetting it.
    EXPECT_FLOAT_EQ(run.musicScore, 42.5f);
}

// Half of 57.3 is 28.65, and the nearest ten is 30. Midpoints go to the even ten: 50 gives 25 and
// so 20, 30 gives 15 and so 20, and 250 gives 125 and so 120. A best of 0 would give 0 and is
// raised to 10.
TEST(RunClock, HeadStartIsHalfTheBestToTheNearestTenEvenAtMidpointsAndAtLeastTen) {
    const struct {
        float best, headStart;
    } cases[] = {{57.3f, 30}, {50, 20}, {29, 10}, {30, 20}, {0, 10}, {15, 10}, {250, 120}, {1000, 500}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(HeadStart(c.best), c.headStart) << c.best;
}

}  // namespace
}  // namespace MX::Scripts::UI
