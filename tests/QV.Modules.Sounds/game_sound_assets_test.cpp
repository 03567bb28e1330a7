// The game's own sounds module asset and mixer: every configured clip exists and decodes, every routed
// group and every snapshot the game switches to is in the mixer.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "QV.Modules.Sounds/Module/sounds_module.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/resources/resources.h"

namespace QV::Modules::Sounds {
namespace {

TEST(GameSoundAssets, EveryClipLoadsAndEveryGroupAndSnapshotExists) {
    engine::ScopedLogCapture log;
    const auto module = engine::Resources::Load<SoundsModule>("SoundsModule");
    ASSERT_NE(module, nullptr);
    const auto layout = engine::Resources::LoadJson("AudioMixer");
    ASSERT_TRUE(layout.has_value());
    engine::AudioMixer audioMixer;
    audioMixer.Load(*layout);

    EXPECT_NE(audioMixer.GroupIndex(module->DefaultSoundMixerGroup), engine::AudioMixer::kNoGroup);
    for (const SoundsGroupContainer& group : module->SoundGroups) {
        if (group.OverrideMixer) {
            EXPECT_NE(audioMixer.GroupIndex(group.SoundsGroupMixerGroup), engine::AudioMixer::kNoGroup);
        }
        for (const SoundContainer& sound : group.Sounds) {
            ASSERT_NE(sound.SoundClip, nullptr) << group.Name << "/" << sound.Name;
            EXPECT_GT(sound.SoundClip->LengthSeconds(), 0.02) << sound.SoundClip->Name();
        }
    }
    for (const char* snapshot : {"MusicUnmuted", "MusicMuted", "MusicBackground", "SoundUnmuted", "SoundMuted"}) {
        EXPECT_TRUE(audioMixer.HasSnapshot(snapshot)) << snapshot;
    }
    EXPECT_TRUE(log->Entries().empty()) << log->Entries().front().message;
}

}  // namespace
}  // namespace QV::Modules::Sounds
