// The Main scene's sound as it leaves the mixer: the dummy audio driver plays nothing, so the
// test renders the mix itself, frame by frame, and reads what each event makes audible.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "QV.Components.UI/Toggles/qv_toggle.h"
#include "QV.Core/Root/qv_context_root.h"
#include "QV.Modules.Music/Controller/music_interfaces.h"
#include "QV.Modules.Pools/pools_interfaces.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/rhythm/component/velunor.h"
#include "game/scene/main_scene.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Data/generation_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Themes/themes_interfaces.h"
#include "game/scripts/UI/Settings/settings_menu_view.h"
#include "tests/QV.Modules.Settings/settings_test_support.h"

namespace MX::Scene {
namespace {

using QV::Modules::Settings::testing::TempFolder;
using QV::Modules::Sounds::QVSound;
using Scripts::Data::GameSettingsData;

constexpr int kFramesPerSecond = 60;
constexpr int kRate = 44100;
// 44100 / 60 is exactly 735, with no remainder, so the mixed sound and the game's frames cover the
// same time however long a test runs. A rate that does not divide evenly would let them drift
// apart.
constexpr int kBlock = kRate / kFramesPerSecond;  // sample frames mixed per game frame
// Every snapshot switch of the game takes one second; a frame more and it has arrived.
constexpr int kSwitchFrames = kFramesPerSecond + 2;

// Full scale is 0 dB and half of it about -6 dB. Zero has no logarithm, so it maps to a floor of
// -200, which lets the tests compare silence with an exact equality.
float Decibels(float gain) { return gain > 0.0f ? 20.0f * std::log10(gain) : -200.0f; }

// Peak catches the loudest single sample, for headroom and for silence; RMS gives the sustained
// loudness, used for the music.
struct Level {
    float peakDb = -200.0f;
    float rmsDb = -200.0f;
};

// The Main scene over a fresh data folder (a first run), its mix rendered as the frames go.
class MainSceneAudio : public ::testing::Test {
protected:
    // The order matters: settings store, random seed, data path and audio clock are in place
    // before the scene loads and can use them. The keys and the sound command come from the
    // container of the context root, so they are resolved only after the load. The closing second
    // of frames gives the playlist time to be heard before a test begins.
    void SetUp() override {
        QV::Modules::Settings::testing::StartWithFileStore(data.path);
        world = std::make_unique<engine::World>();
        engine::Random::InitState(7);  // the sounds' volumes and pitches are drawn
        engine::Application::SetPersistentDataPath(data.path.string());  // the song analysis is kept there
        world->Service<engine::AudioSystem>().SetManualClock(true);
        RegisterScenes(world->Scenes(), SceneOptions{});
        world->Scenes().LoadScene(kMainScene);
        keys = Resolve<GameSettingsData>();
        sound = Resolve<QV::Modules::Sounds::ISoundCommand>();
        Frames(kFramesPerSecond);
    }

    template <typename T>
    static std::shared_ptr<T> Resolve() {
        return QV::Core::QVContextRoot::Instance()->Container().Resolve<T>();
    }

    void Frames(int count) {
        engine::Mixer& mixer = world->Service<engine::AudioSystem>().GetMixer();
        for (int i = 0; i < count; ++i) {
            // The step comes before the mix, so a sound started during this frame is already in
            // this frame's block.
            world->Step(1.0f / kFramesPerSecond);
            std::vector<float> block(static_cast<std::size_t>(kBlock * mixer.OutputChannels()));
            mixer.Mix(block);
            // The output grows for the whole test and is not cleared between cases, so a
            // measurement has to choose a window that starts after the earlier sounds.
            output.insert(output.end(), block.begin(), block.end());
        }
    }
    // The level of the mix over its last `frames` game frames.
    Level LastFrames(int frames) const {
        // The 2 is for the interleaved channels: 10 frames are 10 * 735 * 2 = 14700 values. A
        // window longer than the output shrinks to all there is. The count must not be zero, as
        // the mean below divides by it; the frames rendered in SetUp see to that.
        const std::size_t count = std::min(output.size(), static_cast<std::size_t>(frames * kBlock * 2));
        float peak = 0.0f;
        double sum = 0.0;
        for (std::size_t i = output.size() - count; i < output.size(); ++i) {
            peak = std::max(peak, std::abs(output[i]));
            sum += static_cast<double>(output[i]) * output[i];
        }
        return {Decibels(peak), Decibels(static_cast<float>(std::sqrt(sum / static_cast<double>(count))))};
    }
    // The names of the clips sounding now (scheduled starts not yet reached aside), with their groups.
    std::vector<std::string> Sounding() const {
        std::vector<std::string> clips;
        for (const auto* source : world->FindObjectsOfType<engine::AudioSource>()) {
            // A source counts by its playing state and not by its level, so a clip on a muted
            // group can still be listed.
            if (source->IsPlaying() && !source->IsScheduled() && source->Clip()) {
                clips.push_back(source->Clip()->Name() + "@" + source->OutputAudioMixerGroup().Name);
            }
        }
        // Sorted so that the result does not depend on the order in which the sources are found.
        // Duplicates stay: one clip playing on two sources gives two entries and fails a
        // comparison with a single name.
        std::sort(clips.begin(), clips.end());
        return clips;
    }
    float GroupDb(const char* group) { return world->Service<engine::AudioSystem>().GetAudioMixer().GroupVolumeDb(group); }
    // Lets the playlist fade out, so that what follows is heard alone.
    void SilenceTheMusic() {
        // A peak of exactly -200 means that every sample of the last 10 frames is zero. If that
        // fails, the ASSERT leaves this helper only; the calling test records the failure and
        // carries on.
        Resolve<QV::Modules::Music::IQVMusicCommand>()->Stop();
        Frames(2 * kFramesPerSecond);
        ASSERT_EQ(LastFrames(10).peakDb, -200.0f);
    }
    // The caller names the switch by a pointer to member, such as &SettingsMenuView::musicToggle,
    // so the test uses the very toggle that the scene has bound to the view. The tests flip it
    // without opening the settings menu first.
    QV::Components::UI::QVToggle& Toggle(engine::Ref<QV::Components::UI::QVToggle> Scripts::UI::SettingsMenuView::* toggle) {
        return *(world->FindObjectOfType<Scripts::UI::SettingsMenuView>(true)->*toggle);
    }

    // Members are destroyed in reverse order: the shared pointers are released first, then the
    // world, and the folder goes last, after everything that may keep files in it.
    TempFolder data;
    std::unique_ptr<engine::World> world;
    std::shared_ptr<GameSettingsData> keys;
    std::shared_ptr<QV::Modules::Sounds::ISoundCommand> sound;
    std::vector<float> output;  // interleaved stereo
};

TEST_F(MainSceneAudio, TheThemePlaylistStartsWithTheGameAndNothingElseSounds) {
    // The playlist follows the theme, so the expected clip is chosen by it. Comparing the whole
    // list, and not searching it, is what proves that nothing else sounds.
    const bool isDay = Resolve<Scripts::Themes::IThemesData>()->IsDay();
    EXPECT_EQ(Sounding(), std::vector<std::string>{isDay ? "day_1@Playlist" : "night_1@Playlist"});
    const Level music = LastFrames(20);
    EXPECT_GT(music.rmsDb, -30.0f);
    EXPECT_LT(music.peakDb, -6.0f) << "the music leaves the effects room above it";
}

// One row of the table below. The expected text has the form that Sounding builds, clip name, @
// and mixer group, so a clip sent to the wrong group fails as a wrong clip does.
struct SoundCase {
    const char* what;
    QVSound sound;
    const char* sounding;  // clip@group
};

// Every sound key of the designer data reaches its clip, on its group, at a level that is heard and
// leaves headroom.
TEST_F(MainSceneAudio, EachDesignerSoundKeyPlaysItsClipAudiblyOnItsGroup) {
    using Scripts::Enemy::Configuration::EnemyTypes;
    const auto generation = Resolve<Scripts::Data::GenerationSettingsData>();
    // Takes the first entry of the given type. A type absent from the data gives a default
    // QVSound, so the gap shows up in that type's own case.
    auto spawnSound = [&](EnemyTypes type) {
        for (const auto& enemy : generation->Enemies) {
            if (enemy.EnemyType == type) return enemy.SpawnSound;
        }
        return QVSound();
    };
    // The table indexes sizes 0 to 2, so a different count has to end the test before it is built.
    ASSERT_EQ(generation->ResizerSizes.size(), 3u);
    const SoundCase cases[] = {
        {"enemy collision", keys->EnemyCollisionSound, "enemy_collision@Effects"},
        {"duplicate gone", keys->DuplicateSound, "enemy_duplicate@Effects"},
        {"enemy switch", keys->EnemySwitchSound, "enemy_switch@Effects"},
        {"gift loop", keys->GiftLoopSound, "gift_loop@Effects"},
        {"gift open", keys->GiftOpenSound, "gift_open@Effects"},
        {"rocket spawn", keys->RocketSpawnSound, "rocket_spawn@Effects"},
        {"rocket damage", keys->RocketDamageSound, "rocket_damage@Effects"},
        {"rocket destroy", keys->RocketDestroySound, "rocket_destroy@Effects"},
        {"revive counter", keys->ReviveCounterSound, "revive_counter@UI"},
        {"duplicator", spawnSound(EnemyTypes::Duplicator), "enemy_split@Effects"},
        {"rocketer", spawnSound(EnemyTypes::Rocketer), "rocket_launch@Effects"},
        {"invisibler", spawnSound(EnemyTypes::Invisibler), "enemy_fade_out@Effects"},
        {"rewinder", spawnSound(EnemyTypes::Rewinder), "enemy_rewind@Effects"},
        {"small size", generation->ResizerSizes[0].SizeSwitchSound, "enemy_shrink@Effects"},
        {"large size", generation->ResizerSizes[1].SizeSwitchSound, "enemy_grow@Effects"},
        {"largest size", generation->ResizerSizes[2].SizeSwitchSound, "enemy_grow@Effects"},
    };
    // With the music still playing, the exact lists below would hold an extra clip and the levels
    // would not be those of the sound alone.
    SilenceTheMusic();
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto id = sound->PlaySoundClip(c.sound, false);
        Frames(2);
        // Checked after two frames, while a short clip is still playing; the level is measured
        // later over a longer stretch.
        EXPECT_EQ(Sounding(), std::vector<std::string>{c.sounding});
        Frames(20);
        // The 2 and the 20 frames since the start make 22, so the window opens exactly where the
        // sound began and holds nothing of the case before. Changing one of the three numbers
        // means changing the others.
        const Level level = LastFrames(22);
        // As amplitudes, the bounds are 0.1 and about 0.56 of full scale.
        EXPECT_GT(level.peakDb, -20.0f);
        EXPECT_LT(level.peakDb, -5.0f);
        sound->StopSoundClip(id);
        // Lets the stopped sound leave the mix before the next case compares the full list.
        Frames(10);
    }
}

// Each row points to a prefab key in the settings and lists what its spawn should make audible.
// The wall contact is the silent one: its empty list also switches the level check from a range to
// exact silence.
TEST_F(MainSceneAudio, TheEffectsThatSoundPlayTheirClipsWhenTheyAreSpawned) {
    struct EffectCase {
        QV::Modules::Pools::QVPrefab GameSettingsData::* prefab;
        std::vector<std::string> sounding;
    };
    const EffectCase cases[] = {
        {&GameSettingsData::PlayerDeathPrefab, {"player_death@Effects"}},
        {&GameSettingsData::PrisonBreakPrefab, {"prison_break@Effects"}},
        {&GameSettingsData::NewRecordPrefab, {"new_record@UI"}},
        {&GameSettingsData::WallContactPrefab, {}},
    };
    SilenceTheMusic();
    auto pools = Resolve<QV::Modules::Pools::IPoolsCommand>();
    for (const EffectCase& c : cases) {
        SCOPED_TRACE((*keys.*c.prefab).ToString());
        // The dereference binds tighter than the member access, so this reads as
        // (*keys).*c.prefab.
        pools->Spawn(*keys.*c.prefab, engine::Vector3(0.0f, 0.0f, 0.0f));
        Frames(2);
        EXPECT_EQ(Sounding(), c.sounding);
        Frames(20);
        const Level level = LastFrames(22);
        if (c.sounding.empty()) {
            EXPECT_EQ(level.peakDb, -200.0f);
        } else {
            EXPECT_GT(level.peakDb, -20.0f);
            EXPECT_LT(level.peakDb, -5.0f);
        }
        // Nothing here stops the effect's sound, so three seconds are left for it to end;
        // otherwise it would appear in the next case's list.
        Frames(3 * kFramesPerSecond);
    }
}

// The music is left playing, so the lists are searched for the one clip instead of being compared
// whole. The revive menu is closed before the gift menu is shown over the game.
TEST_F(MainSceneAudio, TheReviveAndGiftScreensSoundTheirClipsWhenShown) {
    auto ui = Resolve<QV::Modules::UI::IUICommand>();
    ui->ShowAdditiveMenu(keys->ReviveMenu, true);
    Frames(kFramesPerSecond);
    const auto revive = Sounding();
    EXPECT_NE(std::find(revive.begin(), revive.end(), "revive_counter@UI"), revive.end());
    ui->CloseMenu(keys->ReviveMenu, true);
    ui->ShowAdditiveMenu(keys->GiftMenu, true);
    Frames(kFramesPerSecond);
    const auto gift = Sounding();
    EXPECT_NE(std::find(gift.begin(), gift.end(), "gift_loop@Effects"), gift.end());
}

// A busy moment of a run over the music: two rockets break on the walls as the bodies collide, then
// a third hits the player as the enemy switches type.
TEST_F(MainSceneAudio, ABusyMomentOfARunStaysBelowFullScale) {
    for (int rocket = 0; rocket < 2; ++rocket) {
        sound->PlaySoundClip(keys->RocketDestroySound, false);
        sound->PlaySoundClip(keys->EnemyCollisionSound, false);
        // Six frames are a tenth of a second, close enough for the sounds of the two rockets to
        // overlap.
        Frames(6);
    }
    sound->PlaySoundClip(keys->RocketDamageSound, false);
    sound->PlaySoundClip(keys->EnemySwitchSound, false);
    Frames(kFramesPerSecond);
    // The window is the 2 * 6 frames of the loop plus the second after it, 72 in all, so it covers
    // every sound started here. The limit of -1 dB is about 0.89 of full scale.
    EXPECT_LT(LastFrames(kFramesPerSecond + 12).peakDb, -1.0f);
}

// The switches are bound in the scene: flipping one is heard (or not) within the snapshot's second,
// and each leaves the other's sound alone.
TEST_F(MainSceneAudio, TheSoundAndMusicSwitchesMuteAndRestoreTheirOwnSoundAtOnce) {
    using Scripts::UI::SettingsMenuView;
    Toggle(&SettingsMenuView::musicToggle).SwitchNext();
    Frames(kSwitchFrames);
    // Only the last frame is measured, since the frames before it still carry the fade.
    EXPECT_EQ(LastFrames(1).peakDb, -200.0f) << "music off";
    sound->PlaySoundClip(keys->RocketDestroySound, false);
    Frames(10);
    // The music is already silent, so this level can only come from the sound just played.
    EXPECT_GT(LastFrames(10).peakDb, -20.0f) << "the sound stays on";

    Toggle(&SettingsMenuView::soundsToggle).SwitchNext();
    Frames(kSwitchFrames);
    sound->PlaySoundClip(keys->RocketDestroySound, false);
    Frames(10);
    // Both switches are off now. The sound is played anyway, since silence proves nothing unless
    // something was there to be muted.
    EXPECT_EQ(LastFrames(10).peakDb, -200.0f) << "sound off";

    Toggle(&SettingsMenuView::musicToggle).SwitchNext();
    Toggle(&SettingsMenuView::soundsToggle).SwitchNext();
    Frames(kSwitchFrames);
    EXPECT_GT(LastFrames(1).rmsDb, -30.0f) << "music on again";
    // The stored settings are checked as well as the mix: after two flips each, both must read
    // true again.
    EXPECT_TRUE(Resolve<QV::Modules::Settings::ISettingsCommand>()->GetBool(keys->MusicStateSetting));
    EXPECT_TRUE(Resolve<QV::Modules::Settings::ISettingsCommand>()->GetBool(keys->SoundStateSetting));
}

// A music-mode run silences the game's own music and effects, whatever the switches say, but plays
// the player's song.
TEST_F(MainSceneAudio, AMusicModeRunHearsOnlyTheSong) {
    auto* velunor = world->FindObjectOfType<Rhythm::Velunor>(true);
    std::vector<float> tone(static_cast<std::size_t>(4 * kRate));
    // Four seconds of a sine at half of full scale. At 0.05 radians a sample it runs at about 351
    // Hz, which puts nearly six full cycles into one game frame, so a single frame is enough to
    // measure its peak.
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    velunor->NewSong(engine::AudioClip::Create("song", tone, 1, kRate));
    // The analysis is given real time as well as game frames, hence the short sleep. The limit of
    // 600 frames keeps a stalled analysis from hanging the test; the assertion after the loop then
    // reports it.
    for (int frame = 0; frame < 600 && !velunor->analysisDone(); ++frame) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(velunor->analysisDone());

    // The mode is set before the start, so that the run begins as a music-mode run.
    Resolve<Scripts::Game::IGameData>()->SetCurrentGameModeType(Scripts::Game::GameModeTypes::MusicMode);
    Resolve<Scripts::Game::IGameCommand>()->GameStart();
    Frames(kSwitchFrames);
    EXPECT_EQ(GroupDb("Playlist"), engine::AudioMixer::kSilenceDb);
    EXPECT_EQ(GroupDb("Sound"), engine::AudioMixer::kSilenceDb);
    // Played on purpose: its group is silenced, so it must not raise the level measured below.
    sound->PlaySoundClip(keys->RocketDestroySound, false);
    Frames(1);
    const auto sounding = Sounding();
    EXPECT_NE(std::find(sounding.begin(), sounding.end(), "song@MusicMode"), sounding.end());
    const Level heard = LastFrames(1);
    // Half of full scale is about -6 dB and the group takes off 3 more, so the peak should lie
    // near -9 dB. Music or an effect leaking through would push it out of the half-decibel
    // tolerance.
    EXPECT_NEAR(heard.peakDb, Decibels(0.5f) - 3.0f, 0.5f) << "the song alone, under its group's level";
}

}  // namespace
}  // namespace MX::Scene
