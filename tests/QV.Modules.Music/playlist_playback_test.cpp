/*
 * Checks playlist playback by the samples that reach the output. Each test fills module->Playlists
 * before Start(), which registers the module and resolves the controllers, then mixes commands
 * with rendering and reads `output` by frame index. Where timing counts to the sample, a clip
 * opens with a 1 and then holds a level of its own, so one sample tells which track sounds or
 * where it began. Blocks are 441 frames long, so a command given after Run(1) is first heard at
 * output[441].
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "QV.Modules.Music/Playback/qv_playlist_model.h"
#include "music_fixture.h"

namespace QV::Modules::Music::testing {
namespace {

using PlaylistPlaybackTest = MusicFixture;

// What each output frame should be: a track's mark on its first frame, its level after it.
std::vector<float> Expected(const std::vector<std::pair<std::size_t, float>>& tracks, std::size_t total) {
    // Zeros stay wherever no track reaches, so the silence after the last track is checked too:
    // three tracks of 1000 frames in a total of 4410 leave 1410 zeros.
    std::vector<float> expected(total, 0.0f);
    std::size_t at = 0;
    for (const auto& [frames, level] : tracks) {
        for (std::size_t i = 0; i < frames && at + i < total; ++i) expected[at + i] = i == 0 ? 1.0f : level;
        at += frames;
    }
    return expected;
}

void ExpectOutput(const std::vector<float>& output, const std::vector<float>& expected) {
    // The size check guards the indexing below. An ASSERT leaves only this helper, so the calling
    // test goes on after a mismatch.
    ASSERT_GE(output.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_NEAR(output[i], expected[i], 1e-6) << "frame " << i;
    }
}

TEST_F(PlaylistPlaybackTest, TracksFollowEachOtherToTheSampleWithNoGapAndNoOverlap) {
    // 1000-frame tracks in 441-frame blocks: every successor starts inside a block.
    module->Playlists = {PlaylistOf("P", {Track("A", Marked("a", 1000, 1, 0.1f)), Track("B", Marked("b", 1000, 1, 0.2f)),
                                          Track("C", Marked("c", 1000, 1, 0.3f))})};
    Start();
    music->Play(QVPlaylist("P"));
    // B is due at frame 1000, 118 frames into the third block (882 to 1322), so a start rounded to
    // a block edge would misplace its mark.
    Run(10);
    ExpectOutput(output, Expected({{1000, 0.1f}, {1000, 0.2f}, {1000, 0.3f}}, 4410));
    EXPECT_EQ(music->Playlist("P")->PlayingMusic(), nullptr) << "a playlist without loop stops after its last track";
}

TEST_F(PlaylistPlaybackTest, AOneTrackLoopingPlaylistRepeatsItsTrackSeamlessly) {
    module->Playlists = {PlaylistOf("P", {Track("A", Marked("a", 1000, 1, 0.1f))}, true)};
    Start();
    music->Play(QVPlaylist("P"));
    Run(10);
    // Four whole repeats take 4000 frames and the render ends 410 into the fifth.
    ExpectOutput(output, Expected({{1000, 0.1f}, {1000, 0.1f}, {1000, 0.1f}, {1000, 0.1f}, {410, 0.1f}}, 4410));
}

TEST_F(PlaylistPlaybackTest, EmptyTracksInALoopingPlaylistTakeAFrameEachInsteadOfSpinning) {
    // A clip with no frames is over as soon as it starts, so a loop that advanced without waiting
    // would never get out of the first frame.
    module->Playlists = {PlaylistOf("P", {Track("A", Marked("a", 0, 1, 0)), Track("B", Marked("b", 0, 1, 0))}, true)};
    Start();
    music->Play(QVPlaylist("P"));
    Run(5);
    EXPECT_NE(music->Playlist("P")->PlayingMusic(), nullptr);
    for (float sample : output) EXPECT_EQ(sample, 0.0f);
}

TEST_F(PlaylistPlaybackTest, AManualStepCancelsTheScheduledSuccessor) {
    module->Playlists = {PlaylistOf("P", {Track("A", Marked("a", 2000, 1, 0.1f)), Track("B", Marked("b", 2000, 1, 0.2f)),
                                          Track("C", Marked("c", 2000, 1, 0.3f))})};
    Start();
    music->Play(QVPlaylist("P"));
    Run(1);
    ASSERT_NE(music->Playlist("P")->DelayedMusic(), nullptr) << "B waits for A's end";
    music->PreviousMusic();  // from A to C, while B is scheduled
    // Nine blocks make 3969 frames in all. C fills 441 to 2440 and B was due at 2000, so a
    // successor left scheduled would break the 0.3 check there.
    Run(8);
    EXPECT_EQ(output[441], 1.0f) << "C starts at once";
    for (std::size_t i = 442; i < 441 + 2000; ++i) ASSERT_NEAR(output[i], 0.3f, 1e-6) << "only C sounds, frame " << i;
    for (std::size_t i = 441 + 2000; i < output.size(); ++i) ASSERT_EQ(output[i], 0.0f) << "nothing follows C, frame " << i;
}

TEST_F(PlaylistPlaybackTest, PlayingOneTrackEndsTheRoutineSoNothingFollowsIt) {
    module->Playlists = {PlaylistOf("P", {Track("A", Marked("a", 1000, 1, 0.1f)), Track("B", Marked("b", 1000, 1, 0.2f)),
                                          Track("C", Marked("c", 1000, 1, 0.3f))})};
    Start();
    music->Play(QVPlaylist("P"));
    Run(1);
    music->Play(QVMusic("P", "C"));
    // C fills 441 to 1440, which spans frame 1000 where B was due.
    Run(6);
    EXPECT_EQ(output[441], 1.0f);
    for (std::size_t i = 442; i < 1441; ++i) ASSERT_NEAR(output[i], 0.3f, 1e-6) << "B never starts, frame " << i;
    for (std::size_t i = 1441; i < output.size(); ++i) ASSERT_EQ(output[i], 0.0f) << "frame " << i;
    EXPECT_EQ(music->PlayingPlaylist(), music->Playlist("P"));
}

// Day, then night, then day again before the day track has faded out: the day track plays on.
TEST_F(PlaylistPlaybackTest, SwitchingBackWithinTheFadeEndsOnTheFirstPlaylist) {
    // Tracks of 20 seconds outlast the 3.8 or so seconds rendered, so no change of track mixes
    // with the fades.
    const std::size_t long_ = 20 * kRate;
    module->Playlists = {PlaylistOf("Day", {Track("D1", Marked("d1", long_, 0.2f, 0.2f), 1), Track("D2", Marked("d2", long_, 0.2f, 0.2f), 1)}),
                         PlaylistOf("Night", {Track("N1", Marked("n1", long_, 0.4f, 0.4f), 1), Track("N2", Marked("n2", long_, 0.4f, 0.4f), 1)})};
    Start();
    music->Play(QVPlaylist("Day"));
    RunSeconds(1.5);
    EXPECT_NEAR(output.back(), 0.2f, 1e-4);
    music->Play(QVPlaylist("Night"));
    // This is well inside the 1 second fade, so Day is called back while it is still on its way
    // out.
    RunSeconds(0.3);
    music->Play(QVPlaylist("Day"));
    RunSeconds(2.0);
    EXPECT_NEAR(output.back(), 0.2f, 1e-4) << "the day track, alone and at full volume";
    EXPECT_EQ(music->PlayingPlaylist(), music->Playlist("Day"));
    EXPECT_EQ(music->Playlist("Day")->PlayingMusic()->State(), QVMusicStates::Playing);
}

TEST_F(PlaylistPlaybackTest, KeysThatNameNothingDoNothing) {
    // The unnamed playlist holds a clip at level 1, so playing it by mistake would show in the
    // output.
    module->Playlists = {PlaylistOf("P", {Track("A", Marked("a", 1000, 1, 0.1f))}), PlaylistOf("", {Track("X", Marked("x", 10, 1, 1))})};
    Start();
    music->Play(QVPlaylist());
    music->Play(QVPlaylist("Nope"));
    music->Play(QVMusic("Nope", "A"));
    music->NextPlaylist();
    music->NextMusic();
    Run(3);
    for (float sample : output) ASSERT_EQ(sample, 0.0f);
    EXPECT_EQ(music->PlayingPlaylist(), nullptr);
    EXPECT_EQ(music->GetMusicContainer(QVMusic("P", "Nope")), nullptr);
    EXPECT_NE(music->GetMusicContainer(QVMusic("P", "A")), nullptr);
    EXPECT_EQ(music->Playlist(""), nullptr) << "an unnamed playlist gets no player";
}

}  // namespace
}  // namespace QV::Modules::Music::testing
