/*
 * Drives a QVButton through its pointer handlers and checks colours, sprites, transforms,
 * callbacks and designer events. MakeButton builds and starts a fresh button, a test then sends
 * input and steps frames of a sixtieth of a second, and the Journal tells which events fired. Most
 * tests call the handlers directly; one goes through injected touches to cover the event system as
 * well. The last test plays tween animations on a bare object without a button.
 */
#include <gtest/gtest.h>

#include "QV.Components.UI/Buttons/qv_button.h"
#include "QV.Core/Actions/qv_module_events_base.h"
#include "controls_fixture.h"
#include "engine/ui/event_system.h"
#include "noting_receiver.h"

namespace QV::Components::UI::testing {
namespace {

using QV::Core::testing::Journal;
using Fire = QVButtonEventFireTypes;

// A module action that notes its runs.
struct NotingActions : QV::Core::QVModuleEventsBase {
    NotingActions() {
        AddAction("Note", [] { Journal().push_back("module action"); });
    }
};

// One loop is set explicitly because a new animation repeats forever, and such a move would never
// come to rest at `to`. The tween type keeps its default, which moves the local position.
QVTweenAnimation MoveTo(engine::Vector3 to, float duration) {
    QVTweenAnimation move;
    move.vector = to;
    move.duration = duration;
    move.loops = 1;
    return move;
}

struct ButtonTest : ControlsFixture {
    QVButton* button = nullptr;
    engine::SceneObject* object = nullptr;
    engine::SceneObject* receiver = nullptr;

    void SetUp() override {
        ControlsFixture::SetUp();
        Receiver::RegisterMethods();
        // Registered under the module and type name that Noting writes as "Tests.NotingActions,
        // Tests"; the two spellings have to agree for the module action to be found.
        engine::TypeRegistry::Instance().Register<NotingActions>("Tests", "Tests.NotingActions");
        receiver = &world.CreateObject("Receiver");
        receiver->AddComponent<Receiver>();
    }

    // A 200x100 button at the canvas centre, configured before it wakes; it starts on the next frame.
    void MakeButton(const std::function<void(QVButton&)>& configure, int children = 0) {
        // Everything is made inside Build, so the sprite, the children and the settings from
        // `configure` are in place before the button wakes. The sprite set here is the one a
        // re-enabled button returns to.
        Build([&] {
            engine::Image& image = AddBox("Button", {0, 0}, {200, 100});
            image.SetSprite("RoundedBox");
            object = &image.GetSceneObject();
            for (int i = 0; i < children; ++i) AddBox("Child" + std::to_string(i), {0, 0}, {50, 50}, object);
            button = object->AddComponent<QVButton>();
            configure(*button);
        });
        // The button starts during this frame, and whatever it notes while starting is then
        // cleared, so a test counts only what its own input causes.
        Frames(1);
        Journal().clear();
    }

    // An engine event that notes the fire type's name.
    QVButtonCustomEvent Noting(Fire fire, const std::string& text, QVEventTypes type = QVEventTypes::Engine) {
        QVButtonCustomEvent event;
        event.EventFireType = fire;
        event.EventType = type;
        // Both the engine list and the module action are filled in whatever the type, so `type`
        // alone decides which of them runs.
        event.EngineEvent.Calls = {ReceiverCall(*receiver, "Label", PersistentCallModes::Fixed, text)};
        event.QVFrameworkEvent = {"Tests.NotingActions, Tests", "Note", "", nullptr};
        return event;
    }
    // Matches the exact note, so it counts only events built with the text "finish".
    int Finishes() const { return static_cast<int>(std::count(Journal().begin(), Journal().end(), "Label finish")); }
};

// With blending on, the tint is read from Tint() and reaches its end without a finish event. The
// tweened variant in the next test changes `color` instead and does report its end.
TEST_F(ButtonTest, BlendedTintCrossFadesOnUnscaledTimeAndNeverFinishes) {
    MakeButton([&](QVButton& b) {
        b.Transition = QVButtonTransitions::ColorTint;
        b.Events = {Noting(Fire::OnTransitionFinish, "finish")};
    });
    // With a time scale of 0 a tint on scaled time would stay where it is, so progress here proves
    // that unscaled time is used.
    engine::Time::SetTimeScale(0.0f);
    engine::PointerEventData data;
    button->OnPointerEnter(data);
    Frames(3);  // 0.05 s of the 0.1 s tint
    engine::Graphic* graphic = object->GetComponent<engine::Graphic>();
    EXPECT_NEAR(graphic->Tint().r, 0.875f, 0.02f) << "halfway while the game is paused";
    // Nine frames in all make 0.15 s, past the end of the 0.1 s tint, so the colour must match
    // exactly and a finish event would have had time to fire.
    Frames(6);
    EXPECT_EQ(graphic->Tint(), button->HighlitedColor());
    EXPECT_EQ(Finishes(), 0);
}

// Each tinted graphic reports its own end: one for the button and one for each of the two children
// make three.
TEST_F(ButtonTest, TweenedTintFinishesOnceForTheGraphicAndOncePerChild) {
    MakeButton(
        [&](QVButton& b) {
            b.Transition = QVButtonTransitions::ColorTint;
            b.blendColors = false;
            b.affectChilds = true;
            b.Events = {Noting(Fire::OnTransitionFinish, "finish")};
        },
        2);
    engine::PointerEventData data;
    button->OnPointerDown(data);
    Frames(12);
    EXPECT_EQ(Finishes(), 3);
    // The children must end on the full pressed colour too, which shows that affectChilds reaches
    // beyond the button's own graphic.
    for (const char* name : {"Child0", "Child1"}) {
        EXPECT_EQ(object->GetTransform().Find(name)->Owner().GetComponent<engine::Graphic>()->color, button->PressedColor());
    }
}

// Tweens of one state share a single finish event, tied to the longest of them: 0.5 s here, not
// the 0.2 s of the scale.
TEST_F(ButtonTest, PressedTransitionsFinishWithTheLongest) {
    MakeButton([&](QVButton& b) {
        b.Transition = QVButtonTransitions::TweenAnimation;
        QVTweenAnimation grow = MoveTo({2, 2, 2}, 0.2f);
        grow.tweenType = QVButtonTweenAnimationTypes::Scale;
        b.PressedTransitions = {grow, MoveTo({0, 30, 0}, 0.5f)};
        b.Events = {Noting(Fire::OnTransitionFinish, "finish")};
    });
    engine::PointerEventData data;
    button->OnPointerDown(data);
    Frames(18);  // 0.3 s: the short one is done
    EXPECT_EQ(Finishes(), 0);
    // Brings the total to 33 frames or 0.55 s, just past the 0.5 s move.
    Frames(15);
    EXPECT_EQ(Finishes(), 1);
    EXPECT_EQ(object->GetTransform().LocalPosition(), engine::Vector3(0, 30, 0));
}

// The two target positions have opposite signs, so the final x tells which list played: 50 for
// highlighted, -50 for normal.
TEST_F(ButtonTest, ReleasePlaysHighlightedOnlyOverTheSelectedObject) {
    struct Case {
        bool selectOther;
        float expectedX;
    };
    for (const Case& c : {Case{false, 50.0f}, Case{true, -50.0f}}) {
        // Each pass builds another button and points `button` and `object` at it, so the second
        // case does not start from where the first one moved to.
        MakeButton([&](QVButton& b) {
            b.Transition = QVButtonTransitions::TweenAnimation;
            b.HighlightedTransitions = {MoveTo({50, 0, 0}, 0.1f)};
            b.NormalTransitions = {MoveTo({-50, 0, 0}, 0.1f)};
        });
        engine::World::Current().Service<engine::EventSystem>().SetSelected(c.selectOther ? receiver : nullptr);
        // Left at its defaults in both cases, so the selected object is the only thing that
        // differs between them.
        engine::PointerEventData awayFromTheButton;
        button->OnPointerUp(awayFromTheButton);
        Frames(12);
        EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, c.expectedX) << "another object selected: " << c.selectOther;
    }
}

// While disabled, the button must hold back the designer events and the code callbacks alike and
// keep its disabled sprite through a press.
TEST_F(ButtonTest, DisabledButtonShowsItsDisabledSpriteAndIgnoresInput) {
    MakeButton([&](QVButton& b) {
        b.Transition = QVButtonTransitions::SpriteSwap;
        b.DisabledSprite = "Circle";
        b.PressedSprite = "Square";
        b.Events = {Noting(Fire::OnButtonDown, "down"), Noting(Fire::OnButtonClick, "click")};
    });
    int calls = 0;
    engine::Connection down = button->OnPointerDownCallback.Connect([&](engine::PointerEventData&) { ++calls; });
    auto* image = object->GetComponent<engine::Image>();
    button->SetInteractable(false);
    EXPECT_EQ(image->GetSprite()->name, "Circle");
    engine::PointerEventData data;
    button->OnPointerDown(data);
    button->OnPointerClick(data);
    EXPECT_EQ(image->GetSprite()->name, "Circle");
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(calls, 0);

    // The same press now works, which shows that the silence before came from the disabled state
    // and not from events wired up wrongly.
    button->SetInteractable(true);
    EXPECT_EQ(image->GetSprite()->name, "RoundedBox") << "the sprite it woke with";
    button->OnPointerDown(data);
    EXPECT_EQ(image->GetSprite()->name, "Square");
    EXPECT_EQ(Journal(), std::vector<std::string>{"Label down"});
    EXPECT_EQ(calls, 1);
}

// Each fire type gets an event that notes its own number, so a stray event would show up in the
// Journal by number. The expected "Label 5" also fixes the value of OnButtonClick.
TEST_F(ButtonTest, ClickFiresOnlyItsEventsAndCallbackWithoutATransition) {
    MakeButton([&](QVButton& b) {
        b.Transition = QVButtonTransitions::ColorTint;
        b.blendColors = false;
        for (Fire fire : {Fire::OnButtonEnter, Fire::OnButtonDown, Fire::OnButtonUp, Fire::OnButtonExit, Fire::OnButtonClick,
                          Fire::OnTransitionFinish}) {
            b.Events.push_back(Noting(fire, std::to_string(static_cast<int>(fire))));
        }
    });
    int clicks = 0;
    engine::Connection click = button->OnPointerClickCallback.Connect([&](engine::PointerEventData&) { ++clicks; });
    engine::PointerEventData data;
    button->OnPointerClick(data);
    // Gives a tweened tint 0.2 s to show itself; a click must leave the normal colour and cause no
    // finish event.
    Frames(12);
    EXPECT_EQ(Journal(), std::vector<std::string>{"Label 5"});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(object->GetComponent<engine::Graphic>()->color, button->NormalColor());
}

// The comparison is ordered, so Both must run the engine list before the module action.
TEST_F(ButtonTest, EventTypesRunTheEngineListTheModuleActionOrBoth) {
    struct Case {
        QVEventTypes type;
        std::vector<std::string> runs;
    };
    for (const Case& c : {Case{QVEventTypes::None, {}}, Case{QVEventTypes::Engine, {"Label engine"}},
                          Case{QVEventTypes::QuvaneFramework, {"module action"}},
                          Case{QVEventTypes::Both, {"Label engine", "module action"}}}) {
        MakeButton([&](QVButton& b) { b.Events = {Noting(Fire::OnButtonClick, "engine", c.type)}; });
        engine::PointerEventData data;
        button->OnPointerClick(data);
        EXPECT_EQ(Journal(), c.runs) << static_cast<int>(c.type);
    }
    // The None case runs nothing but does not pass silently: it leaves this warning in the log.
    EXPECT_TRUE(log->Contains("Event Button is <b>NONE</b>", engine::LogLevel::Warning));
}

TEST_F(ButtonTest, StartPlaysTheNormalTransitionsUntilTheNextInput) {
    MakeButton([&](QVButton& b) {
        b.Transition = QVButtonTransitions::TweenAnimation;
        QVTweenAnimation pulse;  // as created: forever, ping-pong
        pulse.tweenType = QVButtonTweenAnimationTypes::Scale;
        pulse.vector = {2, 2, 2};
        pulse.duration = 0.25f;
        b.NormalTransitions = {pulse};
    });
    // Twenty frames are a third of a second, longer than one 0.25 s swing, so the pulse has
    // outlived its first leg.
    Frames(20);
    EXPECT_GT(object->GetTransform().LocalScale().x, 1.0f) << "pulsing after a full swing and back";
    engine::PointerEventData data;
    button->OnPointerEnter(data);  // no highlighted transitions: the pulse just stops
    // Read straight after the enter, with no frame between. Equality 20 frames later shows that
    // the pulse halts at the scale it had reached and neither runs on nor returns to rest.
    const engine::Vector3 stopped = object->GetTransform().LocalScale();
    Frames(20);
    EXPECT_EQ(object->GetTransform().LocalScale(), stopped);
}

// Unlike the tests that call handlers directly, this one sends a touch through Input and the
// raycaster. The point 40, 20 lies inside the box, which reaches 100 to each side and 50 up and
// down.
TEST_F(ButtonTest, PointerInputReachesTheCallbacksInOrder) {
    MakeButton([](QVButton&) {});
    std::vector<std::string> calls;
    std::vector<engine::Connection> connections;
    connections.push_back(button->OnPointerEnterCallback.Connect([&](engine::PointerEventData&) { calls.push_back("enter"); }));
    connections.push_back(button->OnPointerDownCallback.Connect([&](engine::PointerEventData&) { calls.push_back("down"); }));
    connections.push_back(button->OnPointerUpCallback.Connect([&](engine::PointerEventData&) { calls.push_back("up"); }));
    connections.push_back(button->OnPointerClickCallback.Connect([&](engine::PointerEventData&) { calls.push_back("click"); }));
    connections.push_back(button->OnPointerExitCallback.Connect([&](engine::PointerEventData&) { calls.push_back("exit"); }));
    Tap({40, 20});
    // The exit comes after the click although the touch never left the box: lifting the finger
    // ends the hover as well.
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    // The press also makes the button the selected object, the state that the release test sets by
    // hand.
    EXPECT_EQ(engine::World::Current().Service<engine::EventSystem>().CurrentSelected(), object);
}

// A tween that cannot start returns an inactive handle and never calls its completion callback, so
// code that waits for the callback has to check the handle. The 30 frames are 0.5 s, five times
// the fade's duration, which rules out a late call.
TEST(QVTweenAnimationTest, NothingStartsWithoutATargetOrAGraphic) {
    engine::World world;
    engine::SceneObject& object = world.CreateObject("Bare");
    auto* rect = object.AddComponent<engine::RectTransform>();
    QVTweenAnimation fade;
    fade.tweenType = QVButtonTweenAnimationTypes::Fade;
    fade.duration = 0.1f;
    bool completed = false;
    EXPECT_FALSE(fade.Play(nullptr, 0.0f, [&] { completed = true; }).IsActive());
    EXPECT_FALSE(fade.Play(rect, 0.0f, [&] { completed = true; }).IsActive()) << "no graphic to fade";
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);
    EXPECT_FALSE(completed);

    QVTweenAnimation move = MoveTo({10, 0, 0}, 0.1f);
    // An empty completion callback is accepted, and a move needs no graphic, so the object that
    // refused the fade can still move.
    move.Play(rect, 0.0f, {});
    for (int i = 0; i < 12; ++i) world.Step(1.0f / 60.0f);
    EXPECT_EQ(object.GetTransform().LocalPosition(), engine::Vector3(10, 0, 0));
    // This overload takes the values to end on in place of the animation's own vector, and default
    // ones bring the object from 10 back to 0.
    EXPECT_TRUE(move.Play(rect, ButtonTweenValues{}).IsActive()) << "back to the rest values";
    for (int i = 0; i < 12; ++i) world.Step(1.0f / 60.0f);
    EXPECT_EQ(object.GetTransform().LocalPosition(), engine::Vector3(0, 0, 0));
}

}  // namespace
}  // namespace QV::Components::UI::testing
