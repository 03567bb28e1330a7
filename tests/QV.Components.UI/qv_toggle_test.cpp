/*
 * Sends simulated taps and drags to a toggle on a canvas and checks what it shows, what it raises
 * and when it will switch again. A test first builds one of two layouts, a pair of on and off
 * graphics or a line of elements with a marker. The switch events call a receiver, which notes
 * each call in the shared Journal, so the expected journal is the exact list of events raised, in
 * order. Both builders run one frame and then clear the journal, so a test sees just what it
 * caused itself.
 */
#include <gtest/gtest.h>

#include "QV.Components.UI/Toggles/qv_toggle.h"
#include "controls_fixture.h"
#include "noting_receiver.h"

namespace QV::Components::UI::testing {
namespace {

using QV::Core::testing::Journal;

struct ToggleTest : ControlsFixture {
    QVToggle* toggle = nullptr;
    engine::Graphic* onGraphic = nullptr;
    engine::Graphic* offGraphic = nullptr;
    std::vector<engine::Graphic*> elements;
    engine::SceneObject* receiver = nullptr;

    void SetUp() override {
        ControlsFixture::SetUp();
        Receiver::RegisterMethods();
        receiver = &world.CreateObject("Receiver");
        receiver->AddComponent<Receiver>();
    }

    // An on/off toggle whose switch events note their state.
    void MakeDefault(bool on, bool withGraphics = true) {
        Build([&] {
            engine::SceneObject& object = AddBox("Toggle", {0, 0}, {200, 100}).GetSceneObject();
            // Without graphics both pointers keep the fixture's values, which are null unless an
            // earlier MakeDefault in the same test has set them.
            if (withGraphics) {
                onGraphic = &AddBox("On", {0, 0}, {200, 100}, &object);
                offGraphic = &AddBox("Off", {0, 0}, {200, 100}, &object);
            }
            toggle = object.AddComponent<QVToggle>();
            toggle->isOn = on;
            toggle->OnGraphic = onGraphic;
            toggle->OffGraphic = offGraphic;
            toggle->OnSingleSwitchEvent.Calls = {ReceiverCall(*receiver, "Flag", PersistentCallModes::Live)};
        });
        // The toggle gets one frame to start up, and anything noted during it is dropped, so the
        // journal is empty when the test begins.
        Frames(1);
        Journal().clear();
    }

    // A custom toggle with elements 100 units apart along its axis (centred), a marker on the
    // first, and switch events that note the index.
    void MakeCustom(int count, QVCustomToggleTypes axis = QVCustomToggleTypes::Horizontal) {
        Build([&] {
            engine::SceneObject& object = AddBox("Toggle", {0, 0}, {400, 400}).GetSceneObject();
            toggle = object.AddComponent<QVToggle>();
            toggle->ToggleType = QVToggleTypes::Custom;
            toggle->CustomToggleType = axis;
            elements.clear();
            for (int i = 0; i < count; ++i) {
                // Centres the line on the toggle: three elements land at -100, 0 and 100, two at
                // -50 and 50. Element 0 has the lowest coordinate on either axis.
                const float along = 100.0f * static_cast<float>(i) - 50.0f * static_cast<float>(count - 1);
                const bool horizontal = axis == QVCustomToggleTypes::Horizontal;
                const engine::Vector2 at = horizontal ? engine::Vector2{along, 0} : engine::Vector2{0, along};
                // At 80 units wide and 100 apart, neighbours leave a gap of 20. The toggle itself
                // is 400 by 400, so a point such as (150, 150) hits the toggle but no element.
                engine::Image& element = AddBox("Element" + std::to_string(i), at, {80, 80}, &object);
                // The icon gives each element a nested graphic, which a tap at the centre can hit
                // and which has to fade along with its parent.
                AddBox("Icon" + std::to_string(i), {0, 0}, {40, 40}, &element.GetSceneObject());
                elements.push_back(&element);
                toggle->ToggleElements.push_back({element.GetRectTransform()});
            }
            // The marker is built at the centre, so it is the toggle that brings it to the first
            // element. With a count of zero, Holder stays null.
            if (count > 0) toggle->Holder = AddBox("Holder", {0, 0}, {90, 90}, &object).GetRectTransform();
            toggle->OnCustomSwitchEvent.Calls = {ReceiverCall(*receiver, "Count", PersistentCallModes::Live)};
        });
        Frames(1);
        Journal().clear();
    }
    // Needs a layout with at least one element, since Holder is dereferenced without a check.
    engine::Vector3 HolderAt() const { return toggle->Holder->GetTransform().LocalPosition(); }
    float Along(engine::Vector3 p) const { return toggle->CustomToggleType == QVCustomToggleTypes::Horizontal ? p.x : p.y; }
};

TEST_F(ToggleTest, SettingTheStateShowsItAtOnceAndRaisesNothing) {
    MakeDefault(false);
    EXPECT_EQ(onGraphic->color.a, 0.0f);
    EXPECT_EQ(offGraphic->color.a, 1.0f);
    // No frame runs between this call and the alpha checks, so a fade of any length would fail
    // them.
    toggle->SetIsOn(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(onGraphic->color.a, 1.0f);
    EXPECT_EQ(offGraphic->color.a, 0.0f);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(ToggleTest, ATapFadesOnUnscaledTimeRaisesTheNewStateAndLocksForTheSwitchDuration) {
    MakeDefault(false);
    // With scaled time stopped, the fade and the lock can end only if they count unscaled time.
    engine::Time::SetTimeScale(0.0f);
    Tap({0, 0});
    EXPECT_EQ(Journal(), std::vector<std::string>{"Flag true"});
    EXPECT_FALSE(toggle->CanMakeSwitch());
    Tap({0, 0});
    EXPECT_EQ(Journal().size(), 1u) << "a second tap within SwitchDuration is ignored";
    Frames(61);
    EXPECT_FLOAT_EQ(onGraphic->color.a, 1.0f);
    EXPECT_FLOAT_EQ(offGraphic->color.a, 0.0f);
    EXPECT_TRUE(toggle->CanMakeSwitch());
    Tap({0, 0});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The one-element lists above do without them.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Flag true", "Flag false"}));
}

TEST_F(ToggleTest, ATapAfterTheLastElementSelectsTheFirstWithScaledTimeAlphas) {
    MakeCustom(3);
    // Index 2 is the last of three, at 100 * 2 - 50 * 2 = 100. The marker is there before any
    // frame runs, and the next tap has to wrap round to 0.
    toggle->SetIndex(2);
    EXPECT_FLOAT_EQ(HolderAt().x, 100.0f);
    EXPECT_EQ(elements[2]->color.a, 1.0f);
    EXPECT_EQ(elements[0]->color.a, 0.5f);

    engine::Time::SetTimeScale(0.0f);
    Tap({150, 150});  // on the toggle, off every element
    EXPECT_EQ(Journal(), std::vector<std::string>{"Count 0"});
    EXPECT_EQ(toggle->Index(), 0);
    // The marker and the alphas run on different clocks, so the test first lets frames pass with
    // scaled time stopped, then the same number with it running.
    Frames(70);
    EXPECT_FLOAT_EQ(HolderAt().x, -100.0f) << "the marker slides on unscaled time";
    EXPECT_EQ(elements[0]->color.a, 0.5f) << "the alphas wait for the game's time";
    engine::Time::SetTimeScale(1.0f);
    Frames(70);
    EXPECT_FLOAT_EQ(elements[0]->color.a, 1.0f);
    for (int i : {1, 2}) {
        EXPECT_FLOAT_EQ(elements[i]->color.a, 0.5f);
        // The icon is the element's only child, hence index 0.
        const engine::SceneObject& icon = elements[i]->GetSceneObject().GetTransform().GetChild(0)->Owner();
        EXPECT_FLOAT_EQ(icon.GetComponent<engine::Graphic>()->color.a, 0.5f)
            << "the element's inner graphics fade with it";
    }
}

TEST_F(ToggleTest, WithSwitchToPressedElementATapSelectsWhatItHits) {
    MakeCustom(3);
    toggle->SwitchToPressedElement = true;
    // The toggle starts at index 0, so a plain advance would give "Count 1". Getting 2 shows that
    // the hit element decides, even when the tap lands on its child.
    Tap({100, 0});  // the icon of the third element
    EXPECT_EQ(Journal(), std::vector<std::string>{"Count 2"});
    Frames(61);
    // The same point advances the toggle when SwitchToPressedElement is off. Here it must neither
    // raise an event nor leave the lock on.
    Tap({150, 150});
    Frames(61);
    EXPECT_EQ(Journal().size(), 1u) << "a tap on no element is ignored";
    EXPECT_TRUE(toggle->CanMakeSwitch());
}

TEST_F(ToggleTest, DraggingClampsTheMarkerAndSettlesOnTheElementAtOrAboveIt) {
    struct Case {
        // The elements sit at -100, 0 and 100 on this axis. Dragging to 400 holds the marker at
        // 100 and picks index 2; dragging to -400 holds it at -100 and picks 0. A drag to 10 is
        // within range, so the marker stays at 10 and settles on index 2 at 100, although index 1
        // at 0 is nearer.
        QVCustomToggleTypes axis;
        float dragTo;
        float heldAt;
        int selected;
    };
    for (const Case& c : {Case{QVCustomToggleTypes::Horizontal, 400.0f, 100.0f, 2},
                          Case{QVCustomToggleTypes::Vertical, -400.0f, -100.0f, 0},
                          Case{QVCustomToggleTypes::Vertical, 10.0f, 10.0f, 2}}) {
        MakeCustom(3, c.axis);
        const auto point = [&](float v) {
            return c.axis == QVCustomToggleTypes::Horizontal ? engine::Vector2{v, 0} : engine::Vector2{0, v};
        };
        // The press lands on the centre of the first element, where the marker rests, so the
        // marker's expected position while held is simply the pointer's, clamped.
        Report(engine::TouchPhase::Began, point(-100));
        Report(engine::TouchPhase::Moved, point(-60));
        Report(engine::TouchPhase::Moved, point(c.dragTo));
        EXPECT_FLOAT_EQ(Along(HolderAt()), c.heldAt);
        Report(engine::TouchPhase::Ended, point(c.dragTo));
        EXPECT_EQ(Journal(), std::vector<std::string>{"Count " + std::to_string(c.selected)});
        EXPECT_EQ(toggle->Index(), c.selected);
        Frames(61);
        EXPECT_FLOAT_EQ(Along(HolderAt()), Along(elements[c.selected]->GetSceneObject().GetTransform().LocalPosition()));
        EXPECT_TRUE(toggle->CanMakeSwitch());
        Journal().clear();
        // Each round builds its toggle in the same place, so the old one has to go first or two
        // toggles would lie under the pointer.
        world.Destroy(toggle->GetSceneObject());
    }
}

TEST_F(ToggleTest, ItsOperationsAreBindableByDesignerEvents) {
    MakeDefault(true);
    EngineEvent event;
    const auto call = [&](const char* method, PersistentCallModes mode, CallArgument argument = {}) {
        return PersistentCall{&toggle->GetSceneObject(), "", QVToggle::kFullTypeName, method, mode, std::move(argument)};
    };
    // The calls run in list order. The first turns the toggle off without an event, and the second
    // switches it back on and raises "Flag true". In the reverse order the journal would read
    // "Flag false".
    event.Calls = {call("IsOn", PersistentCallModes::Fixed, false), call("SwitchNext", PersistentCallModes::Void)};
    event.Invoke();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(Journal(), std::vector<std::string>{"Flag true"}) << "only the switch raises its event";
}

TEST_F(ToggleTest, MissingPartsMakeTapsAndDragsDoNothing) {
    // Leaves the toggle with no elements and a null Holder, so the tap, the drag and the direct
    // switch below have nothing to select or move.
    MakeCustom(0);
    Tap({0, 0});
    Report(engine::TouchPhase::Began, {-100, 0});
    Report(engine::TouchPhase::Moved, {100, 0});
    Report(engine::TouchPhase::Ended, {100, 0});
    toggle->SwitchToIndex(1);
    EXPECT_TRUE(Journal().empty());
    // A refused switch must not start the lock, or the toggle would stay blocked for a switch that
    // never took place.
    EXPECT_TRUE(toggle->CanMakeSwitch());
    world.Destroy(toggle->GetSceneObject());

    MakeDefault(true, false);
    EXPECT_TRUE(log->Contains("Null On or Off Graphic in Toggle", engine::LogLevel::Warning));
    Tap({0, 0});
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(toggle->CanMakeSwitch());
}

}  // namespace
}  // namespace QV::Components::UI::testing
