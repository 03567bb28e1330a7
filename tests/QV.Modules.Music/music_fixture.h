#pragma once
// A "Main" scene whose context root ran the music set-up against a MusicModule built by the test, on a
// silent world whose mixer moves only by the blocks the test renders: Run(frames) alternates one frame
// of the loop with one block of output of the same length, as a device would.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "QV.Modules.Music/Controller/qv_music_controller.h"
#include "QV.Modules.Music/Interactive/qv_interactive_music_controller.h"
#include "QV.Modules.Music/register_music_types.h"
#include "engine/audio/audio_system.h"
#include "engine/resources/resources.h"
#include "../QV.Core/root_fixture.h"

namespace QV::Modules::Music::testing {

inline constexpr int kRate = 44100;

// A mono clip: `first` on its first sample, then `level`, for `frames` frames.
inline std::shared_ptr<const engine::AudioClip> Marked(const std::string& name, std::size_t frames, float first, float level) {
    std::vector<float> samples(frames, level);
    if (!samples.empty()) samples[0] = first;
    return engine::AudioClip::Create(name, samples, 1, kRate);
}

inline QVMusicContainer Track(std::string name, std::shared_ptr<const engine::AudioClip> clip, float fade = 0) {
    QVMusicContainer track;
    track.Name = std::move(name);
    track.Clip = std::move(clip);
    track.FadeIn = fade;
    track.FadeOut = fade;
    return track;
}

inline QVPlaylistContainer PlaylistOf(std::string name, std::vector<QVMusicContainer> tracks, bool loop = false) {
    QVPlaylistContainer playlist;
    playlist.Name = std::move(name);
    playlist.MusicContainers = std::move(tracks);
    playlist.LoopPlaylist = loop;
    return playlist;
}

struct MusicFixture : QV::Core::testing::RootFixture {
    std::shared_ptr<MusicModule> module = std::make_shared<MusicModule>();
    std::shared_ptr<QVMusicController> music;
    std::shared_ptr<QVInteractiveMusicController> interactive;
    std::vector<float> output;  // channel 0 of everything rendered

    void SetUp() override {
        RootFixture::SetUp();
        RegisterMusicTypes(engine::TypeRegistry::Instance());
        Audio().SetManualClock(true);
        Audio().GetAudioMixer().Load(nlohmann::ordered_json::parse(R"({"Groups": [{"Name": "Music"}]})"));
        module->AudioMixer = {"Music"};
    }

    engine::AudioSystem& Audio() { return world.Service<engine::AudioSystem>(); }

    void Start() {
        engine::Resources::Register<MusicModule>("MusicModule", module);
        LoadRoot([](QV::Core::QVContextRoot& r) {
            r.BindingsSetup = {QV::Core::QVBindingSetupContainer("QV.Modules.Music.QVMusicModuleBindingsSetup")};
        });
        music = std::dynamic_pointer_cast<QVMusicController>(root->Container().Resolve<IQVMusicCommand>());
        interactive = std::dynamic_pointer_cast<QVInteractiveMusicController>(root->Container().Resolve<IQVInteractiveMusicCommand>());
    }

    // Frames of `block` output frames each: the loop's frame first (routines, tweens, gains), then the block.
    void Run(std::size_t frames, std::size_t block = 441) {
        for (std::size_t i = 0; i < frames; ++i) {
            world.Step(static_cast<float>(block) / kRate);
            std::vector<float> out(block * 2);
            Audio().GetMixer().Mix(out);
            for (std::size_t f = 0; f < block; ++f) output.push_back(out[f * 2]);
        }
    }
    void RunSeconds(double seconds) { Run(static_cast<std::size_t>(std::ceil(seconds * kRate / 441))); }
};

}  // namespace QV::Modules::Music::testing
