/*
 * Drives the scenes controller one frame at a time and checks what it reports. Requests return a
 * handle whose progress and end are written to the same notes list as the controller's loaded and
 * unloaded events, so one comparison fixes the order of all of them. Nothing advances until Frames
 * steps the world, which lets tests look at the state between a request and its result. In these
 * tests five frames see a single load or unload through, and nine see a batch of two.
 */
#include <gtest/gtest.h>

#include "scenes_fixture.h"

namespace QV::Modules::Scenes::testing {
namespace {

using Notes = std::vector<std::string>;

TEST_F(ScenesFixture, ALoadReportsItsProgressEachFrameThenTheSceneThenItsEnd) {
    Start();
    // The callbacks are attached before any frame is stepped, so the report at 0 is noted too.
    auto info = Noted(controller->LoadScene(QVScene("Arena")), "arena");
    EXPECT_EQ(controller->LoadingScenes(), (Notes{"Arena"}));
    // The notes below hold a single loaded Arena, so this second request starts no load of its
    // own.
    auto again = controller->LoadScene(QVScene("Arena"));
    Frames(5);
    EXPECT_EQ(notes, (Notes{"arena 0.000000", "arena 0.250000", "arena 0.500000", "arena 0.750000", "loaded Arena",
                            "arena done"}));
    EXPECT_TRUE(info->IsDone());
    EXPECT_FALSE(again->IsDone()) << "a request for a scene already loading never progresses";
    EXPECT_TRUE(controller->SceneIsOpened(QVScene("Arena")));
    EXPECT_TRUE(controller->GetSceneContainer(QVScene("Arena"))->IsOpened);
    EXPECT_TRUE(controller->LoadingScenes().empty());
    EXPECT_TRUE(log->Contains("[QV] - [Scenes] - Scene Loaded: Arena", engine::LogLevel::Info));
    EXPECT_EQ(world.Scenes().ActiveScene()->Name(), "Main") << "loaded beside the main scene";

    notes.clear();
    Noted(controller->UnloadScene(QVScene("Arena")), "unload");
    Frames(5);
    EXPECT_EQ(notes, (Notes{"unload 0.000000", "unload 0.250000", "unload 0.500000", "unload 0.750000", "unloaded Arena",
                            "unload done"}));
    EXPECT_FALSE(controller->SceneIsOpened(QVScene("Arena")));
    EXPECT_FALSE(controller->GetSceneContainer(QVScene("Arena"))->IsOpened);
    // Arena has just been unloaded, so this request has nothing to work on.
    EXPECT_FALSE(controller->UnloadScene(QVScene("Arena"))->IsDone()) << "not loaded: never progresses";
}

TEST_F(ScenesFixture, ABatchSharesTheProgressAndEndsAfterItsLastScene) {
    Start();
    // Nowhere is not configured and drops out, leaving two scenes to share the progress: a step of
    // 0.25 becomes 0.125, where three would give about 0.083. Each scene counts from 0 again, so
    // the reports restart for Bonus and the end is told by the done callback, not by a value near
    // 1.
    auto info = Noted(controller->LoadScenes({QVScene("Arena"), QVScene("Nowhere"), QVScene("Bonus")}), "batch");
    Frames(9);
    EXPECT_EQ(notes, (Notes{"batch 0.000000", "batch 0.125000", "batch 0.250000", "batch 0.375000", "loaded Arena",
                            "batch 0.000000", "batch 0.125000", "batch 0.250000", "batch 0.375000", "loaded Bonus",
                            "batch done"}));

    // Arena is already loaded, which refuses the whole batch, Lobby included. The next batch is
    // refused for naming Lobby twice.
    auto refused = controller->LoadScenes({QVScene("Lobby"), QVScene("Arena")});
    auto repeated = controller->LoadScenes({QVScene("Lobby"), QVScene("Lobby")});
    // Six frames would be enough for a load to finish, so an accepted batch would show up in the
    // checks below.
    Frames(6);
    EXPECT_FALSE(refused->IsDone() || repeated->IsDone());
    EXPECT_FALSE(controller->SceneIsOpened(QVScene("Lobby"))) << "a refused batch registers none of its scenes";
    EXPECT_TRUE(controller->LoadingScenes().empty());
}

TEST_F(ScenesFixture, OverlappingLoadsBothFinish) {
    Start();
    auto arena = controller->LoadScene(QVScene("Arena"));
    // Arena is partway through when Bonus is requested. It gets eight frames in total and Bonus
    // six, so both have time to finish while overlapping.
    Frames(2);
    auto bonus = controller->LoadScene(QVScene("Bonus"));
    Frames(6);
    EXPECT_TRUE(arena->IsDone() && bonus->IsDone());
    EXPECT_EQ(controller->LoadedScenes(), (Notes{"Arena", "Bonus"}));
    EXPECT_TRUE(controller->LoadingScenes().empty());
}

TEST_F(ScenesFixture, ASingleModeLoadStartsOnlyOnceTheLoadedScenesAreUnloaded) {
    Start();
    controller->LoadScenes({QVScene("Arena"), QVScene("Bonus")});
    Frames(9);
    notes.clear();
    // The fixture configures Lobby in single mode, so the configured scenes must go first. Its
    // handle reports nothing while they unload; the first report at 0 comes after both unloaded
    // notes.
    auto lobby = Noted(controller->LoadScene(QVScene("Lobby")), "lobby");
    Frames(2);
    // Bonus is wanted gone by both the waiting load and this call, yet it must be noted as
    // unloaded just once and this handle must still end.
    auto bonus = controller->UnloadScene(QVScene("Bonus"));  // beside the unload the load waits for
    Frames(20);
    EXPECT_EQ(notes, (Notes{"unloaded Arena", "unloaded Bonus", "lobby 0.000000", "lobby 0.250000", "lobby 0.500000",
                            "lobby 0.750000", "loaded Lobby", "lobby done"}));
    EXPECT_TRUE(bonus->IsDone());
    EXPECT_EQ(controller->LoadedScenes(), (Notes{"Lobby"}));
    EXPECT_NE(world.Scenes().GetSceneByName("Main"), nullptr) << "only configured scenes are unloaded";
}

TEST_F(ScenesFixture, ScenesLoadedElsewhereAreTrackedOnlyWhenConfigured) {
    Start();
    // Extra goes straight through the engine and is not configured, so it appears in neither the
    // notes nor the loaded list.
    world.Scenes().LoadScene("Extra", engine::LoadSceneMode::Additive);
    // This variant returns the engine's operation instead of a progress handle, and null when the
    // request is refused.
    auto operation = controller->LoadSceneAsync(QVScene("Bonus"));
    ASSERT_NE(operation, nullptr);
    EXPECT_TRUE(controller->LoadingScenes().empty()) << "a direct load is tracked by the notification only";
    EXPECT_EQ(controller->LoadSceneAsync(QVScene("Nowhere")), nullptr);
    Frames(engine::kSceneOperationFrames);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(notes, (Notes{"loaded Bonus"}));
    EXPECT_EQ(controller->LoadedScenes(), (Notes{"Bonus"}));
    EXPECT_EQ(controller->LoadSceneAsync(QVScene("Bonus")), nullptr) << "already loaded";
    ASSERT_NE(controller->UnloadSceneAsync(QVScene("Bonus")), nullptr);
    EXPECT_EQ(controller->UnloadSceneAsync(QVScene("Arena")), nullptr);
}

TEST_F(ScenesFixture, MoveObjectToSceneNeedsASceneLoadedThroughAHandle) {
    Start();
    engine::SceneObject& crate = world.CreateObject("Crate");
    // Arena is not loaded yet, so the crate must stay in Main.
    controller->MoveObjectToScene(&crate, QVScene("Arena"));
    EXPECT_EQ(crate.GetScene()->Name(), "Main");
    controller->LoadScene(QVScene("Arena"));
    Frames(5);
    controller->MoveObjectToScene(&crate, QVScene("Arena"));
    EXPECT_EQ(crate.GetScene()->Name(), "Arena");
    // Nothing is asserted: the call passes if a null object is tolerated without a crash.
    controller->MoveObjectToScene(nullptr, QVScene("Arena"));
}

TEST_F(ScenesFixture, AnAutoloadRunsAtInitializationAndAnUnknownScenePathDoesNotStayLoading) {
    // Index 1 is Bonus. Both changes to the module come before Start, because the autoload is
    // begun during initialization.
    module->Scenes[1].LoadOnAwake = true;
    module->Scenes.push_back(SceneEntry("Ghost"));  // configured, but the game has no such scene
    Start();
    EXPECT_EQ(controller->LoadingScenes(), (Notes{"Bonus"}));
    EXPECT_EQ(controller->Scenes(), (std::vector<QVScene>{QVScene("Arena"), QVScene("Bonus"), QVScene("Lobby"), QVScene("Ghost")}));
    EXPECT_TRUE(log->Contains("[QV] - [Scenes] - Initialized", engine::LogLevel::Info));
    Frames(5);
    EXPECT_EQ(controller->LoadedScenes(), (Notes{"Bonus"}));

    // Ghost is configured, so the request is accepted, but the engine cannot find its path. After
    // one frame the error is logged, the handle is done and the loading list is empty again. A
    // finished handle therefore does not prove that the scene is open.
    auto ghost = controller->LoadScene(QVScene("Ghost"));
    Frames(1);
    EXPECT_TRUE(log->Contains("Scenes/Ghost", engine::LogLevel::Error));
    EXPECT_TRUE(ghost->IsDone());
    EXPECT_TRUE(controller->LoadingScenes().empty());
    EXPECT_FALSE(controller->SceneIsOpened(QVScene("Ghost")));
}

}  // namespace
}  // namespace QV::Modules::Scenes::testing
