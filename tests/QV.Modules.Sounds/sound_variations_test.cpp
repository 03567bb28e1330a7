/*
 * Plays sounds that pick one clip out of several weighted variations and checks which clips sound,
 * what stays registered and what level reaches the output. Each test fills the module's groups
 * before it calls Start, then drives plays through the controller. The sources below the sound's
 * node tell which variations were picked, and blocks rendered by hand tell how loud the result is.
 */
#include <gtest/gtest.h>

#include <set>

#include "QV.Modules.Sounds/Module/sounds_module_events.h"
#include "QV.Modules.Sounds/Views/sound_clip.h"
#include "engine/audio/audio_source.h"
#include "sounds_fixture.h"

namespace QV::Modules::Sounds::testing {
namespace {

using SoundVariationsTest = SoundsFixture;

// The container's own clip is null, so whatever sounds under "Pop" must come from a variation.
SoundContainer Variations(VariativeSoundTypes kind, std::vector<std::pair<std::string, float>> clips) {
    SoundContainer sound = Sound("Pop", nullptr);
    sound.SoundsType = SoundTypes::Variative;
    sound.VariativeGeneration = kind;
    for (auto& [name, weight] : clips) sound.Variations.push_back({Constant(name, 0.05), weight});
    return sound;
}

// The clip names of the variation sources that sound now.
std::set<std::string> Sounding(engine::SceneObject& node) {
    std::set<std::string> names;
    for (auto* source : node.GetComponentsInChildren<engine::AudioSource>()) {
        if (source->IsPlaying()) names.insert(source->Clip()->Name());
    }
    return names;
}

struct RandomExceptTest : SoundsFixture, ::testing::WithParamInterface<float> {};

// Weights 0, 0, 0 still make every variation a candidate.
TEST_P(RandomExceptTest, PlaysEveryEquallyWeightedVariationOnceBeforeAnyRepeats) {
    const float weight = GetParam();
    module->SoundGroups = {Group("Fx", {Variations(VariativeSoundTypes::RandomExcept, {{"x", weight}, {"y", weight}, {"z", weight}})})};
    Start();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(controller->PlaySoundClip(QVSound("Fx", "Pop"), true).IsEmpty());
        Frame();
    }
    engine::SceneObject* node = Node({"Sounds", "Fx", "Pop"});
    ASSERT_NE(node, nullptr);
    // The set drops duplicates, so three names after three plays prove that none was picked twice.
    EXPECT_EQ(Sounding(*node), (std::set<std::string>{"x", "y", "z"}));
}

INSTANTIATE_TEST_SUITE_P(Weights, RandomExceptTest, ::testing::Values(1.0f, 0.0f));

TEST_F(SoundVariationsTest, LinearKindsPickNothingButThePlayStaysRegistered) {
    module->SoundGroups = {Group("Fx", {Variations(VariativeSoundTypes::Linear, {{"x", 1}})})};
    Start();
    const PlaybackId id = controller->PlaySoundClip(QVSound("Fx", "Pop"), false);
    EXPECT_FALSE(id.IsEmpty());
    EXPECT_EQ(controller->Playbacks(), std::vector<PlaybackId>{id});
    EXPECT_FALSE(controller->SoundIsPlaying(id));
    // Nothing sounds, yet the id stays in Playbacks() until this explicit stop takes it out.
    controller->StopSoundClip(id);
    EXPECT_TRUE(controller->Playbacks().empty());
}

// The sound switch must silence variations as well as single sounds, and a snapshot named in an
// action's JSON reaches the mixer.
TEST_F(SoundVariationsTest, VariationsPlayThroughTheResolvedGroupSoTheSoundSwitchSilencesThem) {
    SoundContainer pop = Variations(VariativeSoundTypes::Random, {{"x", 1}});
    // The 0.05 s clip is swapped for a 10 s one that outlasts the frames below, so the silence at
    // the end comes from the mixer and not from a clip that ran out.
    pop.Variations[0].SoundClip = Constant("x", 10, 0.5f);
    module->SoundGroups = {Group("Fx", {pop})};
    Start();
    controller->PlaySoundClip(QVSound("Fx", "Pop"), true);
    Frame();
    EXPECT_NEAR(Render(), 0.5f, 1e-6);

    SoundsModuleEvents events;
    root->Container().Inject(events);
    events.Init("Switch Snapshot", R"({"Snapshot": "SoundMuted", "TransitionDuration": 1})");
    events.InvokeEvent("Switch Snapshot");
    Frame(0.5f);
    // The group falls from 0 to -80 dB in 1 s, so it stands at -40 dB after 0.5 s: 0.5 * 0.01 =
    // 0.005.
    EXPECT_NEAR(Render(), 0.5f * std::pow(10.0f, -40.0f / 20.0f), 1e-6) << "half way down in dB";
    Frame(0.5f);
    // By the formula -80 dB would leave 0.5 * 0.0001 = 0.00005; the mixer has to treat that volume
    // as full silence.
    EXPECT_EQ(Render(), 0.0f);
}

}  // namespace
}  // namespace QV::Modules::Sounds::testing
