// The real frame loop, headless: a song file from disk analysed, played to its end on the dummy audio
// driver, and "OnEndOfSong" seen exactly once.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/audio/audio_file.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/platform/display.h"
#include "engine/runtime/frame_loop.h"
#include "tests/game/rhythm/velunor_fixture.h"

namespace MX::Rhythm::Fixtures {
namespace {

namespace fs = std::filesystem;

// Plays the song when it is ready and counts its ends; asks the loop to stop a second after the first.
class Player : public engine::Component, public engine::MessageReceiver {
public:
    void OnMessage(std::string_view name) override {
        if (name == "OnReadyToPlay") GetSceneObject().GetComponent<Velunor>()->Play();
        // The count goes up on each end message, but only the first sets the deadline. The 60
        // further frames leave time for a wrongly repeated end to arrive and make ends 2.
        if (name == "OnEndOfSong" && ++ends == 1) quitAfter = engine::Time::FrameCount() + 60;
    }
    int ends = 0;
    // At this value the loop's frame number cannot reach the deadline until an end has been heard.
    std::uint64_t quitAfter = UINT64_MAX;
};

TEST(VelunorEndToEnd, ASongFromDiskPlaysToItsEndOnTheRealLoop) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("zarvo-velunor-e2e-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "three seconds #1.wav";
    std::string error;
    ASSERT_TRUE(engine::WriteAudioFile(file.string(), ClickTrack(3 * 44100, 2, 22050, 4000), 2, 44100,
                                       engine::AudioFileFormat::WavPcm16, error))
        << error;

    engine::World world;
    engine::DisplayOptions options;
    options.headless = true;
    const auto display = engine::Display::Open(options);
    ASSERT_TRUE(display);
    // Set before the song is loaded, so that the stored analysis lands under dir and is removed
    // with it at the end.
    engine::Application::SetPersistentDataPath((dir / "data").string());
    const auto clip = engine::AudioClip::Load(file, error);
    ASSERT_TRUE(clip) << error;
    // The clip's name is the file name without its extension; the spaces and the # must survive,
    // since the stored analysis is looked for under the same name below.
    EXPECT_EQ(clip->Name(), "three seconds #1");

    engine::Scene& scene = world.Scenes().CreateScene("Music");
    Player* player = nullptr;
    Velunor* velunor = nullptr;
    world.Build([&] {
        engine::SceneObject& song = world.CreateObject("Song", &scene);
        song.AddComponent<engine::AudioSource>();
        velunor = song.AddComponent<Velunor>();
        player = song.AddComponent<Player>();
        velunor->setPreCalculate(true);
        velunor->setStoreAnalyses(true);
    });
    velunor->NewSong(clip);

    engine::FrameLoopOptions loop;
    loop.afterFrame = [&](std::uint64_t frame) {
        // The frame limit ends the loop if the song never does; the check of ends then fails
        // instead of the test hanging.
        if (frame >= player->quitAfter || frame > 2'000'000) engine::Application::Quit();
    };
    engine::FrameLoop(world, *display, loop).Run();

    EXPECT_EQ(player->ends, 1);
    EXPECT_TRUE(velunor->analysisDone());
    // Three seconds at 30 analysis frames a second.
    EXPECT_EQ(velunor->totalFrames(), 90);
    EXPECT_FALSE(velunor->isPlaying());
    EXPECT_TRUE(fs::exists(dir / "data" / "three seconds #1.rthm"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace MX::Rhythm::Fixtures
