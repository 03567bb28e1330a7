/*
 * Builds the scene that the UI tests share and gives them short helpers to drive and inspect it.
 * SetUp fills the module, and Start publishes it, loads the scene, resolves the service interfaces
 * and runs one frame, so a test that needs another configuration edits the module between the two.
 * What happens is recorded twice: signals of the service go to `events`, while calls on the views
 * go to Hooks(). The state helpers read a menu through the view that carries its key.
 */
#pragma once
// A "Main" scene with a context root running the UI module's bindings, and four menus whose
// views note their hooks: A (the initialization menu), B, C and the pop-up host P. Each menu
// has its canvas through its own camera, a canvas group and a raycaster. Times: A shows and
// hides in 0.5 s, B shows in 1 s, C in 0.2 s (hides in 0.4 s), P in 0.1 s.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QV.Core/Root/qv_context_root.h"
#include "QV.Core/register_core_types.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "QV.Modules.UI/Views/qv_menu_view.h"
#include "QV.Modules.UI/register_ui_types.h"
#include "engine/animation/animator.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/types/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"

namespace QV::Modules::UI::testing {

// Static because the views are created by type and hold no link to the fixture. The list outlives
// a test, so SetUp clears it.
inline std::vector<std::string>& Hooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

// Turns each overridden hook into a line such as "A hide", named after the view's own menu, so a
// hook that reached the wrong view would show up.
class HookedMenu : public QVMenuView {
protected:
    void InitializeMenu() override { Note("initialize"); }
    void OnMenuShow() override { Note("show"); }
    void OnMenuShown() override { Note("shown"); }
    void OnMenuClose() override { Note("close"); }
    void OnMenuClosed() override { Note("closed"); }
    void OnMenuHide() override { Note("hide"); }
    void OnMenuHided() override { Note("hided"); }

private:
    void Note(const std::string& hook) { Hooks().push_back(ToString() + " " + hook); }
};
// One class per menu: an entry refers to its view by a registered class name, so the menus cannot
// all use HookedMenu itself.
struct MenuA : HookedMenu {};
struct MenuB : HookedMenu {};
struct MenuC : HookedMenu {};
struct PopUpHost : HookedMenu {};

// Both times are in seconds, and `view` has to equal a name registered in SetUp.
inline MenuContainer MenuEntry(const std::string& name, const std::string& view, float show, float hide) {
    MenuContainer entry;
    entry.Name = name;
    entry.MenuView = QV::Core::QVScriptAsset(view);
    entry.ShowTime = show;
    entry.HideTime = hide;
    return entry;
}

struct UIFixture : ::testing::Test {
    engine::ScopedLogCapture log;  // outlives the world: teardown may still log
    engine::World world;
    // Null until Start has loaded the scene, as are the three interfaces below.
    QV::Core::QVContextRoot* root = nullptr;
    std::shared_ptr<UIModule> module = std::make_shared<UIModule>();
    std::shared_ptr<IUICommand> command;
    std::shared_ptr<IUIData> data;
    std::shared_ptr<IUIListener> listener;
    std::vector<std::string> events;  // the service's menu events, as "<event> <menu>"
    // Members are destroyed in reverse order, so the connections go before `events`, which their
    // callbacks write to.
    std::vector<engine::Connection> connections;
    const QVMenu A{"A"}, B{"B"}, C{"C"}, P{"P"};

    void SetUp() override {
        auto& registry = engine::TypeRegistry::Instance();
        QV::Core::RegisterCoreTypes(registry);
        RegisterUITypes(registry);
        registry.Register<MenuA>("Tests", "Tests.UI.MenuA");
        registry.Register<MenuB>("Tests", "Tests.UI.MenuB");
        registry.Register<MenuC>("Tests", "Tests.UI.MenuC");
        registry.Register<PopUpHost>("Tests", "Tests.UI.PopUpHost");
        Hooks().clear();
        module->InitializationMenu = A;
        module->PopUpMenu = P;
        module->Menus = {MenuEntry("A", "Tests.UI.MenuA", 0.5f, 0.5f), MenuEntry("B", "Tests.UI.MenuB", 1.0f, 0.5f),
                         MenuEntry("C", "Tests.UI.MenuC", 0.2f, 0.4f), MenuEntry("P", "Tests.UI.PopUpHost", 0.1f, 0.1f)};
        engine::Time::SetTimeScale(0.0f);  // transitions must run on unscaled time
    }

    // Loads the scene (with `more` adding objects to it) and runs the first frame, in which
    // the views initialize.
    void Start(const std::function<void()>& more = {}) {
        // The module has to be registered before LoadScene brings up the root whose bindings use
        // it.
        engine::Resources::Register<UIModule>("UIModule", module);
        world.Scenes().Register("Main", "Scenes/Main", [this, more](engine::Scene&) {
            engine::SceneObject& object = world.CreateObject("ROOT");
            root = object.AddComponent<QV::Core::QVContextRoot>();
            root->IsDebug = true;
            root->BindingsSetup = {QV::Core::QVBindingSetupContainer("QV.Modules.UI.QVUIModuleBindingsSetup")};
            AddMenu<MenuA>("Menu A", 1);
            AddMenu<MenuB>("Menu B", 2);
            AddMenu<MenuC>("Menu C", 3);
            AddMenu<PopUpHost>("Pop-ups", 4);
            // Extra objects join last but still ahead of the first frame, so their views
            // initialize along with the four menus.
            if (more) more();
        });
        world.Scenes().LoadScene("Main");
        // LoadScene runs the callback above before it returns, so `root` is set here.
        engine::Container& container = root->Container();
        command = container.Resolve<IUICommand>();
        data = container.Resolve<IUIData>();
        listener = container.Resolve<IUIListener>();
        // The signals are connected before the first frame, so events raised while the views
        // initialize are recorded too, "initialization done" among them.
        Record(listener->OnMenuShow(), "show");
        Record(listener->OnMenuShown(), "shown");
        Record(listener->OnMenuHide(), "hide");
        Record(listener->OnMenuHided(), "hided");
        Record(listener->OnMenuClose(), "close");
        Record(listener->OnMenuClosed(), "closed");
        connections.push_back(listener->OnInitializationDone().Connect([this] { events.push_back("initialization done"); }));
        Seconds(0.0f);
    }

    // Gives the menu the parts that the state helpers read: the camera for CameraOn, the raycaster
    // for InputOn, the canvas group for Alpha and Interactive. The view is added last, when these
    // parts are in place.
    template <typename View>
    View* AddMenu(const std::string& name, float depth) {
        engine::SceneObject& menu = world.CreateObject(name);
        engine::SceneObject& cameraObject = world.CreateObject("[CAMERA] " + name);
        cameraObject.GetTransform().SetParent(&menu.GetTransform(), false);
        auto* camera = cameraObject.AddComponent<engine::Camera>();
        camera->depth = depth;
        menu.AddComponent<engine::RectTransform>();
        auto* canvas = menu.AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        menu.AddComponent<engine::CanvasGroup>();
        menu.AddComponent<engine::GraphicRaycaster>();
        return menu.AddComponent<View>();
    }

    // The callback keeps its own copy of `name`, since it runs after this call has returned.
    void Record(engine::Signal<const QVMenu&>& signal, std::string name) {
        connections.push_back(signal.Connect([this, name](const QVMenu& menu) { events.push_back(name + " " + menu.Name()); }));
    }

    // Steps frames of 0.1 s of unscaled time until `seconds` have passed (at least one frame).
    void Seconds(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.5 s gives 5.5, so 5 frames,
        // and 0 s gives 0.5, so 0, which max lifts to 1.
        int frames = std::max(1, static_cast<int>(seconds * 10.0f + 0.5f));
        for (int i = 0; i < frames; ++i) world.Step(0.1f);
    }

    // Finds a view by its key, so it is of use once the views have initialized. A menu without a
    // view throws and fails the test instead of handing out a null.
    QVMenuView& View(const QVMenu& menu) {
        for (QVMenuView* view : world.FindObjectsOfType<QVMenuView>(true)) {
            if (view->Menu() == menu) return *view;
        }
        throw std::runtime_error("no view for " + menu.Name());
    }
    float Alpha(const QVMenu& menu) { return View(menu).CanvasGroup()->alpha; }
    // Needs both flags, and is separate from input: a menu covered by another can be interactive
    // while its raycaster is off.
    bool Interactive(const QVMenu& menu) {
        const engine::CanvasGroup* group = View(menu).CanvasGroup();
        return group->interactable && group->blocksRaycasts;
    }
    bool CameraOn(const QVMenu& menu) { return View(menu).Camera()->Enabled(); }
    bool InputOn(const QVMenu& menu) { return View(menu).Raycaster()->Enabled(); }
    // Compares whole messages, so a count for "Close Menu: " leaves out "Close Menu: A".
    long LogCount(const std::string& message) const {
        return std::count_if(log->Entries().begin(), log->Entries().end(), [&](const auto& e) { return e.message == message; });
    }
    bool Has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
    long Count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }
};

}  // namespace QV::Modules::UI::testing
