#pragma once
// The broadcasting side of the event hub.

#include <functional>
#include <typeinfo>

#include "QV.Modules.Events/Controller/qv_callback.h"
#include "QV.Modules.Events/Types/qv_event.h"

namespace QV::Modules::Events {

class IEventsCommand {
public:
    virtual ~IEventsCommand() = default;

    // Calls the event's listeners with the arguments, in the order they were added; the argument
    // types (as deduced, or given: Broadcast<std::string>(event, "text")) must be exactly the
    // listeners'. No listener: a warning in debug mode. Another signature: BroadcastException.
    // A listener's exception stops the broadcast and reaches the caller.
    template <typename... Args>
    void Broadcast(const QVEvent& event, Args... args) {
        using Callback = QVCallback<Args...>;
        Deliver(event, typeid(Callback), [&](const QVCallbackBase& listener) {
            (*static_cast<const typename Callback::Function*>(listener.Target()))(args...);
        });
    }

protected:
    using Invoker = std::function<void(const QVCallbackBase&)>;
    // Runs `invoke` on each listener of the event, once the listeners' signature is `signature`.
    virtual void Deliver(const QVEvent& event, const std::type_info& signature, const Invoker& invoke) = 0;
};

}  // namespace QV::Modules::Events
