/*
 * Loads a small JSON group tree and checks the path from snapshot to sound: transitions move group
 * volumes in decibels, ChainGains turns them into one linear gain per group, and Apply brings
 * those gains to a Mixer that renders voices. Tests on the fixture begin with the layout loaded by
 * SetUp. The fault test loads it by hand, after its log capture is in place. Volumes move only
 * through Update, and a changed master volume is followed by a new Apply before the next Mix.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/mixer.h"
#include "engine/core/capturing_log_sink.h"

namespace engine {
namespace {

// Master > (Music > (Playlist, MusicMode), Sound); the snapshots set one side each.
const char* kLayout = R"({
  "Groups": [{"Name": "Master", "Volume": 0, "Children": [
      {"Name": "Music", "Volume": -6, "Children": [{"Name": "Playlist"}, {"Name": "MusicMode"}]},
      {"Name": "Sound", "Volume": 0}]}],
  "Snapshots": [
      {"Name": "MusicMuted", "Volumes": {"Playlist": -80}},
      {"Name": "MusicUnmuted", "Volumes": {"Playlist": 0}},
      {"Name": "SoundMuted", "Volumes": {"Sound": -80}}]})";

struct AudioMixerTest : ::testing::Test {
    AudioMixer audioMixer;
    void SetUp() override { audioMixer.Load(nlohmann::ordered_json::parse(kLayout)); }
    // The index goes into ChainGains unchecked, so the name must be a group of the loaded layout;
    // kNoGroup would read outside the gains.
    float Gain(const char* group) {
        return audioMixer.ChainGains()[static_cast<std::size_t>(audioMixer.GroupIndex({group}))];
    }
};

TEST_F(AudioMixerTest, SnapshotsMoveOnlyTheirGroupsLinearlyInDecibelsOverTheTransition) {
    audioMixer.TransitionTo({"SoundMuted"}, 1.0f);
    audioMixer.TransitionTo({"MusicMuted"}, 1.0f);
    audioMixer.Update(0.25f);
    audioMixer.TransitionTo({"MusicUnmuted"}, 1.0f);  // restarts from where the music stands, the sound fade goes on
    struct Step {
        float seconds;
        float soundDb;
        float playlistDb;
    };
    // Seconds add up from step to step. The sound fade had 0.25 s behind it, so it stands at -20,
    // reaches -40 after 0.25 s more and -80 at 1 s. The playlist climbs from -20 to 0 in 1 s: a
    // quarter gives -15, three quarters -5.
    const Step steps[] = {{0.0f, -20.0f, -20.0f}, {0.25f, -40.0f, -15.0f}, {0.5f, -80.0f, -5.0f}, {0.5f, -80.0f, 0.0f}};
    for (const Step& step : steps) {
        audioMixer.Update(step.seconds);
        EXPECT_NEAR(audioMixer.GroupVolumeDb("Sound"), step.soundDb, 1e-4);
        EXPECT_NEAR(audioMixer.GroupVolumeDb("Playlist"), step.playlistDb, 1e-4);
        EXPECT_FLOAT_EQ(audioMixer.GroupVolumeDb("MusicMode"), 0.0f) << "no snapshot touches the music-mode song";
    }
    // Plain conversion of -80 dB would give 0.0001, so the exact zero shows that the bottom of the
    // scale counts as silence.
    EXPECT_EQ(Gain("Sound"), 0.0f);
}

TEST_F(AudioMixerTest, AGroupsGainIsTheChainAboveItTimesTheMaster) {
    audioMixer.SetMasterVolume(0.5f);
    // Playlist has no Volume in the layout and counts as 0 dB, so only the -6 dB of Music lowers
    // it: 0.5 x 0.501 is about 0.251.
    EXPECT_NEAR(Gain("Playlist"), 0.5f * std::pow(10.0f, -6.0f / 20.0f), 1e-6);
    EXPECT_NEAR(Gain("Sound"), 0.5f, 1e-6);

    // Rendered: two voices, one routed, one not, summed and clamped.
    Mixer mixer(8, 1);
    auto routed = std::make_shared<Voice>();
    auto loud = std::make_shared<Voice>();
    mixer.Add(routed);
    mixer.Add(loud);
    {
        const auto lock = mixer.Lock();
        routed->SetClip(AudioClip::Create("dc", std::vector<float>(16, 0.8f), 1, 8));
        routed->SetGroup(audioMixer.GroupIndex({"Playlist"}));
        routed->Play();
    }
    audioMixer.Apply(mixer);
    std::vector<float> out(4);
    mixer.Mix(out);
    // The second voice has no clip yet and adds nothing, which leaves 0.8 x 0.251, about 0.2.
    EXPECT_NEAR(out[3], 0.8f * Gain("Playlist"), 1e-6);

    {
        const auto lock = mixer.Lock();
        loud->SetClip(AudioClip::Create("dc", std::vector<float>(16, 1.0f), 1, 8));
        loud->Play();
    }
    audioMixer.SetMasterVolume(1.0f);
    audioMixer.Apply(mixer);
    mixer.Mix(out);
    // With the master at 1 the routed voice gives about 0.4 and the unrouted one 1.0, so the sum
    // of 1.4 is cut to 1.
    EXPECT_EQ(out[3], 1.0f) << "the sum is clamped";
}

TEST(AudioMixerFaults, UnknownNamesAndBrokenLayoutsAreReportedAndChangeNothing) {
    ScopedLogCapture log;
    AudioMixer audioMixer;
    audioMixer.Load(nlohmann::ordered_json::parse(kLayout));
    audioMixer.TransitionTo({"Nope"}, 0.0f);
    EXPECT_TRUE(log->Contains("no snapshot 'Nope'", LogLevel::Error));
    EXPECT_EQ(audioMixer.GroupIndex({"Drums"}), AudioMixer::kNoGroup);
    EXPECT_EQ(audioMixer.GroupIndex({}), AudioMixer::kNoGroup);
    EXPECT_TRUE(audioMixer.HasSnapshot("SoundMuted"));

    // A group without a name makes the layout malformed. The layout loaded before does not survive
    // the failed load: its groups and snapshots are both gone.
    audioMixer.Load(nlohmann::ordered_json::parse(R"({"Groups": [{"Volume": 3}]})"));
    EXPECT_TRUE(log->Contains("malformed", LogLevel::Error));
    EXPECT_TRUE(audioMixer.ChainGains().empty());
    EXPECT_FALSE(audioMixer.HasSnapshot("SoundMuted"));
}

}  // namespace
}  // namespace engine
