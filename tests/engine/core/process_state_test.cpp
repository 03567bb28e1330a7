/*
 * Changes the state the engine keeps for the whole process, calls ProcessState::ResetAll, and
 * checks that the defaults are back. The first test dirties many parts at once, from language and
 * resources to log sinks, input, screen and random numbers. The second looks at sprites cached
 * under an assets folder that is gone. What the checks compare against has to be read before the
 * state is changed or the reset runs.
 */
#include "engine/core/process_state.h"

#include <gtest/gtest.h>

#include "engine/analytics/recording_analytics_sink.h"
#include "engine/audio/clip_library.h"
#include "engine/core/application.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/types/type_registry.h"
#include "tests/engine/render/scoped_assets_root.h"

namespace engine {
namespace {

struct AddedByATest : Reflected {};

// Every piece the engine keeps for the whole process, changed the way a test changes it; one
// reset must give the next test the process as it started.
TEST(ProcessState, OneResetPutsEveryProcessWidePieceBackToItsStartUpDefault) {
    // Read before ScopedAssetsRoot is made, because that moves the root and the check needs the
    // one the process started with.
    const std::filesystem::path startRoot = Resources::Root();
    testing::ScopedAssetsRoot assets{"Localization"};
    assets.Write("Localization/Deutsch.json", R"({"Menu/Play": "Spielen"})");
    ASSERT_TRUE(Localization::Instance().SetLanguage("Deutsch"));
    Resources::Register("Marker", std::make_shared<int>(7));
    PreferenceStore::Current().SetInt("dirty", 1);
    TypeRegistry::Instance().Register<AddedByATest>("Tests", "Tests.AddedByATest");
    auto log = std::make_shared<CapturingLogSink>();
    Log::SetSink(log);
    auto analytics = std::make_shared<RecordingAnalyticsSink>();
    Analytics::SetSink(analytics);
    Time::SetTimeScale(0.0f);
    Application::SetPlatform(RuntimePlatform::Android);
    Application::SetPersistentDataPath("/tmp/elsewhere");
    // The key is pressed and never released, so only the reset can account for it being up
    // afterwards.
    Input::ReportKey(KeyCode::Escape, true);
    Input::BeginFrame();
    Screen::SetSize(108, 192);
    // The test keeps its own reference to the texture, so a null Active after the reset means it
    // was cleared, not that the texture had died.
    auto texture = std::make_shared<RenderTexture>(4, 4);
    RenderTexture::SetActive(texture);
    EXPECT_EQ(ClipLibrary::Load("no_such_clip"), nullptr);  // said once, then no more
    Random::InitState(7);
    const float seededDraw = Random::Value();
    // Taken after the test's own InitState, so that a higher count later must come from the reset.
    const std::uint64_t reseeds = Random::Reseeds();

    ProcessState::ResetAll();

    EXPECT_EQ(Localization::Instance().CurrentLanguage(), "English");
    EXPECT_EQ(Resources::Root(), startRoot);
    EXPECT_EQ(Resources::Load<int>("Marker"), nullptr);
    EXPECT_FALSE(PreferenceStore::Current().HasKey("dirty"));
    EXPECT_EQ(TypeRegistry::Instance().Find("Tests.AddedByATest"), nullptr);
    // Sent after the reset, while the local pointers still keep both old sinks alive: if either
    // were still installed, it would receive the message.
    Log::Info("after the reset");
    Analytics::CustomEvent("after the reset");
    EXPECT_FALSE(log->Contains("after the reset"));
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Application::Platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Application::PersistentDataPath(), "");
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_EQ(RenderTexture::Active(), nullptr);
    EXPECT_GT(Random::Reseeds(), reseeds) << "the generators that follow the engine's reseed too";
    // Seeding again with 7 must give the draw noted before the reset. The reset raises the reseed
    // count but does not change what a seed produces.
    Random::InitState(7);
    EXPECT_EQ(Random::Value(), seededDraw) << "the seeded sequence itself is untouched";

    ScopedLogCapture again;
    // The library reports a missing name once, and this name was used up above. A new report shows
    // that the reset also cleared that memory.
    EXPECT_EQ(ClipLibrary::Load("no_such_clip"), nullptr);
    EXPECT_TRUE(again->Contains("no_such_clip", LogLevel::Error)) << "a missing clip is said again";
}

// A sprite read under one assets folder must not answer for the same name under the next.
TEST(ProcessState, ASpriteReadBeforeTheResetIsReadAgainAfter) {
    {
        testing::ScopedAssetsRoot assets{"Sprites"};
        // Three by two pixels with four bytes each, all 255.
        const Bitmap white(3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 255));
        ASSERT_TRUE(white.SavePng((assets.root / "Sprites" / "Dot.png").string()));
        // Besides checking the file, this lookup makes the engine read the sprite, so there is
        // something for the reset to forget.
        ASSERT_NE(Sprites::Find("Dot"), nullptr);
    }
    ProcessState::ResetAll();
    ScopedLogCapture log;
    // The folder that held the image ended with the block above, so a sprite found here could only
    // be a leftover from before the reset.
    EXPECT_EQ(Sprites::Find("Dot"), nullptr);
}

}  // namespace
}  // namespace engine
