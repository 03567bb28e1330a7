/*
 * Exercises the sound controller from play to stop: playback limits, stopping by sound, group or
 * id, unknown keys, the activation delay, the end timer and the reuse of sources. Tests fill
 * module->SoundGroups before Start, then move time on with Frame and measure the mixed output with
 * Render. PlaySoundClip returns an id that is empty when the play was refused, and Playbacks()
 * lists the registered ids in starting order. A sound played twice in one frame is refused the
 * second time, so repeated plays need a Frame between them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "QV.Modules.Sounds/Views/sound_clip.h"
#include "engine/core/time.h"
#include "sounds_fixture.h"

namespace QV::Modules::Sounds::testing {
namespace {

using SoundControllerTest = SoundsFixture;

struct LimitCase {
    // Zero means no limit.
    int maxActive;
    // At the limit, true stops the earliest playback of the sound to make room, and false refuses
    // the new one.
    bool overrideAtMax;
    std::vector<bool> played;         // per play of Hit: an id came back
    std::vector<int> registeredHits;  // which plays of Hit stay registered at the end
};

struct PlaybackLimitTest : SoundsFixture, ::testing::WithParamInterface<LimitCase> {};

// Plays of Fx/Hit (a long clip), each a frame apart so the gate has reopened, after one play of Fx/Other.
TEST_P(PlaybackLimitTest, RefusesOrStopsTheEarliestPlaybackOfTheSameSound) {
    const LimitCase& c = GetParam();
    module->SoundGroups = {Group("Fx", {Sound("Hit", Constant("hit", 10), c.maxActive, c.overrideAtMax),
                                        Sound("Other", Constant("other", 10))})};
    Start();
    // Registered before all the hits, so it would be the one stopped if the search for the
    // earliest playback did not look at which sound it belongs to.
    const PlaybackId other = controller->PlaySoundClip(QVSound("Fx", "Other"), false);
    std::vector<PlaybackId> hits;
    // The length of played also sets how many times Hit is played.
    for (std::size_t i = 0; i < c.played.size(); ++i) {
        Frame();
        hits.push_back(controller->PlaySoundClip(QVSound("Fx", "Hit"), false));
        EXPECT_EQ(!hits.back().IsEmpty(), c.played[i]) << "play " << i;
    }
    std::vector<PlaybackId> expected{other};
    for (int index : c.registeredHits) expected.push_back(hits[static_cast<std::size_t>(index)]);
    EXPECT_EQ(controller->Playbacks(), expected) << "an unrelated sound is never the one stopped";
    Render();
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // A refused play left an empty id, which must never be reported as playing.
        const bool registered = std::find(expected.begin(), expected.end(), hits[i]) != expected.end();
        EXPECT_EQ(controller->SoundIsPlaying(hits[i]), registered && !hits[i].IsEmpty()) << "play " << i;
    }
}

// In the row {2, true}, plays 0 and 1 fill the limit, play 2 stops 0 and play 3 stops 1, leaving 2
// and 3. In the row {2, false}, play 2 gets an empty id while 0 and 1 stay.
INSTANTIATE_TEST_SUITE_P(Table, PlaybackLimitTest,
                         ::testing::Values(LimitCase{0, false, {true, true, true}, {0, 1, 2}},
                                           LimitCase{1, false, {true, false, false}, {0}},
                                           LimitCase{2, false, {true, true, false}, {0, 1}},
                                           LimitCase{1, true, {true, true, true}, {2}},
                                           LimitCase{2, true, {true, true, true, true}, {2, 3}}));

TEST_F(SoundControllerTest, StopSoundsStopsAndForgetsEveryPlaybackOfTheSound) {
    module->SoundGroups = {Group("Fx", {Sound("Hit", Constant("hit", 10)), Sound("Other", Constant("other", 10, 0.25f))})};
    Start();
    std::vector<PlaybackId> hits;
    for (int i = 0; i < 3; ++i) {
        // Looping playbacks have no end timer, so only the stop calls below can remove them.
        hits.push_back(controller->PlaySoundClip(QVSound("Fx", "Hit"), true));
        Frame();
    }
    const PlaybackId other = controller->PlaySoundClip(QVSound("Fx", "Other"), true);
    EXPECT_NEAR(Render(), 1.0f, 1e-6) << "three hits and the other, clamped";

    controller->StopSounds(QVSound("Fx", "Hit"));
    EXPECT_EQ(controller->Playbacks(), std::vector<PlaybackId>{other});
    for (const PlaybackId& id : hits) EXPECT_FALSE(controller->SoundIsPlaying(id));
    // Other has its own level of 0.25, so this exact output shows that it alone still sounds.
    EXPECT_NEAR(Render(), 0.25f, 1e-6);
    // The answer is for the key's whole group: Hit is stopped, yet Other in Fx keeps it true until
    // StopSoundsGroup.
    EXPECT_TRUE(controller->SoundsArePlaying(QVSound("Fx", "Hit"))) << "the group still sounds";

    controller->StopSoundsGroup(QVSoundGroup("Fx"));
    EXPECT_TRUE(controller->Playbacks().empty());
    EXPECT_FALSE(controller->SoundsArePlaying(QVSound("Fx", "Hit")));
    EXPECT_NEAR(Render(), 0.0f, 1e-6);
}

TEST_F(SoundControllerTest, KeysThatNameNothingPlayNothing) {
    module->SoundGroups = {Group("Fx", {Sound("Hit", Constant("hit", 1))})};
    Start();
    // An empty key, a known group with an unknown sound, and an unknown group with a known sound
    // name. Each gives an empty id, and stopping it changes nothing.
    for (const QVSound& key : {QVSound(), QVSound("Fx", "Miss"), QVSound("Nope", "Hit")}) {
        EXPECT_TRUE(controller->PlaySoundClip(key, false).IsEmpty()) << key;
        EXPECT_TRUE(controller->PlaySoundClipAtPosition(key, engine::Vector3{1, 2, 0}, false).IsEmpty()) << key;
        controller->StopSounds(key);
    }
    EXPECT_TRUE(controller->Playbacks().empty());
    // Stopping an empty id, or one that was never handed out, is allowed and does nothing.
    controller->StopSoundClip(PlaybackId{});
    controller->StopSoundClip(PlaybackId::New());
    EXPECT_FALSE(controller->SoundIsPlaying(PlaybackId::New()));
    EXPECT_FALSE(controller->SoundsArePlaying(QVSound("Nope", "Hit")));
}

TEST_F(SoundControllerTest, WithoutTheModuleAssetNothingPlays) {
    // Points the loader at a folder without the asset, so the module cannot come from disk either.
    engine::Resources::SetRoot(::testing::TempDir());
    Start(false);
    EXPECT_TRUE(controller->PlaySoundClip(QVSound("Fx", "Hit"), false).IsEmpty());
    controller->StopSoundsGroup(QVSoundGroup("Fx"));
    EXPECT_TRUE(log->Contains("'SoundsModule' is missing", engine::LogLevel::Error));
}

TEST_F(SoundControllerTest, TheActivationDelayRunsOnUnscaledTime) {
    SoundContainer hit = Sound("Hit", Constant("hit", 0.05));
    hit.ActivationDelay = 0.5f;
    module->SoundGroups = {Group("Fx", {hit})};
    Start();
    // Scaled time now stands still, so a delay counted in it would never run out and the last play
    // would be refused.
    engine::Time::SetTimeScale(0);
    EXPECT_FALSE(controller->PlaySoundClip(QVSound("Fx", "Hit"), false).IsEmpty());
    EXPECT_TRUE(controller->PlaySoundClip(QVSound("Fx", "Hit"), false).IsEmpty()) << "same frame";
    // A refused play does not restart the delay: 0.2 s is too short, but the next 0.35 s makes
    // 0.55 s since the play that succeeded, although only 0.35 s since the refused one.
    Frame(0.2f);
    EXPECT_TRUE(controller->PlaySoundClip(QVSound("Fx", "Hit"), false).IsEmpty()) << "0.2 s later";
    Frame(0.35f);
    EXPECT_FALSE(controller->PlaySoundClip(QVSound("Fx", "Hit"), false).IsEmpty()) << "0.55 s later";
    // The time scale is shared by the whole process, so later tests need it back at 1.
    engine::Time::SetTimeScale(1);
}

TEST_F(SoundControllerTest, ANonLoopingPlaybackEndsByItsTimerAtTheClipsLengthPlusATenth) {
    SoundContainer hit = Sound("Hit", Constant("hit", 1.0));
    // At half pitch the 1.0 s clip would take 2 s to play out, but the timer ignores pitch and
    // ends it at 1.0 + 0.1 = 1.1 s. It is therefore still registered at 1.05 s and gone at 1.15 s.
    hit.Pitch = {0.5f, 0.5f};
    module->SoundGroups = {Group("Fx", {hit})};
    Start();
    const PlaybackId id = controller->PlaySoundClip(QVSound("Fx", "Hit"), false);
    Frame(1.05f);
    EXPECT_EQ(controller->Playbacks(), std::vector<PlaybackId>{id});
    Frame(0.1f);
    EXPECT_TRUE(controller->Playbacks().empty()) << "the slowed clip is cut at 1.1 s";
    EXPECT_FALSE(controller->SoundIsPlaying(id));
    controller->StopSoundClip(id);  // already gone: nothing
}

TEST_F(SoundControllerTest, SourcesArePreloadedReusedAndAddedOnlyWhenAllAreBusy) {
    SoundContainer hit = Sound("Hit", Constant("hit", 0.2));
    // Two sources exist before the first play; the test then needs three at once.
    hit.PreloadCount = 2;
    module->SoundGroups = {Group("Fx", {hit})};
    Start();
    Frame();
    engine::SceneObject* node = Node({"Sounds", "Fx", "Hit"});
    ASSERT_NE(node, nullptr);
    const auto names = [&] {
        std::vector<std::string> list;
        for (const engine::Transform* child : node->GetTransform().Children()) list.push_back(child->Owner().Name());
        return list;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Hit_1", "Hit_2"}));
    // Within a round the plays overlap, so the third finds both preloaded sources busy and Hit_3
    // is added.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(controller->PlaySoundClip(QVSound("Fx", "Hit"), false).IsEmpty());
            Frame();
        }
        // Longer than the 0.2 s clip plus the 0.1 s of the end timer, so all three sources are
        // free again and the second round adds no Hit_4.
        Frame(0.5f);
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"Hit_1", "Hit_2", "Hit_3"}));
}

}  // namespace
}  // namespace QV::Modules::Sounds::testing
