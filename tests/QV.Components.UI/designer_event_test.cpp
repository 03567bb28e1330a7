/*
 * Checks how a designer event turns its list of persistent calls into method calls on a Receiver.
 * Each test fills the list, in code or from JSON, invokes the event and compares the Journal with
 * the expected notes, so both the order of the calls and their converted arguments are covered.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "QV.Components.UI/Events/designer_event.h"
#include "controls_fixture.h"
#include "noting_receiver.h"

namespace QV::Components::UI::testing {
namespace {

using QV::Core::testing::Journal;

struct DesignerEventTest : ControlsFixture {
    engine::SceneObject* target = nullptr;

    void SetUp() override {
        ControlsFixture::SetUp();
        Receiver::RegisterMethods();
        engine::SceneObject& panel = world.CreateObject("Panel");
        target = &world.CreateObject("Target");
        // The parent gives the target the path Panel/Target, which the JSON test uses to find it.
        target->GetTransform().SetParent(&panel.GetTransform());
        target->AddComponent<Receiver>();
        // The Journal is shared between tests, so notes left by an earlier one must go before the
        // exact comparisons below.
        Journal().clear();
    }

    PersistentCall Call(const std::string& method, PersistentCallModes mode, CallArgument argument = {}) const {
        return ReceiverCall(*target, method, mode, std::move(argument));
    }
};

// A Live call passes on the value given to Invoke, while a Fixed call passes the argument stored
// with it. That is why Flag notes true and then false from the same Invoke(true).
TEST_F(DesignerEventTest, EachArgumentKindReachesItsMethod) {
    DesignerEvent<bool> switched;
    switched.Calls = {Call("Ping", PersistentCallModes::Void), Call("Flag", PersistentCallModes::Live),
                      Call("Flag", PersistentCallModes::Fixed, false), Call("Count", PersistentCallModes::Fixed, 3),
                      Call("Scale", PersistentCallModes::Fixed, 0.5f), Call("Label", PersistentCallModes::Fixed, "hi")};
    switched.Invoke(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Ping", "Flag true", "Flag false", "Count 3", "Scale 0.500000", "Label hi"}));

    // The same Live mode with an int event shows that the passed type follows the event and is not
    // tied to bool.
    DesignerEvent<int> selected;
    selected.Calls = {Call("Count", PersistentCallModes::Live)};
    Journal().clear();
    selected.Invoke(2);
    EXPECT_EQ(Journal(), std::vector<std::string>{"Count 2"});
}

// The six calls that cannot run come before the two that can, so the test fails if one bad call
// ends the list early. The last two also fix the number conversions: a stored 2 serves a float and
// 4.0 serves an int, while 2.5 is refused and not cut to 2.
TEST_F(DesignerEventTest, CallsThatCannotRunAreSkippedAndTheOthersRun) {
    engine::SceneObject& bare = world.CreateObject("Bare");
    EngineEvent event;
    event.Calls = {
        Call("Vanish", PersistentCallModes::Void),          // no such method
        Call("Flag", PersistentCallModes::Live),            // this event has no argument to pass
        Call("Count", PersistentCallModes::Fixed, "three"),  // text for an int
        Call("Count", PersistentCallModes::Fixed, 2.5f),     // not a whole number
        ReceiverCall(bare, "Ping"),                          // no Receiver there
        PersistentCall{nullptr, "Nowhere/Target", kReceiver, "Ping", PersistentCallModes::Void, {}},
        Call("Scale", PersistentCallModes::Fixed, 2),  // a whole number serves a float
        Call("Count", PersistentCallModes::Fixed, 4.0f),
    };
    event.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Scale 2.000000", "Count 4"}));
    EXPECT_TRUE(log->Contains("no such bindable method", engine::LogLevel::Error));
    EXPECT_TRUE(log->Contains("Bare has no Tests.Receiver", engine::LogLevel::Error));
    // A target that cannot be found is logged as a warning, while a missing method or component is
    // logged as an error.
    EXPECT_TRUE(log->Contains("the target Nowhere/Target is not there", engine::LogLevel::Warning));
}

TEST_F(DesignerEventTest, DesignerJsonNamesTargetsByPath) {
    const auto json = nlohmann::ordered_json::parse(R"({"Calls": [
        {"Target": "Panel/Target", "Type": "Tests.Receiver", "Method": "Count", "Mode": "Live"},
        {"Target": "Panel/Target", "Type": "Tests.Receiver", "Method": "Label", "Mode": "Fixed", "Argument": "on"},
        {"Target": "Panel/Target", "Type": "Tests.Receiver", "Method": "Ping"}]})");
    DesignerEvent<int> event = json.get<DesignerEvent<int>>();
    // ASSERT ends the test on a wrong count, so the index 2 below cannot run past the vector.
    ASSERT_EQ(event.Calls.size(), 3u);
    EXPECT_EQ(event.Calls[2].Mode, PersistentCallModes::Void) << "an absent mode calls without an argument";
    // The first call is Live and takes the 7, the second keeps its stored "on", and the third
    // names no mode and gets no argument.
    event.Invoke(7);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Count 7", "Label on", "Ping"}));
}

}  // namespace
}  // namespace QV::Components::UI::testing
