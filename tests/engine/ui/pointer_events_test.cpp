/*
 * Feeds touches and mouse positions to the UI and checks which handlers are called, and in what
 * order. Buttons carry a recorder that appends each event to one journal owned by the fixture; a
 * test reports input, lets the fixture run frames and then compares the journal. Exact comparisons
 * pin the whole sequence, while searches and counts look at single events where the rest does not
 * matter. Clearing the journal between steps separates one gesture from the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Notes every pointer event it gets, as "<object> <event>".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public ISelectHandler,
                 public IDeselectHandler {
public:
    explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnSelect() override { Note("select"); }
    void OnDeselect() override { Note("deselect"); }

protected:
    // The object's name comes first because all recorders of a test share the journal, which keeps
    // the order of events across objects.
    void Note(const std::string& event) { journal_.push_back(GetSceneObject().Name() + " " + event); }
    std::vector<std::string>& journal_;
};

// Kept apart from Recorder because taking drags changes what a press can turn into: once a drag
// begins, the release no longer clicks.
class DragRecorder : public Recorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    using Recorder::Recorder;
    void OnBeginDrag(PointerEventData&) override { Note("begin drag"); }
    // The cast drops any fraction, so a delta of 10 reads as "drag 10".
    void OnDrag(PointerEventData& data) override { Note("drag " + std::to_string(static_cast<int>(data.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Note("end drag"); }
};

struct PointerEvents : testing::UIFixture {
    std::vector<std::string> journal;
    // Where a box at position {0, 0} has its middle, so a tap here hits any box placed there.
    const Vector2 center{540, 960};

    // T must be constructible from the journal, and its handlers are found on the same object as
    // the Image that gets hit.
    template <typename T = Recorder>
    SceneObject& Button(const std::string& name, Vector2 position, Vector2 size = {200, 100}) {
        Image& image = AddBox(name, position, size);
        image.GetSceneObject().AddComponent<T>(journal);
        return image.GetSceneObject();
    }
};

// The touch enters the button before it presses, and lifting the finger ends the hover too, so an
// exit follows the click.
TEST_F(PointerEvents, ATapEntersSelectsPressesReleasesClicksAndExits) {
    Button("button", {0, 0});
    Tap(center);
    EXPECT_EQ(journal, (std::vector<std::string>{"button enter", "button select", "button down", "button up", "button click",
                                                  "button exit"}));
    journal.clear();
    Tap({50, 50});  // nothing there: the selection is dropped
    EXPECT_EQ(journal, (std::vector<std::string>{"button deselect"}));
}

TEST_F(PointerEvents, TheTopmostGraphicTakesThePressAndAParentHandlesForItsChildren) {
    SceneObject& below = Button("below", {0, 0});
    // Same place and size as the other button, but created later, which puts it on top.
    SceneObject& above = Button("above", {0, 0});
    Tap(center);
    EXPECT_EQ(journal.back(), "above exit");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "above click"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "below click"), journal.end());
    journal.clear();
    // With the upper button out of the way, the press hits the icon. That has no recorder, so the
    // click must climb to its parent to be noted.
    above.SetActive(false);
    AddBox("icon", {0, 0}, {40, 40}, &below.GetTransform());  // a plain child graphic on top
    Tap(center);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "below click"), journal.end());
}

TEST_F(PointerEvents, ReleasingElsewhereOrCancellingDoesNotClick) {
    Button("button", {0, 0});
    Report(TouchPhase::Began, center);
    Report(TouchPhase::Ended, {10, 10});
    Report(TouchPhase::Began, center);
    Report(TouchPhase::Canceled, center);
    // The pressed object hears the release in both cases, even with the pointer elsewhere or the
    // touch cancelled; only the click is withheld.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "button up"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "button click"), 0);
}

struct Blocking {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get the fixture and
    // button as arguments.
    void (*block)(PointerEvents&, SceneObject& button);
};

struct BlockedPath : PointerEvents, ::testing::WithParamInterface<Blocking> {};

TEST_P(BlockedPath, NothingReachesTheGraphic) {
    SceneObject& button = Button("button", {0, 0});
    // The block is applied to a finished button, so a cached earlier state must not let the tap
    // through.
    GetParam().block(*this, button);
    Tap(center);
    EXPECT_TRUE(journal.empty()) << GetParam().name;
}

// Each row breaks a different link between the pointer and the button: the group, the raycaster,
// the image or the canvas.
INSTANTIATE_TEST_SUITE_P(
    PointerEvents, BlockedPath,
    ::testing::Values(
        Blocking{"GroupNotBlockingRaycasts",
                 [](PointerEvents& f, SceneObject&) { f.canvasObject->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        Blocking{"RaycasterDisabled", [](PointerEvents& f, SceneObject&) { f.raycaster->SetEnabled(false); }},
        Blocking{"NotARaycastTarget", [](PointerEvents&, SceneObject& b) { b.GetComponent<Image>()->raycastTarget = false; }},
        Blocking{"CanvasDisabled", [](PointerEvents& f, SceneObject&) { f.canvas->SetEnabled(false); }}),
    [](const ::testing::TestParamInfo<Blocking>& info) { return std::string(info.param.name); });

TEST_F(PointerEvents, AGroupThatIgnoresItsParentsBlocksAgain) {
    canvasObject->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    SceneObject& panel = AddBox("panel", {0, 0}, {400, 400}).GetSceneObject();
    // The panel covers the same spot; taken out of raycasting, it cannot stand in for the button
    // as the thing hit.
    panel.GetComponent<Image>()->raycastTarget = false;
    // The canvas group above switches raycasts off for the tree. Ignoring it, the panel's group
    // decides alone, and its untouched default lets the button be hit.
    panel.AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    SceneObject& button = world.CreateObject("button");
    button.GetTransform().SetParent(&panel.GetTransform(), false);
    button.AddComponent<RectTransform>()->SetSizeDelta({100, 100});
    button.AddComponent<Image>();
    button.AddComponent<Recorder>(journal);
    Tap(center);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "button click"), journal.end());
}

TEST_F(PointerEvents, DraggingPastTheThresholdCancelsTheClick) {
    // At 600 wide the slider spans x 240 to 840, so the pointer stays on it throughout and the
    // missing click is due to the drag alone.
    Button<DragRecorder>("slider", {0, 0}, {600, 100});
    Report(TouchPhase::Began, center);
    Report(TouchPhase::Moved, center + Vector2(6, 0));  // under the threshold: no drag yet
    // Deltas count from the previous report, not from the press: 16 - 6 = 10 here, then 30 - 16 =
    // 14.
    Report(TouchPhase::Moved, center + Vector2(16, 0));
    Report(TouchPhase::Moved, center + Vector2(30, 0));
    Report(TouchPhase::Ended, center + Vector2(30, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"slider enter", "slider select", "slider down", "slider begin drag",
                                                  "slider drag 10", "slider drag 14", "slider up", "slider end drag",
                                                  "slider exit"}));
}

TEST_F(PointerEvents, AShortWobbleStillClicks) {
    Button<DragRecorder>("slider", {0, 0}, {600, 100});
    Report(TouchPhase::Began, center);
    // The move is about 7.07 long, still short of the threshold, so the release counts as a click.
    Report(TouchPhase::Moved, center + Vector2(5, 5));
    Report(TouchPhase::Ended, center + Vector2(5, 5));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "slider click"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "slider begin drag"), journal.end());
}

TEST_F(PointerEvents, TheMouseHoversWithoutPressing) {
    Button("button", {0, 0});
    Input::ReportMousePosition(center);
    // A reported position has an effect only once a frame has run, so the mouse needs one frame on
    // the button and one off it.
    Frame();
    Input::ReportMousePosition({10, 10});
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"button enter", "button exit"}));
}

TEST_F(PointerEvents, AHandlerDestroyedMidPressGetsNothingMore) {
    SceneObject& button = Button("button", {0, 0});
    Report(TouchPhase::Began, center);
    world.Destroy(button);
    // Runs a frame so the destruction is carried out, and only then is the journal cleared. What
    // is noted afterwards could only come from the release reaching an object that is gone.
    Frame();
    journal.clear();
    Report(TouchPhase::Ended, center);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace engine
