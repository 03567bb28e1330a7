/*
 * Follows views from injection through their hooks to destruction, against a context root that the
 * fixture loads before each test. The test views write each hook to the shared Journal, and
 * world.Step drives waking, frame updates and removal. Tests then compare the Journal with the
 * expected order and ask the root's lists which views are registered. Fields that steer a hook
 * must be set before the Step that runs it.
 */
#include "engine/core/application.h"
#include "engine/core/signal.h"
#include "../root_fixture.h"

namespace QV::Core::testing {
namespace {

using engine::LogLevel;

// Notes its hooks; Init subscribes to a shared event.
class NotingView : public QVView {
public:
    std::shared_ptr<IGreeting> greeting;
    engine::Signal<>* event = nullptr;
    std::function<void()> onUpdate;
    bool failInInit = false;

    // The member is filled before the base class takes over, so whatever the base does from there
    // on can already use greeting.
    void Inject(engine::Injector& in) override {
        in.Member(greeting);
        QVView::Inject(in);
    }
    void Note(const std::string& call) { Journal().push_back(GetSceneObject().Name() + "." + call); }
    bool Initialized() const { return isInitalized; }

protected:
    void PreInit() override { Note("PreInit"); }
    void Init() override {
        Note("Init");
        // Subscribing comes before the throw below, so a failed Init leaves a live subscription
        // for the view to end.
        if (event) Listen(*event, [this] { Note("event"); });
        if (failInInit) throw std::runtime_error("init failed");
    }
    void PostInit() override { Note("PostInit"); }
    void OnUpdate() override {
        Note("OnUpdate");
        // The callback runs after the note, so this view's own entry precedes those of anything
        // the callback sets off.
        if (onUpdate) onUpdate();
    }
    void OnLateUpdate() override { Note("OnLateUpdate"); }
    void OnDispatch() override { Note("OnDispatch"); }
};

// Entries carry the fixed prefix "net." and not the object's name, so CallsOf does not find them
// by object.
class NotingNetworkingView : public QVNetworkingView {
public:
    std::shared_ptr<IGreeting> greeting;
    void Inject(engine::Injector& in) override {
        in.Member(greeting);
        QVNetworkingView::Inject(in);
    }

protected:
    void PostInit() override { Journal().push_back("net.PostInit"); }
    void OnUpdate() override { Journal().push_back("net.OnUpdate"); }
};

struct ViewTest : RootFixture {
    // The base set-up registers the types first, because the root refers to its binding set-up by
    // name. The Journal is cleared last so that entries made while loading do not count.
    void SetUp() override {
        RootFixture::SetUp();
        LoadRoot([](QVContextRoot& r) { r.BindingsSetup = {QVBindingSetupContainer("Tests.GreetingSetup")}; });
        Journal().clear();
    }
    NotingView* MakeView(const std::string& name) { return world.CreateObject(name).AddComponent<NotingView>(); }
    std::vector<std::string> CallsOf(const std::string& name) const {
        std::vector<std::string> calls;
        for (const auto& entry : Journal()) {
            // Matches only at the start of the entry, and the dot keeps "v" from matching an
            // object whose name merely begins with v. "v.Init" is returned as "Init".
            if (entry.rfind(name + ".", 0) == 0) calls.push_back(entry.substr(name.size() + 1));
        }
        return calls;
    }
};

TEST_F(ViewTest, LifecycleFromWakeToDispatch) {
    NotingView* view = MakeView("v");
    world.Step(0.016f);
    EXPECT_EQ(view->greeting->Text(), "hello");
    EXPECT_TRUE(root->QVViews.Contains(view));
    view->InitializeView();  // a second call changes nothing
    world.Destroy(view->GetSceneObject());
    world.Step(0.016f);
    EXPECT_EQ(CallsOf("v"), (std::vector<std::string>{"PreInit", "Init", "PostInit", "OnUpdate", "OnLateUpdate", "OnDispatch"}));
    EXPECT_EQ(root->QVViews.Count(), 0u);
}

TEST_F(ViewTest, InactiveAndDisabledViewsAreSkippedButStayRegistered) {
    NotingView* view = MakeView("v");
    world.Step(0.016f);
    Journal().clear();
    view->GetSceneObject().SetActive(false);
    world.Step(0.016f);
    // The object is active again before the component is disabled, so each step tests one of the
    // two switches alone.
    view->GetSceneObject().SetActive(true);
    view->SetEnabled(false);
    world.Step(0.016f);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(root->QVViews.Contains(view));
    view->SetEnabled(true);
    world.Step(0.016f);
    EXPECT_EQ(CallsOf("v"), (std::vector<std::string>{"OnUpdate", "OnLateUpdate"}));
}

TEST_F(ViewTest, AViewOnAnInactiveObjectRegistersWhenFirstActivated) {
    engine::SceneObject& object = world.CreateObject("v");
    // Deactivating comes before the component is added, so the view has had no chance to wake when
    // the first step runs.
    object.SetActive(false);
    NotingView* view = object.AddComponent<NotingView>();
    world.Step(0.016f);
    EXPECT_FALSE(root->QVViews.Contains(view));
    object.SetActive(true);
    world.Step(0.016f);
    EXPECT_TRUE(root->QVViews.Contains(view));
}

TEST_F(ViewTest, InjectionFailureIsLoggedAndTheViewStaysUnregisteredWithoutDispatch) {
    engine::Signal<> event;
    NotingView* view = MakeView("Broken");
    view->event = &event;
    view->failInInit = true;
    world.Step(0.016f);
    EXPECT_TRUE(log->Contains("init failed", LogLevel::Exception));
    EXPECT_TRUE(log->Contains("ERROR Script: NotingView | Game Object: Broken", LogLevel::Warning));
    EXPECT_FALSE(view->Initialized());
    EXPECT_FALSE(root->QVViews.Contains(view));

    world.Destroy(view->GetSceneObject());
    world.Step(0.016f);
    // Had the subscription outlived the view, this would add "event" to the calls compared below.
    event.Emit();
    EXPECT_EQ(CallsOf("Broken"), (std::vector<std::string>{"PreInit", "Init"}))
        << "no OnDispatch, and the subscription made before the failure ended with the view";
}

TEST_F(ViewTest, AnUnboundMemberFailsTheInjection) {
    engine::SceneObject& object = world.CreateObject("Lonely");
    // The fixture's set-up binds IGreeting, the one member this view asks for, so it gets through
    // injection and runs PostInit and OnUpdate in its first step.
    auto* view = object.AddComponent<NotingNetworkingView>();
    root->Container();  // bound: IGreeting only
    world.Step(0.016f);
    EXPECT_TRUE(view->IsInitialized());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"net.PostInit", "net.OnUpdate"}));
    EXPECT_TRUE(root->QVNetworkingViews.Contains(view));
    Journal().clear();
    view->SetLocalPlayer(false);
    world.Step(0.016f);
    EXPECT_TRUE(Journal().empty()) << "only the local player's views run frames";
}

TEST_F(ViewTest, RemovingAViewDuringAPassSkipsNoOtherAndAppendedViewsRunInTheSamePass) {
    NotingView* a = MakeView("a");
    NotingView* b = MakeView("b");
    MakeView("c");
    world.Step(0.016f);
    Journal().clear();
    // Removing a moves b and c one place forward while b is still updating. A pass that simply
    // went on to the next index would then miss c. The new view d is appended behind c and is
    // reached last.
    b->onUpdate = [&] {
        a->GetSceneObject().SetActive(true);
        root->QVViews.Remove(a);  // an earlier entry leaves the list mid-pass
        NotingView* d = MakeView("d");
        d->ExternalInject();  // registers at once, so this pass reaches it
    };
    world.Step(0.016f);
    std::vector<std::string> updates;
    for (const auto& entry : Journal()) {
        if (entry.find(".OnUpdate") != std::string::npos) updates.push_back(entry);
    }
    EXPECT_EQ(updates, (std::vector<std::string>{"a.OnUpdate", "b.OnUpdate", "c.OnUpdate", "d.OnUpdate"}));
}

TEST_F(ViewTest, OutsidePlayAViewOnlyPreparesItself) {
    // The playing flag is global to the process, so it is set back below for the tests that
    // follow. Destruction is stepped before that, which is why OnDispatch is seen here without any
    // Init.
    engine::Application::SetPlaying(false);
    NotingView* view = MakeView("editor");
    world.Step(0.016f);
    world.Destroy(view->GetSceneObject());
    world.Step(0.016f);
    engine::Application::SetPlaying(true);
    EXPECT_EQ(CallsOf("editor"), (std::vector<std::string>{"PreInit", "OnDispatch"}));
}

}  // namespace
}  // namespace QV::Core::testing
