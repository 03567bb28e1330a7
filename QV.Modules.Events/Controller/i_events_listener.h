#pragma once
// The subscription side of the event hub. Every listener of one event has the same signature.

#include "QV.Modules.Events/Controller/qv_callback.h"
#include "QV.Modules.Events/Types/qv_event.h"

namespace QV::Modules::Events {

class IEventsListener {
public:
    virtual ~IEventsListener() = default;

    // Appends the listener; one added twice runs twice. A none event is ignored. A signature other
    // than the event's current listeners' raises ListenerException.
    virtual void AddListener(const QVEvent& event, const QVCallbackBase& callback) = 0;
    // Removes the last occurrence of the listener (one not in the list is ignored); the event is
    // forgotten with its last listener. A none event is ignored; an event with no listeners, or
    // listeners of another signature, raises ListenerException. A listener removed while a
    // broadcast runs is not called by it any more.
    virtual void RemoveListener(const QVEvent& event, const QVCallbackBase& callback) = 0;
};

}  // namespace QV::Modules::Events
