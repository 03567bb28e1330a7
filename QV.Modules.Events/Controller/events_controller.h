#pragma once
// The event hub: per event key, its listeners in the order they were added. Bound behind both
// IEventsListener and IEventsCommand as one singleton, so broadcasts reach what was added.
// Main thread only.

#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "QV.Modules.Events/Controller/i_events_command.h"
#include "QV.Modules.Events/Controller/i_events_listener.h"

namespace QV::Modules::Events {

class EventsController : public IEventsCommand, public IEventsListener {
public:
    void AddListener(const QVEvent& event, const QVCallbackBase& callback) override;
    void RemoveListener(const QVEvent& event, const QVCallbackBase& callback) override;

    // Logs every event with its listeners' type (debug mode).
    void PrintEventTable() const;

protected:
    void Deliver(const QVEvent& event, const std::type_info& signature, const Invoker& invoke) override;

private:
    struct Listener {
        QVCallbackBase callback;
        bool removed = false;  // seen by broadcasts that started before the removal
    };
    // Never empty (the event goes with its last listener); all of one signature.
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    // Raises ListenerException when the offered listener's signature is not the event's listeners'.
    static void CheckSignature(const QVEvent& event, const Listeners& listeners, const QVCallbackBase& callback,
                               std::string_view change, std::string_view changed);

    std::unordered_map<QVEvent, Listeners> eventTable;
};

}  // namespace QV::Modules::Events
