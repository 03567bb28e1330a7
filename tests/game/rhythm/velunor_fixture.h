#pragma once
// A world without an audio device holding one object with an AudioSource and a Velunor, clips made in
// code, and a receiver that counts the messages the component sends.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/scene/world.h"
#include "game/rhythm/component/velunor.h"
#include "tests/game/rhythm/fixtures.h"

namespace MX::Rhythm::Fixtures {

// Counts the messages sent to its object by name.
class MessageCounter : public engine::Component, public engine::MessageReceiver {
public:
    void OnMessage(std::string_view name) override { ++counts[std::string(name)]; }
    int Count(const std::string& name) const {
        const auto found = counts.find(name);
        return found == counts.end() ? 0 : found->second;
    }

private:
    std::map<std::string, int> counts;
};

// A 120 bpm click track: a click every 15 frames (22050 sample frames at 44.1 kHz).
inline std::shared_ptr<const engine::AudioClip> ClickClip(const std::string& name, int frames, int channels = 2,
                                                          std::size_t extraSamples = 0) {
    const std::size_t length = static_cast<std::size_t>(frames) * 1470 + extraSamples;
    return engine::AudioClip::Create(name, ClickTrack(length, channels, 22050, 4000), channels, 44100);
}

class VelunorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() /
                  ("zarvo-velunor-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(dataDir);
        engine::Application::SetPersistentDataPath(dataDir.string());
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    // Steps frames until the component's song is loaded, giving its worker a millisecond each (10 s at most).
    void StepUntilLoaded(const Velunor* component = nullptr) {
        component = component != nullptr ? component : velunor;
        for (int i = 0; i < 10000 && !component->songLoaded(); ++i) {
            world.Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(component->songLoaded());
    }
    void Steps(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) world.Step(dt);
    }

    engine::World world;
    engine::SceneObject& object = world.CreateObject("Song");
    engine::AudioSource* source = object.AddComponent<engine::AudioSource>();
    Velunor* velunor = object.AddComponent<Velunor>();
    MessageCounter* messages = object.AddComponent<MessageCounter>();
    std::filesystem::path dataDir;
};

}  // namespace MX::Rhythm::Fixtures
