/*
 * Checks the pop-ups that live inside the host menu P: showing, answering, replacing and hiding
 * them, and how this opens and closes P itself. A show request opens P if it is closed, and the
 * matching view gets its hook while the other pop-ups stay hidden. An answer travels from the view
 * or the command to the listener's signal, then the pop-up hides and P closes. Pop-up events land
 * in the same list as the menu events, so one list shows the order between the two.
 */
#include <gtest/gtest.h>

#include "QV.Modules.UI/Views/qv_pop_ups_menu_view.h"
#include "engine/ui/canvas_group.h"
#include "tests/QV.Modules.UI/ui_fixture.h"

namespace QV::Modules::UI::testing {
namespace {

using Events = std::vector<std::string>;

// A type of its own gives the host a name in the type registry that the menu entry for P can refer
// to.
struct PopUpsHost : QVPopUpsMenuView {};

// Notes its hooks as "<pop-up> show <title>/<body>" and "<pop-up> hide".
class NotingPopUp : public QVPopUpView {
public:
    void OnPopUpShow(const std::string& title, const std::string& body) override {
        Hooks().push_back(PopUp().Name() + " show " + title + "/" + body);
    }
    void OnPopUpHide() override { Hooks().push_back(PopUp().Name() + " hide"); }
};
// These differ only in type: an entry finds its view by class, so X and Y each need one.
struct PopUpX : NotingPopUp {};
struct PopUpY : NotingPopUp {};
struct PopUpWithoutEntry : NotingPopUp {};

// `view` must be the name under which the class is registered, or the entry matches no view.
PopUpContainer PopUpEntry(const std::string& name, const std::string& view) {
    PopUpContainer entry;
    entry.Name = name;
    entry.PopUpView = QV::Core::QVScriptAsset(view);
    return entry;
}

// The pop-up menu P is hosted by a QVPopUpsMenuView with the pop-ups X and Y (and one whose
// class has no entry) below it; the service's pop-up events are recorded with the menu events.
struct PopUps : UIFixture {
    const QVPopUp X{"X"}, Y{"Y"};

    void SetUp() override {
        // Runs first because it fills module->Menus, whose last entry is changed below.
        UIFixture::SetUp();
        auto& registry = engine::TypeRegistry::Instance();
        registry.Register<PopUpsHost>("Tests", "Tests.UI.PopUpsHost");
        registry.Register<PopUpX>("Tests", "Tests.UI.PopUpX");
        registry.Register<PopUpY>("Tests", "Tests.UI.PopUpY");
        registry.Register<PopUpWithoutEntry>("Tests", "Tests.UI.PopUpWithoutEntry");
        // Menus.back() is P. Start still adds the fixture's PopUpHost object, but no entry names
        // that class any more, so P belongs to the view added in StartWithPopUps.
        module->Menus.back().MenuView = QV::Core::QVScriptAsset("Tests.UI.PopUpsHost");
        module->PopUps = {PopUpEntry("X", "Tests.UI.PopUpX"), PopUpEntry("Y", "Tests.UI.PopUpY")};
    }

    // `more` runs while the scene loads, after the standard pop-ups are added and before the first
    // frame initializes the views.
    void StartWithPopUps(const std::function<void(engine::SceneObject& host)>& more = {}) {
        Start([this, more] {
            auto* host = AddMenu<PopUpsHost>("Pop-up host", 5);
            AddPopUp<PopUpX>(*host, "X");
            AddPopUp<PopUpY>(*host, "Y");
            AddPopUp<PopUpWithoutEntry>(*host, "Stray");
            if (more) more(host->GetSceneObject());
        });
        // The listener is resolved in Start, so these connections come after it and do not record
        // what its first frame raised.
        connections.push_back(listener->OnPopUpShow().Connect(
            [this](const QVPopUp& p, const std::string&, const std::string&) { events.push_back("pop-up show " + p.Name()); }));
        connections.push_back(
            listener->OnPopUpHide().Connect([this](const QVPopUp& p) { events.push_back("pop-up hide " + p.Name()); }));
        connections.push_back(listener->OnPopUpButtonClick().Connect([this](const QVPopUp& p, PopUpEventTypes answer) {
            // Answers appear as enum numbers: in the lists below Yes is 2 and No is 3.
            events.push_back("answer " + p.Name() + " " + std::to_string(static_cast<int>(answer)));
        }));
        // Tests begin with empty lists, without "initialization done" and the menus' initialize
        // hooks.
        events.clear();
        Hooks().clear();
    }

    template <typename View>
    View* AddPopUp(QVMenuView& host, const std::string& name) {
        engine::SceneObject& object = world.CreateObject(name);
        object.GetTransform().SetParent(&host.GetSceneObject().GetTransform(), false);
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<engine::CanvasGroup>();
        return object.AddComponent<View>();
    }

    // Searches by object name and not by pop-up, since "Stray" has no pop-up key and "X again" is
    // a second object of X's class.
    QVPopUpView& PopUpView(const std::string& object) {
        for (QVPopUpView* view : world.FindObjectsOfType<QVPopUpView>(true)) {
            if (view->GetSceneObject().Name() == object) return *view;
        }
        throw std::runtime_error("no pop-up view " + object);
    }
    float PopUpAlpha(const std::string& object) { return PopUpView(object).CanvasGroup()->alpha; }
    // The host menu's own close events follow; these tests look at what comes before them.
    Events First(std::size_t count) const { return Events(events.begin(), events.begin() + std::min(count, events.size())); }
};

TEST_F(PopUps, AnAnsweredPopUpReportsItsAnswerThenHidesWithTheHostMenu) {
    StartWithPopUps();
    for (const char* name : {"X", "Y", "Stray"}) EXPECT_EQ(PopUpAlpha(name), 0.0f) << name << " starts hidden";

    command->ShowPopUp(X, false, "Title", "Body");
    EXPECT_TRUE(data->IsShowingPopUp());
    EXPECT_EQ(data->ShownMenusCount(), 2);
    EXPECT_EQ(events, (Events{"show P", "pop-up show X"}));
    EXPECT_EQ(Hooks(), Events{"X show Title/Body"});
    // The pop-up itself does not fade: it has full alpha as soon as the call returns, while P
    // still takes its 0.1 s.
    EXPECT_EQ(PopUpAlpha("X"), 1.0f);
    EXPECT_EQ(PopUpAlpha("Y"), 0.0f);
    EXPECT_TRUE(log->Contains("[QV] - [UI] - Show Pop Up: X"));
    Seconds(0.2f);
    EXPECT_EQ(Alpha(P), 1.0f);

    events.clear();
    PopUpView("X").PopUpButtonClick(PopUpEventTypes::Yes);
    // The answer is reported first, then the pop-up leaves, and only after that does P begin to
    // hide.
    EXPECT_EQ(First(4), (Events{"answer X 2", "pop-up hide X", "hide P", "close P"}));
    // This turns false as P starts to close, not when its fade ends.
    EXPECT_FALSE(data->IsShowingPopUp());
    EXPECT_EQ(PopUpAlpha("X"), 0.0f);
    EXPECT_EQ(Hooks().back(), "X hide");
    Seconds(0.2f);  // the host menu's hide time
    EXPECT_EQ(Alpha(P), 0.0f);
    EXPECT_EQ(data->ShownMenusCount(), 1);
    EXPECT_TRUE(InputOn(A));
}

TEST_F(PopUps, OnePopUpAtATimeAndHidingNamesTheOneThatLeaves) {
    StartWithPopUps();
    command->ShowPopUp(X, true, "", "");
    command->ShowPopUp(Y, true, "", "");
    // P is opened once: Y replaces X inside the host that is already open.
    EXPECT_EQ(events, (Events{"show P", "pop-up show X", "pop-up hide X", "pop-up show Y"}));
    EXPECT_EQ(PopUpAlpha("X"), 0.0f);
    EXPECT_EQ(PopUpAlpha("Y"), 1.0f);
    EXPECT_EQ(Hooks(), (Events{"X show /", "X hide", "Y show /"}));

    events.clear();
    command->HidePopUp(X, false);  // not on screen any more: Y stays
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(data->IsShowingPopUp());
    EXPECT_EQ(data->ShownMenusCount(), 2);

    // The command names no pop-up, so the answer goes to Y.
    command->PopUpButtonClick(PopUpEventTypes::No);  // answers the one on screen
    EXPECT_EQ(First(4), (Events{"answer Y 3", "pop-up hide Y", "hide P", "close P"}));
    Seconds(0.2f);

    events.clear();
    command->ShowPopUp(X, false, "", "");  // hidden pop-ups can be shown again
    EXPECT_EQ(events, (Events{"show P", "pop-up show X"}));
}

// One pop-up hidden and the next shown at once (a loader giving way to its error): the host
// menu closes and opens again in the same frame and stays drawn, with the new pop-up on it.
TEST_F(PopUps, APopUpShownAsTheLastOneHidesKeepsTheHostMenuDrawn) {
    StartWithPopUps();
    for (const bool force : {true, false}) {
        command->ShowPopUp(X, force, "", "");
        Seconds(0.3f);
        // No frame runs between the hide and the next show. If P's hide were left to finish later,
        // it would switch off the menu that had just reopened, and the checks 0.3 s on would catch
        // that.
        command->HidePopUp(X, force);
        command->ShowPopUp(Y, force, "", "");
        Seconds(0.3f);
        EXPECT_TRUE(CameraOn(P)) << "forced: " << force;
        EXPECT_EQ(Alpha(P), 1.0f) << "forced: " << force;
        EXPECT_EQ(PopUpAlpha("Y"), 1.0f) << "forced: " << force;
        EXPECT_TRUE(data->IsShowingPopUp());
        // Leaves the host closed so that the second pass starts from the same state.
        command->HidePopUp(Y, true);
        Seconds(0.3f);
    }
}

TEST_F(PopUps, ShowMenuClosesThePopUpMenuAndAnnouncesThePopUpOnce) {
    StartWithPopUps();
    command->ShowPopUp(X, true, "", "");
    command->ShowPopUp(Y, true, "", "");
    events.clear();
    command->ShowMenu(B, false);
    EXPECT_EQ(Count("pop-up hide Y"), 1);
    EXPECT_EQ(Count("pop-up hide X"), 0) << "X was announced when Y replaced it";
    EXPECT_FALSE(data->IsShowingPopUp());
    // Covers B's 1 s show, so its fade is over when Y is shown on top of it.
    Seconds(1.1f);
    EXPECT_EQ(data->ShownMenusCount(), 1);
    events.clear();
    // ShowMenu has also reset which pop-up is on screen, so this request for Y is not ignored as a
    // repeat.
    command->ShowPopUp(Y, false, "", "");
    EXPECT_EQ(events, (Events{"show P", "pop-up show Y"}));
}

TEST_F(PopUps, NoneRepeatsAndPopUpsWithoutAViewChangeOnlyWhatTheyShould) {
    StartWithPopUps();
    command->ShowPopUp(QVPopUp(), false, "", "");
    command->HidePopUp(QVPopUp(), false);
    EXPECT_TRUE(events.empty());

    command->ShowPopUp(QVPopUp("Z"), true, "", "");  // configured nowhere: the host opens, every pop-up hidden
    Seconds(0.0f);
    EXPECT_EQ(Alpha(P), 1.0f) << "force opens the host without fade time";
    for (const char* name : {"X", "Y", "Stray"}) EXPECT_EQ(PopUpAlpha(name), 0.0f);
    command->ShowPopUp(QVPopUp("Z"), true, "", "");
    EXPECT_EQ(LogCount("[QV] - [UI] - Show Pop Up: Z"), 1) << "a shown pop-up is ignored without a log line";
    // No entry names the class of "Stray", so its view keeps an empty key and stays hidden
    // whichever pop-up is asked for.
    EXPECT_TRUE(PopUpView("Stray").PopUp().IsNone());
}

TEST_F(PopUps, ASecondViewForAPopUpFailsAndADestroyedOneMakesWay) {
    // The duplicate joins the scene after the first X, so the first keeps the pop-up and the
    // second fails with a logged error.
    StartWithPopUps([this](engine::SceneObject& host) { AddPopUp<PopUpX>(*host.GetComponent<QVMenuView>(), "X again"); });
    EXPECT_TRUE(log->Contains("[QV] - [UI] - The pop-up X already has a registered view"));
    EXPECT_TRUE(log->Contains("ERROR Script: PopUpX | Game Object: X again"));

    world.Destroy(PopUpView("X").GetSceneObject());
    // This frame lets the old view go and frees X; the one after AddPopUp initializes the new
    // view, which then holds the key.
    Seconds(0.0f);
    engine::SceneObject& host = View(P).GetSceneObject();
    AddPopUp<PopUpX>(*host.GetComponent<QVMenuView>(), "X new");
    Seconds(0.0f);
    EXPECT_EQ(PopUpView("X new").PopUp(), X);
}

}  // namespace
}  // namespace QV::Modules::UI::testing
