/*
 * Gives the event tests a target whose methods leave a readable trace: RegisterMethods makes them
 * bindable by name, ReceiverCall builds a call to one of them, and the method that runs adds one
 * line to the Journal. The registration has to come before an event is invoked.
 */
#pragma once
// A component with bindable methods that note in the Journal what they were called with.

#include <string>

#include "../QV.Core/root_fixture.h"
#include "QV.Components.UI/Events/persistent_call.h"
#include "engine/scene/component.h"

namespace QV::Components::UI::testing {

// Registration and calls share this constant, because a call finds its method by this type name
// together with the method name. The JSON in the tests spells it out and has to match.
inline constexpr const char* kReceiver = "Tests.Receiver";

struct Receiver : engine::Component {
    static void Note(std::string text) { QV::Core::testing::Journal().push_back(std::move(text)); }
    void Ping() { Note("Ping"); }
    void Flag(bool value) { Note(std::string("Flag ") + (value ? "true" : "false")); }
    void Count(int value) { Note("Count " + std::to_string(value)); }
    // std::to_string prints a float with six decimals, so 0.5 is noted as "Scale 0.500000".
    void Scale(float value) { Note("Scale " + std::to_string(value)); }
    void Label(std::string value) { Note("Label " + value); }

    static void RegisterMethods() {
        auto& methods = BindableMethods::Instance();
        methods.Register<Receiver>(kReceiver, "Ping", &Receiver::Ping);
        methods.Register<Receiver, bool>(kReceiver, "Flag", &Receiver::Flag);
        methods.Register<Receiver, int>(kReceiver, "Count", &Receiver::Count);
        methods.Register<Receiver, float>(kReceiver, "Scale", &Receiver::Scale);
        methods.Register<Receiver, std::string>(kReceiver, "Label", &Receiver::Label);
    }
};

// A call of one of the receiver's methods on `target`.
inline PersistentCall ReceiverCall(engine::SceneObject& target, const std::string& method,
                                   PersistentCallModes mode = PersistentCallModes::Void, CallArgument argument = {}) {
    // The target is given as a pointer, so the path stays empty.
    return PersistentCall{&target, "", kReceiver, method, mode, std::move(argument)};
}

}  // namespace QV::Components::UI::testing
