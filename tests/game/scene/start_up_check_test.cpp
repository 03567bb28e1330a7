/*
 * Loads the Main scene and checks the search for names, held as text in scene objects, that
 * resolve to nothing. The first test expects no such name beyond the modules listed as not built
 * yet, and also that each listed one is still unresolved. The second plants four wrong names and
 * expects them back, in order, counted and logged.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "QV.Components.UI/Buttons/qv_button.h"
#include "QV.Core/Root/qv_context_root.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/scene/main_scene.h"
#include "game/scene/modules_not_built.h"
#include "game/scene/start_up_check.h"

namespace MX::Scene {
namespace {

// Keeps the order of the entries, which the comparisons with expected lists depend on.
std::vector<std::string> Names(const std::vector<UnresolvedName>& unresolved) {
    std::vector<std::string> names;
    for (const auto& entry : unresolved) names.push_back(entry.name);
    return names;
}

// The log capture stands before the world, so it is created first and destroyed last and covers
// the world's whole life.
struct StartUpCheck : ::testing::Test {
    engine::ScopedLogCapture log;
    engine::World world;

    void SetUp() override {
        RegisterScenes(world.Scenes(), SceneOptions{});
        world.Scenes().LoadScene(kMainScene);
    }
};

TEST_F(StartUpCheck, EveryNameTheMainSceneUsesResolvesAndTheNotBuiltListHoldsOnlyWhatIsMissing) {
    EXPECT_EQ(Names(FindUnresolvedNames(world, kModulesNotBuiltYet)), std::vector<std::string>{});
    EXPECT_EQ(CheckStartUpNames(world), 0u);
    // A module that has landed takes its line off the list.
    const auto missing = Names(FindUnresolvedNames(world, {}));
    for (std::string_view notBuilt : kModulesNotBuiltYet) {
        EXPECT_NE(std::find(missing.begin(), missing.end(), notBuilt), missing.end())
            << notBuilt << " resolves now: delete it from kModulesNotBuiltYet";
    }
}

TEST_F(StartUpCheck, TyposInSetUpsScriptsAndBoundCallsAreReportedAtErrorLevel) {
    auto* root = world.FindObjectOfType<QV::Core::QVContextRoot>(true);
    ASSERT_NE(root, nullptr);
    root->BindingsSetup.emplace_back("QV.Modules.Events.QVEventModuleBindingsSetup");
    root->initializationScript = QV::Core::QVScriptAsset("MX.Scripts.Root.Initialisation");
    auto* button = world.FindObjectOfType<QV::Components::UI::QVButton>(true);
    ASSERT_NE(button, nullptr);
    QV::Components::UI::QVButtonCustomEvent event;
    // The type is right and only the method is wrong. The report joins both, giving
    // "QV.Components.UI.QVButton.NoSuchMethod".
    event.EngineEvent.Calls.push_back({{}, "", QV::Components::UI::QVButton::kFullTypeName, "NoSuchMethod", {}, {}});
    event.QVFrameworkEvent.Module = "QV.Modules.UI.UIModuleEvent";
    button->Events.push_back(event);

    // The expected order is bindings setup, initialization script, then the button's engine call
    // and its framework event.
    EXPECT_EQ(Names(FindUnresolvedNames(world, kModulesNotBuiltYet)),
              (std::vector<std::string>{"QV.Modules.Events.QVEventModuleBindingsSetup", "MX.Scripts.Root.Initialisation",
                                        "QV.Components.UI.QVButton.NoSuchMethod", "QV.Modules.UI.UIModuleEvent"}));
    EXPECT_EQ(CheckStartUpNames(world), 4u);
    EXPECT_TRUE(log->Contains("'MX.Scripts.Root.Initialisation' (initialization script)", engine::LogLevel::Error));
}

}  // namespace
}  // namespace MX::Scene
