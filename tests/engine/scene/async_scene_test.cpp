/*
 * Checks loading and unloading of scenes, both over several frames and at once, through one
 * journal of object life calls and scene notifications. SetUp registers three scenes with builder
 * functions and loads Main, so each test starts with one loaded scene and an empty journal. An
 * asynchronous operation advances as the world is stepped, so the tests count frames and then
 * compare the journal's order.
 */
#include <gtest/gtest.h>

#include "engine/core/capturing_log_sink.h"
#include "engine/scene/world.h"
#include "life_recorder.h"

namespace engine {
namespace {

using testing::Journal;
using testing::LifeRecorder;

// The journal without the per-frame calls.
Journal WithoutFrameCalls(const Journal& journal) {
    // Start, Update and LateUpdate depend on how many frames a test steps, so they are dropped to
    // leave the order of loads and unloads.
    Journal kept;
    for (const auto& entry : journal) {
        const bool frameCall = entry.ends_with(".Start") || entry.ends_with(".Update") || entry.ends_with(".LateUpdate");
        if (!frameCall) kept.push_back(entry);
    }
    return kept;
}

// Main plus two extra scenes; every scene notification goes into the journal.
struct AsyncSceneTest : ::testing::Test {
    // Declared before the world because members are destroyed in reverse, and recorders still
    // write here while the world is torn down. The connections come after the world for the same
    // reason: they end before it does.
    Journal journal;
    World world;
    SceneManager& scenes = world.Scenes();
    Connection loaded = scenes.SceneLoaded.Connect([this](Scene& s) { journal.push_back("loaded " + s.Name()); });
    Connection unloaded = scenes.SceneUnloaded.Connect([this](Scene& s) { journal.push_back("unloaded " + s.Name()); });

    void SetUp() override {
        scenes.Register("Main", "Scenes/Main", [](Scene&) {});
        for (const char* name : {"Arena", "Bonus"}) {
            // The builder runs when the scene loads, not here, so name is captured by value; it
            // points at a string literal and stays valid after the loop.
            scenes.Register(name, std::string("Scenes/") + name, [this, name](Scene&) {
                world.CreateObject(std::string(name) + "Root").AddComponent<LifeRecorder>(journal, name);
            });
        }
        scenes.LoadScene("Main");
        // Drops the "loaded Main" entry, so the tests see just what they cause themselves.
        journal.clear();
    }
};

TEST_F(AsyncSceneTest, LoadRisesByAFrameStepAndBuildsTheSceneBesideTheOthersOnItsLastFrame) {
    auto operation = scenes.LoadSceneAsync("Scenes/Arena");
    ASSERT_NE(operation, nullptr);
    std::vector<float> progress;
    while (!operation->IsDone()) {
        EXPECT_EQ(scenes.GetSceneByName("Arena"), nullptr) << "not before its last frame";
        // Read before each step, so the four values are the states after 0, 1, 2 and 3 frames; the
        // fourth step finishes the load. Quarters are exact in a float, which allows the
        // comparison with == below.
        progress.push_back(operation->Progress());
        world.Step(0.016f);
    }
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(journal, (Journal{"Arena.Awake", "Arena.OnEnable", "loaded Arena"})) << "told once its objects woke";
    EXPECT_EQ(scenes.SceneCount(), 2);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Main");
    EXPECT_EQ(scenes.GetSceneByPath("Scenes/Arena"), scenes.GetSceneByName("Arena"));
}

TEST_F(AsyncSceneTest, OverlappingOperationsAllFinishInStartOrder) {
    auto arena = scenes.LoadSceneAsync("Arena");
    world.Step(0.016f);
    auto bonus = scenes.LoadSceneAsync("Bonus");
    // Arena has now had 1 + 3 = 4 frames and is done; Bonus started a frame later and stands at 3
    // / 4.
    for (int frame = 0; frame < 3; ++frame) world.Step(0.016f);
    EXPECT_TRUE(arena->IsDone());
    EXPECT_FALSE(bonus->IsDone());
    EXPECT_EQ(bonus->Progress(), 0.75f);
    world.Step(0.016f);
    EXPECT_TRUE(bonus->IsDone());

    journal.clear();
    auto first = scenes.UnloadSceneAsync("Scenes/Arena");
    // Asks for the same scene twice, by path and by name. Both requests are accepted because Arena
    // is still loaded, yet the journal may show just one unload.
    auto again = scenes.UnloadSceneAsync("Arena");
    auto second = scenes.UnloadSceneAsync("Bonus");
    for (int frame = 0; frame < kSceneOperationFrames; ++frame) world.Step(0.016f);
    EXPECT_TRUE(first->IsDone() && again->IsDone() && second->IsDone()) << "an unload of a scene already gone just ends";
    EXPECT_EQ(WithoutFrameCalls(journal), (Journal{"Arena.OnDisable", "Arena.OnDestroy", "unloaded Arena",
                                                   "Bonus.OnDisable", "Bonus.OnDestroy", "unloaded Bonus"}));
    EXPECT_EQ(scenes.SceneCount(), 1);
}

TEST_F(AsyncSceneTest, RequestsThatCannotRunYieldNothing) {
    ScopedLogCapture log;
    EXPECT_EQ(scenes.LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log->Contains("Nowhere", LogLevel::Error));
    EXPECT_EQ(scenes.UnloadSceneAsync("Arena"), nullptr) << "not loaded";
    // Main is loaded, unlike Arena above, but it is the sole scene left, so the request is
    // refused.
    EXPECT_EQ(scenes.UnloadSceneAsync("Main"), nullptr) << "the last loaded scene stays";
}

TEST_F(AsyncSceneTest, LoadsAndUnloadsOfEveryKindAreNotified) {
    scenes.LoadScene("Arena", LoadSceneMode::Additive);
    // Lets Arena's recorder get its frame calls, which is why the comparison below filters them
    // out.
    world.Step(0.016f);
    scenes.LoadScene("Bonus");  // single: the others go first
    // Scenes leave in the order they were loaded, Main before Arena, and the new scene's objects
    // wake after both are gone. Main has no recorder, so it adds nothing but its notification.
    EXPECT_EQ(WithoutFrameCalls(journal), (Journal{"Arena.Awake", "Arena.OnEnable", "loaded Arena", "unloaded Main",
                                                   "Arena.OnDisable", "Arena.OnDestroy", "unloaded Arena",
                                                   "Bonus.Awake", "Bonus.OnEnable", "loaded Bonus"}));
}

TEST_F(AsyncSceneTest, AFailingListenerDoesNotStopTheLoad) {
    ScopedLogCapture log;
    // The exception is caught around the listener and logged, so it does not reach LoadScene's
    // caller.
    Connection failing = scenes.SceneLoaded.Connect([](Scene&) { throw std::runtime_error("listener failed"); });
    scenes.LoadScene("Arena", LoadSceneMode::Additive);
    EXPECT_TRUE(log->Contains("listener failed", LogLevel::Exception));
    EXPECT_NE(scenes.GetSceneByName("Arena"), nullptr);
}

}  // namespace
}  // namespace engine
