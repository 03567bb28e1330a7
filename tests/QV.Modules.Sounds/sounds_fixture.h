#pragma once
// A "Main" scene whose context root ran the sounds set-up against a SoundsModule built by the test, on
// a silent world whose mixer moves only when the test renders blocks by hand.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "QV.Modules.Sounds/Controller/audio_manager.h"
#include "QV.Modules.Sounds/Controller/sound_controller.h"
#include "QV.Modules.Sounds/register_sounds_types.h"
#include "engine/audio/audio_system.h"
#include "engine/resources/resources.h"
#include "../QV.Core/root_fixture.h"

namespace QV::Modules::Sounds::testing {

inline constexpr int kRate = 44100;  // the silent mixer's rate and the clips' own

// A mono clip holding `level` for `seconds`.
inline std::shared_ptr<const engine::AudioClip> Constant(const std::string& name, double seconds, float level = 0.5f) {
    return engine::AudioClip::Create(name, std::vector<float>(static_cast<std::size_t>(seconds * kRate), level), 1, kRate);
}

inline SoundContainer Sound(std::string name, std::shared_ptr<const engine::AudioClip> clip, int maxActive = 0,
                            bool overrideAtMax = false) {
    SoundContainer sound;
    sound.Name = std::move(name);
    sound.SoundClip = std::move(clip);
    sound.MaxActiveCount = maxActive;
    sound.OverrideOnMaxReached = overrideAtMax;
    return sound;
}

inline SoundsGroupContainer Group(std::string name, std::vector<SoundContainer> sounds) {
    SoundsGroupContainer group;
    group.Name = std::move(name);
    group.Sounds = std::move(sounds);
    return group;
}

struct SoundsFixture : QV::Core::testing::RootFixture {
    std::shared_ptr<SoundsModule> module = std::make_shared<SoundsModule>();
    std::shared_ptr<SoundController> controller;

    void SetUp() override {
        RootFixture::SetUp();
        RegisterSoundsTypes(engine::TypeRegistry::Instance());
        Audio().SetManualClock(true);
        Audio().GetAudioMixer().Load(nlohmann::ordered_json::parse(R"({
            "Groups": [{"Name": "Master", "Children": [{"Name": "Sound"}, {"Name": "Music"}]}],
            "Snapshots": [{"Name": "SoundMuted", "Volumes": {"Sound": -80}},
                          {"Name": "SoundUnmuted", "Volumes": {"Sound": 0}}]})"));
        module->DefaultSoundMixerGroup = {"Sound"};
    }

    engine::AudioSystem& Audio() { return world.Service<engine::AudioSystem>(); }

    void Start(bool withModule = true) {
        if (withModule) engine::Resources::Register<SoundsModule>("SoundsModule", module);
        LoadRoot([](QV::Core::QVContextRoot& r) {
            r.BindingsSetup = {QV::Core::QVBindingSetupContainer("QV.Modules.Sounds.QVSoundsModuleBindingsSetup")};
        });
        controller = std::dynamic_pointer_cast<SoundController>(root->Container().Resolve<ISoundCommand>());
    }

    // The object at the path below "Audio Manager", or nullptr.
    static engine::SceneObject* Node(const std::vector<std::string>& path) {
        engine::SceneObject* node = &AudioManagerObject();
        for (const std::string& name : path) {
            engine::SceneObject* next = nullptr;
            for (engine::Transform* child : node->GetTransform().Children()) {
                if (child->Owner().Name() == name) next = &child->Owner();
            }
            if (!next) return nullptr;
            node = next;
        }
        return node;
    }

    // One frame of `seconds` (the gates' timers and the automatic stops run on it).
    void Frame(float seconds = 0.02f) { world.Step(seconds); }

    // The last sample of a block of `frames` rendered now (a constant clip sounds at its level there).
    float Render(std::size_t frames = 64) {
        std::vector<float> out(frames * 2);
        Audio().GetMixer().Mix(out);
        return out.back();
    }
};

}  // namespace QV::Modules::Sounds::testing
