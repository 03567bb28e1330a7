/*
 * Exercises the UI module at three levels: the controller running in the fixture's world, the
 * module asset read from JSON, and the designer actions run against a recorder in place of a
 * controller. Fixture tests that need extra objects or menu entries supply them before or through
 * Start, then read the log, a menu's alpha or the camera size. The action tests bind the recorder
 * to the command interface, inject a new events object from that container and compare the strings
 * the recorder noted.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "QV.Modules.UI/Controller/ui_controller.h"
#include "QV.Modules.UI/Module/ui_module_events.h"
#include "QV.Modules.UI/Views/qv_camera_bridge.h"
#include "engine/render/screen.h"
#include "tests/QV.Modules.UI/ui_fixture.h"

namespace QV::Modules::UI::testing {
namespace {

using UIService = UIFixture;

TEST_F(UIService, AllFourInterfacesAreOneController) {
    Start();
    auto helper = root->Container().Resolve<IUIHelper>();
    // Interface pointers to one object may hold different addresses, so each is cast back to the
    // concrete class before the comparison.
    auto* controller = dynamic_cast<UIController*>(command.get());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(dynamic_cast<UIController*>(data.get()), controller);
    EXPECT_EQ(dynamic_cast<UIController*>(listener.get()), controller);
    EXPECT_EQ(dynamic_cast<UIController*>(helper.get()), controller);
    EXPECT_EQ(data->Module(), module);
}

TEST_F(UIService, ASecondViewForOneMenuFailsItsInjection) {
    Start([this] { AddMenu<MenuB>("Menu B again", 9); });
    EXPECT_TRUE(log->Contains("ERROR Script: MenuB | Game Object: Menu B again"));
    EXPECT_TRUE(log->Contains("[QV] - [UI] - The menu B already has a registered view"));
    // The view registered first must still answer: the rejected duplicate neither replaces it nor
    // blocks the menu.
    command->ShowMenu(B, true);
    Seconds(0.1f);
    EXPECT_EQ(Alpha(B), 1.0f);
}

TEST_F(UIService, AConfiguredMenuWithoutAViewKeepsInitializationFromFinishing) {
    // The entry goes in before Start so that initialization has to reckon with it; one menu
    // without a view is enough to keep the final message out of the log.
    module->Menus.push_back(MenuEntry("Lost", "Tests.UI.NoSuchView", 0.1f, 0.1f));
    Start();
    EXPECT_FALSE(Has("initialization done"));
}

TEST_F(UIService, AMissingModuleAssetGivesAnEmptyOneAndAnError) {
    // This controller is built by hand and Start is not called. Module() must still be non-null,
    // so callers can walk its menus without a check.
    UIController controller;
    controller.Initialize();
    ASSERT_NE(controller.Module(), nullptr);
    EXPECT_TRUE(controller.Module()->Menus.empty());
    EXPECT_TRUE(controller.CurrentMenu().IsNone());
    EXPECT_TRUE(log->Contains("The module asset 'UIModule' is missing from the resources", engine::LogLevel::Error));
}

TEST(UIModuleAsset, ReadsItsJsonAndKeepsDefaultsForAbsentMembers) {
    // PopUpMenu, ScaleFactor, HideTime and HideAnimationClip are left out on purpose, for the
    // default checks below. The constraint is stored as a number, and 2 reads as Portrait.
    const auto json = nlohmann::ordered_json::parse(R"({
        "InitializationMenu": {"name": "Main", "names": ["Main"]},
        "Constraint": 2, "UnitsSize": 10,
        "Menus": [{"Name": "Main", "MenuView": {"scriptTypeName": "Game.MainMenuView"}, "ShowTime": 0.25,
                   "UseShowAnimation": true, "ShowAnimationClip": {"name": "In", "length": 0.75}}]})");
    const UIModule module = json.get<UIModule>();
    EXPECT_EQ(module.InitializationMenu, QVMenu("Main"));
    EXPECT_TRUE(module.PopUpMenu.IsNone());
    EXPECT_EQ(module.Constraint, Constraint::Portrait);
    EXPECT_EQ(module.UnitsSize, 10.0f);
    EXPECT_EQ(module.ScaleFactor, 1.0f);
    ASSERT_EQ(module.Menus.size(), 1u);
    const MenuContainer& entry = module.Menus[0];
    EXPECT_EQ(entry.Menu(), QVMenu("Main"));
    EXPECT_EQ(entry.ShowTime, 0.25f);
    EXPECT_EQ(entry.HideTime, 0.5f);
    ASSERT_TRUE(entry.ShowAnimationClip);
    EXPECT_EQ(entry.ShowAnimationClip->length, 0.75f);
    EXPECT_FALSE(entry.HideAnimationClip);
    // FindMenu returns the address of the element inside Menus, not a copy, so the pointer is lost
    // if the vector reallocates. Names match by case.
    EXPECT_EQ(module.FindMenu("Main"), &entry);
    EXPECT_EQ(module.FindMenu("main"), nullptr);
}

// Notes the calls the designer actions make.
struct RecordingCommand : IUICommand {
    std::vector<std::string> calls;
    // Builds "operation key", with " forced" added only when force is set. An empty menu name
    // leaves the separating space at the end, as in "ShowMenu ".
    void Note(const std::string& call, const std::string& key, bool force) {
        calls.push_back(call + " " + key + (force ? " forced" : ""));
    }
    void ShowMenu(const QVMenu& m, bool f) override { Note("ShowMenu", m.Name(), f); }
    void ShowAdditiveMenu(const QVMenu& m, bool f) override { Note("ShowAdditiveMenu", m.Name(), f); }
    void ShowAdditiveHidePreviousMenu(const QVMenu& m, bool f) override { Note("ShowAdditiveHidePreviousMenu", m.Name(), f); }
    void CloseMenu(const QVMenu& m, bool f) override { Note("CloseMenu", m.Name(), f); }
    void ShowPopUp(const QVPopUp& p, bool f, const std::string& title, const std::string& body) override {
        // Title and body share one pair of brackets with nothing between them; when both are empty
        // the key is "Rate[]".
        Note("ShowPopUp", p.Name() + "[" + title + body + "]", f);
    }
    void HidePopUp(const QVPopUp& p, bool f) override { Note("HidePopUp", p.Name(), f); }
    // Button clicks leave no note, so a test on calls cannot see them.
    void PopUpButtonClick(const QVPopUp&, PopUpEventTypes) override {}
    void PopUpButtonClick(PopUpEventTypes) override {}
};

struct UIActions : ::testing::Test {
    engine::ScopedLogCapture log;
    engine::Container container;
    std::shared_ptr<RecordingCommand> recorder = std::make_shared<RecordingCommand>();
    void SetUp() override { container.Bind<IUICommand>().FromInstance(recorder); }
    void Run(const std::string& action, const std::string& parameters) {
        // A new events object for each run keeps parameters from carrying over. Injection comes
        // before the invocation, which needs the bound command.
        UIModuleEvents events;
        container.Inject(events);
        events.Init(action, parameters);
        events.InvokeEvent(action);
    }
};

TEST_F(UIActions, EachActionCallsItsOperationWithTheParameters) {
    const std::string menu = R"({"Menu": {"name": "Shop", "names": ["Shop"]}, "Force": true})";
    // Force is absent here, so both pop-up calls are expected without "forced".
    const std::string popUp = R"({"PopUp": {"name": "Rate", "names": ["Rate"]}})";
    Run("Show", menu);
    Run("Hide", menu);
    Run("Show Additive", menu);
    Run("Show Additive Hide", menu);
    Run("Show PopUp", popUp);
    Run("Hide PopUp", popUp);
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"ShowMenu Shop forced", "CloseMenu Shop forced", "ShowAdditiveMenu Shop forced",
                                        "ShowAdditiveHidePreviousMenu Shop forced", "ShowPopUp Rate[]", "HidePopUp Rate"}));
    UIModuleEvents events;
    std::vector<std::string> names;
    for (const auto& [name, type] : events.ModuleActions()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Show", "Hide", "Show Additive", "Show Additive Hide", "Show PopUp", "Hide PopUp"}));
}

TEST_F(UIActions, UnknownActionsAndDamagedParametersRunNothing) {
    Run("Explode", "{}");
    Run("Show", R"({"Menu": )");
    EXPECT_TRUE(recorder->calls.empty());
    // One error at least for the unknown name and one for the JSON that breaks off; a run may log
    // more than one.
    EXPECT_GE(std::count_if(log->Entries().begin(), log->Entries().end(),
                            [](const auto& e) { return e.level == engine::LogLevel::Error; }),
              2);
    Run("Show", "{}");  // absent members keep their defaults
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"ShowMenu "}));
}

TEST_F(UIService, TheCameraBridgeSizesItsCameraFromTheModule) {
    engine::Screen::SetSize(1920, 1080);
    QVCameraBridge* bridge = nullptr;
    Start([&] {
        engine::SceneObject& object = world.CreateObject("UI Camera");
        // The starting size differs from the expected 5.4, so a camera the bridge never touched
        // would fail the first check.
        object.AddComponent<engine::Camera>()->orthographicSize = 3.0f;
        bridge = object.AddComponent<QVCameraBridge>();
    });
    engine::Camera* camera = bridge->GetSceneObject().GetComponent<engine::Camera>();
    // The orthographic size is half the visible height: 19.2 / (1920 / 1080) = 10.8, and half of
    // that is 5.4.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);  // 19.2 across a 16:9 screen
    module->Constraint = Constraint::Portrait;
    bridge->UpdateCamera();
    // Portrait applies the 19.2 to the height instead, so the size is 19.2 / 2 whatever the aspect
    // ratio.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 9.6f);
    module->Constraint = Constraint::None;
    // A value that neither earlier constraint produced shows that None leaves the camera as it
    // was.
    camera->orthographicSize = 2.0f;
    bridge->UpdateCamera();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2.0f);
}

}  // namespace
}  // namespace QV::Modules::UI::testing
