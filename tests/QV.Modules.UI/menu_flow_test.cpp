/*
 * Drives the menu service through its command interface and checks the data, the event list, the
 * view hooks and the visible state that follow. Menus form a stack: a base menu that ShowMenu
 * replaces, with additive menus on top, and input belongs to the top one. Transitions share a
 * single fade, so starting another completes the one still running, which is why an end event such
 * as "hided A" can arrive before the call returns. Clearing `events` after the set-up leaves just
 * what the step under test raised.
 */
#include <gtest/gtest.h>

#include "tests/QV.Modules.UI/ui_fixture.h"

namespace QV::Modules::UI::testing {
namespace {

using MenuFlow = UIFixture;
using Events = std::vector<std::string>;

TEST_F(MenuFlow, TheInitializationMenuStartsShownAndTheOthersHidden) {
    Start();
    EXPECT_EQ(data->CurrentMenu(), A);
    EXPECT_TRUE(data->PreviousMenu().IsNone());
    EXPECT_EQ(data->ShownMenusCount(), 1);
    EXPECT_EQ(Alpha(A), 1.0f);
    EXPECT_TRUE(Interactive(A) && CameraOn(A) && InputOn(A));
    for (const QVMenu& menu : {B, C, P}) {
        EXPECT_EQ(Alpha(menu), 0.0f);
        EXPECT_FALSE(Interactive(menu) || CameraOn(menu) || InputOn(menu));
    }
    EXPECT_EQ(events, Events{"initialization done"});  // once, when the fourth menu registered
    EXPECT_EQ(std::count(Hooks().begin(), Hooks().end(), "A initialize"), 1);
}

// The fixture holds the time scale at 0, so a fade on scaled time would stay at its start.
TEST_F(MenuFlow, ShowMenuSwitchesAtOnceAndFadesTheNewMenuInOnUnscaledTime) {
    Start();
    events.clear();
    command->ShowMenu(B, false);
    // The outgoing fade was completed by the incoming one before ShowMenu returned.
    EXPECT_EQ(events, (Events{"hide A", "close A", "show B", "hided A", "closed A"}));
    EXPECT_EQ(Alpha(A), 0.0f);
    EXPECT_FALSE(CameraOn(A) || InputOn(A) || Interactive(A));
    EXPECT_EQ(data->CurrentMenu(), B);
    EXPECT_EQ(data->PreviousMenu(), A);
    EXPECT_TRUE(CameraOn(B));
    EXPECT_TRUE(log->Contains("[QV] - [UI] - Show Menu: B"));

    EXPECT_TRUE(Interactive(B) && InputOn(B))
        << "a menu takes input as its show starts: its buttons act while it fades in";
    Seconds(0.5f);  // B shows over its own 1 s (longer than A's hide)
    // The bounds are loose: 0.5 s is half of B's 1 s, while a fade lasting A's 0.5 s would already
    // have reached 1.
    EXPECT_GT(Alpha(B), 0.3f);
    EXPECT_LT(Alpha(B), 1.0f);
    Seconds(0.6f);
    EXPECT_EQ(Alpha(B), 1.0f);
    EXPECT_TRUE(Interactive(B) && InputOn(B));
    EXPECT_EQ(events.back(), "shown B");
    // Each view heard only its own key.
    EXPECT_EQ(Hooks(), (Events{"A initialize", "B initialize", "C initialize", "P initialize", "A hide", "A close", "B show",
                               "A hided", "A closed", "B shown"}));
}

TEST_F(MenuFlow, ForceMakesTheFadeTakeNoTime) {
    Start();
    command->ShowMenu(C, true);
    // Seconds(0.0f) still steps one frame of 0.1 s. That is half of C's 0.2 s show time, so a full
    // alpha here means the fade was skipped.
    Seconds(0.0f);
    EXPECT_EQ(Alpha(C), 1.0f);
    EXPECT_TRUE(InputOn(C));
}

TEST_F(MenuFlow, AnAdditiveMenuOpensOverTheTopMenuOnce) {
    Start();
    events.clear();
    command->ShowAdditiveMenu(C, false);
    command->ShowAdditiveMenu(C, false);
    EXPECT_EQ(Count("show C"), 1);
    EXPECT_EQ(LogCount("[QV] - [UI] - Show Additive Menu: C"), 2);  // the second request only logs
    EXPECT_EQ(data->ShownMenusCount(), 2);
    EXPECT_EQ(data->CurrentMenu(), A);
    // Being covered takes input away from A without a hide, and A remains the current menu.
    EXPECT_FALSE(InputOn(A));
    EXPECT_EQ(Alpha(A), 1.0f);  // still visible beneath
    Seconds(0.2f);
    EXPECT_EQ(Alpha(C), 1.0f);
    EXPECT_TRUE(InputOn(C));
    EXPECT_TRUE(Has("shown C"));
}

// The closing menu is gone at once (its first fade is completed by the second): the menu beneath
// listens from then on, not only once the second fade has run.
TEST_F(MenuFlow, ClosingAnAdditiveMenuThatDidNotHideGivesTheMenuBeneathItsInputAtOnce) {
    Start();
    command->ShowAdditiveMenu(C, true);
    Seconds(0.1f);
    events.clear();
    command->CloseMenu(C, false);
    EXPECT_EQ(events, (Events{"hide C", "close C", "hided C", "closed C"}));  // the first of two fades
    EXPECT_EQ(Alpha(C), 0.0f);
    EXPECT_TRUE(InputOn(A));
    EXPECT_FALSE(InputOn(C));
    Seconds(0.4f);
    // One close raises "closed C" twice: when the first fade is completed early, and when the
    // second ends after C's 0.4 s. A listener has to cope with the repeat.
    EXPECT_EQ(Count("closed C"), 2);
    EXPECT_TRUE(InputOn(A));
    EXPECT_FALSE(CameraOn(C));
    EXPECT_EQ(data->ShownMenusCount(), 1);
}

TEST_F(MenuFlow, AMenuThatHidTheOneBeneathShowsItAgainWhenItCloses) {
    Start();
    events.clear();
    command->ShowAdditiveHidePreviousMenu(C, false);
    EXPECT_EQ(events, (Events{"hide A", "show C", "hided A"}));  // hidden, not closed
    EXPECT_EQ(Alpha(A), 0.0f);
    Seconds(0.5f);  // C shows over A's longer hide time
    EXPECT_TRUE(InputOn(C));
    events.clear();
    command->CloseMenu(C, false);
    // A's show takes over the shared fade and thereby completes C's, so "hided C" and "closed C"
    // follow "show A".
    EXPECT_EQ(events, (Events{"hide C", "close C", "show A", "hided C", "closed C"}));
    Seconds(0.5f);
    EXPECT_EQ(Alpha(A), 1.0f);
    EXPECT_TRUE(InputOn(A) && Interactive(A));
    EXPECT_EQ(events.back(), "shown A");
}

TEST_F(MenuFlow, ClosingTheTopOfTwoUncoversTheFirst) {
    Start();
    command->ShowAdditiveMenu(B, true);
    command->ShowAdditiveMenu(C, true);
    Seconds(0.1f);
    EXPECT_FALSE(InputOn(B));
    command->CloseMenu(C, true);
    Seconds(0.1f);
    // Input moves down one level only: to B, the new top, and not on to A at the base.
    EXPECT_TRUE(InputOn(B));
    EXPECT_FALSE(InputOn(A));
    EXPECT_EQ(data->ShownMenusCount(), 2);
}

TEST_F(MenuFlow, ShowMenuClosesEveryAdditiveMenuFirst) {
    Start();
    command->ShowAdditiveMenu(C, true);
    Seconds(0.1f);
    events.clear();
    command->ShowMenu(B, true);
    EXPECT_TRUE(Has("hide C") && Has("close C") && Has("closed C"));
    // Positions in `events` stand for order in time: C has to be closed before A's hide is
    // completed.
    EXPECT_LT(std::find(events.begin(), events.end(), "close C") - events.begin(),
              std::find(events.begin(), events.end(), "hided A") - events.begin());
    EXPECT_EQ(data->ShownMenusCount(), 1);
    Seconds(0.1f);
    EXPECT_FALSE(CameraOn(C));
    EXPECT_TRUE(InputOn(B));
}

// The shared fade slot: an additive menu opened while the base menu still fades in completes
// that fade at once; input must stay with the additive menu on top.
TEST_F(MenuFlow, AFinishingFadeGivesInputOnlyToTheMenuOnTop) {
    Start();
    command->ShowMenu(B, false);
    command->ShowAdditiveMenu(C, false);
    // B has 1 s to fade in and no frame has run since, so its full alpha comes from C's show
    // completing the fade.
    EXPECT_EQ(Alpha(B), 1.0f);
    EXPECT_TRUE(Interactive(B));
    EXPECT_FALSE(InputOn(B));
    Seconds(0.3f);
    EXPECT_TRUE(InputOn(C));
    EXPECT_FALSE(InputOn(B));
    command->CloseMenu(C, true);
    Seconds(0.1f);
    EXPECT_TRUE(InputOn(B));
}

TEST_F(MenuFlow, UndefinedRequestsLogAndChangeNothing) {
    Start();
    command->ShowAdditiveMenu(B, true);
    command->ShowAdditiveMenu(C, true);
    Seconds(0.1f);
    // Cleared once the stack A, B, C has settled: from here no request may raise an event or alter
    // that stack, whatever it logs.
    events.clear();
    command->CloseMenu(B, false);  // open, but not on top
    EXPECT_TRUE(log->Contains("[QV] - [UI] - Can't close B: it is not the top menu"));
    command->CloseMenu(QVMenu("Nowhere"), false);
    // An unknown menu is logged like a valid one, so a "Show Menu" line does not prove that a menu
    // opened.
    command->ShowMenu(QVMenu("Nowhere"), false);
    EXPECT_TRUE(log->Contains("[QV] - [UI] - Show Menu: Nowhere"));
    command->ShowAdditiveMenu(A, false);  // the current menu
    EXPECT_TRUE(log->Contains("[QV] - [UI] - Menu already shown: A"));
    command->ShowMenu(QVMenu(), false);
    command->ShowAdditiveHidePreviousMenu(QVMenu(), false);
    EXPECT_TRUE(log->Contains("[QV] - [UI] - Show Additive Menu: "));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(data->ShownMenusCount(), 3);
    EXPECT_TRUE(InputOn(C));
}

TEST_F(MenuFlow, TheRootMenuCannotBeClosed) {
    Start();
    events.clear();
    // A is the base of the stack and the only menu shown; ShowMenu can replace it, but a close is
    // refused.
    command->CloseMenu(A, false);
    EXPECT_TRUE(log->Contains("[QV] - [UI] - Close Menu: A"));
    EXPECT_TRUE(log->Contains("[QV] - [UI] - Can't close Root UI. Use Show Event!"));
    EXPECT_TRUE(events.empty());
    command->CloseMenu(QVMenu(), false);  // a none key returns before logging
    EXPECT_EQ(LogCount("[QV] - [UI] - Close Menu: A"), 1);
    EXPECT_EQ(LogCount("[QV] - [UI] - Close Menu: "), 0);
}

TEST_F(MenuFlow, AnimationClipsDelayInputOnShowAndTheFadeOnHide) {
    // Menus[2] is C. The entry is changed before Start, which hands the module over and builds the
    // views.
    MenuContainer& entry = module->Menus[2];
    entry.UseShowAnimation = entry.UseHideAnimation = true;
    entry.ShowAnimationClip = engine::AnimationClip{"In", 0.3f, 30.0f, false};
    entry.HideAnimationClip = engine::AnimationClip{"Out", 0.2f, 30.0f, false};
    engine::Animator* animator = nullptr;
    Start();
    // C's view exists only once Start has loaded the scene, so the animator for the entry's clips
    // is added afterwards.
    animator = View(C).GetSceneObject().AddComponent<engine::Animator>();
    animator->SetController(std::make_shared<engine::AnimatorController>(
        engine::AnimatorController{"C", {*entry.ShowAnimationClip, *entry.HideAnimationClip}, "In"}));

    command->ShowAdditiveMenu(C, true);  // the clip plays alongside the (forced) fade
    EXPECT_EQ(animator->CurrentClip()->name, "In");
    Seconds(0.1f);
    EXPECT_EQ(Alpha(C), 1.0f);
    // Without a clip C would take input as its show starts; with one it waits for the 0.3 s of
    // "In", which are over after 0.1 + 0.3 s.
    EXPECT_FALSE(InputOn(C));
    Seconds(0.3f);
    EXPECT_TRUE(InputOn(C));
    EXPECT_TRUE(Has("shown C"));

    command->CloseMenu(C, false);  // the hide clip runs before the fade starts
    EXPECT_EQ(animator->CurrentClip()->name, "Out");
    Seconds(0.1f);
    EXPECT_EQ(Alpha(C), 1.0f);
    EXPECT_FALSE(InputOn(A)) << "the menu beneath listens once the closing one is out of the way";
    // The 0.2 s clip and then C's 0.4 s fade need 0.6 s together; 0.1 + 0.7 s covers both.
    Seconds(0.7f);
    EXPECT_EQ(Alpha(C), 0.0f);
    EXPECT_TRUE(InputOn(A));
}

TEST_F(MenuFlow, ADestroyedViewLeavesTheRegistry) {
    Start();
    world.Destroy(View(B).GetSceneObject());
    // Carries the destruction out without stepping a frame, so the next request already finds no
    // view.
    world.FlushDestroyed();
    events.clear();
    command->ShowMenu(B, false);
    // B still has its entry in the module, but without a view the request raises nothing and A
    // stays current.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(data->CurrentMenu(), A);
}

}  // namespace
}  // namespace QV::Modules::UI::testing
