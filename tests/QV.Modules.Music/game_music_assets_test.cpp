// The game's own music module asset: day and night playlists of at least two 30-60 s tracks each, every
// clip present and routed to a group the mixer has.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "QV.Modules.Music/Module/music_module.h"
#include "engine/audio/audio_mixer.h"
#include "engine/resources/resources.h"

namespace QV::Modules::Music {
namespace {

TEST(GameMusicAssets, DayAndNightPlaylistsHoldLoopsOfHalfAMinuteToAMinute) {
    const auto module = engine::Resources::Load<MusicModule>("MusicModule");
    ASSERT_NE(module, nullptr);
    engine::AudioMixer audioMixer;
    audioMixer.Load(*engine::Resources::LoadJson("AudioMixer"));
    EXPECT_NE(audioMixer.GroupIndex(module->AudioMixer), engine::AudioMixer::kNoGroup);
    for (const char* name : {"Day", "Night"}) {
        const QVPlaylistContainer* playlist = module->FindPlaylist(name);
        ASSERT_NE(playlist, nullptr) << name;
        EXPECT_GE(playlist->MusicContainers.size(), 2u) << name;
        for (const QVMusicContainer& track : playlist->MusicContainers) {
            ASSERT_NE(track.Clip, nullptr) << track.Name;
            EXPECT_GE(track.Clip->LengthSeconds(), 30.0) << track.Name;
            EXPECT_LE(track.Clip->LengthSeconds(), 60.0) << track.Name;
        }
    }
}

}  // namespace
}  // namespace QV::Modules::Music
